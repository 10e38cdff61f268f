/*
 * Builds a real STATIC popup and gives it a hand-made skin record whose back buffer holds
 * PatternBitmap's pattern. The record is appended to the skin table, so the engine finds it like
 * any skinned window. AddContainer and PaintPage hang containers and tab pages off that record.
 * TearDown removes the record from the table before destroying the window. A single GDI+ session
 * is started on first use and kept for the rest of the process.
 */
#include "snapshot_fixture.h"

#include "skin/buffer_surface.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <commctrl.h>

#include <memory>

namespace lumbra::test {

HBITMAP PatternBitmap(int width, int height, std::uint8_t tag) {
    void* bits = nullptr;
    HBITMAP bitmap = CreateTopDownDib(width, height, &bits);
    if (!bitmap) return nullptr;
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Every pixel is opaque. x and y are masked to one byte, so sizes above 256 repeat the
            // pattern; tag 0x40 at x 3, y 2 gives 0xFF400203.
            pixels[y * width + x] = 0xFF000000u | (std::uint32_t{tag} << 16) | ((y & 0xFFu) << 8) | (x & 0xFFu);
        }
    }
    return bitmap;
}

GdiplusSession& SkinnedWindowFixture::Session() {
    // Started on the first SetUp and kept until the process ends, so later tests reuse the same
    // session.
    static GdiplusSession session;
    return session;
}

void SkinnedWindowFixture::SetUp() {
    ASSERT_TRUE(Session().Ok());
    // Registers the tab and standard control classes so tests can create tab controls and other
    // common controls as children.
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 50, 50, kWidth, kHeight, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(window_, nullptr);
    auto record = std::make_unique<SkinWindowRecord>();
    record->window = window_;
    // The 256-wide buffer uses exactly the 0 to 255 range of the x byte, so no column repeats.
    ASSERT_TRUE(record->back.SetBitmap(PatternBitmap(kWidth, kHeight, kBackTag)));
    // record_ does not own the record; after Append the table owns it.
    record_ = record.get();
    TheSkinTable().Append(std::move(record));
}

void SkinnedWindowFixture::TearDown() {
    if (window_) {
        // The record is removed before the window dies, so no lookup by this handle finds a stale
        // record.
        TheSkinTable().Remove(window_);
        DestroyWindow(window_);
    }
    pages_.clear();
}

HWND SkinnedWindowFixture::Child(const wchar_t* className, HWND parent, int x, int y, int width, int height,
                                 DWORD style) {
    return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

int SkinnedWindowFixture::AddContainer(HWND window, COLORREF fillColour, int fillAlpha, bool groupBoxStyle,
                                       bool fillsChildren) {
    // emplace_back may reallocate, which can invalidate references to earlier containers; the
    // returned position is 1-based.
    ContainerElement& container = record_->containers.emplace_back();
    container.window = window;
    container.fillColour = fillColour;
    container.fillAlpha = fillAlpha;
    container.groupBoxStyle = groupBoxStyle;
    container.fillsChildren = fillsChildren;
    return static_cast<int>(record_->containers.size());
}

void SkinnedWindowFixture::PaintPage(HWND tabControl, std::uint8_t tag) {
    RECT rect{};
    GetWindowRect(tabControl, &rect);
    auto page = std::make_unique<BufferSurface>();
    // The page covers the tab control's whole window rectangle, and its DC is stored as a
    // property. pages_ keeps each surface alive until TearDown, so that DC stays valid.
    ASSERT_TRUE(page->SetBitmap(PatternBitmap(rect.right - rect.left, rect.bottom - rect.top, tag)));
    SetEngineProperty(tabControl, kPropTabHostsPage, reinterpret_cast<HANDLE>(1));
    SetEngineProperty(tabControl, kPropTabPageDC, page->Dc());
    pages_.push_back(std::move(page));
}

}  // namespace lumbra::test
