/*
 * Owns the records through unique_ptrs in one function-local static vector. A record's position +
 * 1 is the number stored in its window's kPropSkinIndex property. Lookups go from window to number
 * to record and then check the record's window. Removal erases the entry and rewrites the numbers
 * of the later windows, so each number stays equal to its position.
 */
#include "controls/picture_button/picture_button_record.h"

#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

std::vector<std::unique_ptr<PictureButtonRecord>>& Records() {
    static std::vector<std::unique_ptr<PictureButtonRecord>> records;
    return records;
}

}  // namespace

int AppendPictureButtonRecord(std::unique_ptr<PictureButtonRecord> record) {
    auto& records = Records();
    const HWND window = record->window;
    records.push_back(std::move(record));
    const int number = static_cast<int>(records.size());
    SetNumberProperty(window, kPropSkinIndex, number);
    return number;
}

// The number must name a record of this very window: "Hw_lbID" means other things on other
// windows.
PictureButtonRecord* PictureButtonRecordOf(HWND window) {
    auto& records = Records();
    // A null window, or one without the property, gives 0 and so nullptr.
    const int number = window ? NumberProperty(window, kPropSkinIndex) : 0;
    if (number < 1 || number > static_cast<int>(records.size())) return nullptr;
    PictureButtonRecord* record = records[static_cast<size_t>(number - 1)].get();
    // A number in range on a window that is not a strip may point at another strip's record, and
    // the window check rejects it.
    return record->window == window ? record : nullptr;
}

std::unique_ptr<PictureButtonRecord> RemovePictureButtonRecord(HWND window) {
    auto& records = Records();
    if (!PictureButtonRecordOf(window)) return nullptr;
    // PictureButtonRecordOf succeeded, so the number is in range here.
    const auto position = static_cast<size_t>(NumberProperty(window, kPropSkinIndex) - 1);
    std::unique_ptr<PictureButtonRecord> removed = std::move(records[position]);
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(position));
    // Example: removing number 2 of 4 renumbers the former 3 and 4 as 2 and 3.
    for (size_t i = position; i < records.size(); ++i) {
        SetNumberProperty(records[i]->window, kPropSkinIndex, static_cast<int>(i + 1));
    }
    RemoveEngineProperty(window, kPropSkinIndex);
    return removed;
}

// The pointers stay valid only until a record is removed.
std::vector<PictureButtonRecord*> PictureButtonRecords() {
    std::vector<PictureButtonRecord*> all;
    for (const auto& record : Records()) all.push_back(record.get());
    return all;
}

}  // namespace lumbra
