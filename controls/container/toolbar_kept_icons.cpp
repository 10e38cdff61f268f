/*
 * Keeps one icon per picture of a toolbar's image list, made on first use and dropped when the
 * list changes. Check builds a byte print of the list's picture count, its two bitmap handles and
 * their bits, and clears the kept icons when the list or the print differs; Icon then serves or
 * makes icons from the last checked list.
 */
#include "controls/container/toolbar_kept_icons.h"

#include <cstring>

namespace lumbra {
namespace {

// A bitmap's bits, read in process without selecting it into a DC (the list keeps its own
// selected).
void AppendBits(HBITMAP bitmap, std::vector<std::uint8_t>& print) {
    BITMAP shape{};
    if (!bitmap || !GetObjectW(bitmap, sizeof shape, &shape)) return;
    // A bitmap's bytes are its stride times its rows; the vector is then cut back to what
    // GetBitmapBits actually read, nothing on failure.
    const auto size = static_cast<size_t>(shape.bmWidthBytes) * static_cast<size_t>(shape.bmHeight);
    const size_t at = print.size();
    print.resize(at + size);
    const LONG read = GetBitmapBits(bitmap, static_cast<LONG>(size), print.data() + at);
    print.resize(at + static_cast<size_t>(read > 0 ? read : 0));
}

template <typename T>
void AppendValue(T value, std::vector<std::uint8_t>& print) {
    const size_t at = print.size();
    print.resize(at + sizeof value);
    std::memcpy(print.data() + at, &value, sizeof value);
}

std::vector<std::uint8_t> PrintOf(HIMAGELIST images) {
    std::vector<std::uint8_t> print;
    IMAGEINFO info{};
    const int count = ImageList_GetImageCount(images);
    // An empty list, or one whose first image cannot be described, gives an empty print, and Icon
    // then returns nullptr.
    if (count <= 0 || !ImageList_GetImageInfo(images, 0, &info)) return print;
    AppendValue(count, print);
    AppendValue(info.hbmImage, print);
    AppendValue(info.hbmMask, print);
    AppendBits(info.hbmImage, print);
    AppendBits(info.hbmMask, print);
    return print;
}

}  // namespace

void KeptToolbarIcons::Check(HIMAGELIST images) {
    std::vector<std::uint8_t> print = images ? PrintOf(images) : std::vector<std::uint8_t>{};
    if (images == images_ && print == print_) return;
    Clear();
    images_ = images;
    print_ = std::move(print);
}

HICON KeptToolbarIcons::Icon(int index) {
    if (!images_ || print_.empty()) return nullptr;
    if (const auto kept = icons_.find(index); kept != icons_.end()) return kept->second.Get();
    const HICON icon = ImageList_GetIcon(images_, index, ILD_TRANSPARENT);
    if (!icon) return nullptr;
    return icons_.try_emplace(index, icon).first->second.Get();
}

void KeptToolbarIcons::Clear() {
    icons_.clear();
    images_ = nullptr;
    print_.clear();
}

}  // namespace lumbra
