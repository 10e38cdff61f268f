#pragma once
// The theme picture decoded on a thread of its own while the main window's controls are made:
// decoding looks the decoder up in the registry, hundreds of round trips to the server that the
// window's thread would otherwise wait for.
#include "draw/byte_buffer.h"
#include "draw/kernel_handle.h"

#include <windows.h>

#include <optional>

namespace lumbra {

class ThemeDecode {
public:
    // Starts decoding picture.
    explicit ThemeDecode(ByteBuffer picture);
    // Waits for the decoding when nobody did.
    ~ThemeDecode();
    ThemeDecode(const ThemeDecode&) = delete;
    ThemeDecode& operator=(const ThemeDecode&) = delete;

    const ByteBuffer& Picture() const { return picture_; }
    // Waits for the decoding: the picture's base colour for the theme, nothing when it is not a
    // picture.
    std::optional<COLORREF> BaseColour();

private:
    static DWORD WINAPI Decode(void* self);
    void Join();

    ByteBuffer picture_;
    std::optional<COLORREF> base_;
    bool decoded_ = false;
    KernelHandle decoder_;
};

}  // namespace lumbra
