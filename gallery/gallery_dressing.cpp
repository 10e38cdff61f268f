#include "gallery/gallery_dressing.h"

#include "gallery/gallery_layout.h"
#include "gallery/picture_strip.h"
#include "gallery/gallery_tab_skin.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "skin/apply_window_skin.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"

namespace lumbra::gallery {
namespace {

constexpr COLORREF kAccentColour = 0x0051AE51;
constexpr int kStretchToClient = 3;
constexpr COLORREF kStatusTextColour = 0xFFFFFF;

ApplySkinOptions GalleryOptions() {
    ApplySkinOptions options;
    options.titleHeight = kTitleHeight;
    options.titleBarEnabled = true;
    options.userResizable = false;
    options.showCaption = true;
    options.statusHeight = kStatusHeight;
    StatusCellDef cell;
    cell.width = -1;
    cell.text = L"One control of every class the skin paints";
    cell.textColour = kStatusTextColour;
    options.statusCells = std::vector<StatusCellDef>{cell};
    return options;
}

}  // namespace

void DressGallery(HWND window) {
    const auto texture = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    SetSkinTheme(L"", ByteBuffer(texture.begin(), texture.end()), std::nullopt, kAccentColour, kStretchToClient);
    SetSkinOptions(true, 0);
    ApplyWindowSkin(window, GalleryOptions());
    DressPictureStrip(window);
    DressTabSkin(window);
}

}  // namespace lumbra::gallery
