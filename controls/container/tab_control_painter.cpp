/*
 * Paints a skinned tab control: the page frame, each tab's shape and caption, a veil when it is
 * disabled, and, for a control with its own fill, an opening where the selected tab meets the
 * page. PaintTabControl reads the tabs through AskBelowSkin into Tab values, bundles what they
 * share in a TabLook and hands each tab to PaintTabItem. A fingerprint of the background, the
 * container entry and every tab is compared with the picture the entry kept at its last paint; a
 * match is copied back instead of drawn, and each drawn paint is kept with its fingerprint.
 */
#include "controls/common/paint_layers.h"
#include "controls/container/container_painter.h"
#include "controls/container/container_registration.h"
#include "controls/common/scoped_snapshot.h"
#include "controls/tab_skin/tab_item_shapes.h"
#include "draw/color_convert.h"
#include "draw/face_for_text.h"
#include "draw/graphics_object.h"
#include "draw/solid_brush_object.h"
#include "draw/text_cache.h"
#include "skin/apply_window_skin.h"
#include "skin/background_snapshot.h"
#include "skin/dib_canvas.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_size.h"
#include "skin/replaced_procedure.h"

#include <commctrl.h>

#include <optional>

namespace lumbra {
namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr int kWorldUnit = 0;
constexpr int kCentre = 1;
// Trailing spaces count; a caption wider than its tab stays on one line instead of breaking.
constexpr int kCaptionFlags = 0x800 | 0x1000;
constexpr int kVerticalText = 2;

// Puts alpha in the top byte: WithAlpha(kWhite, 80) is 0x50FFFFFF.
constexpr std::uint32_t WithAlpha(std::uint32_t rgb, std::uint32_t alpha) { return alpha << 24 | rgb; }

// What the tabs of one control share while they are painted.
struct TabLook {
    HWND tabControl;
    TabSide side;
    const ContainerElement* container;       // the tab control's own entry, or none
    std::optional<std::uint32_t> paneFill;   // the fill that also lies on unselected tabs
};

// TCS_VERTICAL chooses left or right, TCS_BOTTOM the far one of the pair, so a vertical style with
// that bit is kRight and a style with neither bit is kTop.
TabSide SideOf(LONG_PTR style) {
    const bool vertical = (style & TCS_VERTICAL) != 0;
    const bool farSide = (style & TCS_BOTTOM) != 0;  // TCS_RIGHT is the same bit
    if (vertical) return farSide ? TabSide::kRight : TabSide::kLeft;
    return farSide ? TabSide::kBottom : TabSide::kTop;
}

// Where the selected tab opens into the page: the strip of the page frame it covers.
RECT JointOf(TabSide side, const RECT& s) {
    switch (side) {
    case TabSide::kRight:
        return RECT{s.left - 1, s.top + 1, s.left + 2, s.bottom - 1};
    case TabSide::kBottom:
        return RECT{s.left + 1, s.top - 1, s.right - 1, s.top + 1};
    case TabSide::kLeft:
        return RECT{s.right - 1, s.top + 1, s.right + 2, s.bottom - 1};
    case TabSide::kTop:
    default:
        return RECT{s.left + 1, s.bottom - 1, s.right - 1, s.bottom + 2};
    }
}

// The entry's fillAlpha becomes the alpha byte of its fill colour.
std::uint32_t FillOf(const ContainerElement& container) {
    return ColorRefToArgb(container.fillColour, static_cast<std::uint8_t>(container.fillAlpha));
}

// Every unselected tab first gets a faint white wash; with a pane fill it is then covered flat in
// that fill, otherwise shaded from light at its outer edge to the accent at the edge toward the
// page.
void PaintUnselected(GraphicsObject& g, const TabLook& look, const PathObject& outer, const RECT& item) {
    const auto x = static_cast<float>(item.left), y = static_cast<float>(item.top);
    const auto w = static_cast<float>(item.right - item.left), h = static_cast<float>(item.bottom - item.top);
    const std::uint32_t light = WithAlpha(kWhite, 80);
    FillSolid(g, outer, light);
    if (look.paneFill) {
        FillGradient(g, outer, PointF(x, y), PointF(x, y + h), *look.paneFill, *look.paneFill);
    } else {
        switch (look.side) {
        case TabSide::kTop:
            FillGradient(g, outer, PointF(x, y), PointF(x, y + h), light, Accent(10));
            break;
        case TabSide::kLeft:
            FillGradient(g, outer, PointF(x, y), PointF(x + w, y), light, Accent(10));
            break;
        case TabSide::kBottom:
            FillGradient(g, outer, PointF(x, y), PointF(x, y + h), Accent(10), light);
            break;
        case TabSide::kRight:
            FillGradient(g, outer, PointF(x + 1, y), PointF(x + w - 1, y), Accent(10), light);
            break;
        }
    }
    Stroke(g, outer, WithAlpha(kBlack, 70));
}

void PaintSelected(GraphicsObject& g, const TabLook& look, const PathObject& outer, const RECT& item) {
    const auto x = static_cast<float>(item.left), y = static_cast<float>(item.top);
    const auto w = static_cast<float>(item.right - item.left), h = static_cast<float>(item.bottom - item.top);
    switch (look.side) {
    case TabSide::kTop:
        // A selected top tab is shaded only when there is no entry or its fill colour is 0;
        // otherwise it keeps just the strokes below.
        if (!look.container || look.container->fillColour == 0) {
            FillGradient(g, outer, PointF(x, y), PointF(x, y + h), WithAlpha(kWhite, 150), WithAlpha(kWhite, 0));
        }
        break;
    case TabSide::kLeft:
        FillGradient(g, outer, PointF(x, y), PointF(x + w, y), WithAlpha(kWhite, 200), Accent(0));
        break;
    case TabSide::kBottom:
        FillGradient(g, outer, PointF(x, y), PointF(x, y + h), WithAlpha(kWhite, 0), WithAlpha(kWhite, 200));
        break;
    case TabSide::kRight:
        FillGradient(g, outer, PointF(x, y), PointF(x + w, y), WithAlpha(kWhite, 0), WithAlpha(kWhite, 200));
        break;
    }
    Stroke(g, outer, WithAlpha(kBlack, 120));
    Stroke(g, TabInnerShape(look.side, x, y, w, h), WithAlpha(kWhite, 120));
}

// Draws nothing without an entry, since the font comes from it; left and right tabs get vertical
// text. The layout is the tab moved down 3 and made 2 shorter, so a tab {0, 0, 80, 24} lays its
// text in RectF(0, 3, 80, 22).
void PaintTabText(GraphicsObject& g, const TabLook& look, const std::wstring& text, const RECT& item) {
    if (text.empty() || !look.container) return;
    const auto colour = static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(look.tabControl, kPropTextColour)));
    const bool vertical = look.side == TabSide::kLeft || look.side == TabSide::kRight;
    const FontObject* font = FontForText(look.container->fontFace, static_cast<float>(look.container->fontSize),
                                         look.container->fontStyle, kWorldUnit, text);
    const StringFormatObject* format = CachedFormat(
        {.flags = kCaptionFlags | (vertical ? kVerticalText : 0), .alignment = kCentre, .lineAlignment = kCentre});
    SolidBrushObject ink;
    if (!font || !format || !ink.Create(ColorRefToArgb(colour & 0xFFFFFF))) return;
    g.DrawStringW(text, *font, ink,
                  RectF(static_cast<float>(item.left), static_cast<float>(item.top + 3),
                        static_cast<float>(item.right - item.left), static_cast<float>(item.bottom - item.top - 2)),
                  *format);
}

