#pragma once
// The theme picture, and then the pictures that the main window's first paint draws, decoded on a
// thread of their own while the window's controls are made: each decoding looks its decoder up in
// the registry, dozens of round trips to the server that the window's thread would otherwise wait
// for. The painters find the pictures kept.
#include "draw/byte_buffer.h"
#include "draw/kernel_handle.h"

#include <windows.h>

#include <optional>
#include <vector>

namespace lumbra {

class ThemeDecode {
public:
    // Starts decoding theme, then each of drawnFirst.
    ThemeDecode(ByteBuffer theme, std::vector<ByteBuffer> drawnFirst);
    // Waits for all the decoding.
    ~ThemeDecode();
    ThemeDecode(const ThemeDecode&) = delete;
    ThemeDecode& operator=(const ThemeDecode&) = delete;

    const ByteBuffer& Theme() const { return theme_; }
    // Waits for the theme picture only: its base colour for the theme, nothing when it is not a
    // picture.
    std::optional<COLORREF> BaseColour();

private:
    static DWORD WINAPI Decode(void* self);
    void DecodeTheme();

    ByteBuffer theme_;
    std::vector<ByteBuffer> drawnFirst_;
    std::optional<COLORREF> base_;
    bool themeDecoded_ = false;
    KernelHandle themeReady_;
    KernelHandle decoder_;
};

}  // namespace lumbra
