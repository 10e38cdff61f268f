// GraphicsObject: outlines and fills.
#include "draw/brush_object.h"
#include "draw/gdip_args.h"
#include "draw/graphics_object.h"
#include "draw/path_object.h"
#include "draw/pen_object.h"
#include "draw/region_object.h"

namespace lumbra {

// Float coordinates go to the library as given. Every method in this file returns what TrackStatus
// makes of the library's status, so a failure surfaces the same way for each call.
bool GraphicsObject::DrawLine(const PenObject& pen, float x1, float y1, float x2, float y2) {
    return TrackStatus(gdip::GdipDrawLine(handle_, pen.GetNativeHandle(), x1, y1, x2, y2));
}

// Integer twin of DrawLine: the I-suffixed methods here take whole-pixel coordinates and call the
// library's integer entry point instead of converting them to float.
bool GraphicsObject::DrawLineI(const PenObject& pen, int x1, int y1, int x2, int y2) {
    return TrackStatus(gdip::GdipDrawLineI(handle_, pen.GetNativeHandle(), x1, y1, x2, y2));
}

// Joins each point to the next, so n points give n-1 segments. The span's data pointer and its
// size, turned into a count by CountOf, reach the library, which checks the count itself.
bool GraphicsObject::DrawLines(const PenObject& pen, std::span<const PointF> points) {
    return TrackStatus(gdip::GdipDrawLines(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::DrawLinesI(const PenObject& pen, std::span<const Point> points) {
    return TrackStatus(gdip::GdipDrawLinesI(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

// The arc lies on the ellipse bounded by x, y, width and height. start and sweep are angles in
// degrees that the library measures clockwise from the x axis, so start 0 with sweep 90 draws the
// lower right quarter.
bool GraphicsObject::DrawArc(const PenObject& pen, float x, float y, float width, float height, float start,
                             float sweep) {
    return TrackStatus(gdip::GdipDrawArc(handle_, pen.GetNativeHandle(), x, y, width, height, start, sweep));
}

bool GraphicsObject::DrawArcI(const PenObject& pen, int x, int y, int width, int height, float start, float sweep) {
    return TrackStatus(gdip::GdipDrawArcI(handle_, pen.GetNativeHandle(), x, y, width, height, start, sweep));
}

// Points 1 and 4 are the curve's ends. Points 2 and 3 are control points that pull the curve
// toward them without lying on it.
bool GraphicsObject::DrawBezier(const PenObject& pen, float x1, float y1, float x2, float y2, float x3, float y3,
                                float x4, float y4) {
    return TrackStatus(gdip::GdipDrawBezier(handle_, pen.GetNativeHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

bool GraphicsObject::DrawBezierI(const PenObject& pen, int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                                 int y4) {
    return TrackStatus(gdip::GdipDrawBezierI(handle_, pen.GetNativeHandle(), x1, y1, x2, y2, x3, y3, x4, y4));
}

// The library reads one start point followed by three points per curve, each curve starting where
// the last one ended, so seven points draw two joined curves.
bool GraphicsObject::DrawBeziers(const PenObject& pen, std::span<const PointF> points) {
    return TrackStatus(gdip::GdipDrawBeziers(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::DrawBeziersI(const PenObject& pen, std::span<const Point> points) {
    return TrackStatus(gdip::GdipDrawBeziersI(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::DrawRectangle(const PenObject& pen, float x, float y, float width, float height) {
    return TrackStatus(gdip::GdipDrawRectangle(handle_, pen.GetNativeHandle(), x, y, width, height));
}

bool GraphicsObject::DrawRectangleI(const PenObject& pen, int x, int y, int width, int height) {
    return TrackStatus(gdip::GdipDrawRectangleI(handle_, pen.GetNativeHandle(), x, y, width, height));
}

// Draws every rectangle in the span with one library call, as if DrawRectangle were called for
// each in order.
bool GraphicsObject::DrawRectangles(const PenObject& pen, std::span<const RectF> rectangles) {
    return TrackStatus(gdip::GdipDrawRectangles(handle_, pen.GetNativeHandle(), rectangles.data(), CountOf(rectangles)));
}

bool GraphicsObject::DrawRectanglesI(const PenObject& pen, std::span<const Rect> rectangles) {
    return TrackStatus(
        gdip::GdipDrawRectanglesI(handle_, pen.GetNativeHandle(), rectangles.data(), CountOf(rectangles)));
}

// Draws the ellipse inscribed in the rectangle x, y, width, height, so equal width and height give
// a circle of that diameter.
bool GraphicsObject::DrawEllipse(const PenObject& pen, float x, float y, float width, float height) {
    return TrackStatus(gdip::GdipDrawEllipse(handle_, pen.GetNativeHandle(), x, y, width, height));
}

bool GraphicsObject::DrawEllipseI(const PenObject& pen, int x, int y, int width, int height) {
    return TrackStatus(gdip::GdipDrawEllipseI(handle_, pen.GetNativeHandle(), x, y, width, height));
}

// Uses the same angles as DrawArc, and also draws the two radii from the ellipse's centre to the
// arc's ends, which closes a wedge.
bool GraphicsObject::DrawPie(const PenObject& pen, float x, float y, float width, float height, float start,
                             float sweep) {
    return TrackStatus(gdip::GdipDrawPie(handle_, pen.GetNativeHandle(), x, y, width, height, start, sweep));
}

bool GraphicsObject::DrawPieI(const PenObject& pen, int x, int y, int width, int height, float start, float sweep) {
    return TrackStatus(gdip::GdipDrawPieI(handle_, pen.GetNativeHandle(), x, y, width, height, start, sweep));
}

// Unlike DrawLines, the library also joins the last point back to the first, so three points draw
// a closed triangle.
bool GraphicsObject::DrawPolygon(const PenObject& pen, std::span<const PointF> points) {
    return TrackStatus(gdip::GdipDrawPolygon(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::DrawPolygonI(const PenObject& pen, std::span<const Point> points) {
    return TrackStatus(gdip::GdipDrawPolygonI(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

// Strokes each figure of the path with this one pen, leaving open figures open and closed ones
// closed.
bool GraphicsObject::DrawPath(const PenObject& pen, const PathObject& path) {
    return TrackStatus(gdip::GdipDrawPath(handle_, pen.GetNativeHandle(), path.GetNativeHandle()));
}

// Draws a cardinal spline through every point with the library's default tension; DrawCurve2 takes
// the tension explicitly.
bool GraphicsObject::DrawCurve(const PenObject& pen, std::span<const PointF> points) {
    return TrackStatus(gdip::GdipDrawCurve(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::DrawCurveI(const PenObject& pen, std::span<const Point> points) {
    return TrackStatus(gdip::GdipDrawCurveI(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

// Tension 0 turns the spline into straight segments like DrawLines, and larger values bend it more
// between the points.
bool GraphicsObject::DrawCurve2(const PenObject& pen, std::span<const PointF> points, float tension) {
    return TrackStatus(gdip::GdipDrawCurve2(handle_, pen.GetNativeHandle(), points.data(), CountOf(points), tension));
}

bool GraphicsObject::DrawCurve2I(const PenObject& pen, std::span<const Point> points, float tension) {
    return TrackStatus(gdip::GdipDrawCurve2I(handle_, pen.GetNativeHandle(), points.data(), CountOf(points), tension));
}

// Draws only part of the spline. offset is the index of the first point and segments is the number
// of segments after it, so with five points, offset 1 and segments 2, the curve runs from point 1
// through point 2 to point 3, while all the points still shape it.
bool GraphicsObject::DrawCurve3(const PenObject& pen, std::span<const PointF> points, int offset, int segments,
                                float tension) {
    return TrackStatus(
        gdip::GdipDrawCurve3(handle_, pen.GetNativeHandle(), points.data(), CountOf(points), offset, segments, tension));
}

bool GraphicsObject::DrawCurve3I(const PenObject& pen, std::span<const Point> points, int offset, int segments,
                                 float tension) {
    return TrackStatus(gdip::GdipDrawCurve3I(handle_, pen.GetNativeHandle(), points.data(), CountOf(points), offset,
                                             segments, tension));
}

// Like DrawCurve, but the spline also returns from the last point to the first, with a smooth join
// instead of a corner.
bool GraphicsObject::DrawClosedCurve(const PenObject& pen, std::span<const PointF> points) {
    return TrackStatus(gdip::GdipDrawClosedCurve(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::DrawClosedCurveI(const PenObject& pen, std::span<const Point> points) {
    return TrackStatus(gdip::GdipDrawClosedCurveI(handle_, pen.GetNativeHandle(), points.data(), CountOf(points)));
}

// Closed spline with explicit tension; tension 0 gives the same outline as DrawPolygon.
bool GraphicsObject::DrawClosedCurve2(const PenObject& pen, std::span<const PointF> points, float tension) {
    return TrackStatus(
        gdip::GdipDrawClosedCurve2(handle_, pen.GetNativeHandle(), points.data(), CountOf(points), tension));
}

bool GraphicsObject::DrawClosedCurve2I(const PenObject& pen, std::span<const Point> points, float tension) {
    return TrackStatus(
        gdip::GdipDrawClosedCurve2I(handle_, pen.GetNativeHandle(), points.data(), CountOf(points), tension));
}

bool GraphicsObject::Clear(std::uint32_t argb) {
    // The whole surface, whatever the clip: the library would honour it.
    RegionObject clip;
    // The current clip is copied into clip before it is reset. If either step fails, the method
    // returns false before anything is cleared.
    if (!GetClip(clip) || !ResetClip()) return false;
    const GpStatus cleared = gdip::GdipGraphicsClear(handle_, argb);
    // The old clip is put back with Replace even when clearing failed. It replaces the whole clip
    // rather than intersecting with whatever is current.
    const GpStatus restored = gdip::GdipSetClipRegion(handle_, clip.GetNativeHandle(), Gdiplus::CombineModeReplace);
    // A failed clear outranks a failed restore in the reported status. If both succeed, the result
    // is the restore's Ok.
    return TrackStatus(cleared != Gdiplus::Ok ? cleared : restored);
}

// Paints the interior with the brush; no pen and no outline are involved.
bool GraphicsObject::FillRectangle(const BrushObject& brush, float x, float y, float width, float height) {
    return TrackStatus(gdip::GdipFillRectangle(handle_, brush.GetNativeHandle(), x, y, width, height));
}

// Same library call as FillRectangle, with the RectF unpacked field by field.
bool GraphicsObject::FillRectangleRect(const BrushObject& brush, const RectF& r) {
    return TrackStatus(gdip::GdipFillRectangle(handle_, brush.GetNativeHandle(), r.X, r.Y, r.Width, r.Height));
}

bool GraphicsObject::FillRectangleI(const BrushObject& brush, int x, int y, int width, int height) {
    return TrackStatus(gdip::GdipFillRectangleI(handle_, brush.GetNativeHandle(), x, y, width, height));
}

// Fills every rectangle in the span, in order, with one library call.
bool GraphicsObject::FillRectangles(const BrushObject& brush, std::span<const RectF> rectangles) {
    return TrackStatus(
        gdip::GdipFillRectangles(handle_, brush.GetNativeHandle(), rectangles.data(), CountOf(rectangles)));
}

bool GraphicsObject::FillRectanglesI(const BrushObject& brush, std::span<const Rect> rectangles) {
    return TrackStatus(
        gdip::GdipFillRectanglesI(handle_, brush.GetNativeHandle(), rectangles.data(), CountOf(rectangles)));
}

// FillOf turns the optional fillMode into the mode the library takes. The mode decides which parts
// of a self-crossing polygon count as inside.
bool GraphicsObject::FillPolygon(const BrushObject& brush, std::span<const PointF> points, std::optional<int> fillMode) {
    return TrackStatus(
        gdip::GdipFillPolygon(handle_, brush.GetNativeHandle(), points.data(), CountOf(points), FillOf(fillMode)));
}

bool GraphicsObject::FillPolygonI(const BrushObject& brush, std::span<const Point> points, std::optional<int> fillMode) {
    return TrackStatus(
        gdip::GdipFillPolygonI(handle_, brush.GetNativeHandle(), points.data(), CountOf(points), FillOf(fillMode)));
}

bool GraphicsObject::FillEllipse(const BrushObject& brush, float x, float y, float width, float height) {
    return TrackStatus(gdip::GdipFillEllipse(handle_, brush.GetNativeHandle(), x, y, width, height));
}

bool GraphicsObject::FillEllipseI(const BrushObject& brush, int x, int y, int width, int height) {
    return TrackStatus(gdip::GdipFillEllipseI(handle_, brush.GetNativeHandle(), x, y, width, height));
}

// Fills the wedge that DrawPie outlines, using the same start and sweep angles.
bool GraphicsObject::FillPie(const BrushObject& brush, float x, float y, float width, float height, float start,
                             float sweep) {
    return TrackStatus(gdip::GdipFillPie(handle_, brush.GetNativeHandle(), x, y, width, height, start, sweep));
}

bool GraphicsObject::FillPieI(const BrushObject& brush, int x, int y, int width, int height, float start, float sweep) {
    return TrackStatus(gdip::GdipFillPieI(handle_, brush.GetNativeHandle(), x, y, width, height, start, sweep));
}

// Fills every figure in the path, treating open figures as closed and using the path's own fill
// mode.
bool GraphicsObject::FillPath(const BrushObject& brush, const PathObject& path) {
    return TrackStatus(gdip::GdipFillPath(handle_, brush.GetNativeHandle(), path.GetNativeHandle()));
}

bool GraphicsObject::FillClosedCurve(const BrushObject& brush, std::span<const PointF> points) {
    return TrackStatus(gdip::GdipFillClosedCurve(handle_, brush.GetNativeHandle(), points.data(), CountOf(points)));
}

// Filled closed spline with explicit tension; fillMode goes through FillOf as in FillPolygon.
bool GraphicsObject::FillClosedCurve2(const BrushObject& brush, std::span<const PointF> points, float tension,
                                      std::optional<int> fillMode) {
    return TrackStatus(gdip::GdipFillClosedCurve2(handle_, brush.GetNativeHandle(), points.data(), CountOf(points),
                                                  tension, FillOf(fillMode)));
}

// Integer-point version of FillClosedCurve, using the library's default tension.
bool GraphicsObject::FillClosedCurveI(const BrushObject& brush, std::span<const Point> points) {
    return TrackStatus(gdip::GdipFillClosedCurveI(handle_, brush.GetNativeHandle(), points.data(), CountOf(points)));
}

bool GraphicsObject::FillClosedCurve2I(const BrushObject& brush, std::span<const Point> points, float tension,
                                       std::optional<int> fillMode) {
    return TrackStatus(gdip::GdipFillClosedCurve2I(handle_, brush.GetNativeHandle(), points.data(), CountOf(points),
                                                   tension, FillOf(fillMode)));
}

// Fills exactly the region's area, which can be made of several disjoint parts.
bool GraphicsObject::FillRegion(const BrushObject& brush, const RegionObject& region) {
    return TrackStatus(gdip::GdipFillRegion(handle_, brush.GetNativeHandle(), region.GetNativeHandle()));
}

}  // namespace lumbra
