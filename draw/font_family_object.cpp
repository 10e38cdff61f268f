/*
 * Builds and queries a GDI+ font family through the flat interface. Creation by name, from a
 * generic family or by cloning ends in Adopt, which keeps the handle only on success. The generic
 * families are private copies made through CopyOfShared, so the library's shared family is never
 * owned or deleted here. Metric and style reads go through Read, so a failure records its status
 * and yields 0.
 */
#include "draw/font_family_object.h"

#include "draw/font_collection_object.h"
#include "draw/gdip_args.h"
#include "draw/text_to_wide.h"

namespace lumbra {

bool FontFamilyObject::CreateFromName(const std::string& name, const FontCollectionObject* collection) {
    return CreateFromNameW(TextToWide(name), collection);
}

bool FontFamilyObject::CreateFromNameW(const std::wstring& name, const FontCollectionObject* collection) {
    Gdiplus::GpFontFamily* family = nullptr;
    // HandleOf passes null for a missing collection, so the name is looked up among the installed
    // fonts.
    return Adopt(gdip::GdipCreateFontFamilyFromName(name.c_str(), HandleOf(collection), &family), family);
}

bool FontFamilyObject::GenericSansSerif() {
    Gdiplus::GpFontFamily* family = nullptr;
    return Adopt(CopyOfShared(gdip::GdipGetGenericFontFamilySansSerif, gdip::GdipCloneFontFamily, &family), family);
}

bool FontFamilyObject::GenericSerif() {
    Gdiplus::GpFontFamily* family = nullptr;
    return Adopt(CopyOfShared(gdip::GdipGetGenericFontFamilySerif, gdip::GdipCloneFontFamily, &family), family);
}

bool FontFamilyObject::GenericMonospace() {
    Gdiplus::GpFontFamily* family = nullptr;
    return Adopt(CopyOfShared(gdip::GdipGetGenericFontFamilyMonospace, gdip::GdipCloneFontFamily, &family), family);
}

bool FontFamilyObject::Clone(FontFamilyObject& target) const {
    Gdiplus::GpFontFamily* family = nullptr;
    // Adopt releases whatever target held before; this family is left unchanged.
    return target.Adopt(gdip::GdipCloneFontFamily(handle_, &family), family);
}

std::string FontFamilyObject::GetFamilyName() const { return WideToText(GetFamilyNameW()); }

std::wstring FontFamilyObject::GetFamilyNameW() const {
    WCHAR name[LF_FACESIZE] = {};
    // Language 0 is neutral. The buffer holds LF_FACESIZE wide characters, the size the library's
    // name call writes into. A failure returns an empty name.
    if (!TrackStatus(gdip::GdipGetFamilyName(handle_, name, 0))) return {};
    // The last slot is forced to a terminator so the copy into the string stops inside the buffer.
    name[LF_FACESIZE - 1] = L'\0';
    return name;
}

bool FontFamilyObject::IsStyleAvailable(int style) const {
    return Read<BOOL>([&](BOOL* v) { return gdip::GdipIsStyleAvailable(handle_, style, v); }) != FALSE;
}

int FontFamilyObject::GetEmHeight(int style) const {
    // Metrics are in design units. A failed read returns 0, which is also what a caller sees for a
    // style the family lacks.
    return Read<UINT16>([&](UINT16* v) { return gdip::GdipGetEmHeight(handle_, style, v); });
}

int FontFamilyObject::GetCellAscent(int style) const {
    return Read<UINT16>([&](UINT16* v) { return gdip::GdipGetCellAscent(handle_, style, v); });
}

int FontFamilyObject::GetCellDescent(int style) const {
    return Read<UINT16>([&](UINT16* v) { return gdip::GdipGetCellDescent(handle_, style, v); });
}

int FontFamilyObject::GetLineSpacing(int style) const {
    return Read<UINT16>([&](UINT16* v) { return gdip::GdipGetLineSpacing(handle_, style, v); });
}

}  // namespace lumbra
