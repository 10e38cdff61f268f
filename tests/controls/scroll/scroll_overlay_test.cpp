// Simulated scroll bars over real list and edit controls: where the overlays stand, what they
// paint at a few telling points, which part a point hits, and that they hold nothing after a paint.
#include "tests/controls/scroll/scroll_fixture.h"
#include "controls/common/arrow_pictures.h"
#include "draw/bitmap_object.h"
#include "draw/gdi_handles.h"
#include "gdi_object_count.h"
#include "screenshot.h"
#include "skin/skin_settings.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

constexpr auto kVertical = ScrollBarSide::kVertical;
constexpr auto kHorizontal = ScrollBarSide::kHorizontal;

// Exact match of all four edges, with no tolerance, since the overlay must cover the native bar
// pixel for pixel.
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Four longs of at most 11 characters each plus the separators fit well within the 64-byte buffer.
std::string Describe(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "(%ld, %ld, %ld, %ld)", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom));
    return text;
}

// The bar's extent across itself: the width of a vertical bar, the height of a horizontal one,
// taken from the native bar's screen rectangle.
int Thickness(HWND control, ScrollBarSide side) {
    const RECT r = NativeBar(control, side).rcScrollBar;
    return side == ScrollBarSide::kVertical ? r.right - r.left : r.bottom - r.top;
}

// Walks the z-order downward from upper among its siblings; lower is found only if it lies later,
// that is beneath upper.
bool Above(HWND upper, HWND lower) {
    for (HWND next = GetWindow(upper, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == lower) return true;
    }
    return false;
}

SIZE SizeOf(HWND window) {
    const RECT r = ScreenRect(window);
    return {r.right - r.left, r.bottom - r.top};
}

// The track's gradient runs across the bar: along it, between the arrow buttons, it is one
// colour unless a thumb lies on it.
bool PlainTrack(HWND overlay, ScrollBarSide side) {
    // Skips 18 pixels at each end for the arrow buttons; an overlay 200 pixels long samples 164
    // pixels from 18 on.
    const SIZE size = SizeOf(overlay);
    const int length = side == kVertical ? size.cy : size.cx;
    const POINT from = side == kVertical ? POINT{size.cx / 2, 18} : POINT{18, size.cy / 2};
    const std::vector<COLORREF> pixels = PixelsAlong(overlay, side, from, length - 36);
    for (COLORREF pixel : pixels) {
        if (!Near(pixel, pixels.front(), 3)) return false;
    }
    // A bar too short to leave any track pixels counts as not plain.
    return !pixels.empty();
}

// The thumb's outline: a pixel on it is clearly darker than the track two pixels outside it.
bool OutlineAt(HWND overlay, ScrollBarSide side, int along, int outside) {
    // Samples both points on the line through the middle of the bar's thickness, with along and
    // outside measured along the bar.
    const int across = (side == kVertical ? SizeOf(overlay).cx : SizeOf(overlay).cy) / 2;
    const auto at = [&](int a) { return side == kVertical ? POINT{across, a} : POINT{a, across}; };
    // The outline must be more than 60 darker in Brightness's measure, so shading within the thumb
    // does not count.
    return Brightness(PixelOf(overlay, at(along))) + 60 < Brightness(PixelOf(overlay, at(outside)));
}

// Each test gets a fresh ScrollWindow with its default 60 rows, so settings changed by one test do
// not reach another.
class ScrollOverlay : public ::testing::Test {
protected:
    ScrollWindow w;
};

