#include "controls/overlaid_bitmap.h"

#include "controls/overlaid_background.h"
#include "draw/gdi_handles.h"
#include "skin/background_snapshot.h"

namespace lumbra {

HBITMAP MakeOverlaidBitmap(HWND control) {
    const RECT client = ClientRectInWindow(control);
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return nullptr;
    const HDC snapshot = TakeOverlaidSnapshot(control);
    if (!snapshot) return nullptr;
    HBITMAP bitmap = CreateCompatibleBitmap(snapshot, width, height);
    if (bitmap) {
        MemoryDC copy(snapshot);
        ScopedSelection selected(copy.Get(), bitmap);
        BitBlt(copy.Get(), 0, 0, width, height, snapshot, 0, 0, SRCCOPY);
    }
    ReleaseBackgroundSnapshot(snapshot);
    return bitmap;
}

}  // namespace lumbra
