#pragma once
// The background brushes that a skinned window hands its translucent child controls in answer to
// the control-colour messages, with the bitmaps behind them. The window keeps each control's last
// pair until its background changes or the window's record goes, so none leaks and an answer on
// an unchanged background creates nothing.
#include "draw/gdi_handles.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumbra {

class ControlBackgrounds {
public:
    // The control's brush: the one handed last while fingerprint still describes the background it
    // was made of, else a new pattern brush of make(control), handed as by Hand. Null, handing
    // nothing, when no brush can be made. An empty fingerprint never matches.
    HBRUSH BrushFor(HWND control, std::vector<std::uint32_t> fingerprint, HBITMAP (*make)(HWND control));
    // Owns brush and bitmap as control's current pair, deletes its previous pair and stores the
    // new one in its "Kj_dxjb" and "Kj_wtjb".
    void Hand(HWND control, HBRUSH brush, HBITMAP bitmap);
    // Hands the stock null brush: the control draws straight over what lies behind it. A control
    // holding it already is left as it is: a button or list box asks at every paint, and each
    // property set is a round trip to the server under Wine.
    void HandNullBrush(HWND control);
    // Deletes control's pair and clears its properties: the control is going away.
    void Drop(HWND control);

private:
    struct Entry {
        HWND control;
        GdiObject<HBRUSH> brush;
        ScopedBitmap bitmap;
        std::vector<std::uint32_t> fingerprint;
    };
    Entry* Find(HWND control);
    // Owns brush and bitmap as control's current pair, deleting its previous pair.
    void Keep(HWND control, HBRUSH brush, HBITMAP bitmap);

    std::vector<Entry> entries_;
};

}  // namespace lumbra
