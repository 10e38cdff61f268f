#include "controls/list/list_paint.h"

#include "controls/common/overlaid_background.h"
#include "controls/common/paint_layers.h"
#include "controls/common/replaced_procedure.h"
#include "controls/common/scoped_snapshot.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "skin/frame_dc.h"

namespace lumbra {
namespace {

constexpr COLORREF kTransparentKey = RGB(0xFF, 0x00, 0xFF);

void InvalidateVisibleChildren(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child)) InvalidateRect(child, nullptr, TRUE);
    }
}

// A tree handed a DC draws its items without its ground: the ground is laid in first.
void FillWithKey(HDC dc, int width, int height) {
    const GdiObject<HBRUSH> key(CreateSolidBrush(kTransparentKey));
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, key.Get());
}

WPARAM AsWParam(HDC dc) { return reinterpret_cast<WPARAM>(dc); }

// A disabled list or tree draws its items as an enabled one does: the skin greys them.
void VeilWhenDisabled(HWND control, HDC dc, int width, int height) {
    if (IsWindowEnabled(control)) return;
    GraphicsObject graphics;
    if (graphics.CreateFromHdc(dc)) VeilDisabled(graphics, 0, 0, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

LRESULT PaintTreeOverBackground(HWND tree, LPARAM lParam) {
    const RECT client = ClientRectInWindow(tree);
    const int width = client.right - client.left, height = client.bottom - client.top;
    {
        const ScopedSnapshot items(tree, client);
        const ScopedSnapshot layered(TakeOverlaidSnapshot(tree));
        if (!items || !layered) return CallReplaced(tree, WM_PAINT, 0, lParam);
        FillWithKey(items.Get(), width, height);
        CallReplaced(tree, WM_PAINT, AsWParam(items.Get()), lParam);
        TransparentBlt(layered.Get(), 0, 0, width, height, items.Get(), 0, 0, width, height, kTransparentKey);
        VeilWhenDisabled(tree, layered.Get(), width, height);
        const FrameDC target(tree, nullptr);
        BitBlt(target.Get(), 0, 0, width, height, layered.Get(), 0, 0, SRCCOPY);
    }
    // The tree painted into a DC of ours: its update region is still to be validated.
    return DefWindowProcW(tree, WM_PAINT, 0, lParam);
}

LRESULT PaintListOverBackground(HWND list, LPARAM lParam) {
    const RECT client = ClientRectInWindow(list);
    {
        const ScopedSnapshot layered(TakeOverlaidSnapshot(list));
        if (!layered) return CallReplaced(list, WM_PAINT, 0, lParam);
        PAINTSTRUCT paint;
        BeginPaint(list, &paint);
        CallReplaced(list, WM_PAINT, AsWParam(layered.Get()), lParam);
        const int width = client.right - client.left, height = client.bottom - client.top;
        VeilWhenDisabled(list, layered.Get(), width, height);
        BitBlt(paint.hdc, 0, 0, width, height, layered.Get(), 0, 0, SRCCOPY);
        EndPaint(list, &paint);
    }
    InvalidateVisibleChildren(list);
    return DefWindowProcW(list, WM_PAINT, 0, lParam);
}

}  // namespace lumbra