// A tab as the control reports it; none when it does not answer.
struct Tab {
    std::wstring text;
    RECT rect{};
};

// Asks the control for the tab's caption and rectangle; the caption is cut to 255 characters by
// the buffer, and either query failing gives none.
std::optional<Tab> ReadTab(const TabLook& look, int index) {
    wchar_t text[256] = {};
    TCITEMW tab{};
    tab.mask = TCIF_TEXT | TCIF_IMAGE;
    tab.pszText = text;
    tab.cchTextMax = 256;
    RECT item{};
    if (!AskBelowSkin(look.tabControl, look.container, TCM_GETITEMW, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&tab)) ||
        !AskBelowSkin(look.tabControl, look.container, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&item))) {
        return std::nullopt;
    }
    return Tab{text, item};
}

void PaintTabItem(GraphicsObject& g, const TabLook& look, const Tab& tab, bool selected) {
    const RECT& item = tab.rect;
    const PathObject outer =
        TabOuterShape(look.side, static_cast<float>(item.left), static_cast<float>(item.top),
                      static_cast<float>(item.right - item.left), static_cast<float>(item.bottom - item.top));
    if (selected) {
        PaintSelected(g, look, outer, item);
    } else {
        PaintUnselected(g, look, outer, item);
    }
    PaintTabText(g, look, tab.text, item);
}

