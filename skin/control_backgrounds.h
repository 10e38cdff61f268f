#pragma once
// The background brushes that a skinned window hands its translucent child controls in answer to
// the control-colour messages, with the bitmaps behind them. The window keeps each control's last
// pair until the control's next answer or until the window's record goes, so none leaks.
#include "draw/gdi_handles.h"

#include <windows.h>

#include <vector>

namespace lumbra {

class ControlBackgrounds {
public:
    // Owns brush and bitmap as control's current pair, deletes its previous pair and stores the
    // new one in its "Kj_dxjb" and "Kj_wtjb".
    void Hand(HWND control, HBRUSH brush, HBITMAP bitmap);
    // Hands the stock null brush: the control draws straight over what lies behind it.
    void HandNullBrush(HWND control);
    // Deletes control's pair and clears its properties: the control is going away.
    void Drop(HWND control);

private:
    struct Entry {
        HWND control;
        GdiObject<HBRUSH> brush;
        ScopedBitmap bitmap;
    };
    std::vector<Entry> entries_;
};

}  // namespace lumbra
