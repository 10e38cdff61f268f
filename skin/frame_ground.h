#pragma once
// The ground of a skinned window's frame: magenta outside the window's rounded region (which
// hides it), the fill colour, the picture placed by its mode, the title gloss and, with a title
// bar, the border. Everything else of the frame is painted over it.
#include "skin/skin_record.h"

namespace lumbra {

// The rounded region of a window whose client area is width × height: 5 × 5 corners, one pixel
// larger than the client area.
HRGN CreateFrameRegion(int width, int height);

// What a window's ground is painted from, copied out of its record and the skin's settings so
// that it can be painted on another thread while both change.
struct GroundLook {
    ByteBuffer picture;     // the window's own picture, else the theme's; may be empty
    int pictureMode = 0;
    COLORREF fillColour = 0;
    bool titleGloss = false;
    int titleHeight = 0;
    bool titleBarEnabled = true;

    bool operator==(const GroundLook&) const = default;
};
GroundLook GroundLookOf(const SkinWindowRecord& record);

// Paints the ground into dc.
void DrawFrameGround(HDC dc, const GroundLook& look, int width, int height);

// Paints the ground of width × height into the record's back buffer. Stretching a picture and
// stroking the border over the whole window are costly, so the ground is kept per window and
// reused while the size and the theme stay.
void PaintFrameGround(SkinWindowRecord& record, int width, int height);

// Every kept ground is stale: the theme has changed.
void ForgetFrameGrounds();

}  // namespace lumbra
