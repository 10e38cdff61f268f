/*
 * Keeps the process-wide list of tab-skin records, owned through unique_ptr, and ties each control
 * to its record through a numbered window property. AppendTabSkin numbers a record by its place in
 * the list, TabSkinOf reads the number back and checks that the record belongs to the window, and
 * RemoveTabSkin renumbers the records after a removed one so numbers stay contiguous. The redraw
 * helpers set a record's repaint flags and invalidate the control together with its children.
 */
#include "controls/tab_skin/tab_skin_table.h"

#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <vector>

namespace lumbra {
namespace {

std::vector<std::unique_ptr<TabSkinRecord>>& Records() {
    // Created on first use, and lives for the rest of the process.
    static std::vector<std::unique_ptr<TabSkinRecord>> records;
    return records;
}

}  // namespace

int AppendTabSkin(std::unique_ptr<TabSkinRecord> record) {
    const HWND window = record->window;
    Records().push_back(std::move(record));
    // The count after the push is the new record's 1-based place.
    const int number = TabSkinCount();
    SetNumberProperty(window, kPropTabSkinIndex, number);
    return number;
}

TabSkinRecord* TabSkinAt(int number) {
    auto& records = Records();
    if (number < 1 || number > static_cast<int>(records.size())) return nullptr;
    return records[static_cast<size_t>(number - 1)].get();
}

TabSkinRecord* TabSkinOf(HWND window) {
    if (!window) return nullptr;
    // Checking the window makes a stale or foreign number give nullptr.
    TabSkinRecord* record = TabSkinAt(NumberProperty(window, kPropTabSkinIndex));
    return record && record->window == window ? record : nullptr;
}

int TabSkinCount() { return static_cast<int>(Records().size()); }

std::unique_ptr<TabSkinRecord> RemoveTabSkin(HWND window) {
    auto& records = Records();
    for (size_t i = 0; i < records.size(); ++i) {
        // Only the first record for the window is removed.
        if (records[i]->window != window) continue;
        std::unique_ptr<TabSkinRecord> removed = std::move(records[i]);
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveEngineProperty(window, kPropTabSkinIndex);
        // Removing number 2 of 4 turns the old 3 and 4 into 2 and 3.
        for (size_t later = i; later < records.size(); ++later)
            SetNumberProperty(records[later]->window, kPropTabSkinIndex, static_cast<int>(later + 1));
        return removed;
    }
    return nullptr;
}

bool MarkTabSkinForRedraw(HWND tabControl) {
    TabSkinRecord* record = TabSkinAt(NumberProperty(tabControl, kPropTabSkinIndex));
    if (!record) return false;
    record->needsFullPaint = true;
    record->groundChanged = true;
    // The controls on the page show the page through: they paint again over the new one.
    RedrawWindow(record->window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return true;
}

void MarkAllTabSkinsForRedraw() {
    // Visits every record in table order.
    for (const auto& record : Records()) MarkTabSkinForRedraw(record->window);
}

}  // namespace lumbra
