#include "tests/controls/list/list_fixture.h"

#include "draw/gdi_handles.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <commctrl.h>

namespace lumbra::test {
namespace {

constexpr wchar_t kClassName[] = L"LumbraListTestWindow";

void RegisterWindowClass() {
    static const bool registered = [] {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&classes);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

ListWindow::ListWindow(std::initializer_list<ListChild> children, Translucent translucent) {
    RegisterWindowClass();
    window_ = CreateWindowExW(0, kClassName, L"列表测试", WS_POPUP | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 40, 40, 560, 420,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const ListChild& c : children) {
        children_.push_back(CreateWindowExW(c.exStyle, c.className, L"", WS_CHILD | WS_VISIBLE | c.style, c.rect.left,
                                            c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top,
                                            window_, nullptr, GetModuleHandleW(nullptr), nullptr));
    }
    Skin().controlOverlayEnabled = translucent == Translucent::kYes;
    Skin().controlOverlayAlpha = 0;
    ApplySkinOptions options;
    options.userResizable = false;
    ApplyWindowSkin(window_, options);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    const SkinWindowRecord& record = Record();
    GdiObject<HBRUSH> ground(CreateSolidBrush(kGround));
    const RECT all{0, 0, record.back.Width(), record.back.Height()};
    FillRect(record.back.Dc(), &all, ground.Get());
    GdiFlush();
    Redraw();
}

ListWindow::~ListWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    Skin().controlOverlayEnabled = false;
}

int ListWindow::Index() const { return NumberProperty(window_, kPropSkinIndex); }

SkinWindowRecord& ListWindow::Record() const { return *TheSkinTable().At(Index()); }

void ListWindow::Redraw() const {
    for (HWND child : children_) {
        RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    Settle();
}

COLORREF WindowPixelOf(HWND control, POINT point) {
    const HDC dc = GetWindowDC(control);
    const COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(control, dc);
    return colour;
}

void MarkWindowPixel(HWND control, POINT point) {
    const HDC dc = GetWindowDC(control);
    SetPixelV(dc, point.x, point.y, kMarker);
    ReleaseDC(control, dc);
}

void Settle(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(5);
    } while (GetTickCount() - start < milliseconds);
}

void AddColumn(HWND listView, int width, const wchar_t* text) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = width;
    column.pszText = const_cast<wchar_t*>(text);
    const auto count = SendMessageW(reinterpret_cast<HWND>(SendMessageW(listView, LVM_GETHEADER, 0, 0)),
                                    HDM_GETITEMCOUNT, 0, 0);
    SendMessageW(listView, LVM_INSERTCOLUMNW, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&column));
}

}  // namespace lumbra::test
