#pragma once
// The layers that the button painters share. Each builds its pen, brush or path, draws and
// releases it.
#include "draw/gdip.h"
#include "draw/path_object.h"

#include <windows.h>

#include <cstdint>

namespace lumbra {

class GraphicsObject;
struct ButtonEntry;

// Paint-state bits, as in the owner-draw item state.
inline constexpr unsigned kStatePressed = ODS_SELECTED;
inline constexpr unsigned kStateDisabled = ODS_DISABLED;
inline constexpr unsigned kStateFocused = ODS_FOCUS;
inline constexpr unsigned kStateHot = ODS_HOTLIGHT;

// The accent colour at alpha, ARGB.
std::uint32_t Accent(std::uint8_t alpha);

PathObject RoundedPath(float x, float y, float width, float height, int corner);
PathObject EllipsePath(float x, float y, float width, float height);
PathObject RectanglePath(float x, float y, float width, float height);

void FillSolid(GraphicsObject& graphics, const PathObject& path, std::uint32_t argb);
// A linear gradient from `from` (first colour) to `to`.
void FillGradient(GraphicsObject& graphics, const PathObject& path, PointF from, PointF to, std::uint32_t fromArgb,
                  std::uint32_t toArgb);
void Stroke(GraphicsObject& graphics, const PathObject& path, std::uint32_t argb);
// A path gradient over path: centre at the middle, surround at the outline, the centre colour
// held over the focus scales.
void FillCentreGlow(GraphicsObject& graphics, const PathObject& path, std::uint32_t centre, std::uint32_t surround,
                    float focusX, float focusY);

// The grey ground of a disabled radio button, check box or push button.
void FillDisabledGround(GraphicsObject& graphics, float x, float y, float width, float height);
// The grey veil over the look of a disabled control that has no disabled look of its own.
void VeilDisabled(GraphicsObject& graphics, float x, float y, float width, float height);
// The hot glow of radio buttons and check boxes: the ring of outer outside inner, white towards
// the middle and then the accent colour.
void FillHotRing(GraphicsObject& graphics, const PathObject& inner, const PathObject& outer);

struct CaptionLayout {
    RectF box;
    int unit = 2;            // font unit: 0 world, 2 pixel
    int alignment = 1;       // 0 near, 1 centre
    int lineAlignment = 1;   // 0 near, 1 centre
    int trimming = 0;        // 3: ellipsis character
    int formatFlags = 0;     // string format flags; 0x1000: one line
};
inline constexpr int kTrimEllipsis = 3;
inline constexpr int kFormatNoWrap = 0x1000;
// The button's caption in its "Kj_Ztys" colour and its font. A one-line layout (no wrapping)
// shows the caption's line breaks as spaces.
void DrawCaption(GraphicsObject& graphics, HWND window, const ButtonEntry& entry, const CaptionLayout& layout);

}  // namespace lumbra