// The page frame gives way where the selected tab opens into the page.
void OpenJoint(HWND tabControl, const ContainerElement& container, HDC target, const RECT& joint) {
    // The strip of the page frame comes from a snapshot of the control and is filled with the
    // entry's fill; the inner block closes the canvas before the strip is copied onto target.
    const ScopedSnapshot strip(tabControl, joint);
    if (!strip.Get()) return;
    {
        DibCanvas canvas(strip.Get());
        GraphicsObject& graphics = canvas.Graphics();
        SolidBrushObject fill;
        if (!canvas.Ready() || !fill.Create(FillOf(container))) return;
        graphics.FillRectangle(fill, 0, 0, static_cast<float>(joint.right - joint.left),
                               static_cast<float>(joint.bottom - joint.top));
    }
    BitBlt(target, joint.left, joint.top, joint.right - joint.left, joint.bottom - joint.top, strip.Get(), 0, 0,
           SRCCOPY);
}

// Everything a tab control's paint is made of: the background, the control's entry and state, and
// each tab.
std::vector<std::uint32_t> LookPrint(const TabLook& look, const RECT& client, const RECT& page, int selected,
                                     const std::vector<std::optional<Tab>>& tabs) {
    // LookPrint dereferences look.container, so its only caller calls it just when an entry
    // exists. An empty background fingerprint is returned as it is.
    std::vector<std::uint32_t> print = BackgroundFingerprint(look.tabControl, client);
    if (print.empty()) return print;
    const ContainerElement& c = *look.container;
    const auto u = [](auto value) { return static_cast<std::uint32_t>(value); };
    // Accent(255) puts the accent in the print, so a change of accent, text colour, enabled state
    // or selection changes the print.
    print.insert(print.end(), {u(look.side), u(look.paneFill.has_value()), look.paneFill.value_or(0), u(c.fillColour),
                               u(c.fillAlpha), u(c.fontSize), u(c.fontStyle), u(selected),
                               u(IsWindowEnabled(look.tabControl)),
                               u(reinterpret_cast<UINT_PTR>(EngineProperty(look.tabControl, kPropTextColour))),
                               Accent(255)});
    AddToPrint(print, c.fontFace);
    AddToPrint(print, client);
    AddToPrint(print, page);
    // A tab that could not be read adds only a 0 flag, so a tab that stops answering still changes
    // the print.
    for (const std::optional<Tab>& tab : tabs) {
        print.push_back(u(tab.has_value()));
        if (!tab) continue;
        AddToPrint(print, tab->rect);
        AddToPrint(print, tab->text);
    }
    return print;
}

}  // namespace

