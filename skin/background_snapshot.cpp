// Snapshots: one copy from the buffer that already holds what lies behind the control, plus at
// most one container fill.
#include "skin/background_snapshot.h"

#include "draw/color_convert.h"
#include "draw/graphics_object.h"
#include "draw/path_object.h"
#include "draw/rounded_shapes.h"
#include "draw/solid_brush_object.h"
#include "skin/apply_window_skin.h"
#include "skin/buffer_surface.h"
#include "skin/dib_canvas.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace lumbra {
namespace {

constexpr int kFillCorner = 5;

// Where the control's background is read and what is laid over it.
struct BackgroundPlan {
    HDC source = nullptr;
    POINT origin{};                              // the control's (0, 0) in source coordinates
    const ContainerElement* fill = nullptr;      // a container with a fill colour, or none
    bool ownShape = false;                       // the fill takes the container's own outline
};

HDC PageDC(HWND tabHost) { return static_cast<HDC>(EngineProperty(tabHost, kPropTabPageDC)); }

POINT Offset(const RECT& rect) { return POINT{rect.left, rect.top}; }

// The numbers below were found for control a moment ago; a record that is not control's own
// window's any more (another thread removed one before it) is not read.
const ContainerElement* Container(int skinIndex, int containerIndex, HWND control) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex, control);
    if (!record || containerIndex < 1 || containerIndex > static_cast<int>(record->containers.size())) return nullptr;
    const ContainerElement& container = record->containers[static_cast<size_t>(containerIndex - 1)];
    return container.fillColour != 0 ? &container : nullptr;
}

void ReadBackBuffer(BackgroundPlan& plan, int skinIndex, HWND control) {
    if (const SkinWindowRecord* record = TheSkinTable().At(skinIndex, control)) {
        plan.source = record->back.Dc();
        if (control != record->window) plan.origin = Offset(RectRelativeTo(record->window, control));
    }
}

std::optional<BackgroundPlan> PlanBackground(HWND control) {
    const BackgroundSource found = FindBackgroundSource(control, true);
    BackgroundPlan plan;
    if (found.foundDirectly) {
        ReadBackBuffer(plan, found.skinIndex, control);
        plan.fill = Container(found.skinIndex, FindContainerIndex(found.skinIndex, control), control);
        plan.ownShape = true;
    } else if (found.tabHost) {
        const int owner = FindOwnerSkinIndex(control);
        const HWND outerHost = static_cast<HWND>(EngineProperty(control, kPropTabHost));
        if (found.tabHost != control) {
            plan.source = PageDC(found.tabHost);
            plan.origin = Offset(RectRelativeTo(found.tabHost, control));
        } else if (outerHost) {
            plan.source = PageDC(outerHost);
            plan.origin = Offset(RectRelativeTo(outerHost, control));
        } else {
            ReadBackBuffer(plan, owner, control);
        }
        plan.fill = Container(owner, FindContainerIndex(owner, control), control);
        plan.ownShape = plan.fill != nullptr;
        if (!plan.fill) plan.fill = Container(owner, FindActiveContainerAncestor(owner, control, found.tabHost), control);
    } else {
        const int owner = FindOwnerSkinIndex(control);
        ReadBackBuffer(plan, owner, control);
        const int own = FindContainerIndex(owner, control);
        plan.fill = Container(owner, own ? own : found.containerIndex, control);
    }
    if (!plan.source) return std::nullopt;
    return plan;
}

void FillShape(HDC dc, const ContainerElement& container, const RectF& shape, bool rounded) {
    const auto alpha = static_cast<std::uint8_t>(container.fillAlpha);
    // A fill at level 0 shows nothing (the main window's group boxes): not worth a surface and a
    // shape on every paint of the box and of each control in it.
    if (alpha == 0) return;
    DibCanvas canvas(dc);
    GraphicsObject& graphics = canvas.Graphics();
    SolidBrushObject brush;
    if (!canvas.Ready() ||
        !brush.Create(ColorRefToArgb(container.fillColour, alpha)))
        return;
    if (!rounded) {
        graphics.FillRectangleRect(brush, shape);
        return;
    }
    PathObject path;
    if (path.Create() && AddRoundedRectangle(path, shape.X, shape.Y, shape.Width, shape.Height, kFillCorner))
        graphics.FillPath(brush, path);
}

// A group box's frame starts below its caption line; a tab control's fill covers its page.
void FillOwnShape(HDC dc, HWND control, const ContainerElement& container, const RECT& rect) {
    const float width = static_cast<float>(rect.right - rect.left);
    const float height = static_cast<float>(rect.bottom - rect.top);
    if (container.groupBoxStyle) {
        FillShape(dc, container, RectF{0, 5, width, height - 6}, true);
    } else if (ClassNameOf(control) == WC_TABCONTROLW) {
        RECT page = TabPageRect(control);
        OffsetRect(&page, -rect.left, -rect.top);
        FillShape(dc, container,
                  RectF{static_cast<float>(page.left), static_cast<float>(page.top),
                        static_cast<float>(page.right - page.left), static_cast<float>(page.bottom - page.top)},
                  true);
    } else {
        FillShape(dc, container, RectF{0, 0, width, height}, false);
    }
}

