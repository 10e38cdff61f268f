#include "controls/common/overlaid_bitmap.h"

#include "controls/common/overlaid_background.h"
#include "controls/common/scoped_snapshot.h"
#include "draw/gdi_handles.h"
#include "skin/skin_settings.h"

namespace lumbra {
namespace {

// The white layer blended by GDI: a control-colour answer comes with every repaint of the
// control's text, and a drawing surface per answer costs several times the rest of it.
void LayWhite(HDC dc, int width, int height) {
    const BYTE alpha = static_cast<BYTE>(Skin().controlOverlayAlpha);
    if (alpha == 0) return;
    const MemoryDC white(dc);
    const ScopedBitmap pixel(CreateCompatibleBitmap(dc, 1, 1));
    const ScopedSelection selected(white.Get(), pixel.Get());
    SetPixelV(white.Get(), 0, 0, RGB(255, 255, 255));
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, 0};
    AlphaBlend(dc, 0, 0, width, height, white.Get(), 0, 0, 1, 1, blend);
}

}  // namespace

HBITMAP MakeOverlaidBitmap(HWND control) {
    const RECT client = ClientRectInWindow(control);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return nullptr;
    const ScopedSnapshot behind(control, client);
    if (!behind) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(behind.Get(), width, height);
    if (!bitmap) return nullptr;
    const MemoryDC copy(behind.Get());
    const ScopedSelection selected(copy.Get(), bitmap);
    BitBlt(copy.Get(), 0, 0, width, height, behind.Get(), 0, 0, SRCCOPY);
    LayWhite(copy.Get(), width, height);
    return bitmap;
}

std::vector<std::uint32_t> OverlaidFingerprint(HWND control) {
    std::vector<std::uint32_t> print = BackgroundFingerprint(control, ClientRectInWindow(control));
    if (!print.empty()) print.push_back(static_cast<std::uint32_t>(Skin().controlOverlayAlpha));
    return print;
}

}  // namespace lumbra
