// Setting the theme: which settings each combination of picture, base colour and accent
// changes, pictures that do not load, pictures prepared for their mode, and the repaint of the
// windows on the screen.
#include "draw/bitmap_object.h"
#include "draw/graphics_object.h"
#include "draw/image_records.h"
#include "draw/picture_colors.h"
#include "draw/solid_brush_object.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skinned_test_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

namespace lumbra::test {
namespace {

// As an accent it makes the accent take the base colour's value in the cases below, except when a
// picture fails to load with no base given, where the accent is left as it was.
constexpr COLORREF kFollowBase = static_cast<COLORREF>(-1);

ByteBuffer Texture() {
    const auto bytes = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    return ByteBuffer(bytes.begin(), bytes.end());
}

ByteBuffer SolidPicture(std::uint32_t argb) {
    BitmapObject bitmap;
    GraphicsObject graphics;
    bitmap.CreateBitmap(40, 30);
    graphics.CreateFromImage(bitmap);
    SolidBrushObject brush;
    brush.Create(argb);
    graphics.FillRectangleI(brush, 0, 0, 40, 30);
    graphics.Dispose();
    return bitmap.SaveToBytes(std::string(kPngFormat));
}

// Checks only the first two bytes of the PNG signature, after a length of more than 8.
bool IsPng(const ByteBuffer& bytes) { return bytes.size() > 8 && bytes[0] == 0x89 && bytes[1] == 'P'; }

// A theme that every case starts from.
void StartingTheme() {
    // Distinct values, so any setting a call leaves alone still shows them; {9, 9, 9} does not
    // decode as a picture.
    Skin().themePicture = {9, 9, 9};
    Skin().themePictureMode = 2;
    Skin().baseColour = 0x010203;
    Skin().accentColour = 0x040506;
}

class SkinTheme : public ::testing::Test {
protected:
    void SetUp() override { StartingTheme(); }
    void TearDown() override { Skin() = saved_; }

private:
    // Copied when the fixture is built, before SetUp changes anything, and put back after each
    // test.
    const SkinSettings saved_ = Skin();
};

TEST_F(SkinTheme, EachCombinationChangesItsOwnSettings) {
    const ByteBuffer texture = Texture();
    // The base a picture gives: its average colour over 2000 samples, with the top byte masked
    // off.
    const COLORREF average = AveragePictureColor(texture, 2000) & 0xFFFFFF;
    struct Case {
        const char* name;
        ByteBuffer picture;
        std::optional<COLORREF> base, accent;
        std::optional<int> mode;
        ByteBuffer expectedPicture;
        int expectedMode;
        COLORREF expectedBase, expectedAccent;
    };
    // Without a picture the mode stays 2 even when 3 is asked; a picture that fails to load with
    // no base leaves everything, while one with a base clears the picture and takes that base.
    const Case cases[] = {
        {"picture with an accent", texture, std::nullopt, 0x51AE51, 3, texture, 3, average, 0x51AE51},
        {"picture, accent following the base", texture, std::nullopt, kFollowBase, std::nullopt, texture, 4, average,
         average},
        {"picture with its own base", texture, 0x00FF00, std::nullopt, 2, texture, 2, 0x00FF00, 0xDDCA22},
        {"base colour alone", {}, 0x123456, kFollowBase, 3, {}, 2, 0x123456, 0x123456},
        {"nothing but the accent", {}, std::nullopt, 0x0000FF, 3, {9, 9, 9}, 2, 0x010203, 0x0000FF},
        {"nothing at all", {}, std::nullopt, std::nullopt, std::nullopt, {9, 9, 9}, 2, 0x010203, 0xDDCA22},
        {"a picture that does not load", {1, 2, 3}, std::nullopt, kFollowBase, 3, {9, 9, 9}, 2, 0x010203, 0x040506},
        {"a picture that does not load, with a base", {1, 2, 3}, 0x00FF00, kFollowBase, 3, {}, 2, 0x00FF00, 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartingTheme();
        SetSkinTheme(L"", c.picture, c.base, c.accent, c.mode);
        EXPECT_EQ(Skin().themePicture, c.expectedPicture);
        EXPECT_EQ(Skin().themePictureMode, c.expectedMode);
        EXPECT_EQ(Skin().baseColour, c.expectedBase);
        EXPECT_EQ(Skin().accentColour, c.expectedAccent);
    }
}

// The program decodes its theme picture on another thread and sets the theme with the colour
// found there: the theme must come out as if the picture had been given alone.
TEST_F(SkinTheme, AColourTakenOnAnotherThreadSetsTheSameTheme) {
    const struct {
        const char* name;
        ByteBuffer picture;
    } cases[] = {{"the texture", Texture()}, {"a solid picture", SolidPicture(0xFF2040C0)}, {"not a picture", {1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<COLORREF> colour;
        // Joined before colour is read, so the main thread sees the value written on the other
        // thread.
        std::thread([&] { colour = ThemePictureColour(c.picture); }).join();
        StartingTheme();
        SetSkinTheme(L"", c.picture, std::nullopt, 0x51AE51, 3);
        const SkinSettings alone = Skin();
        StartingTheme();
        SetSkinTheme(L"", c.picture, colour, 0x51AE51, 3);
        EXPECT_EQ(Skin().themePicture, alone.themePicture);
        EXPECT_EQ(Skin().themePictureMode, alone.themePictureMode);
        EXPECT_EQ(Skin().baseColour, alone.baseColour);
        EXPECT_EQ(Skin().accentColour, alone.accentColour);
    }
}

TEST_F(SkinTheme, EdgeModesFadeThePictureAndFilesAreKeptAsPng) {
    const ByteBuffer texture = Texture();
    // Mode 0 with the COLORREF 0x0000FF, which is red; the kept picture comes out 50 wide and PNG
    // encoded.
    SetSkinTheme(L"", texture, 0x0000FF, std::nullopt, 0);
    ASSERT_TRUE(IsPng(Skin().themePicture));
    BitmapObject faded;
    ASSERT_TRUE(faded.LoadFromBytes(Skin().themePicture));
    EXPECT_EQ(faded.GetWidth(), 50);
    // The bottom-right corner has run into the base colour, red; the top left is the texture's.
    const std::uint32_t corner = faded.GetPixel(49, 35);
    EXPECT_GE(corner >> 16 & 0xFF, 0xF0u);
    EXPECT_LE(corner >> 8 & 0xFF, 0x10u);
    EXPECT_LE(corner & 0xFF, 0x10u);
    BitmapObject original;
    ASSERT_TRUE(original.LoadFromBytes(texture));
    EXPECT_EQ(faded.GetPixel(0, 0), original.GetPixel(0, 0));

    wchar_t folder[MAX_PATH], path[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"lth", 0, path);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(texture.data()),
                                                 static_cast<std::streamsize>(texture.size()));
    // Read from the file, the picture sets the base to the same average as from bytes and keeps
    // mode 3.
    SetSkinTheme(path, {}, std::nullopt, std::nullopt, 3);
    DeleteFileW(path);
    EXPECT_TRUE(IsPng(Skin().themePicture));
    EXPECT_EQ(Skin().baseColour, AveragePictureColor(texture, 2000) & 0xFFFFFF);
    EXPECT_EQ(Skin().themePictureMode, 3);

    // A path that does not open leaves the picture from before, still PNG.
    SetSkinTheme(L"Z:\\no\\such\\picture.png", {}, std::nullopt, std::nullopt, 3);
    EXPECT_TRUE(IsPng(Skin().themePicture));
}

TEST_F(SkinTheme, VisibleWindowsAreRepaintedWithTheNewTheme) {
    SkinnedTestWindow shown, hidden;
    shown.ShowPainted();
    // Painted straight from its record without being shown, so the theme change below does not
    // repaint it.
    PaintFrame(hidden.Index(), nullptr, false);
    const COLORREF hiddenBefore = hidden.BackPixel({200, 150});
    SetSkinTheme(L"", SolidPicture(0xFF0000FF), std::nullopt, std::nullopt, 3);
    // The ARGB 0xFF0000FF is opaque blue, which reads as the COLORREF 0xFF0000.
    EXPECT_EQ(shown.BackPixel({200, 150}), 0xFF0000u);
    EXPECT_EQ(hidden.BackPixel({200, 150}), hiddenBefore);
    // The next paint of the hidden one shows the new theme too.
    PaintFrame(hidden.Index(), nullptr, false);
    EXPECT_EQ(hidden.BackPixel({200, 150}), 0xFF0000u);
}

}  // namespace
}  // namespace lumbra::test
