/*
 * Wraps one GDI+ bitmap and offers creation, conversion, pixel, clone, effect and rotation
 * operations over the flat interface. Each creation first releases the held bitmap, then gives the
 * call's status and new handle to AdoptBitmap. AdoptBitmap keeps the handle only on Ok and records
 * the status for LastStatus. Queries report through TrackStatus and return zero or null on
 * failure. RotateToBitmap sizes a new bitmap with GetRotatedSize and draws this one into it
 * through a turn about the centre. It moves the new bitmap into the target only when every step
 * succeeded.
 */
#include "draw/bitmap_object.h"

#include "draw/graphics_object.h"
#include "draw/matrix_object.h"
#include "draw/text_to_wide.h"

#include <algorithm>
#include <cmath>

namespace lumbra {

// The pointer is taken by const reference so Adopt reads it after the creation call in the same
// expression has written it.
bool BitmapObject::AdoptBitmap(GpStatus status, Gdiplus::GpBitmap* const& bitmap) { return Adopt(status, bitmap); }

bool BitmapObject::LoadFromFile(const std::string& path, std::optional<bool> useIcm) {
    return LoadFromFileW(TextToWide(path), useIcm);
}

bool BitmapObject::LoadFromFileW(const std::wstring& path, std::optional<bool> useIcm) {
    // Releasing first means a failed load leaves the object empty rather than holding the previous
    // bitmap.
    Release();
    Gdiplus::GpBitmap* bitmap = nullptr;
    // An absent useIcm counts as false. The ICM call applies the colour management embedded in the
    // file.
    const GpStatus status = useIcm.value_or(false) ? gdip::GdipCreateBitmapFromFileICM(path.c_str(), &bitmap)
                                                   : gdip::GdipCreateBitmapFromFile(path.c_str(), &bitmap);
    return AdoptBitmap(status, bitmap);
}

bool BitmapObject::LoadFromBytes(const ByteBuffer& bytes, std::optional<bool> useIcm) {
    Release();
    // A stream that could not be made is reported as OutOfMemory without calling the library.
    IStream* stream = stream_.CreateFromBytes(bytes);
    Gdiplus::GpBitmap* bitmap = nullptr;
    const GpStatus status = !stream ? Gdiplus::OutOfMemory
                            : useIcm.value_or(false) ? gdip::GdipCreateBitmapFromStreamICM(stream, &bitmap)
                                                     : gdip::GdipCreateBitmapFromStream(stream, &bitmap);
    const bool loaded = AdoptBitmap(status, bitmap);
    // After a successful load stream_ stays held, because a GDI+ bitmap read from a stream needs
    // that stream for its whole life. It is dropped only when loading failed.
    if (!loaded) stream_.Release();
    return loaded;
}

bool BitmapObject::CreateFromScan0(int width, int height, int stride, int pixelFormat, void* scan0) {
    Release();
    Gdiplus::GpBitmap* bitmap = nullptr;
    return AdoptBitmap(gdip::GdipCreateBitmapFromScan0(width, height, stride, pixelFormat,
                                                       static_cast<BYTE*>(scan0), &bitmap),
                       bitmap);
}

bool BitmapObject::CreateBitmap(int width, int height, std::optional<int> pixelFormat) {
    // A null scan0 with stride 0 makes the library allocate and own the pixel memory. The default
    // format is 32bpp ARGB.
    return CreateFromScan0(width, height, 0, pixelFormat.value_or(kPixelFormat32bppARGB), nullptr);
}

bool BitmapObject::CreateFromGraphics(int width, int height, const GraphicsObject& graphics) {
    Release();
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The new bitmap takes its resolution from the graphics object.
    return AdoptBitmap(gdip::GdipCreateBitmapFromGraphics(width, height, graphics.GetNativeHandle(), &bitmap), bitmap);
}

bool BitmapObject::CreateFromGdiDib(const BITMAPINFO* info, void* bits) {
    Release();
    Gdiplus::GpBitmap* bitmap = nullptr;
    return AdoptBitmap(gdip::GdipCreateBitmapFromGdiDib(info, bits, &bitmap), bitmap);
}

bool BitmapObject::CreateFromHBITMAP(HBITMAP source, HPALETTE palette) {
    Release();
    Gdiplus::GpBitmap* bitmap = nullptr;
    return AdoptBitmap(gdip::GdipCreateBitmapFromHBITMAP(source, palette, &bitmap), bitmap);
}

bool BitmapObject::CreateFromHICON(HICON icon) {
    Release();
    Gdiplus::GpBitmap* bitmap = nullptr;
    return AdoptBitmap(gdip::GdipCreateBitmapFromHICON(icon, &bitmap), bitmap);
}

bool BitmapObject::CreateFromResource(HINSTANCE module, const std::string& name) {
    Release();
    const std::wstring wide = TextToWide(name);
    Gdiplus::GpBitmap* bitmap = nullptr;
    return AdoptBitmap(gdip::GdipCreateBitmapFromResource(module, wide.c_str(), &bitmap), bitmap);
}

HBITMAP BitmapObject::GetHBITMAP(std::uint32_t background) const {
    HBITMAP result = nullptr;
    // background is the ARGB colour given to transparent pixels. The returned HBITMAP belongs to
    // the caller, who deletes it with DeleteObject.
    return TrackStatus(gdip::GdipCreateHBITMAPFromBitmap(GetBitmapHandle(), &result, background)) ? result : nullptr;
}

HICON BitmapObject::GetHICON() const {
    HICON result = nullptr;
    // The returned icon belongs to the caller, who destroys it with DestroyIcon.
    return TrackStatus(gdip::GdipCreateHICONFromBitmap(GetBitmapHandle(), &result)) ? result : nullptr;
}

bool BitmapObject::CloneArea(const RectF& area, int pixelFormat, BitmapObject& target) const {
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The clone is made before target is emptied, so a target that is this same object still
    // supplies the source pixels.
    const GpStatus status = gdip::GdipCloneBitmapArea(area.X, area.Y, area.Width, area.Height, pixelFormat,
                                                      GetBitmapHandle(), &bitmap);
    target.Release();
    return target.AdoptBitmap(status, bitmap);
}

bool BitmapObject::CloneAreaI(const Rect& area, int pixelFormat, BitmapObject& target) const {
    Gdiplus::GpBitmap* bitmap = nullptr;
    const GpStatus status = gdip::GdipCloneBitmapAreaI(area.X, area.Y, area.Width, area.Height, pixelFormat,
                                                       GetBitmapHandle(), &bitmap);
    target.Release();
    return target.AdoptBitmap(status, bitmap);
}

bool BitmapObject::LockBits(const Rect& area, int flags, int pixelFormat, Gdiplus::BitmapData& data) {
    return TrackStatus(gdip::GdipBitmapLockBits(GetBitmapHandle(), &area, static_cast<UINT>(flags), pixelFormat, &data));
}

bool BitmapObject::UnlockBits(Gdiplus::BitmapData& data) {
    return TrackStatus(gdip::GdipBitmapUnlockBits(GetBitmapHandle(), &data));
}

std::uint32_t BitmapObject::GetPixel(int x, int y) const {
    Gdiplus::ARGB color = 0;
    // A failed read returns 0, the same value as transparent black, so callers tell the two apart
    // through LastStatus.
    return TrackStatus(gdip::GdipBitmapGetPixel(GetBitmapHandle(), x, y, &color)) ? color : 0;
}

bool BitmapObject::SetPixel(int x, int y, std::uint32_t argb) {
    return TrackStatus(gdip::GdipBitmapSetPixel(GetBitmapHandle(), x, y, argb));
}

bool BitmapObject::SetResolution(float dpiX, float dpiY) {
    return TrackStatus(gdip::GdipBitmapSetResolution(GetBitmapHandle(), dpiX, dpiY));
}

namespace {

// Effects came with GDI+ 1.1: looked up at run time, so the program still starts on a system
// (or links against an import library) without them.
using ApplyEffectCall = GpStatus(WINGDIPAPI*)(Gdiplus::GpBitmap*, Gdiplus::CGpEffect*, RECT*, BOOL, VOID**, INT*);

ApplyEffectCall ApplyEffectFunction() {
    // GetModuleHandleW only finds a gdiplus.dll already loaded in the process. A missing module or
    // export yields null.
    HMODULE library = GetModuleHandleW(L"gdiplus.dll");
    return library ? reinterpret_cast<ApplyEffectCall>(
                         reinterpret_cast<void (*)()>(GetProcAddress(library, "GdipBitmapApplyEffect")))
                   : nullptr;
}

}  // namespace

bool BitmapObject::ApplyEffect(Gdiplus::CGpEffect* effect, std::optional<RECT> area) {
    // The function is looked up once, on the first call; C++ makes that initialisation
    // thread-safe.
    static const ApplyEffectCall apply = ApplyEffectFunction();
    // The NotImplemented status is recorded so LastStatus explains the false result.
    if (!apply) return TrackStatus(Gdiplus::NotImplemented);
    void* auxData = nullptr;
    INT auxSize = 0;
    // With no area the effect covers the whole bitmap. Any auxiliary data the library hands back
    // is freed at once.
    const GpStatus status = apply(GetBitmapHandle(), effect, area ? &*area : nullptr, FALSE, &auxData, &auxSize);
    if (auxData) gdip::GdipFree(auxData);
    return TrackStatus(status);
}

void BitmapObject::GetRotatedSize(float width, float height, float angle, float& outWidth, float& outHeight) {
    // Degrees to radians. The bounds are measured between the turned corner pixel centres, half a
    // pixel in from each edge.
    const double radians = angle * 3.1415926535 / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    const double hw = (width - 1) / 2.0, hh = (height - 1) / 2.0;
    // Corners (-hw,-hh), (hw,-hh), (hw,hh), (-hw,hh) turned; opposite pairs are 0-2 and 1-3.
    auto turnedX = [&](double x, double y) { return x * c - y * s; };
    auto turnedY = [&](double x, double y) { return x * s + y * c; };
    // Example: 100×50 at 90° gives hw 49.5, hh 24.5, cos 0 and sin 1. x-spans are |-24.5-24.5| =
    // 49 for both diagonals and y-spans |49.5+49.5| = 99, so the output is 49×99.
    const double dx1 = std::fabs(turnedX(hw, hh) - turnedX(-hw, -hh));
    const double dx2 = std::fabs(turnedX(-hw, hh) - turnedX(hw, -hh));
    const double dy1 = std::fabs(turnedY(hw, hh) - turnedY(-hw, -hh));
    const double dy2 = std::fabs(turnedY(-hw, hh) - turnedY(hw, -hh));
    outWidth = static_cast<float>(std::max(dx1, dx2));
    outHeight = static_cast<float>(std::max(dy1, dy2));
}

bool BitmapObject::RotateToBitmap(float angle, BitmapObject& target, std::optional<std::uint32_t> background,
                                  std::optional<int> interpolation, std::optional<SizeF> size) const {
    const int width = GetWidth(), height = GetHeight();
    SizeF targetSize;
    // A given size is used as it is, even when the turned image does not fit it.
    if (size) {
        targetSize = *size;
    } else {
        GetRotatedSize(static_cast<float>(width), static_cast<float>(height), angle, targetSize.Width, targetSize.Height);
    }
    BitmapObject rotated;
    // Sizes are truncated to whole pixels, so 49.7 becomes 49.
    if (!rotated.CreateBitmap(static_cast<int>(targetSize.Width), static_cast<int>(targetSize.Height))) return false;
    // The resolution is copied because DrawImage without a size scales by the ratio of
    // resolutions, which would stretch the image.
    if (!rotated.SetResolution(GetHorizontalResolution(), GetVerticalResolution())) return false;
    GraphicsObject graphics;
    if (!graphics.CreateFromImage(rotated)) return false;
    // Without a background the new bitmap is not cleared.
    if (background && !graphics.Clear(*background)) return false;
    if (interpolation && !graphics.SetInterpolationMode(*interpolation)) return false;

    const float cx = targetSize.Width / 2, cy = targetSize.Height / 2;
    MatrixObject turn;
    // The last translate moves the source centre onto the target centre. For 100×50 into 49×99 it
    // is (-25.5, 24.5), which takes (50, 25) to (24.5, 49.5). The first three steps turn about
    // that point.
    const bool drawn = turn.Create() && turn.Translate(cx, cy) && turn.Rotate(angle) && turn.Translate(-cx, -cy) &&
                       turn.Translate((targetSize.Width - static_cast<float>(width)) / 2,
                                      (targetSize.Height - static_cast<float>(height)) / 2) &&
                       graphics.SetTransform(turn) && graphics.DrawImage(*this, 0, 0) && graphics.ResetTransform();
    // On any failure target keeps what it held, and the partly drawn bitmap is released with
    // rotated.
    if (!drawn) return false;
    target = std::move(rotated);
    return true;
}

}  // namespace lumbra
