#include "app/theme_decode.h"

#include "skin/frame_painter.h"

#include <utility>

namespace lumbra {

ThemeDecode::ThemeDecode(ByteBuffer picture) : picture_(std::move(picture)) {
    decoder_.Reset(CreateThread(nullptr, 0, Decode, this, 0, nullptr));
}

ThemeDecode::~ThemeDecode() { Join(); }

DWORD WINAPI ThemeDecode::Decode(void* self) {
    auto& decode = *static_cast<ThemeDecode*>(self);
    decode.base_ = ThemePictureColour(decode.picture_);
    decode.decoded_ = true;
    return 0;
}

void ThemeDecode::Join() {
    if (decoder_) WaitForSingleObject(decoder_.Get(), INFINITE);
    decoder_.Reset();
}

std::optional<COLORREF> ThemeDecode::BaseColour() {
    Join();
    // Without a thread of its own the picture is decoded here.
    if (!decoded_) Decode(this);
    return base_;
}

}  // namespace lumbra
