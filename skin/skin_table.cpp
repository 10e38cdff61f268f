/*
 * Keeps the skinned top-level windows' records in a vector; a record's 1-based position is its
 * window's number, stored in kPropSkinIndex and in its controls' owner properties. Lookups take
 * lock_ shared and refuse a record belonging to another thread or not containing the given window.
 * Removing a record shifts the later ones down and rewrites their numbers under numbering_ held
 * exclusively, so a NumbersHeld keeps numbers steady while a thread uses them.
 */
#include "skin/skin_table.h"

#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <mutex>

namespace lumbra {
namespace {

// Toolbars carry their owner number in kPropToolbarOwner; every other registered control carries
// it in kPropOwnerIndex.
void Renumber(const SkinWindowRecord& record, int number) {
    SetNumberProperty(record.window, kPropSkinIndex, number);
    auto renumberControls = [number](const auto& elements) {
        for (const auto& element : elements) SetNumberProperty(element.window, kPropOwnerIndex, number);
    };
    renumberControls(record.buttons);
    renumberControls(record.edits);
    renumberControls(record.lists);
    renumberControls(record.trackbars);
    renumberControls(record.progressBars);
    renumberControls(record.comboBoxes);
    renumberControls(record.upDowns);
    renumberControls(record.headers);
    renumberControls(record.containers);
    renumberControls(record.messageBoxData);
    for (const auto& toolbar : record.toolbars) SetNumberProperty(toolbar.window, kPropToolbarOwner, number);
}

// Whether window is inside (or owned by) top, or is top.
bool LiesIn(HWND window, HWND top) {
    // For a popup window GetParent gives its owner, which is how owned windows count as inside
    // top.
    for (HWND at = window; at; at = GetParent(at)) {
        if (at == top) return true;
    }
    return false;
}

// How many NumbersHeld are alive on this thread: only the outermost one takes numbering_, so
// nesting never locks it twice.
thread_local int tNumbersHeld = 0;

}  // namespace

SkinTable::NumbersHeld::NumbersHeld() {
    if (tNumbersHeld++ == 0) TheSkinTable().numbering_.lock_shared();
}

SkinTable::NumbersHeld::~NumbersHeld() {
    if (--tNumbersHeld == 0) TheSkinTable().numbering_.unlock_shared();
}

int SkinTable::Append(std::unique_ptr<SkinWindowRecord> record) {
    // The owning thread is fixed here; CheckedLocked later refuses the record to every other
    // thread.
    record->thread = GetWindowThreadProcessId(record->window, nullptr);
    std::unique_lock guard(lock_);
    const HWND window = record->window;
    records_.push_back(std::move(record));
    // A new record goes last, so its number is the new size: the third record gets 3.
    const int number = static_cast<int>(records_.size());
    SetNumberProperty(window, kPropSkinIndex, number);
    return number;
}

SkinWindowRecord* SkinTable::CheckedLocked(int number, HWND window) const {
    if (number < 1 || number > static_cast<int>(records_.size())) return nullptr;
    SkinWindowRecord* record = records_[static_cast<size_t>(number - 1)].get();
    if (record->thread != GetCurrentThreadId()) return nullptr;
    // With a window given, the record must also contain it, so a number that now names another
    // window's record yields null.
    return !window || LiesIn(window, record->window) ? record : nullptr;
}

SkinWindowRecord* SkinTable::At(int number) const {
    std::shared_lock guard(lock_);
    return CheckedLocked(number, nullptr);
}

SkinWindowRecord* SkinTable::At(int number, HWND window) const {
    if (!window) return nullptr;
    std::shared_lock guard(lock_);
    return CheckedLocked(number, window);
}

SkinWindowRecord* SkinTable::OwnerRecordOf(HWND control, const wchar_t* property) const {
    if (!control) return nullptr;
    std::shared_lock guard(lock_);
    return CheckedLocked(NumberProperty(control, property), control);
}

int SkinTable::Find(HWND window) const {
    std::shared_lock guard(lock_);
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->window == window) return static_cast<int>(i + 1);
    }
    return 0;
}

SkinWindowRecord* SkinTable::RecordOf(HWND window) const {
    std::shared_lock guard(lock_);
    const int number = NumberProperty(window, kPropSkinIndex);
    if (number < 1 || number > static_cast<int>(records_.size())) return nullptr;
    SkinWindowRecord* record = records_[static_cast<size_t>(number - 1)].get();
    // The number read from the window is checked back against the record, so a number that has
    // moved on yields null.
    return record->window == window ? record : nullptr;
}

int SkinTable::Size() const {
    std::shared_lock guard(lock_);
    return static_cast<int>(records_.size());
}

std::unique_ptr<SkinWindowRecord> SkinTable::Remove(HWND window) {
    // numbering_ is taken first, waiting until no thread holds NumbersHeld, because the
    // renumbering below changes what those holders read.
    std::unique_lock holding(numbering_);
    std::unique_lock guard(lock_);
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->window == window) return RemoveLocked(i);
    }
    return nullptr;
}

std::unique_ptr<SkinWindowRecord> SkinTable::RemoveLocked(size_t position) {
    auto removed = std::move(records_[position]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(position));
    // Removing the second of four records moves the third and fourth to 2 and 3 and rewrites their
    // windows' and controls' numbers.
    for (size_t i = position; i < records_.size(); ++i) Renumber(*records_[i], static_cast<int>(i + 1));
    return removed;
}

std::vector<HWND> SkinTable::Windows() const {
    std::shared_lock guard(lock_);
    std::vector<HWND> result;
    result.reserve(records_.size());
    for (const auto& record : records_) result.push_back(record->window);
    return result;
}

SkinTable& TheSkinTable() {
    static SkinTable table;
    return table;
}

int NumberProperty(HWND window, const wchar_t* name) {
    // Numbers are stored as handle-sized integers; a name never set reads 0, which no record uses.
    return static_cast<int>(reinterpret_cast<INT_PTR>(EngineProperty(window, name)));
}

void SetNumberProperty(HWND window, const wchar_t* name, int number) {
    SetEngineProperty(window, name, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(number)));
}

SkinWindowRecord* RecordOf(HWND window) { return TheSkinTable().RecordOf(window); }

}  // namespace lumbra
