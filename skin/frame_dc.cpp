#include "skin/frame_dc.h"

#include "skin/skin_table.h"

namespace lumbra {
namespace {

// A client DC of the window itself that clips its children has left out the same children the
// walk below would: the visible ones that are not transparent (a skinned child covers its own
// area whole). Walking them is a round trip to the server per child under Wine. A child of a
// class that paints with its parent's DC takes the parent's clipping, so it walks.
bool ChildrenClippedAlready(HWND window, HDC dc, bool wholeWindow) {
    return !wholeWindow && WindowFromDC(dc) == window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CLIPCHILDREN) &&
           !(GetClassLongPtrW(window, GCL_STYLE) & CS_PARENTDC);
}

}  // namespace

HDC GetFrameDC(HWND window, HDC dc, bool wholeWindow) {
    HDC target = dc ? dc : wholeWindow ? GetWindowDC(window) : GetDC(window);
    if (!target) return nullptr;
    if (ChildrenClippedAlready(window, target, wholeWindow)) return target;
    RECT origin{};
    if (wholeWindow) GetWindowRect(window, &origin);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE)) continue;
        if (GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) continue;
        // A skinned window inside this one paints from its own buffer: nothing to keep clear.
        if (TheSkinTable().Find(child) != 0) continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        if (wholeWindow) {
            OffsetRect(&rect, -origin.left, -origin.top);
        } else {
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        }
        ExcludeClipRect(target, rect.left, rect.top, rect.right, rect.bottom);
    }
    return target;
}

FrameDC::FrameDC(HWND window, HDC dc, bool wholeWindow) : window_(window), given_(dc) {
    if (given_) saved_ = SaveDC(given_);
    dc_ = GetFrameDC(window, dc, wholeWindow);
}

FrameDC::~FrameDC() {
    if (given_) {
        if (saved_) RestoreDC(given_, saved_);
    } else if (dc_) {
        ReleaseDC(window_, dc_);
    }
}

}  // namespace lumbra