TEST_F(ScrollOverlay, CoversEachNativeBarAsASiblingOnTop) {
    for (HWND control : {w.List(), w.Edit()}) {
        const ScrollingElement& entry = w.Register(control);
        // The registration is found again through the control as the very same object.
        ASSERT_EQ(ScrollingElementOf(control), &entry);
        for (const auto& [side, overlay] : {std::pair{kVertical, entry.verticalOverlay},
                                           std::pair{kHorizontal, entry.horizontalOverlay}}) {
            ASSERT_TRUE(overlay);
            // The overlay is a sibling of the control under the top window, not a child of it, so
            // the control's own painting cannot clip it.
            EXPECT_EQ(GetParent(overlay), w.Handle());
            EXPECT_EQ(GetPropW(overlay, kPropScrollTarget), control);
            EXPECT_TRUE(GetPropW(overlay, kPropOldWindowProc));
            EXPECT_TRUE(Above(overlay, control));
            const auto style = static_cast<DWORD>(GetWindowLongPtrW(overlay, GWL_STYLE));
            // Disabled, so clicks pass through to the native bar beneath, as
            // ClicksReachTheNativeBar checks.
            EXPECT_EQ(style & (WS_CHILD | WS_CLIPCHILDREN | WS_DISABLED | WS_VISIBLE),
                      static_cast<DWORD>(WS_CHILD | WS_CLIPCHILDREN | WS_DISABLED | WS_VISIBLE));
            EXPECT_TRUE(SameRect(ScreenRect(overlay), NativeBar(control, side).rcScrollBar))
                << Describe(ScreenRect(overlay)) << " over " << Describe(NativeBar(control, side).rcScrollBar);
        }
    }
    Settle(60);
    SaveScreenshot(w.Handle(), L"controls_scroll_bars");
}

