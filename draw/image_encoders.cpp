/*
 * Converts GUIDs to and from their braced text form, copies the library's encoder list into owned
 * EncoderInfo records, and translates encoder parameters in both directions. GetImageEncoders
 * sizes and fills one raw block, then copies every string and byte array out of it, so nothing
 * points into the block afterwards; EncoderForFormat scans that list by format text.
 * ReadEncoderParameters and EncoderParameterBlock both use EncoderValueSize to turn each entry's
 * value count into a byte count while reading or writing the library's variable-length layout.
 */
#include "draw/image_encoders.h"

#include "draw/gdip.h"
#include "draw/text_to_wide.h"

#include <algorithm>
#include <cstddef>

namespace lumbra {
namespace {

// A null library string becomes empty text instead of being read.
std::string TextOf(const WCHAR* text) { return text ? WideToText(text) : std::string{}; }

ByteBuffer BytesOf(const BYTE* bytes, DWORD size) {
    return bytes ? ByteBuffer(bytes, bytes + size) : ByteBuffer{};
}

}  // namespace

std::string GuidToText(const GUID& guid) {
    // The braced GUID form is 38 characters plus the terminator, so 40 wide characters always fit.
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return WideToText(text);
}

GUID TextToGuid(const std::string& text) {
    GUID guid{};
    if (text.empty()) return guid;
    std::wstring wide = TextToWide(text);
    // Malformed text leaves no partial value behind: the GUID is reset to zero.
    if (FAILED(CLSIDFromString(wide.c_str(), &guid))) guid = GUID{};
    return guid;
}

std::vector<EncoderInfo> GetImageEncoders() {
    UINT count = 0, bytes = 0;
    // The first call gives the codec count and the total byte size, which covers the codec records
    // together with the strings and signature bytes they point to.
    if (!TrackStatus(gdip::GdipGetImageEncodersSize(&count, &bytes)) || count == 0) return {};
    std::vector<std::uint8_t> block(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(block.data());
    if (!TrackStatus(gdip::GdipGetImageEncoders(count, bytes, codecs))) return {};
    std::vector<EncoderInfo> encoders;
    for (UINT i = 0; i < count; ++i) {
        const Gdiplus::ImageCodecInfo& codec = codecs[i];
        EncoderInfo info;
        info.Clsid = GuidToText(codec.Clsid);
        info.FormatID = GuidToText(codec.FormatID);
        info.CodecName = TextOf(codec.CodecName);
        info.DllName = TextOf(codec.DllName);
        info.FormatDescription = TextOf(codec.FormatDescription);
        info.FilenameExtension = TextOf(codec.FilenameExtension);
        info.MimeType = TextOf(codec.MimeType);
        info.Flags = static_cast<int>(codec.Flags);
        info.Version = static_cast<int>(codec.Version);
        info.SigCount = static_cast<int>(codec.SigCount);
        info.SigSize = static_cast<int>(codec.SigSize);
        info.SigPattern = BytesOf(codec.SigPattern, codec.SigSize);
        info.SigMask = BytesOf(codec.SigMask, codec.SigSize);
        encoders.push_back(std::move(info));
    }
    return encoders;
}

std::string EncoderForFormat(const std::string& format) {
    for (const EncoderInfo& encoder : GetImageEncoders())
        if (encoder.FormatID == format) return encoder.Clsid;
    return {};
}

std::size_t EncoderValueSize(int type) {
    switch (type) {
        case Gdiplus::EncoderParameterValueTypeByte:
        case Gdiplus::EncoderParameterValueTypeASCII:
        case Gdiplus::EncoderParameterValueTypeUndefined:
            return 1;
        case Gdiplus::EncoderParameterValueTypeShort:
            return 2;
        case Gdiplus::EncoderParameterValueTypeLong:
            return 4;
        case Gdiplus::EncoderParameterValueTypeRational:   // numerator, denominator
        case Gdiplus::EncoderParameterValueTypeLongRange:  // low, high
            return 8;
        case Gdiplus::EncoderParameterValueTypeRationalRange:
            return 16;
        default:
            return 0;
    }
}

EncoderParameterList ReadEncoderParameters(const Gdiplus::EncoderParameters& block) {
    EncoderParameterList list;
    const Gdiplus::EncoderParameter* parameters = block.Parameter;
    for (UINT i = 0; i < block.Count; ++i) {
        const Gdiplus::EncoderParameter& parameter = parameters[i];
        EncoderParameterEntry entry;
        entry.Guid = GuidToText(parameter.Guid);
        entry.NumberOfValues = static_cast<int>(parameter.NumberOfValues);
        entry.Type = static_cast<int>(parameter.Type);
        const auto* values = static_cast<const std::uint8_t*>(parameter.Value);
        // The byte count is the number of values times EncoderValueSize, so two Long values copy 8
        // bytes and a type of unknown size copies none.
        if (values) entry.Values.assign(values, values + parameter.NumberOfValues * EncoderValueSize(entry.Type));
        list.Parameter.push_back(std::move(entry));
    }
    return list;
}

EncoderParameterBlock::EncoderParameterBlock(const EncoderParameterList& list) {
    const std::size_t count = list.Parameter.size();
    const std::size_t first = offsetof(Gdiplus::EncoderParameters, Parameter);
    // At least the full struct is allocated, so Count can be written even for an empty list. The
    // Parameter entries follow at first, one per list entry.
    storage_.resize(std::max(sizeof(Gdiplus::EncoderParameters), first + count * sizeof(Gdiplus::EncoderParameter)));
    reinterpret_cast<Gdiplus::EncoderParameters*>(storage_.data())->Count = static_cast<UINT>(count);
    auto* parameters = reinterpret_cast<Gdiplus::EncoderParameter*>(storage_.data() + first);
    for (std::size_t i = 0; i < count; ++i) {
        const EncoderParameterEntry& entry = list.Parameter[i];
        Gdiplus::EncoderParameter& parameter = parameters[i];
        parameter.Guid = TextToGuid(entry.Guid);
        // The library reads that many values from Values: never more than it holds.
        const std::size_t size = EncoderValueSize(entry.Type);
        auto values = static_cast<std::size_t>(std::max(entry.NumberOfValues, 0));
        // For example, a Long entry claiming 5 values with 12 bytes is cut to 3. A negative count
        // becomes 0, and a type of unknown size keeps its count unchecked.
        if (size) values = std::min(values, entry.Values.size() / size);
        parameter.NumberOfValues = static_cast<ULONG>(values);
        parameter.Type = static_cast<ULONG>(entry.Type);
        parameter.Value = const_cast<std::uint8_t*>(entry.Values.data());
    }
}

}  // namespace lumbra
