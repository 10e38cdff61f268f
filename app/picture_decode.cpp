#include "app/picture_decode.h"

#include "app/embedded_bitmap.h"
#include "skin/kept_picture.h"

#include <utility>

namespace lumbra {

PictureDecode::PictureDecode(int bannerId, std::vector<ByteBuffer> pictures)
    : bannerId_(bannerId), bytes_(std::move(pictures)) {
    decoder_.Reset(CreateThread(nullptr, 0, Decode, this, 0, nullptr));
}

PictureDecode::~PictureDecode() {
    if (decoder_) WaitForSingleObject(decoder_.Get(), INFINITE);
}

void PictureDecode::DecodeAll() {
    banner_ = LoadEmbeddedBitmap(bannerId_);
    pictures_.resize(bytes_.size());
    for (size_t i = 0; i < bytes_.size(); ++i) {
        // Kept: a picture that the first paint draws elsewhere as well is decoded once.
        BitmapObject copy;
        if (KeptPicture(bytes_[i]).CopyTo(copy)) pictures_[i] = std::move(copy);
    }
    decoded_ = true;
}

DWORD WINAPI PictureDecode::Decode(void* self) {
    static_cast<PictureDecode*>(self)->DecodeAll();
    return 0;
}

void PictureDecode::Wait() {
    if (decoder_) {
        WaitForSingleObject(decoder_.Get(), INFINITE);
        decoder_.Reset();
    }
    // Without a thread of its own everything is decoded here.
    if (!decoded_) DecodeAll();
}

ScopedBitmap PictureDecode::TakeBanner() {
    Wait();
    return std::move(banner_);
}

std::vector<ImageObject> PictureDecode::TakePictures() {
    Wait();
    return std::exchange(pictures_, {});
}

}  // namespace lumbra
