/*
 * Builds the outlines of tab items as paths. Shape creates the path and hands it to one builder
 * per side; the top side uses the shared rounded-top rectangle. TabOuterShape and TabInnerShape
 * only choose the offsets, size trims and corner size before calling Shape. Left and bottom tabs
 * get corners cut by half the corner size, right tabs get quarter arcs; each builder leaves out
 * the side towards the page.
 */
#include "controls/tab_skin/tab_item_shapes.h"

#include "draw/rounded_shapes.h"

namespace lumbra {
namespace {

constexpr int kOuterCorner = 5;
constexpr int kInnerCorner = 3;

void AddLeftTab(PathObject& path, float x, float y, float w, float h, float corner) {
    // With the outer corner 5, each corner is cut 2.5 pixels along both edges.
    const float cut = corner / 2;
    path.AddLine(x + w, y, x + cut, y);
    path.AddLine(x, y + cut, x, y + h - cut);
    path.AddLine(x + cut, y + h, x + w, y + h);
}

void AddBottomTab(PathObject& path, float x, float y, float w, float h, float corner) {
    const float cut = corner / 2;
    path.AddLine(x, y, x, y + h - cut);
    path.AddLine(x + cut, y + h, x + w - cut, y + h);
    path.AddLine(x + w, y + h - cut, x + w, y);
}

void AddRightTab(PathObject& path, float x, float y, float w, float h, float corner) {
    // Arcs of 90 degrees from 270 and from 0 round the top-right and bottom-right corners; the
    // left side stays open.
    path.AddLine(x, y, x + w - corner, y);
    path.AddArc(x + w - corner, y, corner, corner, 270, 90);
    path.AddArc(x + w - corner, y + h - corner, corner, corner, 0, 90);
    path.AddLine(x + w - corner, y + h, x, y + h);
}

PathObject Shape(TabSide side, float x, float y, float w, float h, int corner) {
    PathObject path;
    // A path that cannot be created is returned empty.
    if (!path.Create()) return path;
    const auto c = static_cast<float>(corner);
    switch (side) {
    case TabSide::kTop:
        AddTopRoundedRectangle(path, x, y, w, h, corner);
        break;
    case TabSide::kLeft:
        AddLeftTab(path, x, y, w, h, c);
        break;
    case TabSide::kBottom:
        AddBottomTab(path, x, y, w, h, c);
        break;
    case TabSide::kRight:
        AddRightTab(path, x, y, w, h, c);
        break;
    }
    return path;
}

}  // namespace

PathObject TabOuterShape(TabSide side, float x, float y, float w, float h) {
    switch (side) {
    case TabSide::kRight:
        // A right tab moves one pixel right and keeps its full width; every other side loses one
        // pixel of width.
        return Shape(side, x + 1, y, w, h - 1, kOuterCorner);
    default:
        return Shape(side, x, y, w - 1, h - 1, kOuterCorner);
    }
}

PathObject TabInnerShape(TabSide side, float x, float y, float w, float h) {
    switch (side) {
    case TabSide::kTop:
        // A top tab 80 wide gets an inner outline 77 wide from x + 1.
        return Shape(side, x + 1, y + 1, w - 3, h - 1, kInnerCorner);
    case TabSide::kLeft:
        return Shape(side, x + 1, y + 1, w - 1, h - 3, kInnerCorner);
    default:
        return Shape(side, x + 1, y + 1, w - 3, h - 3, kInnerCorner);
    }
}

}  // namespace lumbra
