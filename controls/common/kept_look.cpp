/*
 * Keeps one painted look as a bitmap in a memory DC, with the print it was drawn for. Matching
 * returns that DC only for an equal, non-empty print. Keep replaces whatever was kept, and Drop
 * frees it. AddToPrint appends rectangles and strings to a print.
 */
#include "controls/common/kept_look.h"

#include <string>
#include <utility>

namespace lumbra {

KeptLook::~KeptLook() { Drop(); }

void KeptLook::Drop() {
    if (dc_) {
        // The original selection is put back before the DC is deleted, so that the bitmap is no
        // longer selected when Reset frees it.
        SelectObject(dc_, replaced_);
        DeleteDC(dc_);
    }
    dc_ = nullptr;
    replaced_ = nullptr;
    bitmap_.Reset();
    print_.clear();
}

HDC KeptLook::Matching(const std::vector<std::uint32_t>& print) const {
    // An empty print never matches.
    return dc_ && !print.empty() && print == print_ ? dc_ : nullptr;
}

void KeptLook::Keep(HDC source, int width, int height, std::vector<std::uint32_t> print) {
    // Dropping first means a failed Keep leaves nothing kept, so a stale look can never match
    // afterwards.
    Drop();
    if (print.empty() || width <= 0 || height <= 0) return;
    bitmap_.Reset(CreateCompatibleBitmap(source, width, height));
    dc_ = bitmap_ ? CreateCompatibleDC(source) : nullptr;
    if (!dc_) {
        Drop();
        return;
    }
    // The replaced object is saved so Drop can select it back.
    replaced_ = SelectObject(dc_, bitmap_.Get());
    BitBlt(dc_, 0, 0, width, height, source, 0, 0, SRCCOPY);
    print_ = std::move(print);
}

void AddToPrint(std::vector<std::uint32_t>& print, const RECT& rect) {
    print.insert(print.end(), {static_cast<std::uint32_t>(rect.left), static_cast<std::uint32_t>(rect.top),
                               static_cast<std::uint32_t>(rect.right), static_cast<std::uint32_t>(rect.bottom)});
}

void AddToPrint(std::vector<std::uint32_t>& print, const std::wstring& text) {
    // The length comes first so that strings cut at different places give different prints: "ab" +
    // "c" differs from "a" + "bc".
    print.push_back(static_cast<std::uint32_t>(text.size()));
    print.insert(print.end(), text.begin(), text.end());
}

}  // namespace lumbra
