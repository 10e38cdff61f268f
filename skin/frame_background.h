#pragma once
// The background of a skinned window's frame: magenta outside the rounded shape (the window
// region hides it), the fill colour, the picture placed by its mode and the title gloss.
#include "skin/skin_record.h"

namespace lumbra {

class GraphicsObject;

// Paints the background into dc.
void DrawFrameBackground(HDC dc, const SkinWindowRecord& record, int width, int height);

// Paints the background of width × height into the record's back buffer. Stretching a picture
// is costly, so the background is kept per window and reused while the size and the theme stay.
void PaintFrameBackground(SkinWindowRecord& record, int width, int height);

// Every kept background is stale: the theme has changed.
void ForgetFrameBackgrounds();

// Clips graphics to the frame's rounded shape.
bool ClipToFrameShape(GraphicsObject& graphics, int width, int height);

}  // namespace lumbra
