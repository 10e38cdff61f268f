#pragma once
// The finished pixels of a control's last paint and what they were made of. Drawing a control's
// layers with the drawing library costs many times the copy of its pixels, so a repaint of a
// control whose background and state have not changed copies what it painted last time.
#include "skin/buffer_surface.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lumbra {

class KeptLook {
public:
    // A DC holding the kept pixels at (0, 0) when print describes what they were made of; null
    // otherwise. An empty print never matches.
    HDC Matching(const std::vector<std::uint32_t>& print) const;
    // Keeps a copy of source's (0, 0, width, height) as made of print; an empty print keeps
    // nothing and drops what was kept.
    void Keep(HDC source, int width, int height, std::vector<std::uint32_t> print);

private:
    void Drop();

    BufferSurface pixels_;
    std::vector<std::uint32_t> print_;
};

// Appends a rectangle or a text to a print.
void AddToPrint(std::vector<std::uint32_t>& print, const RECT& rect);
void AddToPrint(std::vector<std::uint32_t>& print, const std::wstring& text);

}  // namespace lumbra
