#pragma once
// The pictures that the main window's making puts into its controls, decoded on a thread of their
// own while the window and its controls are made: each decoding looks its decoder up in the
// registry, round trips to the server that the window's thread would otherwise wait for. The
// pictures are handed over once the thread is done; nothing is drawn with them before.
#include "draw/byte_buffer.h"
#include "draw/gdi_handles.h"
#include "draw/image_object.h"
#include "draw/kernel_handle.h"

#include <windows.h>

#include <vector>

namespace lumbra {

class PictureDecode {
public:
    // Starts decoding the embedded picture bannerId into a bitmap for plain GDI painting, then
    // each of pictures. Needs the GDI+ session of the start-up.
    PictureDecode(int bannerId, std::vector<ByteBuffer> pictures);
    // Waits for the decoding.
    ~PictureDecode();
    PictureDecode(const PictureDecode&) = delete;
    PictureDecode& operator=(const PictureDecode&) = delete;

    // Each waits for all the decoding. The banner is empty when it is missing or not a picture,
    // a picture empty when its bytes are not one; both are empty once taken.
    ScopedBitmap TakeBanner();
    std::vector<ImageObject> TakePictures();

private:
    static DWORD WINAPI Decode(void* self);
    void DecodeAll();
    void Wait();

    int bannerId_;
    std::vector<ByteBuffer> bytes_;
    ScopedBitmap banner_;
    std::vector<ImageObject> pictures_;
    bool decoded_ = false;
    KernelHandle decoder_;
};

}  // namespace lumbra
