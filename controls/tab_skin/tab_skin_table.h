#pragma once
// The tab skins, numbered from 1 in attach order; a control carries its number in "Wxk_LBID".
// Only the user-interface thread touches the table: animation threads keep to their own state.
#include "controls/tab_skin/tab_skin_record.h"

#include <windows.h>

#include <memory>

namespace lumbra {

// Appends the record, sets its window's "Wxk_LBID" and returns its number.
int AppendTabSkin(std::unique_ptr<TabSkinRecord> record);
// The record numbered number, nullptr outside 1..TabSkinCount().
TabSkinRecord* TabSkinAt(int number);
// The record of a tab control by its "Wxk_LBID"; nullptr when missing or beyond the table.
TabSkinRecord* TabSkinOf(HWND window);
int TabSkinCount();
// Takes the record of window out and renumbers every later control's "Wxk_LBID".
std::unique_ptr<TabSkinRecord> RemoveTabSkin(HWND window);

// Sets the record's full-paint and ground flags and invalidates the control without erasing;
// false when the control's number is not in the table.
bool MarkTabSkinForRedraw(HWND tabControl);
// The theme refresh pass: every tab skin in table order.
void MarkAllTabSkinsForRedraw();

}  // namespace lumbra
