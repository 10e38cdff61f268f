/*
 * Copies the control's client-sized area, from the top left of what TakeOverlaidSnapshot gives,
 * into a new bitmap compatible with that snapshot's DC. Returns nullptr when the client area is
 * empty or the snapshot or bitmap cannot be made; otherwise the caller owns the returned bitmap.
 */
#include "controls/overlaid_bitmap.h"

#include "controls/overlaid_background.h"
#include "controls/scoped_snapshot.h"
#include "draw/gdi_handles.h"

namespace lumbra {

HBITMAP MakeOverlaidBitmap(HWND control) {
    const RECT client = ClientRectInWindow(control);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return nullptr;
    const ScopedSnapshot layered(TakeOverlaidSnapshot(control));
    if (!layered) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(layered.Get(), width, height);
    if (!bitmap) return nullptr;
    const MemoryDC copy(layered.Get());
    const ScopedSelection selected(copy.Get(), bitmap);
    BitBlt(copy.Get(), 0, 0, width, height, layered.Get(), 0, 0, SRCCOPY);
    return bitmap;
}

}  // namespace lumbra
