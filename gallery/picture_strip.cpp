/*
 * Registers the plain window class that the gallery's strip control is created from, and later
 * dresses that control as a selectable picture-button strip of four tiles, with the first one
 * selected and a separator.
 */
#include "gallery/picture_strip.h"

#include "controls/picture_button/picture_button.h"
#include "gallery/gallery_ids.h"
#include "res/tile_pictures.h"
#include "skin/window_class.h"

namespace lumbra::gallery {
namespace {

constexpr int kCellWidth = 62;
constexpr int kCellHeight = 64;

}  // namespace

bool RegisterPictureStripClass() {
    // The static is initialised only once per process, so later calls return the first atom
    // without registering again, and a first failure stays failed.
    static const ATOM atom = RegisterWindowClass({.name = kPictureStripClass, .cursor = IDC_HAND});
    return atom != 0;
}

// The record lives with the strip's window; the object only names it.
void DressPictureStrip(HWND window) {
    PictureButton strip;
    if (!strip.Attach(GetDlgItem(window, kPictureStrip), kCellWidth, kCellHeight, 0, 0, true)) return;
    PictureItemOptions first;
    first.selected = true;
    first.tipText = L"软件首页";
    strip.AddItem(TilePictureBytes(TilePicture::kHouse), L"首页", 0, first);
    strip.AddItem(TilePictureBytes(TilePicture::kStar), L"热门", 0);
    strip.AddItem(TilePictureBytes(TilePicture::kDrop), L"最新", 0);
    strip.AddItem(TilePictureBytes(TilePicture::kCheckMark), L"友链", 0);
    strip.AddSeparator(2);
}

}  // namespace lumbra::gallery
