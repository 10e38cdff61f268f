#pragma once
// The table of skinned windows, numbered from 1 in registration order. Records never move
// in memory and changes take a lock: a message box dressed on a loader thread registers while
// the user-interface thread paints from other records.
#include "skin/skin_record.h"

#include <memory>
#include <shared_mutex>
#include <vector>

namespace lumbra {

class SkinTable {
public:
    // Appends the record, sets its window's "Hw_lbID" and returns its number.
    int Append(std::unique_ptr<SkinWindowRecord> record);
    // The record numbered number, nullptr outside 1..Size(). The pointer stays valid until the
    // record itself is removed, which only its own window's thread does.
    SkinWindowRecord* At(int number) const;
    // 1-based number of the record of window, 0 when none.
    int Find(HWND window) const;
    // The record of window by the number in its "Hw_lbID", read under the lock so that a
    // removal on another thread cannot renumber it in between; nullptr when it has none.
    SkinWindowRecord* RecordOf(HWND window) const;
    int Size() const;
    // Takes the record of window out and renumbers every later window's "Hw_lbID", its
    // controls' "Hw_FuID" and its toolbars' "Kj_FuID", all under the lock; the record is found
    // under the same lock, since a number read before may be stale when another thread removes
    // a record. The caller releases the record.
    std::unique_ptr<SkinWindowRecord> Remove(HWND window);
    // The records in table order, as they are now.
    std::vector<SkinWindowRecord*> Records() const;

private:
    std::unique_ptr<SkinWindowRecord> RemoveLocked(size_t position);

    mutable std::shared_mutex lock_;
    std::vector<std::unique_ptr<SkinWindowRecord>> records_;
};

SkinTable& TheSkinTable();

// The record of a skinned top-level window, by its "Hw_lbID"; nullptr when it has none.
SkinWindowRecord* RecordOf(HWND window);
// The number in a window's property, 0 when absent.
int NumberProperty(HWND window, const wchar_t* name);
void SetNumberProperty(HWND window, const wchar_t* name, int number);

}  // namespace lumbra
