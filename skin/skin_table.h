#pragma once
// The table of skinned windows, numbered from 1 in registration order. Records never move
// in memory and changes take a lock: a message box dressed on a loader thread registers while
// the user-interface thread paints from other records. A record is used only on its window's
// thread; a number read earlier may name another record once a record before it went, so every
// lookup checks whose record it finds.
#include "skin/skin_record.h"

#include <memory>
#include <shared_mutex>
#include <vector>

namespace lumbra {

class SkinTable {
public:
    // While one lives on a thread, no record is renumbered: a window registering its controls
    // hands its number to each of them, and that number must stay the window's meanwhile.
    // Holds nest on a thread.
    class NumbersHeld {
    public:
        NumbersHeld();
        ~NumbersHeld();
        NumbersHeld(const NumbersHeld&) = delete;
        NumbersHeld& operator=(const NumbersHeld&) = delete;
    };

    // Appends the record, sets its window's "Hw_lbID" and returns its number. Takes the record's
    // window's thread as the one that uses it.
    int Append(std::unique_ptr<SkinWindowRecord> record);
    // The record numbered number when it belongs to a window of the calling thread, else
    // nullptr. The pointer stays valid until the record itself is removed, which only its own
    // window's thread does.
    SkinWindowRecord* At(int number) const;
    // The same, and only when the record is window's own or that of a window that window lies in.
    SkinWindowRecord* At(int number, HWND window) const;
    // The record named by the number in control's property (an owner property such as
    // "Hw_FuID"), read under the lock, checked as At(number, control) does.
    SkinWindowRecord* OwnerRecordOf(HWND control, const wchar_t* property) const;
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
    // The windows of the records in table order, as they are now.
    std::vector<HWND> Windows() const;

private:
    std::unique_ptr<SkinWindowRecord> RemoveLocked(size_t position);
    SkinWindowRecord* CheckedLocked(int number, HWND window) const;

    std::shared_mutex numbering_;  // shared by NumbersHeld, taken alone to renumber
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
