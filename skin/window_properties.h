#pragma once
// Names of the window properties through which skinned windows and controls find their
// records. Other code (the message-box rule, tear-down, tests) reads them too. The engine sets,
// reads and removes them only through property_mirror.h, which keeps its copy of them.

namespace lumbra {

// On a skinned top-level window: its 1-based number in the skin table. On a skinned child
// control: its 1-based position in its class array of the owner record.
inline constexpr wchar_t kPropSkinIndex[] = L"Hw_lbID";
// On a skinned child control: the skin-table number of its skinned top-level window.
inline constexpr wchar_t kPropOwnerIndex[] = L"Hw_FuID";
// The window procedure that the skin replaced; a window carrying it is skinned already.
inline constexpr wchar_t kPropOldWindowProc[] = L"Hw_hProc";

// Child controls: text colour of the control-colour answers, the brush last handed out and the
// background bitmap behind it (a toolbar keeps its image list in the latter).
inline constexpr wchar_t kPropTextColour[] = L"Kj_Ztys";
inline constexpr wchar_t kPropBackgroundBrush[] = L"Kj_dxjb";
inline constexpr wchar_t kPropBackgroundBitmap[] = L"Kj_wtjb";
// Toolbars: position, owner number and previous procedure.
inline constexpr wchar_t kPropToolbarIndex[] = L"Kj_lbID";
inline constexpr wchar_t kPropToolbarOwner[] = L"Kj_FuID";
inline constexpr wchar_t kPropToolbarOldProc[] = L"Kj_hProc";

// Simulated scroll-bar window: the control under it.
inline constexpr wchar_t kPropScrollTarget[] = L"Mngd_zct";

// Tab controls carrying a tab skin: its number, the replaced procedure, whether it hosts a
// painted page, and the memory DC holding that page.
inline constexpr wchar_t kPropTabSkinIndex[] = L"Wxk_LBID";
inline constexpr wchar_t kPropTabSkinOldProc[] = L"Wxk_hProc";
inline constexpr wchar_t kPropTabHostsPage[] = L"Wxk_Zpf";
inline constexpr wchar_t kPropTabPageDC[] = L"Wxk_Cj";
// A child of a painted tab page: the nearest ancestor that hosts one.
inline constexpr wchar_t kPropTabHost[] = L"Mb_zpf";

// Skinned top-level window: the first bitmap of its back-buffer DC, the one selected now, and
// a menu that tear-down destroys.
inline constexpr wchar_t kPropBackFirstBitmap[] = L"Ck_Ycjdx";
inline constexpr wchar_t kPropBackBitmap[] = L"Ck_wtjbdx";
inline constexpr wchar_t kPropMenu[] = L"Ck_cdjb";

}  // namespace lumbra