TEST_F(ScrollOverlay, HiddenUntilPlacedAndWhileTheBarIsGone) {
    // Hiding the list before registering means its bars have no place yet, so the overlay must
    // stay hidden.
    ShowWindow(w.List(), SW_HIDE);
    const ScrollingElement& entry = w.Register(w.List());
    HWND overlay = entry.verticalOverlay;
    EXPECT_FALSE(IsWindowVisible(overlay));
    RECT placed{};
    GetWindowRect(overlay, &placed);
    // Maps the two corners from screen to the parent's client coordinates, where the hidden
    // overlay is parked at 0, 0, 10, 10.
    MapWindowPoints(nullptr, w.Handle(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_TRUE(SameRect(placed, {0, 0, 10, 10})) << Describe(placed);

    ShowWindow(w.List(), SW_SHOWNA);
    PlaceScrollOverlays(w.List());
    EXPECT_TRUE(IsWindowVisible(overlay));
    EXPECT_TRUE(SameRect(ScreenRect(overlay), NativeBar(w.List(), kVertical).rcScrollBar));

    // With no rows there is nothing to scroll and the list drops its bars.
    SendMessageW(w.List(), LB_RESETCONTENT, 0, 0);
    SendMessageW(w.List(), LB_SETHORIZONTALEXTENT, 0, 0);
    // Precondition: the list really dropped its vertical bar; otherwise the hidden-overlay checks
    // below would prove nothing.
    ASSERT_FALSE(GetWindowLongPtrW(w.List(), GWL_STYLE) & WS_VSCROLL);
    PlaceScrollOverlays(w.List());
    EXPECT_FALSE(IsWindowVisible(overlay));
    EXPECT_FALSE(IsWindowVisible(entry.horizontalOverlay));

    // These expectations rely on 40 rows overflowing the list again, while the zero horizontal
    // extent keeps the horizontal bar gone.
    for (int i = 0; i < 40; ++i) SendMessageW(w.List(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"行"));
    PlaceScrollOverlays(w.List());
    EXPECT_TRUE(IsWindowVisible(overlay));
    EXPECT_FALSE(IsWindowVisible(entry.horizontalOverlay));
}

// A parent with a caption and a thick frame: its client area does not start at its window's
// corner, and the overlay must still lie exactly over the bar.
TEST_F(ScrollOverlay, PlacedOverTheBarInsideAFramedParent) {
    // The panel's caption and frame put its client origin away from its window corner, which a
    // placement that ignores the frame would get wrong.
    HWND panel =
        MakeChild(w.Handle(), L"Static", L"", WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN, {20, 40, 200, 200});
    HWND list = MakeChild(panel, L"ListBox", L"", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {5, 5, 120, 100});
    for (int i = 0; i < 30; ++i) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"行"));
    const ScrollingElement& entry = w.Register(list);
    EXPECT_TRUE(SameRect(ScreenRect(entry.verticalOverlay), NativeBar(list, kVertical).rcScrollBar));
    // Moves the list inside the panel; the second check follows the explicit PlaceScrollOverlays
    // call.
    SetWindowPos(list, nullptr, 15, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PlaceScrollOverlays(list);
    EXPECT_TRUE(SameRect(ScreenRect(entry.verticalOverlay), NativeBar(list, kVertical).rcScrollBar))
        << Describe(ScreenRect(entry.verticalOverlay)) << " over " << Describe(NativeBar(list, kVertical).rcScrollBar);
}

// After the control scrolls, the bar's repaint draws the thumb where the native one now is.
TEST_F(ScrollOverlay, ThumbFollowsTheNativeThumb) {
    const ScrollingElement& entry = w.Register(w.List());
    struct Case {
        ScrollBarSide side;
        UINT message;
        HWND overlay;
        // A reference into the registered entry, so it shows the part rectangles the latest paint
        // of that bar recorded.
        const ScrollPartRects& parts;
    };
    for (const Case& c : {Case{kVertical, WM_VSCROLL, entry.verticalOverlay, entry.verticalParts},
                          Case{kHorizontal, WM_HSCROLL, entry.horizontalOverlay, entry.horizontalParts}}) {
        SCOPED_TRACE(c.side == kVertical ? "vertical" : "horizontal");
        // Paints once so the starting thumb is on screen before the control scrolls.
        PaintScrollOverlay(w.List(), c.side, kScrollNone);
        const SCROLLBARINFO before = NativeBar(w.List(), c.side);
        // The pixel just inside the old thumb's far end is outline, and 2 pixels past it is track.
        EXPECT_TRUE(OutlineAt(c.overlay, c.side, before.xyThumbBottom - 1, before.xyThumbBottom + 2));

        // The fixture's control repaints its bars after scrolling, as the edit and list skins do.
        SendMessageW(w.List(), c.message, SB_PAGEDOWN, 0);
        SendMessageW(w.List(), c.message, SB_PAGEDOWN, 0);
        const SCROLLBARINFO after = NativeBar(w.List(), c.side);
        // The new thumb must start more than 3 pixels beyond the old one's end, so the old and new
        // outlines cannot share pixels.
        ASSERT_GT(after.xyThumbTop, before.xyThumbBottom + 3) << "the thumb moved clear of where it was";
        const RECT thumb = c.parts.thumb;
        // The recorded thumb is in overlay coordinates and the native values are offsets within
        // the bar; they agree only because the overlay covers the bar exactly.
        EXPECT_EQ(c.side == kVertical ? thumb.top : thumb.left, after.xyThumbTop) << Describe(thumb);
        EXPECT_EQ(c.side == kVertical ? thumb.bottom : thumb.right, after.xyThumbBottom) << Describe(thumb);
        EXPECT_TRUE(OutlineAt(c.overlay, c.side, after.xyThumbTop, after.xyThumbTop - 2));
        EXPECT_TRUE(OutlineAt(c.overlay, c.side, after.xyThumbBottom - 1, after.xyThumbBottom + 1));
        // No explicit paint follows the scroll: these checks see only what the control's own
        // repaint of its bars drew.
        EXPECT_FALSE(OutlineAt(c.overlay, c.side, before.xyThumbBottom - 1, before.xyThumbBottom + 2))
            << "nothing of the old thumb is left";
    }
    Settle(60);
    SaveScreenshot(w.Handle(), L"controls_scroll_bars_scrolled");
}

// Lit parts: the thumb gets a white layer, an arrow the white-to-accent gradient. A bar that the
// platform reports unavailable shows no thumb and never lights an arrow.
TEST_F(ScrollOverlay, HotPartsAndTheUnavailableBar) {
    const ScrollingElement& entry = w.Register(w.List());
    HWND overlay = entry.verticalOverlay;
    // h is the overlay's length and e the bar's thickness; the points below are measured from
    // them.
    const int h = SizeOf(overlay).cy, e = Thickness(w.List(), kVertical);
    const SCROLLBARINFO bar = NativeBar(w.List(), kVertical);
    // Probe points 4 pixels in from the right edge: 5 pixels down in the first arrow and 13 pixels
    // up from the bottom in the second.
    const POINT firstArrow{e - 4, 5}, secondArrow{e - 4, h - 13};
    const POINT thumbMiddle{e / 2, (bar.xyThumbTop + bar.xyThumbBottom) / 2};
    Settle(60);

    PaintScrollOverlay(w.List(), kVertical, kScrollNone);
    const COLORREF plainFirst = PixelOf(overlay, firstArrow), plainSecond = PixelOf(overlay, secondArrow);
    const COLORREF plainThumb = PixelOf(overlay, thumbMiddle);
    // With a thumb on the track, the track is not one colour along its length.
    EXPECT_FALSE(PlainTrack(overlay, kVertical));

    PaintScrollOverlay(w.List(), kVertical, kScrollFirstArrow);
    // A lit arrow gains more than 20 in redness, while the other arrow stays within 2 of its unlit
    // colour.
    EXPECT_GT(Redness(PixelOf(overlay, firstArrow)), Redness(plainFirst) + 20) << Hex(PixelOf(overlay, firstArrow));
    EXPECT_TRUE(Near(PixelOf(overlay, secondArrow), plainSecond, 2));
    Settle(60);  // Wine's window surfaces reach the screen when messages are handled
    SaveScreenshot(w.Handle(), L"controls_scroll_bars_hot_arrow");

    PaintScrollOverlay(w.List(), kVertical, kScrollSecondArrow);
    EXPECT_GT(Redness(PixelOf(overlay, secondArrow)), Redness(plainSecond) + 20);
    EXPECT_TRUE(Near(PixelOf(overlay, firstArrow), plainFirst, 2));

    PaintScrollOverlay(w.List(), kVertical, kScrollThumb);
    // The lit thumb's white layer raises its middle by more than 20 in brightness.
    EXPECT_GT(Brightness(PixelOf(overlay, thumbMiddle)), Brightness(plainThumb) + 20)
        << Hex(PixelOf(overlay, thumbMiddle)) << " over " << Hex(plainThumb);

    // Nothing to scroll, and the list keeps its bar, disabled.
    ShowWindow(w.List(), SW_HIDE);
    // Placing the hidden list hides its overlays, so they do not cover the new list.
    PlaceScrollOverlays(w.List());
    HWND empty = MakeChild(w.Handle(), L"ListBox", L"", WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_NOINTEGRALHEIGHT,
                           {20, 40, 180, 180});
    HWND emptyOverlay = w.Register(empty).verticalOverlay;
    Settle(60);
    // Precondition: the platform reports the whole bar, state entry 0, as unavailable;
    // LBS_DISABLENOSCROLL keeps it shown while it has nothing to scroll.
    ASSERT_TRUE(NativeBar(empty, kVertical).rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    PaintScrollOverlay(empty, kVertical, kScrollNone);
    const COLORREF unlitFirst = PixelOf(emptyOverlay, firstArrow), unlitSecond = PixelOf(emptyOverlay, secondArrow);
    // Whatever part is asked to be lit, the unavailable bar keeps a plain track and both arrows as
    // first painted.
    for (ScrollPart part : {kScrollNone, kScrollThumb, kScrollFirstArrow, kScrollSecondArrow}) {
        PaintScrollOverlay(empty, kVertical, part);
        EXPECT_TRUE(PlainTrack(emptyOverlay, kVertical)) << "part " << part;
        EXPECT_TRUE(Near(PixelOf(emptyOverlay, firstArrow), unlitFirst, 2)) << "part " << part;
        EXPECT_TRUE(Near(PixelOf(emptyOverlay, secondArrow), unlitSecond, 2)) << "part " << part;
    }
    Settle(60);
    SaveScreenshot(w.Handle(), L"controls_scroll_bars_unavailable");
}

// A pointer moving within one part leaves the overlay as it is; moving to another part paints it.
TEST_F(ScrollOverlay, PointerMovesPaintOnlyANewlyLitPart) {
    const ScrollingElement& entry = w.Register(w.List());
    HWND overlay = entry.verticalOverlay;
    const int h = SizeOf(overlay).cy, e = Thickness(w.List(), kVertical);
    const POINT secondArrow{e - 4, h - 13}, track{e / 2, h / 2 + 20};
    Settle(60);
    PaintScrollOverlay(w.List(), kVertical, kScrollNone);
    const COLORREF plainSecond = PixelOf(overlay, secondArrow);
    // Writes the marker straight onto the overlay's screen pixels; only a later paint of the
    // overlay overwrites it.
    const auto mark = [overlay](POINT at) {
        const WindowDC dc(overlay);
        SetPixelV(dc.Get(), at.x, at.y, kMarker);
    };
    struct Step {
        const char* what;
        ScrollPart part;
        bool paints;
    };
    // The steps run in order and each relies on the lit part the step before left: staying within
    // a part paints nothing only because that part is already lit.
    const Step steps[] = {{"onto the first arrow", kScrollFirstArrow, true},
                          {"within the first arrow", kScrollFirstArrow, false},
                          {"onto the second arrow", kScrollSecondArrow, true},
                          {"within the second arrow", kScrollSecondArrow, false},
                          {"off every part", kScrollNone, true},
                          {"on along the track", kScrollNone, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        mark(track);
        HoverScrollOverlay(w.List(), kVertical, step.part);
        // The track pixel loses its marker exactly when the hover step repainted the overlay.
        EXPECT_EQ(PixelOf(overlay, track) != kMarker, step.paints) << Hex(PixelOf(overlay, track));
        // The second arrow is lit only while it is the hovered part, including after the pointer
        // leaves every part.
        const bool secondLit = Redness(PixelOf(overlay, secondArrow)) > Redness(plainSecond) + 20;
        EXPECT_EQ(secondLit, step.part == kScrollSecondArrow);
    }
}

// Painting a bar again shows its kept look only while everything it was painted from is the
// same: the thumb's place, the lit part, the accent colour and the background behind it.
TEST_F(ScrollOverlay, KeptLookOnlyWhileNothingItShowsChanged) {
    const ScrollingElement& entry = w.Register(w.List());
    HWND overlay = entry.verticalOverlay;
    const int e = Thickness(w.List(), kVertical), h = SizeOf(overlay).cy;
    Settle(60);
    // Paints and returns the whole column through the bar's middle, so the vectors compare every
    // pixel along the bar.
    const auto paint = [&](ScrollPart part) {
        PaintScrollOverlay(w.List(), kVertical, part);
        return PixelsAlong(overlay, kVertical, {e / 2, 0}, h);
    };
    const std::vector<COLORREF> plain = paint(kScrollNone);
    // A second paint with nothing changed gives the same pixels.
    ASSERT_EQ(paint(kScrollNone), plain);

    EXPECT_NE(paint(kScrollThumb), plain) << "lit thumb";
    EXPECT_EQ(paint(kScrollNone), plain);

    // Skin() is shared settings; the accent is restored right away so the next equality check
    // starts from the original look.
    const COLORREF accent = Skin().accentColour;
    Skin().accentColour = RGB(0x10, 0xC0, 0x20);
    EXPECT_NE(paint(kScrollNone), plain) << "another accent";
    Skin().accentColour = accent;
    EXPECT_EQ(paint(kScrollNone), plain);

    SendMessageW(w.List(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_NE(paint(kScrollNone), plain) << "thumb moved";
    // SB_TOP brings the thumb back to where the plain picture was taken.
    SendMessageW(w.List(), WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(paint(kScrollNone), plain);

    // Last check, so the changed ground needs no restoring; the next test gets a new window.
    w.FillBack(RGB(0x40, 0x00, 0x60));
    EXPECT_NE(paint(kScrollNone), plain) << "another background";
}

// '#' marks an opaque black pixel and '.' a transparent one; up and down are 7 × 4, left and right
// 4 × 7.
const wchar_t* const kUpRows[] = {L"...#...", L"..###..", L".#####.", L"#######"};
const wchar_t* const kDownRows[] = {L"#######", L".#####.", L"..###..", L"...#..."};
const wchar_t* const kLeftRows[] = {L"...#", L"..##", L".###", L"####", L".###", L"..##", L"...#"};
const wchar_t* const kRightRows[] = {L"#...", L"##..", L"###.", L"####", L"###.", L"##..", L"#..."};

struct ArrowCase {
    const char* name;
    std::span<const std::uint8_t> (*picture)();
    std::span<const wchar_t* const> rows;
};
// Ordered up, down, left, right; ArrowsDrawnPixelForPixel pairs its origins and overlays with this
// order.
const ArrowCase kArrows[] = {{"up", ArrowUpPicture, kUpRows},
                             {"down", ArrowDownPicture, kDownRows},
                             {"left", ArrowLeftPicture, kLeftRows},
                             {"right", ArrowRightPicture, kRightRows}};

TEST(ArrowPictures, OpaqueBlackExactlyWhereTheirRowsSay) {
    for (const ArrowCase& c : kArrows) {
        SCOPED_TRACE(c.name);
        BitmapObject picture;
        const auto bytes = c.picture();
        // Copies the picture's bytes into a ByteBuffer for the loader.
        ASSERT_TRUE(picture.LoadFromBytes(ByteBuffer(bytes.begin(), bytes.end())));
        // Width comes from the first row, so every row must be as long as it.
        const int height = static_cast<int>(c.rows.size()), width = static_cast<int>(wcslen(c.rows[0]));
        ASSERT_EQ(picture.GetWidth(), width);
        ASSERT_EQ(picture.GetHeight(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t argb = picture.GetPixel(x, y);
                if (c.rows[y][x] == L'#') {
                    // In ARGB order, exactly full alpha with zero colour; any other pixel must be
                    // fully transparent whatever its colour bits.
                    EXPECT_EQ(argb, 0xFF000000u) << x << ", " << y;
                } else {
                    EXPECT_EQ(argb >> 24, 0u) << x << ", " << y;
                }
            }
        }
    }
}

// Each arrow lands on the screen unsmoothed, where its button centres it.
TEST_F(ScrollOverlay, ArrowsDrawnPixelForPixel) {
    const ScrollingElement& entry = w.Register(w.List());
    PaintScrollOverlay(w.List(), kVertical, kScrollNone);
    PaintScrollOverlay(w.List(), kHorizontal, kScrollNone);
    const SIZE v = SizeOf(entry.verticalOverlay), hz = SizeOf(entry.horizontalOverlay);
    const int ev = Thickness(w.List(), kVertical), eh = Thickness(w.List(), kHorizontal);
    // Top-left corner of each picture in its overlay: up and down centred across the bar, for
    // example at x 5 when the bar is 17 wide; left and right centred across the horizontal bar.
    const POINT origins[] = {{(ev - 7) / 2, 7}, {(ev - 7) / 2, v.cy - 10}, {7, (eh - 7) / 2}, {hz.cx - 12, (eh - 7) / 2}};
    const HWND overlays[] = {entry.verticalOverlay, entry.verticalOverlay, entry.horizontalOverlay,
                             entry.horizontalOverlay};
    for (size_t i = 0; i < 4; ++i) {
        const ArrowCase& c = kArrows[i];
        SCOPED_TRACE(c.name);
        for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
            // Runs to the row string's terminating null, so each row sets its own width.
            for (int x = 0; c.rows[y][x]; ++x) {
                const COLORREF pixel = PixelOf(overlays[i], {origins[i].x + x, origins[i].y + y});
                if (c.rows[y][x] == L'#') {
                    EXPECT_EQ(pixel, RGB(0, 0, 0)) << x << ", " << y << ": " << Hex(pixel);
                } else {
                    // Non-arrow pixels must be bright, so any grey left by smoothing at the
                    // arrow's edges fails.
                    EXPECT_GT(Brightness(pixel), 300) << x << ", " << y << ": " << Hex(pixel);
                }
            }
        }
    }
}

struct HitCase {
    int x, y;  // negative: counted from the overlay's right or bottom edge (-1 the last pixel)
    ScrollPart part;
};

void ExpectParts(HWND control, HWND overlay, ScrollBarSide side, std::initializer_list<HitCase> cases) {
    const RECT r = ScreenRect(overlay);
    for (const HitCase& c : cases) {
        // Converts each case to screen coordinates; with r.right at 500, x of -1 gives 499, the
        // overlay's last column.
        const int x = c.x < 0 ? r.right + c.x : r.left + c.x, y = c.y < 0 ? r.bottom + c.y : r.top + c.y;
        // MAKELPARAM packs the point as a mouse message's lParam would, keeping only 16 bits of
        // each coordinate.
        EXPECT_EQ(ScrollPartAt(control, side, MAKELPARAM(x, y)), c.part) << "at " << c.x << ", " << c.y;
    }
}

TEST_F(ScrollOverlay, PartsUnderThePointer) {
    const ScrollingElement& entry = w.Register(w.List());
    EXPECT_EQ(ScrollPartAt(w.List(), kVertical, MAKELPARAM(ScreenRect(entry.verticalOverlay).left + 1,
                                                           ScreenRect(entry.verticalOverlay).top + 1)),
              kScrollNone)
        << "nothing is hit before the first paint";
    // A page down moves the thumb away from the first arrow, so the track above it can be hit.
    SendMessageW(w.List(), WM_VSCROLL, SB_PAGEDOWN, 0);
    PaintScrollOverlay(w.List(), kVertical, kScrollNone);
    const SCROLLBARINFO v = NativeBar(w.List(), kVertical);
    const int t = v.xyThumbTop, b = v.xyThumbBottom, e = Thickness(w.List(), kVertical);
    // Arrows span columns 1 to width − 2 and 17 pixels from each end; the outermost columns belong
    // to no part.
    ExpectParts(w.List(), entry.verticalOverlay, kVertical,
                {{1, 1, kScrollFirstArrow}, {-2, 17, kScrollFirstArrow}, {0, 5, kScrollNone}, {-1, 5, kScrollNone},
                 {1, -17, kScrollSecondArrow}, {-2, -1, kScrollSecondArrow}, {1, t, kScrollThumb},
                 {e + 1, b, kScrollThumb}, {e + 2, t + 1, kScrollNone}, {5, t - 1, kScrollNone}});

    SendMessageW(w.List(), WM_HSCROLL, SB_PAGEDOWN, 0);
    PaintScrollOverlay(w.List(), kHorizontal, kScrollNone);
    const SCROLLBARINFO hz = NativeBar(w.List(), kHorizontal);
    // The second arrow ends 4 pixels before the right edge; the last 3 pixels belong to nothing.
    ExpectParts(w.List(), entry.horizontalOverlay, kHorizontal,
                {{1, 1, kScrollFirstArrow}, {17, -2, kScrollFirstArrow}, {1, -1, kScrollNone},
                 {-17, 1, kScrollSecondArrow}, {-4, -1, kScrollSecondArrow}, {-3, 5, kScrollNone},
                 {-1, 5, kScrollNone}, {hz.xyThumbTop, 1, kScrollThumb}, {hz.xyThumbBottom, Thickness(w.List(), kHorizontal) + 1,
                 kScrollThumb}, {hz.xyThumbBottom + 1, 5, kScrollNone}});

    // Screen coordinates left of the screen's origin are negative 16-bit numbers.
    SetWindowPos(w.Handle(), nullptr, -100, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_LT(ScreenRect(entry.horizontalOverlay).left, 0);
    ExpectParts(w.List(), entry.horizontalOverlay, kHorizontal, {{1, 1, kScrollFirstArrow}, {-3, 5, kScrollNone}});
}

TEST_F(ScrollOverlay, RepaintsItselfWhenUncovered) {
    const ScrollingElement& entry = w.Register(w.List());
    HWND overlay = entry.verticalOverlay;
    Settle(60);
    const POINT point{SizeOf(overlay).cx / 2, SizeOf(overlay).cy / 2};
    {
        // The block releases the DC before the pixel is read back.
        WindowDC dc(overlay);
        SetPixelV(dc.Get(), point.x, point.y, kMarker);
    }
    ASSERT_EQ(PixelOf(overlay, point), kMarker);
    // Invalidates the overlay and forces its paint right away, without waiting for the message
    // loop.
    RedrawWindow(overlay, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_NE(PixelOf(overlay, point), kMarker);
    // The paint must have validated its update region, or the overlay would be asked to paint
    // again and again.
    EXPECT_FALSE(GetUpdateRect(overlay, nullptr, FALSE));
}

// The overlay is disabled and lets the pointer through: a click on its down arrow scrolls the
// control under it.
TEST_F(ScrollOverlay, ClicksReachTheNativeBar) {
    const ScrollingElement& entry = w.Register(w.List());
    Settle(60);
    const RECT r = ScreenRect(entry.verticalOverlay);
    // Precondition: the list starts at its first row, so any later top index above 0 comes from
    // the click.
    ASSERT_EQ(SendMessageW(w.List(), LB_GETTOPINDEX, 0, 0), 0);
    // A point 6 pixels above the overlay's bottom, in the middle of its width, lies in the down
    // arrow.
    ClickAt({(r.left + r.right) / 2, r.bottom - 6});
    Settle(200);
    EXPECT_GT(SendMessageW(w.List(), LB_GETTOPINDEX, 0, 0), 0);
    // Moves the pointer to a screen corner so it hovers nothing in later tests.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 5, GetSystemMetrics(SM_CYSCREEN) - 5);
}

// Zero sizes, an empty range and controls without overlays or without a skin: nothing drawn,
// nothing hit, no crash.
TEST_F(ScrollOverlay, DegenerateControls) {
    HWND tiny =
        MakeChild(w.Handle(), L"ListBox", L"", WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, {10, 10, 10, 10});
    const ScrollingElement& tinyEntry = w.Register(tiny);
    HWND empty = MakeChild(w.Handle(), L"ListBox", L"", WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_NOINTEGRALHEIGHT,
                           {20, 40, 120, 140});
    const ScrollingElement& emptyEntry = w.Register(empty);
    HWND plainEdit = MakeChild(w.Handle(), L"Edit", L"", ES_MULTILINE, {200, 40, 300, 100});
    // An edit with neither scroll style is registered but gets no overlay for either side.
    const ScrollingElement& editEntry = w.Register(plainEdit);
    EXPECT_FALSE(editEntry.verticalOverlay);
    EXPECT_FALSE(editEntry.horizontalOverlay);
    // Never registered, so it has no entry at all.
    HWND stranger = MakeChild(w.Handle(), L"ListBox", L"", WS_VSCROLL, {200, 120, 300, 200});

    // Every paint, hit test and placement on these controls must return without a crash, and no
    // point hits any part.
    for (HWND control : {tiny, empty, plainEdit, stranger}) {
        for (ScrollBarSide side : {kVertical, kHorizontal}) {
            for (ScrollPart part : {kScrollNone, kScrollThumb, kScrollFirstArrow, kScrollSecondArrow}) {
                PaintScrollOverlay(control, side, part);
            }
            EXPECT_EQ(ScrollPartAt(control, side, MAKELPARAM(25, 45)), kScrollNone);
        }
        PlaceScrollOverlays(control);
    }
    EXPECT_EQ(SizeOf(tinyEntry.verticalOverlay).cx * SizeOf(tinyEntry.verticalOverlay).cy, 0);
    // The empty list keeps a disabled bar: track and arrows, no thumb.
    EXPECT_TRUE(IsWindowVisible(emptyEntry.verticalOverlay));
    EXPECT_TRUE(PlainTrack(emptyEntry.verticalOverlay, kVertical));
}

TEST_F(ScrollOverlay, HoldsNothingAfterManyUpdates) {
    w.Register(w.List());
    w.Register(w.Edit());
    const auto round = [&](int i) {
        // Every tenth round scrolls one line, up at rounds 0, 20, … and down at 10, 30, …, so the
        // thumb moves without drifting to an end.
        if (i % 10 == 0) SendMessageW(w.List(), WM_VSCROLL, i % 20 ? SB_LINEDOWN : SB_LINEUP, 0);
        for (HWND control : {w.List(), w.Edit()}) {
            PlaceScrollOverlays(control);
            PaintScrollOverlay(control, kVertical, static_cast<ScrollPart>(i % 5));
            PaintScrollOverlay(control, kHorizontal, kScrollNone);
        }
    };
    // Twenty warm-up rounds let caches fill before the baseline count is taken.
    for (int i = 0; i < 20; ++i) round(i);
    const DWORD before = GdiObjectCount();
    const DWORD start = GetTickCount();
    for (int i = 0; i < 150; ++i) round(i);
    // GetTickCount is coarse, so only the average over 150 rounds is printed.
    std::printf("one round of placing and painting four overlays: %.2f ms\n", (GetTickCount() - start) / 150.0);
    // Up to 2 extra GDI objects are allowed; a leak per round would show up as hundreds.
    EXPECT_LE(GdiObjectCount(), before + 2);
}

}  // namespace
}  // namespace lumbra::test
