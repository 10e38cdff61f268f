/*
 * Builds an animated GIF in memory whose frames each fill the whole image with one colour.
 * AnimatedGif collects the distinct frame colours, in order of first appearance, into a four-entry
 * global palette and writes the header, palette and a looping block. It then writes each frame as
 * a control block carrying its delay, followed by a full-size image. SolidImageData makes that
 * image's compressed data with CodeWriter, which packs three-bit codes into bytes.
 */
#include "tests/controls/tab_skin/animated_gif.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lumbra::test {
namespace {

// Appends the value as two bytes, low byte first; for example 300 becomes 0x2C, 0x01.
void Append(ByteBuffer& out, std::initializer_list<std::uint8_t> bytes) { out.insert(out.end(), bytes); }
void AppendWord(ByteBuffer& out, int value) {
    Append(out, {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)});
}

// Three-bit codes written low bit first.
class CodeWriter {
public:
    // Codes go above the bits still pending; for example Put(4), Put(1), Put(4) builds 268 in nine
    // bits and flushes the byte 12, keeping 1 with one bit pending.
    void Put(unsigned code) {
        bits_ |= code << count_;
        count_ += 3;
        while (count_ >= 8) Flush();
    }
    ByteBuffer Finish() {
        if (count_ > 0) Flush();
        return bytes_;
    }

private:
    void Flush() {
        bytes_.push_back(static_cast<std::uint8_t>(bits_ & 0xFF));
        bits_ >>= 8;
        // A last partial byte is flushed with zero high bits, and the count drops to zero.
        count_ = count_ > 8 ? count_ - 8 : 0;
    }
    ByteBuffer bytes_;
    unsigned bits_ = 0;
    int count_ = 0;
};

// Pixels in pairs after a clear code each, so the code width never grows past three bits.
ByteBuffer SolidImageData(unsigned index, int pixels) {
    // With the minimum code size of 2 written below, the clear and end codes are 4 and 5 and every
    // code starts three bits wide.
    constexpr unsigned kClear = 4, kEnd = 5;
    CodeWriter writer;
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0) writer.Put(kClear);
        writer.Put(index);
    }
    writer.Put(kEnd);
    const ByteBuffer codes = writer.Finish();
    ByteBuffer out{2};  // minimum code size
    // The data goes out in sub-blocks of at most 255 bytes, each led by its length and ended by a
    // zero-length block; 40 × 40 pixels give 2401 codes, which is 901 bytes in blocks of 255, 255,
    // 255 and 136.
    for (size_t at = 0; at < codes.size(); at += 255) {
        const size_t length = std::min<size_t>(255, codes.size() - at);
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                   codes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
    return out;
}

}  // namespace

ByteBuffer AnimatedGif(std::span<const GifFrame> frames, int size) {
    std::array<COLORREF, 4> palette{};
    int used = 0;
    for (const GifFrame& frame : frames) {
        if (std::find(palette.begin(), palette.begin() + used, frame.colour) == palette.begin() + used)
            palette[static_cast<size_t>(used++)] = frame.colour;
    }
    ByteBuffer out{'G', 'I', 'F', '8', '9', 'a'};
    AppendWord(out, size);
    AppendWord(out, size);
    Append(out, {0x81, 0, 0});  // a four-entry colour table
    for (COLORREF colour : palette) Append(out, {GetRValue(colour), GetGValue(colour), GetBValue(colour)});
    Append(out, {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0x00, 0x00, 0x00});
    for (const GifFrame& frame : frames) {
        // Every frame colour was stored above, so find returns the index where that colour was
        // first put.
        const auto index = static_cast<unsigned>(std::find(palette.begin(), palette.end(), frame.colour) - palette.begin());
        Append(out, {0x21, 0xF9, 0x04, 0x00});
        AppendWord(out, frame.delay);
        Append(out, {0x00, 0x00, 0x2C, 0, 0, 0, 0});
        AppendWord(out, size);
        AppendWord(out, size);
        out.push_back(0x00);
        const ByteBuffer data = SolidImageData(index, size * size);
        out.insert(out.end(), data.begin(), data.end());
    }
    out.push_back(0x3B);
    return out;
}

}  // namespace lumbra::test
