#include "gallery/gallery_window.h"

#include "app/window_thunk.h"
#include "gallery/control_contents.h"
#include "gallery/gallery_dressing.h"
#include "gallery/gallery_ids.h"
#include "gallery/gallery_layout.h"
#include "gallery/picture_strip.h"
#include "skin/window_class.h"

#include <commctrl.h>

#include <cstdio>

namespace lumbra::gallery {
namespace {

// No system caption or frame: the skin paints the whole window.
constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Tab moves between the controls.
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT;

bool RegisterGalleryClass() {
    static const ATOM atom = RegisterWindowClass({.name = kWindowClass,
                                                  .procedure = WindowThunk<GalleryWindow>::Procedure,
                                                  .background = GetSysColorBrush(COLOR_BTNFACE),
                                                  .programIcon = true});
    return atom != 0;
}

void RegisterControlClasses() {
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS |
                                                      ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES |
                                                      ICC_TAB_CLASSES | ICC_INTERNET_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    RegisterPictureStripClass();
}

// The program's face, which the skin's text drawing finds: characters 12 pixels high.
ScopedFont CreateGalleryFont() {
    return ScopedFont(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"宋体"));
}

// False, with a message on the error stream, at the first control that could not be made.
bool CreateControls(HWND window, HFONT font) {
    for (const GalleryControl& def : GalleryControls()) {
        HWND control = CreateWindowExW(def.exStyle, def.className, def.text,
                                       WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | def.style, def.x, def.y, def.width,
                                       def.height, window,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(def.id)),
                                       GetModuleHandleW(nullptr), nullptr);
        if (!control) {
            std::fprintf(stderr, "gallery: control %d could not be created (error %lu)\n", def.id, GetLastError());
            return false;
        }
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (def.prepare) def.prepare(control);
        // Combo boxes ignore the text they are created with.
        if (*def.text && GetWindowTextLengthW(control) == 0) SetWindowTextW(control, def.text);
    }
    return true;
}

}  // namespace

GalleryWindow::~GalleryWindow() {
    if (window_) DestroyWindow(window_);
}

bool GalleryWindow::Open() {
    if (window_ || !RegisterGalleryClass()) return false;
    RegisterControlClasses();
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kWindowWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kWindowHeight) / 2;
    CreateWindowExW(kExStyle, kWindowClass, kCaption, kStyle, left < 0 ? 0 : left, top < 0 ? 0 : top, kWindowWidth,
                    kWindowHeight, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window_) return false;
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    return true;
}

LRESULT GalleryWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate() ? 0 : -1;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

// The controls exist before the skin is applied, so that it takes them all in.
bool GalleryWindow::OnCreate() {
    font_ = CreateGalleryFont();
    if (!CreateControls(window_, font_.Get())) return false;
    DressGallery(window_);
    return true;
}

// A plain radio button leaves checking to its owner.
void GalleryWindow::OnCommand(int id, WORD code) {
    if (id == kPlainRadio && code == BN_CLICKED) CheckButton(GetDlgItem(window_, id));
}

}  // namespace lumbra::gallery
