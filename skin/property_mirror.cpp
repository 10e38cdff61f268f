#include "skin/property_mirror.h"

#include "skin/window_properties.h"

#include <array>
#include <cwchar>
#include <unordered_map>

namespace lumbra {
namespace {

// The names read from the copy. The background brush and bitmap are handed to any control that
// asks for a colour, labels the skin never subclasses included, so no message tells when such a
// window goes: those are written through and read from the window.
constexpr std::array kMirrored{
    kPropSkinIndex,      kPropOwnerIndex,     kPropOldWindowProc, kPropTextColour,   kPropToolbarIndex,
    kPropToolbarOwner,   kPropToolbarOldProc, kPropScrollTarget,  kPropTabSkinIndex, kPropTabSkinOldProc,
    kPropTabHostsPage,   kPropTabPageDC,      kPropTabHost,       kPropBackFirstBitmap, kPropBackBitmap,
    kPropMenu,
};
constexpr int kNotMirrored = -1;

using Values = std::array<HANDLE, kMirrored.size()>;

// Callers pass the constants, so their address nearly always finds the slot.
int SlotOf(const wchar_t* name) {
    for (size_t i = 0; i < kMirrored.size(); ++i) {
        if (kMirrored[i] == name) return static_cast<int>(i);
    }
    for (size_t i = 0; i < kMirrored.size(); ++i) {
        if (std::wcscmp(kMirrored[i], name) == 0) return static_cast<int>(i);
    }
    return kNotMirrored;
}

class Mirror {
public:
    HANDLE Read(HWND window, int slot) {
        AcquireSRWLockShared(&lock_);
        const auto found = windows_.find(window);
        const HANDLE value = found == windows_.end() ? nullptr : found->second[static_cast<size_t>(slot)];
        ReleaseSRWLockShared(&lock_);
        return value;
    }

    void Write(HWND window, int slot, HANDLE value) {
        AcquireSRWLockExclusive(&lock_);
        if (value) {
            windows_[window][static_cast<size_t>(slot)] = value;
        } else if (const auto found = windows_.find(window); found != windows_.end()) {
            found->second[static_cast<size_t>(slot)] = nullptr;
            if (IsEmpty(found->second)) windows_.erase(found);
        }
        ReleaseSRWLockExclusive(&lock_);
    }

    void Forget(HWND window) {
        AcquireSRWLockExclusive(&lock_);
        windows_.erase(window);
        ReleaseSRWLockExclusive(&lock_);
    }

private:
    static bool IsEmpty(const Values& values) {
        for (const HANDLE value : values) {
            if (value) return false;
        }
        return true;
    }

    SRWLOCK lock_ = SRWLOCK_INIT;
    std::unordered_map<HWND, Values> windows_;
};

Mirror& TheMirror() {
    static Mirror mirror;
    return mirror;
}

}  // namespace

HANDLE EngineProperty(HWND window, const wchar_t* name) {
    const int slot = SlotOf(name);
    if (slot == kNotMirrored) return GetPropW(window, name);
    return window ? TheMirror().Read(window, slot) : nullptr;
}

void SetEngineProperty(HWND window, const wchar_t* name, HANDLE value) {
    if (!SetPropW(window, name, value)) return;
    if (const int slot = SlotOf(name); slot != kNotMirrored) TheMirror().Write(window, slot, value);
}

HANDLE RemoveEngineProperty(HWND window, const wchar_t* name) {
    if (const int slot = SlotOf(name); slot != kNotMirrored) TheMirror().Write(window, slot, nullptr);
    return RemovePropW(window, name);
}

void ForgetEngineProperties(HWND window) { TheMirror().Forget(window); }

}  // namespace lumbra
