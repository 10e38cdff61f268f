#pragma once
// A registered skinned window whose back buffer holds a known pattern, and children placed on
// it, for the tests that read what controls paint over.
#include "draw/gdiplus_session.h"
#include "skin/buffer_surface.h"
#include "skin/skin_record.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumbra::test {

// Every pixel tells where it lies: tag in red, y in green, x in blue (both below 256).
HBITMAP PatternBitmap(int width, int height, std::uint8_t tag);

class SkinnedWindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 200;
    static constexpr std::uint8_t kBackTag = 0x40;

    void SetUp() override;
    void TearDown() override;

    HWND Child(const wchar_t* className, HWND parent, int x, int y, int width, int height, DWORD style = 0);
    // Registers window as a container of the record; returns its 1-based position.
    int AddContainer(HWND window, COLORREF fillColour, int fillAlpha, bool groupBoxStyle, bool fillsChildren);
    // Gives a tab control a painted page whose pattern carries tag.
    void PaintPage(HWND tabControl, std::uint8_t tag);

    HWND window_ = nullptr;
    SkinWindowRecord* record_ = nullptr;

private:
    static GdiplusSession& Session();
    std::vector<std::unique_ptr<BufferSurface>> pages_;
};

}  // namespace lumbra::test