// Drawing the tabs' shapes and captions costs many times the copy of the finished pixels: a tab
// control whose background and state are as at its last paint gets that paint again.
void PaintTabControl(HWND tabControl, HDC target) {
    if (!target) return;
    const int owner = FindOwnerSkinIndex(tabControl);
    ContainerElement* container = ContainerAt(owner, FindContainerIndex(owner, tabControl));
    // A nonzero index means the parent is itself registered; the tab control then paints no fill
    // of its own and its tabs get no pane fill.
    const bool parentIsContainer = FindContainerIndex(owner, GetParent(tabControl)) != 0;
    const bool ownFill = container && container->fillColour != 0 && !parentIsContainer;
    TabLook look{tabControl, SideOf(GetWindowLongPtrW(tabControl, GWL_STYLE)), container, std::nullopt};
    if (ownFill) look.paneFill = FillOf(*container);

    // TCM_GETCURSEL gives -1 when no tab is selected, which the joint check below excludes.
    const int count = static_cast<int>(AskBelowSkin(tabControl, container, TCM_GETITEMCOUNT));
    const int selected = static_cast<int>(AskBelowSkin(tabControl, container, TCM_GETCURSEL));
    const RECT page = TabPageRect(tabControl);
    const RECT client = ClientRectOf(tabControl);
    std::vector<std::optional<Tab>> tabs;
    for (int i = 0; i < count; ++i) tabs.push_back(ReadTab(look, i));
    // Without an entry no print is made, so nothing is matched or kept.
    std::vector<std::uint32_t> print = container ? LookPrint(look, client, page, selected, tabs) : std::vector<std::uint32_t>{};
    if (container) {
        // When the kept picture matches the print it is copied whole over the client area and
        // nothing is drawn.
        if (const HDC kept = container->look.Matching(print)) {
            BitBlt(target, 0, 0, client.right, client.bottom, kept, 0, 0, SRCCOPY);
            return;
        }
    }
    {
        DibCanvas canvas(target);
        GraphicsObject& g = canvas.Graphics();
        if (!canvas.Ready()) return;
        const auto left = static_cast<float>(page.left), top = static_cast<float>(page.top);
        const auto w = static_cast<float>(page.right - page.left), h = static_cast<float>(page.bottom - page.top);
        // The page frame is two rounded outlines, a dark one and a white one inset by a pixel,
        // drawn before the tabs so the tabs lie on top.
        Stroke(g, RoundedPath(left, top, w - 1, h - 1, 5), WithAlpha(kBlack, 80));
        Stroke(g, RoundedPath(left + 1, top + 1, w - 3, h - 3, 5), WithAlpha(kWhite, 120));
        for (int i = 0; i < count; ++i) {
            // Tabs that failed to read are skipped, but indices still follow the control's, so i
            // == selected marks the right tab.
            if (tabs[static_cast<size_t>(i)]) PaintTabItem(g, look, *tabs[static_cast<size_t>(i)], i == selected);
        }
        // The veil covers the whole client area, frame and tabs alike.
        if (!IsWindowEnabled(tabControl)) {
            VeilDisabled(g, 0, 0, static_cast<float>(client.right), static_cast<float>(client.bottom));
        }
    }
    // Only top and left tabs open the frame, and only for a control painting its own fill whose
    // selected tab was read.
    const bool opensToPage = look.side == TabSide::kTop || look.side == TabSide::kLeft;
    if (ownFill && opensToPage && selected >= 0 && selected < count && tabs[static_cast<size_t>(selected)]) {
        OpenJoint(tabControl, *container, target, JointOf(look.side, tabs[static_cast<size_t>(selected)]->rect));
    }
    // Keeping after OpenJoint puts the opened joint in the kept picture, so a later match copies
    // it too.
    if (container) container->look.Keep(target, client.right, client.bottom, std::move(print));
}

}  // namespace lumbra
