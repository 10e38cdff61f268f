#pragma once
// The theme picture, and then the pictures that the main window's first paint draws, decoded on a
// thread of their own while the window and its controls are made: each decoding looks its decoder
// up in the registry, dozens of round trips to the server that the window's thread would otherwise
// wait for. The painters find the pictures kept. The frame's ground, the costliest part of the
// first paint, starts painting as soon as the theme picture is decoded, and the other pictures
// wait for it on its thread: on two processors, one making the window, threads side by side only
// took turns on the other and slowed the window's thread down as well.
#include "draw/byte_buffer.h"
#include "draw/kernel_handle.h"
#include "skin/frame_ground.h"
#include "skin/prepared_ground.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

namespace lumbra {

class ThemeDecode {
public:
    // Starts decoding theme, then painting ground over the theme's base colour at groundSize,
    // then decoding each of drawnFirst, on the ground's thread once it is painted.
    ThemeDecode(ByteBuffer theme, std::optional<GroundLook> ground, SIZE groundSize, std::vector<ByteBuffer> drawnFirst);
    // Waits for all the decoding.
    ~ThemeDecode();
    ThemeDecode(const ThemeDecode&) = delete;
    ThemeDecode& operator=(const ThemeDecode&) = delete;

    const ByteBuffer& Theme() const { return theme_; }
    // Waits for the theme picture only: its base colour for the theme, nothing when it is not a
    // picture.
    std::optional<COLORREF> BaseColour();
    // Waits for the theme picture only: the ground being painted for it; nothing when the picture
    // is not one, or once taken.
    std::unique_ptr<PreparedGround> TakeGround();

private:
    static DWORD WINAPI Decode(void* self);
    void DecodeTheme();

    ByteBuffer theme_;
    std::optional<GroundLook> groundLook_;
    SIZE groundSize_;
    std::vector<ByteBuffer> drawnFirst_;
    std::optional<COLORREF> base_;
    std::unique_ptr<PreparedGround> ground_;
    bool themeDecoded_ = false;
    KernelHandle themeReady_;
    KernelHandle decoder_;
};

}  // namespace lumbra
