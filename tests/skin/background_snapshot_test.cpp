/*
 * Checks the background-snapshot helpers against the skinned window fixture's back buffer. A
 * snapshot DC taken for a child control must hold the pixels beneath it, offset by where the
 * control sits, shaded by any container fill, and taken from a painted tab page where one lies
 * beneath. Each test compares pixels from the snapshot or from a caller's buffer with the back
 * buffer or page DC, using ExpectArea and an expectation function. Snapshot DCs come from a pool,
 * so every TakeBackgroundSnapshot is paired with ReleaseBackgroundSnapshot, and several tests
 * count GDI objects over repeated take and release cycles. The last test checks the order in which
 * RefreshSkinObjects runs its two plugged-in passes.
 */
#include "skin/background_snapshot.h"

#include "gdi_object_count.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "snapshot_fixture.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

// White at fillAlpha over a pixel, channel by channel.
COLORREF UnderWhite(COLORREF pixel, int alpha) {
    // Moves each channel toward 255 by alpha/255 of its distance, with integer division
    // truncating: a channel of 0 at alpha 100 gives 100, and one of 200 gives 200 + 55 * 100 / 255
    // = 221.
    auto channel = [alpha](int value) { return value + (255 - value) * alpha / 255; };
    return RGB(channel(GetRValue(pixel)), channel(GetGValue(pixel)), channel(GetBValue(pixel)));
}

// True when red, green and blue each differ by at most tolerance; a tolerance of 0 asks for an
// exact match.
bool Near(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Hex(COLORREF colour) {
    char text[16];
    // COLORREF keeps red in its low byte, so pure red prints as 0000FF and pure blue as FF0000.
    std::snprintf(text, sizeof text, "%06lX", static_cast<unsigned long>(colour));
    return text;
}

// Compares a width × height area of actual at `at` with expected's at `from`, after `expect`
// turns an expected pixel into what should be seen. Stops at the first difference.
template <typename Expect>
void ExpectArea(HDC actual, POINT at, HDC expected, POINT from, SIZE size, Expect expect, int tolerance = 0) {
    // Returns at the first mismatch, so a wrong area costs one failure message rather than one per
    // pixel.
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF want = expect(GetPixel(expected, from.x + x, from.y + y));
            const COLORREF got = GetPixel(actual, at.x + x, at.y + y);
            if (!Near(got, want, tolerance)) {
                ADD_FAILURE() << "at (" << x << ", " << y << "): " << Hex(got) << ", expected " << Hex(want);
                return;
            }
        }
    }
}

// Expectation for areas that should be copied unchanged.
COLORREF Same(COLORREF pixel) { return pixel; }

// Releases the snapshot when the scope ends, also when an ASSERT leaves the test early; a null DC
// from a refused snapshot is not passed to release.
struct ScopedSnapshot {
    ScopedSnapshot(HWND control, const RECT& rect) : dc(TakeBackgroundSnapshot(control, rect)) {}
    ~ScopedSnapshot() {
        if (dc) ReleaseBackgroundSnapshot(dc);
    }
    HDC dc;
};

using BackgroundSnapshot = SkinnedWindowFixture;

TEST_F(BackgroundSnapshot, HoldsTheBackBufferAtTheControlsOffset) {
    const HWND button = Child(L"BUTTON", window_, 40, 60, 80, 24);
    struct Case {
        RECT rect;
        POINT from;
    };
    // The second case snapshots the 20 × 10 part of the button at (10, 5), so the back buffer is
    // read from (40 + 10, 60 + 5) = (50, 65).
    for (const Case& c : {Case{{0, 0, 80, 24}, {40, 60}}, Case{{10, 5, 30, 15}, {50, 65}}}) {
        // The x offset, 40 or 50, names the case in failure output.
        SCOPED_TRACE(c.from.x);
        const SIZE size{c.rect.right - c.rect.left, c.rect.bottom - c.rect.top};
        ScopedSnapshot snapshot(button, c.rect);
        ASSERT_NE(snapshot.dc, nullptr);
        ExpectArea(snapshot.dc, {0, 0}, record_->back.Dc(), c.from, size, Same);

        // The same pixels, copied into a DC of the caller's at the rectangle's own position.
        BufferSurface target;
        ASSERT_TRUE(target.SetBitmap(PatternBitmap(100, 40, 0x11)));
        CopyBackgroundInto(button, target.Dc(), c.rect);
        ExpectArea(target.Dc(), {c.rect.left, c.rect.top}, record_->back.Dc(), c.from, size, Same);
        // The pixel at (99, 39) lies outside both rectangles and must keep the low byte 0x11 it
        // got from PatternBitmap.
        EXPECT_EQ(GetPixel(target.Dc(), 99, 39) & 0xFF, 0x11u) << "outside the rectangle nothing changes";
    }
}

