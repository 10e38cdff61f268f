#include "screenshot.h"

#include "draw/gdi_handles.h"

#include <gdiplus.h>

#include <cstdlib>
#include <utility>

namespace lumbra::test {
namespace {

// image/png encoder of GDI+.
constexpr CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

std::wstring ScreenshotFolder() {
    const wchar_t* folder = _wgetenv(L"LUMBRA_SCREENSHOTS");
    return folder ? folder : L".";
}

}  // namespace

std::vector<uint32_t> ScreenCapture::Part(const RECT& screenPart) const {
    RECT part{};
    IntersectRect(&part, &screenPart, &area);
    std::vector<uint32_t> found;
    for (LONG y = part.top; y < part.bottom; ++y) {
        const auto row = pixels.begin() + (y - area.top) * Width();
        found.insert(found.end(), row + (part.left - area.left), row + (part.right - area.left));
    }
    return found;
}

ScreenCapture CaptureScreen(HWND window) {
    ScreenCapture capture;
    capture.area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (window && !GetWindowRect(window, &capture.area)) return {};
    const int width = capture.Width(), height = capture.Height();
    if (width <= 0 || height <= 0) return {};

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // top-down
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    void* bits = nullptr;
    const ScopedBitmap bitmap(CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    bool copied = false;
    if (const MemoryDC memory(screen); memory.Get() && bitmap) {
        const ScopedSelection selection(memory.Get(), bitmap.Get());
        copied = BitBlt(memory.Get(), 0, 0, width, height, screen, capture.area.left, capture.area.top, SRCCOPY) != FALSE;
    }
    ReleaseDC(nullptr, screen);
    if (copied) {
        const auto* first = static_cast<const uint32_t*>(bits);
        capture.pixels.assign(first, first + static_cast<size_t>(width) * static_cast<size_t>(height));
        for (uint32_t& pixel : capture.pixels) pixel &= 0xFFFFFF;
    }
    return copied ? capture : ScreenCapture{};
}

ScreenCapture SettledCapture(HWND window, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    ScreenCapture capture = CaptureScreen(window);
    for (;;) {
        Sleep(50);
        ScreenCapture next = CaptureScreen(window);
        if (next.pixels == capture.pixels || GetTickCount() - start > timeoutMs) return next;
        capture = std::move(next);
    }
}

std::wstring SaveScreenshot(const ScreenCapture& capture, const std::wstring& name) {
    if (capture.Empty()) return {};
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    const std::wstring path = ScreenshotFolder() + L"/" + name + L".png";
    bool saved = false;
    if (Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok) {
        std::vector<uint32_t> pixels = capture.pixels;  // GDI+ takes the buffer without const
        Gdiplus::GpBitmap* image = nullptr;
        if (Gdiplus::DllExports::GdipCreateBitmapFromScan0(capture.Width(), capture.Height(), capture.Width() * 4,
                                                           PixelFormat32bppRGB, reinterpret_cast<BYTE*>(pixels.data()),
                                                           &image) == Gdiplus::Ok) {
            saved = Gdiplus::DllExports::GdipSaveImageToFile(image, path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
            Gdiplus::DllExports::GdipDisposeImage(image);
        }
        Gdiplus::GdiplusShutdown(token);
    }
    return saved ? path : std::wstring{};
}

std::wstring SaveScreenshot(HWND window, const std::wstring& name) {
    return SaveScreenshot(CaptureScreen(window), name);
}

}  // namespace lumbra::test
