/*
 * Wraps a library string-format handle. Creators and Clone hand the new handle and its status to
 * Adopt. Setters forward to the matching library call, casting ints to enums where needed, and
 * report through TrackStatus. Scalar getters go through Read. The getters with several outputs
 * write them only after every library call has succeeded, so a failure leaves the caller's
 * variables as they were.
 */
#include "draw/string_format_object.h"

#include "draw/gdip_args.h"

namespace lumbra {

bool StringFormatObject::Create(std::optional<int> flags, std::optional<int> language) {
    Gdiplus::GpStringFormat* format = nullptr;
    // language is cast to LANGID, which keeps only its low 16 bits, so 0x12345 becomes 0x2345.
    return Adopt(gdip::GdipCreateStringFormat(flags.value_or(0), static_cast<LANGID>(language.value_or(0)), &format),
                 format);
}

bool StringFormatObject::GenericDefault() {
    Gdiplus::GpStringFormat* format = nullptr;
    // CopyOfShared is given the getter for the shared format and the clone call. This object
    // adopts what they produce, along with their status.
    return Adopt(CopyOfShared(gdip::GdipStringFormatGetGenericDefault, gdip::GdipCloneStringFormat, &format), format);
}

bool StringFormatObject::GenericTypographic() {
    Gdiplus::GpStringFormat* format = nullptr;
    return Adopt(CopyOfShared(gdip::GdipStringFormatGetGenericTypographic, gdip::GdipCloneStringFormat, &format), format);
}

bool StringFormatObject::Clone(StringFormatObject& target) const {
    Gdiplus::GpStringFormat* format = nullptr;
    // target adopts the copy, so each format releases its own handle.
    return target.Adopt(gdip::GdipCloneStringFormat(handle_, &format), format);
}

bool StringFormatObject::SetFlags(int flags) { return TrackStatus(gdip::GdipSetStringFormatFlags(handle_, flags)); }

int StringFormatObject::GetFlags() const {
    return Read<INT>([&](INT* v) { return gdip::GdipGetStringFormatFlags(handle_, v); });
}

bool StringFormatObject::SetAlignment(int alignment) {
    // The int is cast straight to StringAlignment, so a value outside the enum reaches the library
    // as it is.
    return TrackStatus(gdip::GdipSetStringFormatAlign(handle_, static_cast<Gdiplus::StringAlignment>(alignment)));
}

int StringFormatObject::GetAlignment() const {
    return Read<Gdiplus::StringAlignment>([&](auto* v) { return gdip::GdipGetStringFormatAlign(handle_, v); });
}

bool StringFormatObject::SetLineAlignment(int alignment) {
    return TrackStatus(gdip::GdipSetStringFormatLineAlign(handle_, static_cast<Gdiplus::StringAlignment>(alignment)));
}

int StringFormatObject::GetLineAlignment() const {
    return Read<Gdiplus::StringAlignment>([&](auto* v) { return gdip::GdipGetStringFormatLineAlign(handle_, v); });
}

bool StringFormatObject::SetTrimming(int trimming) {
    return TrackStatus(gdip::GdipSetStringFormatTrimming(handle_, static_cast<Gdiplus::StringTrimming>(trimming)));
}

int StringFormatObject::GetTrimming() const {
    return Read<Gdiplus::StringTrimming>([&](auto* v) { return gdip::GdipGetStringFormatTrimming(handle_, v); });
}

bool StringFormatObject::SetHotkeyPrefix(int prefix) {
    return TrackStatus(gdip::GdipSetStringFormatHotkeyPrefix(handle_, prefix));
}

int StringFormatObject::GetHotkeyPrefix() const {
    return Read<INT>([&](INT* v) { return gdip::GdipGetStringFormatHotkeyPrefix(handle_, v); });
}

bool StringFormatObject::SetTabStops(float firstOffset, const std::vector<float>& stops) {
    return TrackStatus(
        gdip::GdipSetStringFormatTabStops(handle_, firstOffset, static_cast<INT>(stops.size()), stops.data()));
}

bool StringFormatObject::GetTabStops(float& firstOffset, std::vector<float>& stops) const {
    INT count = 0;
    // The count sets the size of the vector the stops call fills. Unlike the pen's array getters,
    // the stops call still runs when the count is 0.
    if (!TrackStatus(gdip::GdipGetStringFormatTabStopCount(handle_, &count))) return false;
    std::vector<float> values(static_cast<std::size_t>(count));
    float offset = 0;
    if (!TrackStatus(gdip::GdipGetStringFormatTabStops(handle_, count, &offset, values.data()))) return false;
    // firstOffset and stops are written together, and only when both calls succeed.
    firstOffset = offset;
    stops = std::move(values);
    return true;
}

bool StringFormatObject::SetDigitSubstitution(int language, int substitute) {
    return TrackStatus(gdip::GdipSetStringFormatDigitSubstitution(
        handle_, static_cast<LANGID>(language), static_cast<Gdiplus::StringDigitSubstitute>(substitute)));
}

bool StringFormatObject::GetDigitSubstitution(int& language, int& substitute) const {
    LANGID lang = 0;
    // The results go into locals so the references stay untouched if the call fails.
    Gdiplus::StringDigitSubstitute sub = Gdiplus::StringDigitSubstituteUser;
    if (!TrackStatus(gdip::GdipGetStringFormatDigitSubstitution(handle_, &lang, &sub))) return false;
    language = lang;
    substitute = static_cast<int>(sub);
    return true;
}

bool StringFormatObject::SetMeasurableCharacterRanges(std::span<const Gdiplus::CharacterRange> ranges) {
    // CountOf turns the span's length into the count the library call takes.
    return TrackStatus(
        gdip::GdipSetStringFormatMeasurableCharacterRanges(handle_, CountOf(ranges), ranges.data()));
}

int StringFormatObject::GetMeasurableCharacterRangeCount() const {
    return Read<INT>([&](INT* v) { return gdip::GdipGetStringFormatMeasurableCharacterRangeCount(handle_, v); });
}

}  // namespace lumbra
