#include "tests/controls/range/range_fixture.h"

#include "draw/gdi_handles.h"
#include "skin/apply_window_skin.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <commctrl.h>

namespace lumbra::test {

RangeWindow::RangeWindow(std::initializer_list<RangeChild> children) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
    // The class that control_test_environment.cpp registers for the whole executable.
    window_ = CreateWindowExW(0, L"LumbraButtonTestWindow", L"范围测试", WS_POPUP | WS_MINIMIZEBOX, 40, 40, 400, 300,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    for (const RangeChild& c : children) {
        const HWND child = CreateWindowExW(0, c.className, L"", WS_CHILD | WS_VISIBLE | c.style, c.rect.left, c.rect.top,
                                           c.rect.right - c.rect.left, c.rect.bottom - c.rect.top, window_, nullptr,
                                           GetModuleHandleW(nullptr), nullptr);
        if (c.setUp) c.setUp(child);
        children_.push_back(child);
    }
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
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

RangeWindow::~RangeWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

int RangeWindow::Index() const { return NumberProperty(window_, kPropSkinIndex); }

SkinWindowRecord& RangeWindow::Record() const { return *TheSkinTable().At(Index()); }

COLORREF WindowPixelOf(HWND control, POINT point) {
    WholeWindowDC dc(control);
    return GetPixel(dc.Get(), point.x, point.y);
}

void MarkWindowPixel(HWND control, POINT point) {
    WholeWindowDC dc(control);
    SetPixelV(dc.Get(), point.x, point.y, kMarker);
}

void Settle() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace lumbra::test
