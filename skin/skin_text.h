#pragma once
// The skin's two text looks: a caption with a one-pixel halo, and text with a soft glow.
#include "draw/gdip.h"

#include <windows.h>

#include <optional>
#include <string>

namespace lumbra {

class GraphicsObject;

// The text in textColour over four copies in haloColour at alpha 150, one pixel left, right,
// up and down. Face "宋体" and size 13 when not given. False when the font cannot be made.
bool DrawHaloText(GraphicsObject& graphics, const std::wstring& text, const RectF& layout, COLORREF textColour,
                  COLORREF haloColour, const std::wstring& fontName = {}, bool bold = false,
                  std::optional<int> size = std::nullopt);

// The text in textColour over a blurred copy in glowColour; blur is the blur's size in pixels
// (below 1 counts as 1). Face "宋体" and size 12 when not given; alignment and lineAlignment
// are the string format's (0 near, 1 centre, 2 far). False when the font cannot be made.
bool DrawGlowText(GraphicsObject& graphics, const std::wstring& text, const RectF& layout, COLORREF textColour,
                  COLORREF glowColour, int blur, const std::wstring& fontName = {}, int style = 0,
                  std::optional<int> size = std::nullopt, int alignment = 0, int lineAlignment = 0);

// The size that text needs in DrawGlowText's font when only its own line breaks end its
// lines; empty when the font cannot be made.
SizeF GlowTextSize(const std::wstring& text, const std::wstring& fontName = {}, int style = 0,
                   std::optional<int> size = std::nullopt);

}  // namespace lumbra
