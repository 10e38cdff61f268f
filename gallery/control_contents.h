#pragma once
// What the gallery's controls hold and the states they are put in, one function per control.
#include <windows.h>

namespace lumbra::gallery {

void CheckButton(HWND button);
void MakeIndeterminate(HWND button);
void FillComboBox(HWND comboBox);
void FillAndSelectComboBox(HWND comboBox);
void FillListBox(HWND listBox);
void FillReportList(HWND listView);
void FillTreeView(HWND treeView);
void SetAddress(HWND ipAddress);
void SetDate(HWND datePicker);
void SetTrackbarToMaximum(HWND trackbar);
void SetTrackbarSelection(HWND trackbar);
void SetTrackbarMiddle(HWND trackbar);
void SetProgressEmpty(HWND progressBar);
void SetProgressPart(HWND progressBar);
void SetUpDownMiddle(HWND upDown);
void AddTabs(HWND tabControl);
void AddToolbarButtons(HWND toolbar);

}  // namespace lumbra::gallery
