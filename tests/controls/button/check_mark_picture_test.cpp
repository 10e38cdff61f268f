// The tick takes the accent colour and is the more opaque the darker it was drawn.
#include "controls/button/check_mark_picture.h"
#include "draw/bitmap_object.h"
#include "skin/skin_settings.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

TEST(CheckMarkPicture, TakesTheAccentColourOverATransparentGround) {
    const COLORREF saved = Skin().accentColour;
    struct Case {
        COLORREF accent;
        std::uint32_t stroke;  // the tick's core, drawn 0x178A2C: alpha 255 - (0x17 + 0x8A + 0x2C) / 3 = 187
    };
    for (const Case& c : {Case{RGB(255, 255, 255), 0xBB178A2C}, Case{RGB(0, 0, 0), 0xBB000000},
                          Case{RGB(0x80, 0xFF, 0x00), 0xBB0B8A00}}) {
        SCOPED_TRACE(c.accent);
        Skin().accentColour = c.accent;
        BitmapObject mark;
        ASSERT_TRUE(mark.LoadFromBytes(MakeCheckMarkPicture()));
        EXPECT_EQ(mark.GetWidth(), 13);
        EXPECT_EQ(mark.GetHeight(), 12);
        EXPECT_EQ(mark.GetPixel(5, 8), c.stroke);
        EXPECT_EQ(mark.GetPixel(0, 0) >> 24, 0u) << "the ground stays transparent";
        EXPECT_EQ(mark.GetPixel(12, 11) >> 24, 0u);
    }
    Skin().accentColour = saved;
}

}  // namespace
}  // namespace lumbra::test