// A frame's kept look is found by the print of the ring it shows: pixels under the client change
// it not, pixels under the ring do.
TEST_F(BackgroundSnapshot, ARingsPrintFollowsTheRingOnly) {
    const HWND control = Child(L"BUTTON", window_, 40, 60, 80, 24);
    // The client leaves a ring two pixels wide: columns 0–1 and 78–79, and rows 0–1 and 22–23.
    const RECT all{0, 0, 80, 24}, client{2, 2, 78, 22};
    const HDC back = record_->back.Dc();
    const auto ring = RingFingerprint(control, all, client);
    const auto whole = BackgroundFingerprint(control, all);
    ASSERT_FALSE(ring.empty());
    // The ring covers fewer pixels than the whole rectangle, so its print is expected to be the
    // shorter.
    EXPECT_LT(ring.size(), whole.size());

    // (30, 10) of the control lies inside the client. XOR with 0xFFFFFF flips all three channels,
    // so the pixel surely changes. It is left flipped, which is harmless because the later ring
    // checks do not read it.
    const COLORREF under = GetPixel(back, 40 + 30, 60 + 10);
    SetPixel(back, 40 + 30, 60 + 10, under ^ 0xFFFFFF);
    EXPECT_EQ(RingFingerprint(control, all, client), ring) << "a pixel under the client";
    EXPECT_NE(BackgroundFingerprint(control, all), whole);

    // Two corners, then the left, right, top and bottom bands; (78, 12) and (40, 22) belong to the
    // ring because the client's right and bottom edges are exclusive.
    for (const POINT p : {POINT{0, 0}, POINT{79, 23}, POINT{1, 12}, POINT{78, 12}, POINT{40, 1}, POINT{40, 22}}) {
        // Encodes the point as x * 100 + y, so (78, 12) shows as 7812.
        SCOPED_TRACE(p.x * 100 + p.y);
        const COLORREF before = GetPixel(back, 40 + p.x, 60 + p.y);
        SetPixel(back, 40 + p.x, 60 + p.y, before ^ 0xFFFFFF);
        EXPECT_NE(RingFingerprint(control, all, client), ring) << "a pixel under the ring";
        // Restored so that each later point is compared with the original ring print.
        SetPixel(back, 40 + p.x, 60 + p.y, before);
    }
    // Same pixels, but the client shifted one pixel to the right: the print depends on where the
    // client lies as well as on the pixels.
    EXPECT_NE(RingFingerprint(control, all, RECT{3, 2, 79, 22}), ring) << "the client moved";
}

