#pragma once
// The library's image encoders, looked up by the format they write, and the encoder
// parameter block that the save calls take.
#include "draw/image_records.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace lumbra {

std::string GuidToText(const GUID& guid);
// A zero GUID when text is empty or malformed.
GUID TextToGuid(const std::string& text);

std::vector<EncoderInfo> GetImageEncoders();
// The Clsid text of the first encoder writing format, or empty.
std::string EncoderForFormat(const std::string& format);

// Bytes of one value of an encoder parameter value type; 0 for a type of unknown size.
std::size_t EncoderValueSize(int type);

// The list that the library's block describes: NumberOfValues values of each entry's type.
EncoderParameterList ReadEncoderParameters(const Gdiplus::EncoderParameters& block);

// The library's layout of a parameter list; the value bytes stay in the caller's list, which
// must outlive the block. An entry never claims more values than its bytes hold.
class EncoderParameterBlock {
public:
    explicit EncoderParameterBlock(const EncoderParameterList& list);
    const Gdiplus::EncoderParameters* Get() const {
        return reinterpret_cast<const Gdiplus::EncoderParameters*>(storage_.data());
    }

private:
    std::vector<std::uint8_t> storage_;
};

}  // namespace lumbra
