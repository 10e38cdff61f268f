// Halo and glow text on a white picture: where the text, its halo and its glow land.
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"
#include "skin/skin_text.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace lumbra::test {
namespace {

constexpr COLORREF kBlack = 0x000000, kRed = 0x0000FF;

struct Canvas {
    Canvas() {
        bitmap.CreateBitmap(kWidth, kHeight);
        graphics.CreateFromImage(bitmap);
        graphics.Clear(0xFFFFFFFF);
    }
    // The pixels that match, as a box: left, top, right, bottom (inclusive); count in count.
    RECT Find(const std::function<bool(int r, int g, int b)>& match, int& count) {
        graphics.Dispose();
        RECT box{kWidth, kHeight, -1, -1};
        count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t p = bitmap.GetPixel(x, y);
                if (!match(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF))) continue;
                ++count;
                box = {std::min(box.left, LONG(x)), std::min(box.top, LONG(y)), std::max(box.right, LONG(x)),
                       std::max(box.bottom, LONG(y))};
            }
        }
        return box;
    }
    std::vector<std::uint32_t> Pixels() const {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) pixels.push_back(bitmap.GetPixel(x, y));
        }
        return pixels;
    }
    static constexpr int kWidth = 220, kHeight = 60;
    BitmapObject bitmap;
    GraphicsObject graphics;
};

bool Dark(int r, int g, int b) { return r < 70 && g < 70 && b < 70; }
bool Reddish(int r, int g, int b) { return r > 150 && g < r - 40 && b < r - 40; }

TEST(SkinText, HaloLiesAPixelAroundTheText) {
    Canvas canvas;
    ASSERT_TRUE(DrawHaloText(canvas.graphics, L"Lumbra 活动", RectF(20, 15, 190, 30), kBlack, kRed, L"", true, 16));
    int dark = 0, red = 0;
    const RECT text = canvas.Find(Dark, dark);
    const RECT halo = canvas.Find(Reddish, red);
    EXPECT_GT(dark, 30);
    EXPECT_GT(red, 30);
    // One pixel beyond the text's dark core on every side; its smoothed edge may add one more.
    const auto onePixel = [](LONG margin) { return margin == 1 || margin == 2; };
    EXPECT_PRED1(onePixel, text.left - halo.left);
    EXPECT_PRED1(onePixel, halo.right - text.right);
    EXPECT_PRED1(onePixel, text.top - halo.top);
    EXPECT_PRED1(onePixel, halo.bottom - text.bottom);
}

// A halo text drawn again comes from the picture kept of it: the same pixels for the same text and
// colours, and never the kept picture of other colours or another text.
TEST(SkinText, KeptHaloFollowsTextAndColours) {
    const RectF layout(20, 15, 190, 30);
    const auto draw = [&](const std::wstring& text, COLORREF halo) {
        Canvas canvas;
        EXPECT_TRUE(DrawHaloText(canvas.graphics, text, layout, kBlack, halo, L"", true, 16));
        canvas.graphics.Dispose();
        return canvas.Pixels();
    };
    const std::vector<std::uint32_t> red = draw(L"活动", kRed);
    EXPECT_EQ(draw(L"活动", kRed), red);
    constexpr COLORREF kBlue = 0xFF0000;
    const std::vector<std::uint32_t> blue = draw(L"活动", kBlue);
    EXPECT_NE(blue, red);
    EXPECT_EQ(std::count_if(blue.begin(), blue.end(),
                            [](std::uint32_t p) { return Reddish(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)); }),
              0);
    EXPECT_NE(draw(L"活", kRed), red);
    EXPECT_EQ(draw(L"活动", kRed), red);
}

