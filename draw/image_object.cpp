/*
 * Wraps a library image handle for loading, saving, inspecting and editing images, passing every
 * library status through TrackStatus. An image loaded from bytes keeps its memory stream in
 * stream_, and Dispose and Release free that stream together with the handle. Saving finds an
 * encoder by format text, falling back to the image's own raw format, and builds any parameter
 * block in place for the length of the call. Variable-size records such as property items,
 * palettes and encoder parameter lists are read by asking the library for a size, filling a byte
 * block of that size, and copying the result into owned records.
 */
#include "draw/image_object.h"

#include "draw/image_encoders.h"
#include "draw/text_to_wide.h"

#include <cstring>

namespace lumbra {
namespace {

// Property id that GetFrameDelays reads.
constexpr PROPID kFrameDelayProperty = 0x5100;

}  // namespace

bool ImageObject::Dispose() {
    // The handle goes before the stream, since an image loaded from bytes may keep reading from
    // that stream until the handle is released.
    const bool released = DrawingObject::Dispose();
    stream_.Release();
    return released;
}

void ImageObject::Release() {
    DrawingObject::Release();
    stream_.Release();
}

bool ImageObject::LoadFromFile(const std::string& path, std::optional<bool> useIcm) {
    return LoadFromFileW(TextToWide(path), useIcm);
}

bool ImageObject::LoadFromFileW(const std::wstring& path, std::optional<bool> useIcm) {
    // Releasing first means a failed load leaves the object empty rather than still holding the
    // previous image.
    Release();
    Gdiplus::GpImage* image = nullptr;
    const GpStatus status = useIcm.value_or(false) ? gdip::GdipLoadImageFromFileICM(path.c_str(), &image)
                                                   : gdip::GdipLoadImageFromFile(path.c_str(), &image);
    return Adopt(status, image);
}

bool ImageObject::LoadFromBytes(const ByteBuffer& bytes, std::optional<bool> useIcm) {
    Release();
    // The stream lives in stream_ because the library keeps reading from it for the image's
    // lifetime. A null stream becomes OutOfMemory without calling the library.
    IStream* stream = stream_.CreateFromBytes(bytes);
    Gdiplus::GpImage* image = nullptr;
    const GpStatus status = !stream ? Gdiplus::OutOfMemory
                            : useIcm.value_or(false) ? gdip::GdipLoadImageFromStreamICM(stream, &image)
                                                     : gdip::GdipLoadImageFromStream(stream, &image);
    const bool loaded = Adopt(status, image);
    // On failure the stream is dropped as well, so nothing outlives a load that produced no image.
    if (!loaded) stream_.Release();
    return loaded;
}

bool ImageObject::Clone(ImageObject& target) const {
    Gdiplus::GpImage* image = nullptr;
    const GpStatus status = gdip::GdipCloneImage(handle_, &image);
    // target is released even when cloning fails, which leaves it empty with a null handle.
    target.Release();
    target.handle_ = status == Gdiplus::Ok ? image : nullptr;
    return TrackStatus(status);
}

bool ImageObject::SaveWith(const std::optional<std::string>& format,
                           const std::optional<EncoderParameterList>& parameters, IStream* stream,
                           const std::wstring* path) const {
    // With no format given, the image's own raw format picks the encoder. An unknown format yields
    // an empty Clsid, hence the zero GUID tested on the next line.
    const CLSID encoder = TextToGuid(EncoderForFormat(format ? *format : GetRawFormat()));
    if (encoder == GUID{}) return TrackStatus(Gdiplus::UnknownImageFormat);
    std::optional<EncoderParameterBlock> block;
    // The block lives in this frame, so the value bytes it points into, which parameters owns,
    // stay valid through the save call.
    if (parameters) block.emplace(*parameters);
    const Gdiplus::EncoderParameters* params = block ? block->Get() : nullptr;
    // A non-null path chooses the file save; otherwise the image is written to stream.
    return TrackStatus(path ? gdip::GdipSaveImageToFile(handle_, path->c_str(), &encoder, params)
                            : gdip::GdipSaveImageToStream(handle_, stream, &encoder, params));
}

bool ImageObject::SaveToFile(const std::string& path, std::optional<std::string> format,
                             const std::optional<EncoderParameterList>& parameters) const {
    const std::wstring wide = TextToWide(path);
    return SaveWith(format, parameters, nullptr, &wide);
}

bool ImageObject::SaveToFileW(const std::wstring& path, std::optional<std::string> format,
                              const std::optional<EncoderParameterList>& parameters) const {
    return SaveWith(format, parameters, nullptr, &path);
}

ByteBuffer ImageObject::SaveToBytes(std::optional<std::string> format,
                                    const std::optional<EncoderParameterList>& parameters) const {
    MemoryStreamObject output;
    // The encoded image goes into an empty memory stream, and ToBytes copies it out once saving
    // succeeds. Any failure returns an empty buffer.
    IStream* stream = output.CreateFromBytes({});
    if (!stream) {
        TrackStatus(Gdiplus::OutOfMemory);
        return {};
    }
    if (!SaveWith(format, parameters, stream, nullptr)) return {};
    return output.ToBytes();
}

bool ImageObject::SaveAdd(const EncoderParameterList& parameters) {
    // Adds a frame to the save in progress on this image. The block holds pointers into parameters
    // and lives until the call returns.
    const EncoderParameterBlock block(parameters);
    return TrackStatus(gdip::GdipSaveAdd(handle_, block.Get()));
}

bool ImageObject::SaveAddImage(const ImageObject& image, const EncoderParameterList& parameters) {
    const EncoderParameterBlock block(parameters);
    // Same as SaveAdd, but the added frame comes from image.
    return TrackStatus(gdip::GdipSaveAddImage(handle_, image.handle_, block.Get()));
}

bool ImageObject::GetEncoderParameterList(const std::string& format, EncoderParameterList& target) const {
    const CLSID encoder = TextToGuid(EncoderForFormat(format));
    UINT size = 0;
    // A size of 0 counts as failure and leaves target untouched.
    if (!TrackStatus(gdip::GdipGetEncoderParameterListSize(handle_, &encoder, &size)) || size == 0) return false;
    std::vector<std::uint8_t> block(size);
    auto* list = reinterpret_cast<Gdiplus::EncoderParameters*>(block.data());
    if (!TrackStatus(gdip::GdipGetEncoderParameterList(handle_, &encoder, size, list))) return false;
    target = ReadEncoderParameters(*list);
    return true;
}

std::string ImageObject::GetRawFormat() const {
    GUID format{};
    if (!TrackStatus(gdip::GdipGetImageRawFormat(handle_, &format))) return {};
    return GuidToText(format);
}

RectF ImageObject::GetBounds(int unit) const {
    RectF bounds;
    Gdiplus::Unit actual = static_cast<Gdiplus::Unit>(unit);
    // unit is passed in, and the library writes back the unit it reports; that reported unit is
    // not returned to the caller.
    if (!TrackStatus(gdip::GdipGetImageBounds(handle_, &bounds, &actual))) return RectF();
    return bounds;
}

SizeF ImageObject::GetDimension() const {
    float width = 0, height = 0;
    if (!TrackStatus(gdip::GdipGetImageDimension(handle_, &width, &height))) return SizeF();
    return SizeF(width, height);
}

int ImageObject::GetType() const {
    Gdiplus::ImageType type = Gdiplus::ImageTypeUnknown;
    // type starts as ImageTypeUnknown, so a failed query returns that value.
    TrackStatus(gdip::GdipGetImageType(handle_, &type));
    return static_cast<int>(type);
}

int ImageObject::GetWidth() const {
    UINT width = 0;
    return TrackStatus(gdip::GdipGetImageWidth(handle_, &width)) ? static_cast<int>(width) : 0;
}

int ImageObject::GetHeight() const {
    UINT height = 0;
    return TrackStatus(gdip::GdipGetImageHeight(handle_, &height)) ? static_cast<int>(height) : 0;
}

float ImageObject::GetHorizontalResolution() const {
    float dpi = 0;
    return TrackStatus(gdip::GdipGetImageHorizontalResolution(handle_, &dpi)) ? dpi : 0;
}

float ImageObject::GetVerticalResolution() const {
    float dpi = 0;
    return TrackStatus(gdip::GdipGetImageVerticalResolution(handle_, &dpi)) ? dpi : 0;
}

int ImageObject::GetFlags() const {
    UINT flags = 0;
    return TrackStatus(gdip::GdipGetImageFlags(handle_, &flags)) ? static_cast<int>(flags) : 0;
}

int ImageObject::GetPixelFormat() const {
    Gdiplus::PixelFormat format = 0;
    return TrackStatus(gdip::GdipGetImagePixelFormat(handle_, &format)) ? static_cast<int>(format) : 0;
}

bool ImageObject::GetThumbnail(int width, int height, ImageObject& target) const {
    Gdiplus::GpImage* thumbnail = nullptr;
    const GpStatus status = gdip::GdipGetImageThumbnail(handle_, static_cast<UINT>(width),
                                                        static_cast<UINT>(height), &thumbnail, nullptr, nullptr);
    target.Release();
    // As in Clone, target is emptied before the result is known. The two null arguments pass no
    // abort callback.
    target.handle_ = status == Gdiplus::Ok ? thumbnail : nullptr;
    return TrackStatus(status);
}

int ImageObject::GetFrameCount(const std::string& dimension) const {
    // dimension is braced GUID text, as GetFrameDimensionsList returns it; malformed text becomes
    // the zero GUID.
    const GUID guid = TextToGuid(dimension);
    UINT count = 0;
    return TrackStatus(gdip::GdipImageGetFrameCount(handle_, &guid, &count)) ? static_cast<int>(count) : 0;
}

bool ImageObject::GetFrameDimensionsList(std::vector<std::string>& target) const {
    UINT count = 0;
    if (!TrackStatus(gdip::GdipImageGetFrameDimensionsCount(handle_, &count))) return false;
    std::vector<GUID> guids(count);
    // With no dimensions the list call is skipped, but target is still cleared and true is
    // returned.
    if (count > 0 && !TrackStatus(gdip::GdipImageGetFrameDimensionsList(handle_, guids.data(), count))) return false;
    target.clear();
    for (const GUID& guid : guids) target.push_back(GuidToText(guid));
    return true;
}

bool ImageObject::SelectActiveFrame(const std::string& dimension, int index) {
    const GUID guid = TextToGuid(dimension);
    return TrackStatus(gdip::GdipImageSelectActiveFrame(handle_, &guid, static_cast<UINT>(index)));
}

bool ImageObject::GetFrameDelays(std::vector<int>& target) const {
    PropertyItemRecord item;
    if (!GetPropertyItem(kFrameDelayProperty, item)) return false;
    // Each delay takes 4 bytes, so a 12-byte value gives three entries, and any trailing bytes
    // short of 4 are dropped.
    target.assign(item.Value.size() / 4, 0);
    if (!target.empty()) std::memcpy(target.data(), item.Value.data(), target.size() * 4);
    return true;
}

bool ImageObject::GetPropertyItem(int id, PropertyItemRecord& target) const {
    UINT size = 0;
    const PROPID property = static_cast<PROPID>(id);
    // A block smaller than a PropertyItem header cannot hold the item, so it counts as failure.
    if (!TrackStatus(gdip::GdipGetPropertyItemSize(handle_, property, &size)) || size < sizeof(Gdiplus::PropertyItem))
        return false;
    std::vector<std::uint8_t> block(size);
    auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(block.data());
    if (!TrackStatus(gdip::GdipGetPropertyItem(handle_, property, size, item))) return false;
    target.Id = static_cast<int>(item->id);
    target.Length = static_cast<int>(item->length);
    target.Type = static_cast<int>(item->type);
    const auto* value = static_cast<const std::uint8_t*>(item->value);
    // value points into block, which is destroyed on return, so length bytes are copied out.
    target.Value = value ? ByteBuffer(value, value + item->length) : ByteBuffer{};
    return true;
}

bool ImageObject::SetPropertyItem(const PropertyItemRecord& item) {
    // The copy gives the native item a writable pointer, which the struct's value field requires.
    ByteBuffer value = item.Value;
    Gdiplus::PropertyItem native{};
    native.id = static_cast<PROPID>(item.Id);
    // length is clamped to the bytes actually held: a Length of 10 with 4 bytes sends 4, and a
    // negative Length sends 0.
    native.length = static_cast<ULONG>(std::min<std::size_t>(static_cast<std::size_t>(std::max(item.Length, 0)), value.size()));
    native.type = static_cast<WORD>(item.Type);
    native.value = value.data();
    return TrackStatus(gdip::GdipSetPropertyItem(handle_, &native));
}

bool ImageObject::RemovePropertyItem(int id) {
    return TrackStatus(gdip::GdipRemovePropertyItem(handle_, static_cast<PROPID>(id)));
}

int ImageObject::GetPropertyIdList(std::vector<int>& target) const {
    UINT count = 0;
    // A failed count returns 0 with target unchanged. An image without properties also returns 0,
    // but it clears target.
    if (!TrackStatus(gdip::GdipGetPropertyCount(handle_, &count))) return 0;
    std::vector<PROPID> ids(count);
    if (count > 0 && !TrackStatus(gdip::GdipGetPropertyIdList(handle_, count, ids.data()))) return 0;
    target.assign(ids.begin(), ids.end());
    return static_cast<int>(count);
}

bool ImageObject::RotateFlip(int type) {
    return TrackStatus(gdip::GdipImageRotateFlip(handle_, static_cast<Gdiplus::RotateFlipType>(type)));
}

bool ImageObject::GetPalette(PaletteRecord& target) const {
    INT size = 0;
    if (!TrackStatus(gdip::GdipGetImagePaletteSize(handle_, &size)) || size < static_cast<INT>(sizeof(Gdiplus::ColorPalette)))
        return false;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(size));
    auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(block.data());
    if (!TrackStatus(gdip::GdipGetImagePalette(handle_, palette, size))) return false;
    // The entries start at the Entries offset, and room is how many 4-byte colours fit after it,
    // so a block of that offset plus 64 bytes has room for 16.
    const auto* entries = reinterpret_cast<const std::uint32_t*>(block.data() + offsetof(Gdiplus::ColorPalette, Entries));
    const std::size_t room = (block.size() - offsetof(Gdiplus::ColorPalette, Entries)) / 4;
    target.Flags = static_cast<int>(palette->Flags);
    // Count is clamped to room, so a Count larger than the block does not read past its end.
    target.Entries.assign(entries, entries + std::min<std::size_t>(palette->Count, room));
    return true;
}

bool ImageObject::SetPalette(const PaletteRecord& palette) {
    const std::size_t first = offsetof(Gdiplus::ColorPalette, Entries);
    // At least the full struct is allocated even with no entries; three entries need the offset
    // plus 12 bytes.
    std::vector<std::uint8_t> block(std::max(sizeof(Gdiplus::ColorPalette), first + palette.Entries.size() * 4));
    auto* native = reinterpret_cast<Gdiplus::ColorPalette*>(block.data());
    native->Flags = static_cast<UINT>(palette.Flags);
    native->Count = static_cast<UINT>(palette.Entries.size());
    if (!palette.Entries.empty()) std::memcpy(block.data() + first, palette.Entries.data(), palette.Entries.size() * 4);
    return TrackStatus(gdip::GdipSetImagePalette(handle_, native));
}

}  // namespace lumbra
