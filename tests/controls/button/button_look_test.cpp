// What each look paints at a few telling points, over a ground of one known colour. The drawing
// library's smoothing and gradients differ a little between platforms: points are compared with
// a tolerance, or by how far the accent colour shows.
#include "tests/controls/common/control_test_environment.h"
#include "controls/button/button_entry.h"
#include "controls/button/button_registration.h"
#include "controls/common/paint_layers.h"
#include "draw/bitmap_object.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "draw/image_records.h"
#include "draw/solid_brush_object.h"
#include "skin/skin_settings.h"
#include "skin/window_properties.h"
#include "skin/property_mirror.h"
#include "screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace lumbra::test {
namespace {

constexpr COLORREF kDisabledGrey = RGB(0xC0, 0xC0, 0xC0);

class ButtonLook : public ::testing::Test {
protected:
    HWND Push() const { return w.Child(0); }
    HWND Check() const { return w.Child(1); }
    HWND Radio() const { return w.Child(2); }
    void Hover(HWND button) const { SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(6, 10)); }
    void Unhover(HWND button) const { SendMessageW(button, WM_MOUSELEAVE, 0, 0); }
    // What a control painted into its own DC reaches the screen when messages are handled.
    void Shot(const wchar_t* name) const {
        Settle(100);
        EXPECT_FALSE(SaveScreenshot(w.Handle(), name).empty());
    }

    // 120 × 24, 120 × 20 and 120 × 20; captions short enough to leave the points below free.
    SkinnedTestWindow w{ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {20, 50, 140, 74}, L"确定"},
                                       {L"BUTTON", BS_AUTOCHECKBOX, {20, 90, 140, 110}, L"选项"},
                                       {L"BUTTON", BS_AUTORADIOBUTTON, {20, 120, 140, 140}, L"单选"}})};
};