bool SourceCovers(HDC source, const RECT& area) {
    BITMAP bitmap{};
    const HGDIOBJ selected = GetCurrentObject(source, OBJ_BITMAP);
    if (!selected || GetObjectW(selected, sizeof bitmap, &bitmap) != sizeof bitmap) return false;
    return area.left >= 0 && area.top >= 0 && area.right <= bitmap.bmWidth && area.bottom <= bitmap.bmHeight;
}

}  // namespace

HDC TakeBackgroundSnapshot(HWND control, const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return nullptr;
    const auto plan = PlanBackground(control);
    if (!plan) return nullptr;

    const HDC dc = TakePooledDC(width, height);
    if (!dc) return nullptr;
    // A kept bitmap still holds its last picture where the source does not reach.
    if (!SourceCovers(plan->source, RECT{plan->origin.x + rect.left, plan->origin.y + rect.top,
                                         plan->origin.x + rect.right, plan->origin.y + rect.bottom})) {
        PatBlt(dc, 0, 0, width, height, BLACKNESS);
    }
    BitBlt(dc, 0, 0, width, height, plan->source, plan->origin.x + rect.left, plan->origin.y + rect.top, SRCCOPY);
    if (plan->fill) {
        if (plan->ownShape) {
            FillOwnShape(dc, control, *plan->fill, rect);
        } else {
            FillShape(dc, *plan->fill, RectF{0, 0, static_cast<float>(width), static_cast<float>(height)}, false);
        }
    }
    return dc;
}

namespace {

// The print of a snapshot of rect whose pixels count only inside areas (all in the control's
// coordinates).
std::vector<std::uint32_t> PrintOf(HWND control, const RECT& rect, std::initializer_list<RECT> areas) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return {};
    const auto plan = PlanBackground(control);
    if (!plan) return {};
    const auto source = DibSectionOf(plan->source);
    if (!source) return {};
    const DIBSECTION& section = *source;
    const auto u = [](auto value) { return static_cast<std::uint32_t>(value); };
    const int left = plan->origin.x + rect.left, top = plan->origin.y + rect.top;
    std::vector<std::uint32_t> print{u(reinterpret_cast<std::uintptr_t>(plan->source)), u(left), u(top), u(width),
                                     u(height), u(plan->ownShape)};
    if (plan->fill) {
        print.insert(print.end(), {u(plan->fill->fillColour), u(plan->fill->fillAlpha), u(plan->fill->groupBoxStyle)});
        if (plan->ownShape && ClassNameOf(control) == WC_TABCONTROLW) {
            const RECT page = TabPageRect(control);
            print.insert(print.end(), {u(page.left), u(page.top), u(page.right), u(page.bottom)});
        }
    }
    // The rows of the source that the snapshot copies, as far as the source reaches (buffers and
    // pages are top-down).
    GdiFlush();
    const int sourceWidth = section.dsBm.bmWidth, sourceHeight = section.dsBm.bmHeight;
    const auto* bits = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
    for (const RECT& area : areas) {
        const int areaLeft = plan->origin.x + area.left, areaTop = plan->origin.y + area.top;
        const int x0 = std::clamp(areaLeft, 0, sourceWidth);
        const int x1 = std::clamp(areaLeft + static_cast<int>(area.right - area.left), 0, sourceWidth);
        const int y1 = std::min(areaTop + static_cast<int>(area.bottom - area.top), sourceHeight);
        for (int y = std::max(areaTop, 0); y < y1 && x0 < x1; ++y) {
            const auto* pixels =
                reinterpret_cast<const std::uint32_t*>(bits + static_cast<size_t>(y) * section.dsBm.bmWidthBytes);
            print.insert(print.end(), pixels + x0, pixels + x1);
        }
    }
    return print;
}

}  // namespace

std::vector<std::uint32_t> BackgroundFingerprint(HWND control, const RECT& rect) { return PrintOf(control, rect, {rect}); }

std::vector<std::uint32_t> RingFingerprint(HWND control, const RECT& rect, const RECT& inner) {
    RECT hole{};
    if (!IntersectRect(&hole, &rect, &inner)) return BackgroundFingerprint(control, rect);
    std::vector<std::uint32_t> print = PrintOf(
        control, rect,
        {RECT{rect.left, rect.top, rect.right, hole.top}, RECT{rect.left, hole.bottom, rect.right, rect.bottom},
         RECT{rect.left, hole.top, hole.left, hole.bottom}, RECT{hole.right, hole.top, rect.right, hole.bottom}});
    if (!print.empty()) {
        print.insert(print.end(), {static_cast<std::uint32_t>(hole.left), static_cast<std::uint32_t>(hole.top),
                                   static_cast<std::uint32_t>(hole.right), static_cast<std::uint32_t>(hole.bottom)});
    }
    return print;
}

// A group box's caption line keeps its top four pixels clear of the fill.
void CopyBackgroundInto(HWND control, HDC dc, const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (!dc || width <= 0 || height <= 0) return;
    const auto plan = PlanBackground(control);
    if (!plan) return;
    BitBlt(dc, rect.left, rect.top, width, height, plan->source, plan->origin.x + rect.left,
           plan->origin.y + rect.top, SRCCOPY);
    if (!plan->fill) return;
    const auto left = static_cast<float>(rect.left);
    const auto top = static_cast<float>(rect.top);
    const RectF shape = plan->fill->groupBoxStyle
                            ? RectF{left, top + 4, static_cast<float>(width), static_cast<float>(height - 4)}
                            : RectF{left, top, static_cast<float>(width), static_cast<float>(height)};
    FillShape(dc, *plan->fill, shape, false);
}

}  // namespace lumbra
