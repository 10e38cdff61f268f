/*
 * Holds a control's last painted pixels with the print they were made from. Keep copies the pixels
 * and stores the print, and Matching returns them only for an equal, non-empty print.
 */
#include "skin/kept_look.h"

#include <string>
#include <utility>

namespace lumbra {

void KeptLook::Drop() {
    pixels_.Reset();
    print_.clear();
}

HDC KeptLook::Matching(const std::vector<std::uint32_t>& print) const {
    return pixels_ && !print.empty() && print == print_ ? pixels_.Dc() : nullptr;
}

void KeptLook::Keep(HDC source, int width, int height, std::vector<std::uint32_t> print) {
    // A look of the same size keeps its bitmap: only the pixels are new.
    if (print.empty() || !pixels_.Resize(width, height)) {
        Drop();
        return;
    }
    BitBlt(pixels_.Dc(), 0, 0, width, height, source, 0, 0, SRCCOPY);
    print_ = std::move(print);
}

void AddToPrint(std::vector<std::uint32_t>& print, const RECT& rect) {
    print.insert(print.end(), {static_cast<std::uint32_t>(rect.left), static_cast<std::uint32_t>(rect.top),
                               static_cast<std::uint32_t>(rect.right), static_cast<std::uint32_t>(rect.bottom)});
}

// The length comes first, so "ab" then "c" gives a different print from "a" then "bc".
void AddToPrint(std::vector<std::uint32_t>& print, const std::wstring& text) {
    print.push_back(static_cast<std::uint32_t>(text.size()));
    print.insert(print.end(), text.begin(), text.end());
}

}  // namespace lumbra
