#include "app/theme_decode.h"

#include "skin/frame_painter.h"
#include "skin/kept_picture.h"

#include <utility>

namespace lumbra {
namespace {

void DecodeAll(const std::vector<ByteBuffer>& pictures) {
    for (const ByteBuffer& picture : pictures) (void)KeptPicture(picture);
}

}  // namespace

ThemeDecode::ThemeDecode(ByteBuffer theme, std::optional<GroundLook> ground, SIZE groundSize,
                         std::vector<ByteBuffer> drawnFirst)
    : theme_(std::move(theme)),
      groundLook_(std::move(ground)),
      groundSize_(groundSize),
      drawnFirst_(std::move(drawnFirst)),
      themeReady_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    if (themeReady_) decoder_.Reset(CreateThread(nullptr, 0, Decode, this, 0, nullptr));
}

ThemeDecode::~ThemeDecode() {
    if (decoder_) WaitForSingleObject(decoder_.Get(), INFINITE);
}

void ThemeDecode::DecodeTheme() {
    base_ = ThemePictureColour(theme_);
    themeDecoded_ = true;
    if (!base_ || !groundLook_) return;
    groundLook_->fillColour = *base_;
    // The pictures drawn first wait for the ground, which the window waits for first.
    ground_ = std::make_unique<PreparedGround>(std::move(*groundLook_), groundSize_.cx, groundSize_.cy,
                                               [pictures = std::move(drawnFirst_)] { DecodeAll(pictures); });
}

DWORD WINAPI ThemeDecode::Decode(void* self) {
    auto& decode = *static_cast<ThemeDecode*>(self);
    decode.DecodeTheme();
    SetEvent(decode.themeReady_.Get());
    // Without a ground to wait for: the decoding has not gone on to its thread.
    DecodeAll(decode.drawnFirst_);
    return 0;
}

std::optional<COLORREF> ThemeDecode::BaseColour() {
    if (decoder_) WaitForSingleObject(themeReady_.Get(), INFINITE);
    // Without a thread of its own the theme picture is decoded here; the others when first drawn.
    if (!themeDecoded_) DecodeTheme();
    return base_;
}

std::unique_ptr<PreparedGround> ThemeDecode::TakeGround() {
    BaseColour();
    return std::move(ground_);
}

}  // namespace lumbra