TEST_F(BackgroundSnapshot, ContainerFillLiesOverItsChildrenAndInItsOwnShape) {
    // The group box sits at (20, 30) of the window and the button at (20, 30) of the group box, so
    // the button's pixels come from (40, 60) of the back buffer.
    const HWND groupBox = Child(L"BUTTON", window_, 20, 30, 200, 120, BS_GROUPBOX);
    const HWND button = Child(L"BUTTON", groupBox, 20, 30, 80, 24);
    // The expected shade is white at alpha 100 laid over the back buffer, which is what underWhite
    // computes; a tolerance of 2 allows for rounding in the blend.
    AddContainer(groupBox, 0xFFFFFF, 100, true, false);
    auto underWhite = [](COLORREF pixel) { return UnderWhite(pixel, 100); };

    {
        ScopedSnapshot snapshot(button, RECT{0, 0, 80, 24});
        ASSERT_NE(snapshot.dc, nullptr);
        ExpectArea(snapshot.dc, {0, 0}, record_->back.Dc(), {40, 60}, {80, 24}, underWhite, 2);
    }
    {
        // The group box's own frame starts below its caption line.
        ScopedSnapshot snapshot(groupBox, RECT{0, 0, 200, 120});
        ASSERT_NE(snapshot.dc, nullptr);
        // Rows 0–3 of the group box stay unfilled. The filled part checked starts at (10, 20) and
        // spans 180 × 80, read from (20 + 10, 30 + 20) = (30, 50).
        ExpectArea(snapshot.dc, {0, 0}, record_->back.Dc(), {20, 30}, {200, 4}, Same);
        ExpectArea(snapshot.dc, {10, 20}, record_->back.Dc(), {30, 50}, {180, 80}, underWhite, 2);
    }
    {
        // Copied into the group box's DC, the caption line keeps its top four pixels clear.
        BufferSurface target;
        ASSERT_TRUE(target.SetBitmap(PatternBitmap(200, 120, 0x11)));
        // The rectangle starts at row 1, so rows 1–4 are read unchanged from (30, 31) and rows
        // 5–15 under the white fill from (30, 35).
        CopyBackgroundInto(groupBox, target.Dc(), RECT{10, 1, 60, 16});
        ExpectArea(target.Dc(), {10, 1}, record_->back.Dc(), {30, 31}, {50, 4}, Same);
        ExpectArea(target.Dc(), {10, 5}, record_->back.Dc(), {30, 35}, {50, 11}, underWhite, 2);
    }
}