// A repaint of an unchanged button copies its last paint: each change of what it shows must still
// reach the screen, and undoing it bring back the first picture.
TEST_F(ButtonLook, EachChangeOfAPushButtonShowsAtTheNextPaint) {
    const auto picture = [&] {
        Repaint(Push());
        return CaptureScreen(Push()).pixels;
    };
    const std::vector<uint32_t> first = picture();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(picture(), first) << "painted again unchanged";
    struct Change {
        const char* what;
        void (*make)(HWND);
        void (*undo)(HWND);
    };
    const Change changes[] = {
        {"caption", [](HWND b) { SetWindowTextW(b, L"取消"); }, [](HWND b) { SetWindowTextW(b, L"确定"); }},
        {"pressed", [](HWND b) { SendMessageW(b, BM_SETSTATE, TRUE, 0); },
         [](HWND b) { SendMessageW(b, BM_SETSTATE, FALSE, 0); }},
        {"disabled", [](HWND b) { EnableWindow(b, FALSE); }, [](HWND b) { EnableWindow(b, TRUE); }},
        {"text colour", [](HWND b) { SetEngineProperty(b, kPropTextColour, reinterpret_cast<HANDLE>(0x0000FF)); },
         [](HWND b) { SetEngineProperty(b, kPropTextColour, nullptr); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make(Push());
        EXPECT_NE(picture(), first);
        c.undo(Push());
        EXPECT_EQ(picture(), first);
    }
}

// Push button: (60, 0) lies on the hot outline, (60, 1) just inside it, (10, 6) under the pressed
// layer, (10, 18) in the body below the gloss.
TEST_F(ButtonLook, PushButtonStates) {
    const COLORREF body = PixelOf(Push(), {10, 18});
    EXPECT_GT(Brightness(body), 3 * 100) << Hex(body) << ": the body lightens the ground";
    EXPECT_LE(std::abs(Redness(body)), 4) << Hex(body);
    Shot(L"controls_buttons_normal");

    Hover(Push());
    EXPECT_TRUE(Near(PixelOf(Push(), {60, 0}), kAccent, 8)) << Hex(PixelOf(Push(), {60, 0}));
    EXPECT_GT(Redness(PixelOf(Push(), {10, 18})), 8) << Hex(PixelOf(Push(), {10, 18}));
    Shot(L"controls_buttons_hot");
    Unhover(Push());

    SendMessageW(Push(), BM_SETSTATE, TRUE, 0);  // drawn by the owner with the pressed bit
    UpdateWindow(Push());
    EXPECT_GT(Redness(PixelOf(Push(), {10, 6})), 20) << Hex(PixelOf(Push(), {10, 6}));
    EXPECT_FALSE(Near(PixelOf(Push(), {60, 0}), kAccent, 40)) << "pressed shows no hot outline";
    Shot(L"controls_buttons_pressed");
    SendMessageW(Push(), BM_SETSTATE, FALSE, 0);

    // The focus glow has its own fixed colour, not the accent: green and blue over red.
    SetFocus(Push());
    const COLORREF glow = PixelOf(Push(), {60, 1});
    EXPECT_GT(GetGValue(glow) - GetRValue(glow), 30) << Hex(glow);
    EXPECT_GT(GetBValue(glow) - GetRValue(glow), 30) << Hex(glow);
    Shot(L"controls_buttons_focused");
    SetFocus(nullptr);

    EnableWindow(Push(), FALSE);
    UpdateWindow(Push());
    EXPECT_TRUE(Near(PixelOf(Push(), {10, 12}), kDisabledGrey, 3)) << Hex(PixelOf(Push(), {10, 12}));
}

// Check box (box at 3, 4, 12 × 12): (9, 10) in the box, (8, 12) under the tick's stroke.
// Radio button (circle at 2, 4, 12 × 12): (6, 10) in the dot, (0, 10) in the hot ring.
TEST_F(ButtonLook, CheckBoxAndRadioButtonStates) {
    const COLORREF box = PixelOf(Check(), {9, 10});
    const COLORREF circle = PixelOf(Radio(), {6, 10});
    const COLORREF ring = PixelOf(Radio(), {0, 10});
    for (COLORREF inside : {box, circle}) {
        EXPECT_GT(Brightness(inside), 3 * 150) << Hex(inside);
        EXPECT_LE(std::abs(Redness(inside)), 4) << Hex(inside);
    }
    EXPECT_TRUE(Near(ring, kGround, 3)) << Hex(ring);

    Hover(Check());
    Hover(Radio());
    EXPECT_GT(Redness(PixelOf(Check(), {9, 10})), 30) << Hex(PixelOf(Check(), {9, 10}));
    EXPECT_GT(Redness(PixelOf(Check(), {1, 10})), 10) << Hex(PixelOf(Check(), {1, 10}));
    EXPECT_GT(Redness(PixelOf(Radio(), {0, 10})), 10) << Hex(PixelOf(Radio(), {0, 10}));
    Unhover(Check());
    Unhover(Radio());

    SendMessageW(Check(), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageW(Radio(), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_LT(Brightness(PixelOf(Check(), {8, 12})), Brightness(box) - 150) << Hex(PixelOf(Check(), {8, 12}));
    EXPECT_GT(Redness(PixelOf(Radio(), {6, 10})), 40) << Hex(PixelOf(Radio(), {6, 10}));
    Shot(L"controls_buttons_checked");

    // A repaint from scratch keeps the check, and the tick follows a new accent colour.
    Repaint(Check());
    const COLORREF tick = PixelOf(Check(), {8, 12});
    EXPECT_LT(Brightness(tick), Brightness(box) - 150);
    Skin().accentColour = RGB(255, 255, 255);
    Repaint(Check());
    EXPECT_GT(GetGValue(PixelOf(Check(), {8, 12})), GetGValue(tick) + 40) << Hex(PixelOf(Check(), {8, 12}));
    Skin().accentColour = kAccent;

    for (HWND button : {Check(), Radio()}) {
        EnableWindow(button, FALSE);
        UpdateWindow(button);
        EXPECT_TRUE(Near(PixelOf(button, {110, 10}), kDisabledGrey, 3)) << Hex(PixelOf(button, {110, 10}));
    }
    EnableWindow(Push(), FALSE);
    UpdateWindow(Push());
    Shot(L"controls_buttons_disabled");
}

// Captions are drawn in the control's own text colour, black without one, in every look.
TEST_F(ButtonLook, CaptionsShow) {
    auto darkest = [](HWND button, RECT area) {
        int least = 3 * 255;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) least = std::min(least, Brightness(PixelOf(button, {x, y})));
        }
        return least;
    };
    EXPECT_LT(darkest(Push(), {40, 4, 80, 20}), 3 * 40);
    EXPECT_LT(darkest(Check(), {20, 2, 60, 18}), 3 * 40);
    EXPECT_LT(darkest(Radio(), {18, 2, 60, 18}), 3 * 40);
}

// Where a text drawn black on white has ink: left, top, right, bottom (inclusive).
RECT InkIn(const std::vector<uint32_t>& pixels, int width) {
    RECT ink{width, static_cast<LONG>(pixels.size()), -1, -1};
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t p = pixels[i];
        if ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) > 3 * 192) continue;
        const LONG x = static_cast<LONG>(i) % width, y = static_cast<LONG>(i) / width;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
    }
    return ink;
}