TEST(SkinText, GlowSpreadsBeyondTheText) {
    Canvas canvas;
    ASSERT_TRUE(DrawGlowText(canvas.graphics, L"Lumbra 活动", RectF(20, 15, 190, 35), kBlack, kRed, 8, L"", 1, 16));
    int dark = 0, glow = 0;
    const RECT text = canvas.Find(Dark, dark);
    const RECT around = canvas.Find([](int r, int g, int b) { return r > g + 20 && r > b + 20; }, glow);
    EXPECT_GT(dark, 30);
    EXPECT_GT(glow, dark);
    EXPECT_LE(around.left, text.left - 2);
    EXPECT_LE(around.top, text.top - 2);
    EXPECT_GE(around.bottom, text.bottom + 2);
}

// A face that is not installed lacks every character: the text is drawn in one that has them.
TEST(SkinText, NoBlurATinyLayoutOrAMissingFontStillDrawTheText) {
    struct Case {
        const char* name;
        RectF layout;
        int blur;
        const wchar_t* font;
        bool drawn;
    };
    for (const Case& c : {Case{"no blur", RectF(10, 10, 200, 30), 0, L"", true},
                          Case{"layout smaller than the blur", RectF(10, 10, 30, 20), 40, L"", true},
                          Case{"a font that does not exist", RectF(10, 10, 200, 30), 6, L"No Such Face 42", true}}) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        EXPECT_EQ(DrawGlowText(canvas.graphics, L"活动", c.layout, kBlack, kRed, c.blur, c.font, 0, 16), c.drawn);
        int dark = 0;
        canvas.Find(Dark, dark);
        EXPECT_EQ(dark > 0, c.drawn);
    }
    Canvas canvas;
    EXPECT_TRUE(DrawHaloText(canvas.graphics, L"活动", RectF(10, 10, 200, 30), kBlack, kRed, L"No Such Face 42"));
}

// Every character draws as its own glyph in whatever face a text is asked in: a face without
// Chinese characters (Wine's Tahoma, the message font of a default prefix) draws each as the same
// empty box, a face that is not installed draws nothing.
TEST(SkinText, AnyFaceDrawsTheCharactersThemselves) {
    constexpr wchar_t kCharacters[] = L"抱歉获取";
    const wchar_t* const faces[] = {L"Tahoma", L"宋体", L"黑体", L"No Such Face 42"};
    for (size_t f = 0; f < std::size(faces); ++f) {
        const wchar_t* const face = faces[f];
        SCOPED_TRACE(testing::Message() << "face " << f);
        std::vector<std::vector<std::uint32_t>> glyphs;
        for (const wchar_t c : std::wstring_view(kCharacters)) {
            Canvas canvas;
            ASSERT_TRUE(DrawHaloText(canvas.graphics, std::wstring(1, c), RectF(10, 10, 60, 30), kBlack, kRed, face));
            int dark = 0;
            canvas.Find(Dark, dark);
            EXPECT_GT(dark, 10) << "ink";
            glyphs.push_back(canvas.Pixels());
        }
        for (size_t i = 0; i < glyphs.size(); ++i) {
            for (size_t j = i + 1; j < glyphs.size(); ++j) EXPECT_NE(glyphs[i], glyphs[j]) << i << " and " << j;
        }
    }
}

// A line ending of carriage return and line feed breaks the line as a line feed alone does, leaves
// no mark of its own, and an empty line keeps its height.
TEST(SkinText, CarriageReturnsDrawNothing) {
    Canvas feeds, returns;
    ASSERT_TRUE(DrawGlowText(feeds.graphics, L"活动\n活动", RectF(10, 5, 200, 50), kBlack, kRed, 4));
    ASSERT_TRUE(DrawGlowText(returns.graphics, L"活动\r\n活动", RectF(10, 5, 200, 50), kBlack, kRed, 4));
    EXPECT_EQ(feeds.Pixels(), returns.Pixels());
    // Wine's library counts the space the break leaves at the line's end; Windows' does not.
    EXPECT_NEAR(GlowTextSize(L"活动\r\n活动").Width, GlowTextSize(L"活动\n活动").Width, 7);
    // An empty line between keeps its height.
    EXPECT_GT(GlowTextSize(L"活动\r\n\r\n活动").Height, GlowTextSize(L"活动\r\n活动").Height + 8);
}

}  // namespace
}  // namespace lumbra::test