TEST_F(BackgroundSnapshot, ControlsOnAPaintedPageTakeThePagesPixels) {
    const HWND tab = Child(WC_TABCONTROLW, window_, 10, 20, 220, 170);
    PaintPage(tab, 0x90);
    const HWND label = Child(L"STATIC", tab, 30, 40, 50, 20);
    const HWND innerTab = Child(WC_TABCONTROLW, tab, 60, 70, 100, 60);
    PaintPage(innerTab, 0xA0);
    // Marks tab as the host of innerTab's page; the cases below expect the inner tab's pixels to
    // come from the outer page.
    SetEngineProperty(innerTab, kPropTabHost, tab);
    const HWND outerFreeTab = Child(WC_TABCONTROLW, window_, 5, 5, 40, 10);
    PaintPage(outerFreeTab, 0xB0);
    const HWND onInner = Child(L"STATIC", innerTab, 4, 6, 20, 10);

    // The page DCs held under kPropTabPageDC after PaintPage are the expected sources. Their
    // coordinates are relative to their tab, so the label at (30, 40) of the tab is read at (30,
    // 40).
    const HDC page = static_cast<HDC>(GetPropW(tab, kPropTabPageDC));
    const HDC innerPage = static_cast<HDC>(GetPropW(innerTab, kPropTabPageDC));
    struct Case {
        const char* name;
        HWND control;
        HDC source;
        POINT from;
        SIZE size;
    };
    // A tab control placed directly on the window reads the back buffer at its window position. A
    // control on the inner page reads the inner page at its place in the inner tab.
    const Case cases[] = {
        {"control on a page", label, page, {30, 40}, {50, 20}},
        {"page host on another page", innerTab, page, {60, 70}, {100, 60}},
        {"page host on the window", outerFreeTab, record_->back.Dc(), {5, 5}, {40, 10}},
        {"control on the inner page", onInner, innerPage, {4, 6}, {20, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedSnapshot snapshot(c.control, RECT{0, 0, c.size.cx, c.size.cy});
        ASSERT_NE(snapshot.dc, nullptr);
        ExpectArea(snapshot.dc, {0, 0}, c.source, c.from, c.size, Same);
    }
}

TEST_F(BackgroundSnapshot, ContainerBelowAPageFillsItsChildrenWhenItSaysSo) {
    const HWND tab = Child(WC_TABCONTROLW, window_, 10, 20, 220, 170);
    PaintPage(tab, 0x90);
    const HWND panel = Child(L"STATIC", tab, 20, 30, 150, 100);
    // The label sits at (10, 10) of the panel, which sits at (20, 30) of the tab, so on the page
    // it starts at (30, 40).
    const HWND label = Child(L"STATIC", panel, 10, 10, 40, 16);
    SetEngineProperty(panel, kPropTabHost, tab);
    const int panelIndex = AddContainer(panel, 0xFFFFFF, 100, false, false);
    const HDC page = static_cast<HDC>(GetPropW(tab, kPropTabPageDC));

    // Only the fillsChildren flag differs between the two passes; with it off, the label shows the
    // page unshaded.
    for (bool fillsChildren : {false, true}) {
        SCOPED_TRACE(fillsChildren);
        // AddContainer's number counts from 1, while the record's containers vector counts from 0.
        record_->containers[static_cast<size_t>(panelIndex - 1)].fillsChildren = fillsChildren;
        ScopedSnapshot snapshot(label, RECT{0, 0, 40, 16});
        ASSERT_NE(snapshot.dc, nullptr);
        if (fillsChildren) {
            ExpectArea(snapshot.dc, {0, 0}, page, {30, 40}, {40, 16}, [](COLORREF p) { return UnderWhite(p, 100); }, 2);
        } else {
            ExpectArea(snapshot.dc, {0, 0}, page, {30, 40}, {40, 16}, Same);
        }
    }
}

TEST_F(BackgroundSnapshot, TabPageRectLeavesTheRowsOfTabsOut) {
    // Four fixed 60-pixel tabs do not fit in one row along 200 or 150 pixels; the row-count check
    // confirms two rows.
    constexpr int kTabWidth = 60, kTabHeight = 20, kW = 200, kH = 150;
    struct Case {
        DWORD style;
        RECT page;  // with two rows of kTabHeight-high tabs, kTabHeight wide when vertical
    };
    // Each page loses 41 pixels on the side that holds the tabs: two rows of 20, plus one.
    const Case cases[] = {
        {0, {0, 41, kW, kH}},
        {TCS_BOTTOM, {0, 0, kW, kH - 41}},
        {TCS_VERTICAL, {41, 0, kW, kH}},
        {TCS_VERTICAL | TCS_RIGHT, {0, 0, kW - 41, kH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const HWND tab = Child(WC_TABCONTROLW, window_, 0, 0, kW, kH, TCS_MULTILINE | TCS_FIXEDWIDTH | c.style);
        SendMessageW(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(kTabWidth, kTabHeight));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(L"页");
        // Inserting at index i appends each tab in turn.
        for (int i = 0; i < 4; ++i) SendMessageW(tab, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
        RECT first{};
        SendMessageW(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
        ASSERT_EQ(SendMessageW(tab, TCM_GETROWCOUNT, 0, 0), 2);
        // A vertical tab's row thickness is its width and a horizontal tab's is its height; both
        // must equal kTabHeight for the 41 to hold.
        ASSERT_EQ((c.style & TCS_VERTICAL) ? first.right - first.left : first.bottom - first.top, kTabHeight);
        const RECT page = TabPageRect(tab);
        EXPECT_TRUE(EqualRect(&page, &c.page)) << page.left << "," << page.top << "," << page.right << "," << page.bottom;
        // Destroyed so that the next case's control is the only one at (0, 0).
        DestroyWindow(tab);
    }
}

TEST_F(BackgroundSnapshot, NothingWithoutASkinnedAncestorOrArea) {
    // A popup under no skinned window; neither it nor its child has a back buffer to copy from.
    const HWND loose = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    const HWND child = Child(L"BUTTON", loose, 10, 10, 40, 20);
    EXPECT_EQ(TakeBackgroundSnapshot(child, RECT{0, 0, 40, 20}), nullptr);
    EXPECT_EQ(TakeBackgroundSnapshot(loose, RECT{0, 0, 40, 20}), nullptr);
    const HWND button = Child(L"BUTTON", window_, 40, 60, 80, 24);
    // A zero-width rectangle, and one whose right edge lies left of its left edge, both give no
    // snapshot.
    EXPECT_EQ(TakeBackgroundSnapshot(button, RECT{0, 0, 0, 24}), nullptr);
    EXPECT_EQ(TakeBackgroundSnapshot(button, RECT{10, 0, 5, 24}), nullptr);
    DestroyWindow(loose);
}

TEST_F(BackgroundSnapshot, ReleaseIsTrueOnceForPooledDCsOnly) {
    const HWND button = Child(L"BUTTON", window_, 40, 60, 80, 24);
    const HDC snapshot = TakeBackgroundSnapshot(button, RECT{0, 0, 80, 24});
    ASSERT_NE(snapshot, nullptr);
    EXPECT_TRUE(ReleaseBackgroundSnapshot(snapshot));
    // A second release of the same DC reports false, as does releasing null.
    EXPECT_FALSE(ReleaseBackgroundSnapshot(snapshot));
    EXPECT_FALSE(ReleaseBackgroundSnapshot(nullptr));

    // A DC registered twice is listed once, and its release deletes it and its bitmap.
    const HDC own = CreateCompatibleDC(nullptr);
    // The caller's own DC is handed to the pool with RegisterSnapshotDC, together with its bitmap
    // and the bitmap that bitmap replaced in the DC.
    const HBITMAP first = PatternBitmap(4, 4, 1);
    const HBITMAP second = PatternBitmap(4, 4, 2);
    const auto replaced = static_cast<HBITMAP>(SelectObject(own, first));
    RegisterSnapshotDC(own, first, replaced);
    SelectObject(own, second);
    // first is deleted only after second has replaced it in the DC, so the second registration
    // carries the bitmap the DC now holds.
    DeleteObject(first);
    RegisterSnapshotDC(own, second, replaced);
    EXPECT_TRUE(ReleaseBackgroundSnapshot(own));
    // GetObjectType returns 0 for a handle that is no longer valid, so the release deleted both
    // the DC and its second bitmap.
    EXPECT_EQ(GetObjectType(own), 0u);
    EXPECT_EQ(GetObjectType(second), 0u);
    EXPECT_FALSE(ReleaseBackgroundSnapshot(own));
}

TEST_F(BackgroundSnapshot, GdiObjectsStayFlatOverManyCycles) {
    const HWND groupBox = Child(L"BUTTON", window_, 20, 30, 200, 120, BS_GROUPBOX);
    const HWND button = Child(L"BUTTON", groupBox, 20, 30, 80, 24);
    const HWND loose = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    AddContainer(groupBox, 0xFFFFFF, 100, true, true);
    BufferSurface target;
    ASSERT_TRUE(target.SetBitmap(PatternBitmap(200, 120, 0x11)));
    auto cycle = [&] {
        for (HWND control : {button, groupBox}) {
            const HDC snapshot = TakeBackgroundSnapshot(control, RECT{0, 0, 80, 24});
            EXPECT_TRUE(ReleaseBackgroundSnapshot(snapshot));
        }
        CopyBackgroundInto(groupBox, target.Dc(), RECT{10, 1, 60, 16});
        EXPECT_EQ(TakeBackgroundSnapshot(loose, RECT{0, 0, 80, 24}), nullptr);
    };
    // Fifty warm-up cycles let pools and caches fill before the count is taken; over 3000 more
    // cycles the count may grow by two at most.
    for (int i = 0; i < 50; ++i) cycle();
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 3000; ++i) cycle();
    EXPECT_LE(GdiObjectCount(), before + 2);
    DestroyWindow(loose);
}

TEST_F(BackgroundSnapshot, AKeptSnapshotIsLentAgainInItsFirstStateWithTheNewBackground) {
    const HWND first = Child(L"BUTTON", window_, 40, 60, 80, 24);
    const HWND second = Child(L"BUTTON", window_, 100, 120, 80, 24);
    // Reaches past the back buffer's right edge, where a new bitmap is black.
    const HWND edge = Child(L"BUTTON", window_, kWidth - 30, 10, 80, 24);
    // A released DC is lent again, so everything a painter changed on it must be undone before the
    // next snapshot.
    const HDC lent = TakeBackgroundSnapshot(first, RECT{0, 0, 80, 24});
    ASSERT_NE(lent, nullptr);
    // What a painter may leave behind: its own pixels, an origin, a clip region, an object.
    PatBlt(lent, 0, 0, 80, 24, WHITENESS);
    SetViewportOrgEx(lent, 7, 5, nullptr);
    const HRGN corner = CreateRectRgn(0, 0, 1, 1);
    // SelectClipRgn keeps its own copy of the region, so corner can be deleted at once. Left in
    // place, the 1 × 1 clip and the (7, 5) origin would leave the next snapshot mostly unwritten
    // or shifted.
    SelectClipRgn(lent, corner);
    DeleteObject(corner);
    SelectObject(lent, GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(ReleaseBackgroundSnapshot(lent));
    {
        ScopedSnapshot again(second, RECT{0, 0, 80, 24});
        EXPECT_EQ(again.dc, lent) << "the released DC is lent again";
        POINT origin{-1, -1};
        GetViewportOrgEx(again.dc, &origin);
        EXPECT_EQ(origin.x, 0);
        EXPECT_EQ(origin.y, 0);
        // The whole 80 × 24 area matching the back buffer at (100, 120) shows that the white fill,
        // the clip and the origin were all reset.
        ExpectArea(again.dc, {0, 0}, record_->back.Dc(), {100, 120}, {80, 24}, Same);
    }
    ScopedSnapshot beyond(edge, RECT{0, 0, 80, 24});
    ASSERT_NE(beyond.dc, nullptr);
    // Only the 30 columns over the back buffer are compared; columns 30 and 79 lie beyond its edge
    // and read black (0).
    ExpectArea(beyond.dc, {0, 0}, record_->back.Dc(), {kWidth - 30, 10}, {30, 24}, Same);
    for (const POINT at : {POINT{30, 0}, POINT{79, 23}}) EXPECT_EQ(GetPixel(beyond.dc, at.x, at.y), 0u) << at.x;
}

TEST_F(BackgroundSnapshot, OnlyAFewReleasedSnapshotsAreKept) {
    const HWND button = Child(L"BUTTON", window_, 0, 0, 200, 100);
    const DWORD before = GdiObjectCount();
    // A hundred distinct widths, each released before the next is taken; keeping every one would
    // add a DC and a bitmap per size.
    for (int width = 1; width <= 100; ++width) {
        ASSERT_TRUE(ReleaseBackgroundSnapshot(TakeBackgroundSnapshot(button, RECT{0, 0, width, 10})));
    }
    EXPECT_LE(GdiObjectCount(), before + 20) << "a few DCs with their bitmaps, not one per size";
    // One too big to keep goes at once and leaves the kept ones be.
    const DWORD kept = GdiObjectCount();
    // 2000 × 1000 is larger than the pool keeps: releasing it brings the count back to kept
    // instead of adding to it.
    const HDC big = TakeBackgroundSnapshot(button, RECT{0, 0, 2000, 1000});
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(ReleaseBackgroundSnapshot(big));
    EXPECT_EQ(GdiObjectCount(), kept);
    // Taking the size just released adds no object, so the DC is handed back from the pool.
    const HDC small = TakeBackgroundSnapshot(button, RECT{0, 0, 100, 10});
    EXPECT_EQ(GdiObjectCount(), kept) << "the last size released is still kept";
    ReleaseBackgroundSnapshot(small);
}

// Collects one letter per pass that runs.
std::vector<char> gPasses;

TEST(RefreshSkinObjects, RunsTheTabSkinsThenThePictureButtons) {
    RefreshSkinObjects();  // nothing plugged in yet
    // The picture-button pass is plugged in first and the tab pass second, yet the expected order
    // is tab then picture. The order therefore comes from RefreshSkinObjects, not from the order
    // of plugging in.
    SetPictureButtonRefreshPass([] { gPasses.push_back('p'); });
    SetTabSkinRefreshPass([] { gPasses.push_back('t'); });
    RefreshSkinObjects();
    // Once the passes are unplugged, the third call adds nothing; the first call, with nothing
    // plugged in, added nothing either.
    SetPictureButtonRefreshPass(nullptr);
    SetTabSkinRefreshPass(nullptr);
    RefreshSkinObjects();
    EXPECT_EQ(gPasses, (std::vector<char>{'t', 'p'}));
}

}  // namespace
}  // namespace lumbra::test