constexpr int kInkWidth = 200, kInkHeight = 30;

// The platform's own text, drawn by GDI with the font at (4, 4).
std::vector<uint32_t> PlatformText(HFONT font, const wchar_t* text) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kInkWidth, -kInkHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    MemoryDC dc(nullptr);
    ScopedBitmap bitmap(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    ScopedSelection canvas(dc.Get(), bitmap.Get());
    ScopedSelection lettering(dc.Get(), font);
    const RECT all{0, 0, kInkWidth, kInkHeight};
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetBkMode(dc.Get(), TRANSPARENT);
    TextOutW(dc.Get(), 4, 4, text, lstrlenW(text));
    GdiFlush();
    const auto* first = static_cast<const uint32_t*>(bits);
    return std::vector<uint32_t>(first, first + kInkWidth * kInkHeight);
}

// The button's caption as its skin draws it, at (4, 4).
std::vector<uint32_t> SkinnedText(HWND button, const ButtonEntry& entry) {
    BitmapObject canvas;
    GraphicsObject g;
    if (!canvas.CreateBitmap(kInkWidth, kInkHeight) || !g.CreateFromImage(canvas)) return {};
    g.Clear(0xFFFFFFFF);
    DrawCaption(g, button, entry, {RectF(4, 4, kInkWidth - 4, kInkHeight - 4), 0, 0, 0});
    g.Dispose();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kInkHeight; ++y) {
        for (int x = 0; x < kInkWidth; ++x) pixels.push_back(canvas.GetPixel(x, y) & 0xFFFFFF);
    }
    return pixels;
}

void SaveText(const std::vector<uint32_t>& pixels, const std::wstring& name) {
    ScreenCapture capture;
    capture.area = {0, 0, kInkWidth, kInkHeight};
    capture.pixels = pixels;
    SaveScreenshot(capture, name);
}

