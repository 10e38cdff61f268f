#include "skin/direct_decode.h"

#include "draw/memory_stream_object.h"

#include <initguid.h>
#include <wincodec.h>

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace lumbra {
namespace {

struct ReleaseCom {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T>
using ComObject = std::unique_ptr<T, ReleaseCom>;

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegStart[] = {0xFF, 0xD8, 0xFF};
constexpr std::uint8_t kBitDepth8 = 8, kColourTypeRgba = 6;

std::uint32_t BigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The header says 8-bit RGBA and no chunk before the image data changes how its colours are read.
bool IsPlainRgba(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        return false;
    }
    bool rgba = false;
    for (size_t at = sizeof kSignature; bytes.size() - at >= 12;) {
        const std::uint32_t length = BigEndian(&bytes[at]);
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (length > bytes.size() - at - 12) return false;
        if (type == "IHDR") {
            if (length < 13) return false;
            rgba = bytes[at + 16] == kBitDepth8 && bytes[at + 17] == kColourTypeRgba;
        } else if (type == "IDAT") {
            return rgba;
        } else if (type == "gAMA" || type == "cHRM" || type == "sRGB" || type == "iCCP") {
            return false;
        }
        at += 12 + length;
    }
    return false;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kJpegStart && std::memcmp(bytes.data(), kJpegStart, sizeof kJpegStart) == 0;
}

IClassFactory* DecoderClass(REFCLSID decoder) {
    // From the system folder only: not a module of that name lying beside the program.
    const HMODULE codecs = LoadLibraryExW(L"windowscodecs.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    using GetClassObject = HRESULT(WINAPI*)(REFCLSID, REFIID, void**);
    const auto get = codecs ? reinterpret_cast<GetClassObject>(
                                  reinterpret_cast<void (*)()>(GetProcAddress(codecs, "DllGetClassObject")))
                            : nullptr;
    void* found = nullptr;
    return get && SUCCEEDED(get(decoder, IID_IClassFactory, &found)) ? static_cast<IClassFactory*>(found) : nullptr;
}

// Each class object, and the codecs' module with it, is kept for the life of the process, as the
// library keeps its codecs loaded. The decoders are made from it directly: the registry is what
// the round trips were for, and no apartment is needed for decoders that take any thread.
IClassFactory* DecoderClassFor(std::span<const std::uint8_t> bytes) {
    if (IsPlainRgba(bytes)) {
        static IClassFactory* const png = DecoderClass(CLSID_WICPngDecoder);
        return png;
    }
    if (IsJpeg(bytes)) {
        static IClassFactory* const jpeg = DecoderClass(CLSID_WICJpegDecoder);
        return jpeg;
    }
    return nullptr;
}

}  // namespace

std::optional<KeptPixels> DecodeDirectly(std::span<const std::uint8_t> bytes) {
    IClassFactory* const decoderClass = DecoderClassFor(bytes);
    MemoryStreamObject stream;
    void* made = nullptr;
    if (!decoderClass || !stream.CreateFromBytes(ByteBuffer(bytes.begin(), bytes.end())) ||
        FAILED(decoderClass->CreateInstance(nullptr, IID_IWICBitmapDecoder, &made))) {
        return std::nullopt;
    }
    const ComObject<IWICBitmapDecoder> decoder(static_cast<IWICBitmapDecoder*>(made));
    IWICBitmapFrameDecode* frameMade = nullptr;
    if (FAILED(decoder->Initialize(stream.GetStream(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, &frameMade))) {
        return std::nullopt;
    }
    const ComObject<IWICBitmapFrameDecode> frame(frameMade);
    UINT width = 0, height = 0;
    WICPixelFormatGUID format{};
    double dpiX = 0, dpiY = 0;
    // Larger than 16384 a side is no picture a skin draws, and its size in bytes fits.
    if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0 || width > 16384 || height > 16384 ||
        FAILED(frame->GetPixelFormat(&format)) ||
        (format != GUID_WICPixelFormat32bppBGRA && format != GUID_WICPixelFormat24bppBGR) ||
        FAILED(frame->GetResolution(&dpiX, &dpiY))) {
        return std::nullopt;
    }
    KeptPixels pixels;
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    pixels.dpiX = static_cast<float>(dpiX);
    pixels.dpiY = static_cast<float>(dpiY);
    pixels.argb.resize(static_cast<size_t>(width) * height);
    if (format == GUID_WICPixelFormat32bppBGRA) {
        // BGRA bytes are the library's 32-bit ARGB words.
        auto* const bits = reinterpret_cast<BYTE*>(pixels.argb.data());
        if (FAILED(frame->CopyPixels(nullptr, width * 4, width * height * 4, bits))) return std::nullopt;
        return pixels;
    }
    // Three bytes a pixel, made opaque as the library makes them.
    std::vector<BYTE> bgr(static_cast<size_t>(width) * height * 3);
    if (FAILED(frame->CopyPixels(nullptr, width * 3, static_cast<UINT>(bgr.size()), bgr.data()))) return std::nullopt;
    for (size_t i = 0; i < pixels.argb.size(); ++i) {
        pixels.argb[i] = 0xFF000000u | std::uint32_t{bgr[3 * i + 2]} << 16 | std::uint32_t{bgr[3 * i + 1]} << 8 |
                         bgr[3 * i];
    }
    return pixels;
}

}  // namespace lumbra