// A skinned caption in the control's font covers what the platform's own text in that font
// covers: a font taken at another size or as bold draws taller and wider, and is cut.
TEST(ButtonCaption, MatchesThePlatformTextOfItsFont) {
    struct Case {
        const wchar_t* name;
        const wchar_t* face;
        int height;  // negative: the em; positive: the cell
        int weight;
        BOOL underline;
    };
    // Bold is left out: Wine's two libraries thicken strokes by different widths.
    constexpr wchar_t kText[] = L"官方客服^Lirae";
    for (const Case& c : {Case{L"design_font", L"宋体", -12, FW_NORMAL, FALSE},
                          Case{L"hei_face", L"WenQuanYi Zen Hei Mono", -12, FW_NORMAL, FALSE},
                          Case{L"larger", L"宋体", -16, FW_NORMAL, FALSE},
                          Case{L"underlined_by_cell", L"宋体", 18, FW_MEDIUM, TRUE}}) {
        SCOPED_TRACE(testing::Message() << c.name);
        const ScopedFont font(CreateFontW(c.height, 0, 0, 0, c.weight, FALSE, c.underline, FALSE, GB2312_CHARSET,
                                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                          DEFAULT_PITCH | FF_DONTCARE, c.face));
        SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {20, 50, 220, 80}, kText}}));
        SendMessageW(w.Child(0), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
        ButtonEntry* entry = ButtonOf(w.Child(0));
        ASSERT_NE(entry, nullptr);
        TakeButtonFont(*entry, w.Child(0));
        const std::vector<uint32_t> skinnedPixels = SkinnedText(w.Child(0), *entry);
        const std::vector<uint32_t> platformPixels = PlatformText(font.Get(), kText);
        SaveText(skinnedPixels, std::wstring(L"caption_skinned_") + c.name);
        SaveText(platformPixels, std::wstring(L"caption_platform_") + c.name);
        const RECT skinned = InkIn(skinnedPixels, kInkWidth), platform = InkIn(platformPixels, kInkWidth);
        ASSERT_GE(platform.right, platform.left);
        EXPECT_NEAR(skinned.right - skinned.left, platform.right - platform.left, 2) << "width";
        EXPECT_NEAR(skinned.bottom - skinned.top, platform.bottom - platform.top, 1) << "height";
    }
}

// The pixels a control shows, row by row.
std::vector<std::uint32_t> PixelsOf(HWND control) {
    RECT area;
    GetClientRect(control, &area);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = area.right;
    info.bmiHeader.biHeight = -area.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC window = GetDC(control);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, area.right, area.bottom, window, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + area.right * area.bottom);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(control, window);
    return pixels;
}

// A PNG of one colour.
ByteBuffer SolidPicture(std::uint32_t argb) {
    BitmapObject bitmap;
    GraphicsObject g;
    SolidBrushObject brush;
    if (!bitmap.CreateBitmap(10, 10) || !g.CreateFromImage(bitmap) || !brush.Create(argb)) return {};
    g.FillRectangle(brush, 0, 0, 10, 10);
    g.Dispose();
    return bitmap.SaveToBytes(std::string(kPngFormat));
}

std::vector<std::uint32_t> LookWithCaption(HWND button, const std::wstring& caption) {
    SetWindowTextW(button, caption.c_str());
    Repaint(button);
    return PixelsOf(button);
}

// A one-line button's caption stays on its line: a line break shows as a space, and a caption
// longer than the button ends in an ellipsis. Plain push buttons and buttons with a picture beside
// the caption (the announcements) are one-line; a multi-line push button still breaks its lines.
TEST(OneLineCaption, LineBreaksShowAsSpacesAndALongCaptionEndsInAnEllipsis) {
    SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {10, 40, 210, 66}, L""},
                                       {L"BUTTON", BS_PUSHBUTTON, {10, 80, 210, 106}, L""},
                                       {L"BUTTON", BS_PUSHBUTTON | BS_MULTILINE, {10, 120, 210, 160}, L""}}));
    ButtonEntry* decorated = ButtonOf(w.Child(1));
    ASSERT_NE(decorated, nullptr);
    decorated->kind = kDecoratedButton;
    decorated->picture = SolidPicture(0xFF0000FF);
    decorated->pictureBeside = true;
    const std::wstring broken = L"公告：第一行\r\n第二行", spaced = L"公告：第一行  第二行";
    const std::wstring text = L"公告：Lumbra 1.1 已发布，活动列表和帮助窗口都换了新的样子";
    for (HWND button : {w.Child(0), w.Child(1)}) {
        SCOPED_TRACE(button == w.Child(0) ? "push button" : "picture beside");
        EXPECT_EQ(LookWithCaption(button, broken), LookWithCaption(button, spaced));
        // The long caption looks as a start of it with an ellipsis after it, and not as that start
        // alone: the ellipsis really shows.
        const auto cut = LookWithCaption(button, text);
        bool endsInEllipsis = false;
        for (size_t kept = 1; kept < text.size() && !endsInEllipsis; ++kept) {
            endsInEllipsis = LookWithCaption(button, text.substr(0, kept) + L"…") == cut &&
                             LookWithCaption(button, text.substr(0, kept)) != cut;
        }
        EXPECT_TRUE(endsInEllipsis);
    }
    EXPECT_NE(LookWithCaption(w.Child(2), broken), LookWithCaption(w.Child(2), spaced));
}


// A push button given a picture (as its decoration does) places it by its layout: beside the
// caption at the left, centred without a caption, or centred above the caption.
TEST(DecoratedButtonLook, PicturePlacement) {
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    struct Case {
        const wchar_t* caption;
        bool beside;
        POINT inside, outside;  // the picture covers the first point, not the second
    };
    // 120 × 30, font size 12: beside, the picture is 24 square; above, (30 - 12 - 2) · 0.8 = 12.
    const Case cases[] = {
        {L"图", true, {15, 15}, {30, 15}},
        {L"", true, {60, 15}, {46, 15}},
        {L"图", false, {60, 7}, {52, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beside << " " << (*c.caption != 0));
        SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {20, 50, 140, 80}, c.caption}}));
        ButtonEntry* entry = ButtonOf(w.Child(0));
        ASSERT_NE(entry, nullptr);
        entry->kind = kDecoratedButton;
        entry->picture = SolidPicture(0xFF0000FF);
        ASSERT_FALSE(entry->picture.empty());
        entry->pictureBeside = c.beside;
        entry->fontSize = 12;
        Repaint(w.Child(0));
        EXPECT_TRUE(Near(PixelOf(w.Child(0), c.inside), kBlue, 8)) << Hex(PixelOf(w.Child(0), c.inside));
        EXPECT_FALSE(Near(PixelOf(w.Child(0), c.outside), kBlue, 60)) << Hex(PixelOf(w.Child(0), c.outside));
    }
}

// The fastest of a few paints, in milliseconds.
double FastestPaint(HWND button) {
    double fastest = 1e9;
    for (int run = 0; run < 5; ++run) {
        LARGE_INTEGER start, end, frequency;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        Repaint(button);
        QueryPerformanceCounter(&end);
        fastest = std::min(fastest, 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                                        static_cast<double>(frequency.QuadPart));
    }
    return fastest;
}

std::vector<COLORREF> Pixels(HWND button) {
    std::vector<COLORREF> pixels;
    for (int y = 6; y < 30; y += 4) {
        for (int x = 30; x < 120; x += 2) pixels.push_back(PixelOf(button, {x, y}));
    }
    return pixels;
}

// An announcement of two million characters (four megabytes) from the server: its one-line
// caption shows the same beginning as a caption of the first forty, and paints about as fast.
TEST(DecoratedButtonLook, AHugeOneLineCaptionShowsItsBeginningAtTheCostOfAShortOne) {
    std::wstring start;
    while (start.size() < 40) start += L"公告：活动已上线 ";
    std::wstring huge = start;
    while (huge.size() < 2000000) huge += L"长公告";
    std::vector<COLORREF> shown[2];
    double paint[2] = {};
    for (int i = 0; i < 2; ++i) {
        // Decorated first, given its text afterwards, as the announcements are.
        SkinnedTestWindow w(ControlWindow({{L"BUTTON", BS_PUSHBUTTON, {20, 50, 140, 80}, L"公告"}}));
        ButtonEntry* entry = ButtonOf(w.Child(0));
        ASSERT_NE(entry, nullptr);
        entry->kind = kDecoratedButton;
        entry->picture = SolidPicture(0xFF0000FF);
        entry->pictureBeside = true;
        entry->fontSize = 12;
        SetWindowTextW(w.Child(0), i == 0 ? start.c_str() : huge.c_str());
        ASSERT_EQ(entry->caption.size(), i == 0 ? start.size() : huge.size());
        paint[i] = FastestPaint(w.Child(0));
        shown[i] = Pixels(w.Child(0));
    }
    std::printf("one paint: %.2f ms with %zu characters, %.2f ms with %zu\n", paint[0], start.size(), paint[1],
                huge.size());
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_LT(paint[1], 2 * paint[0] + 5);
}

}  // namespace
}  // namespace lumbra::test
