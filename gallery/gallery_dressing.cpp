/*
 * Gives the gallery window Lumbra's theme and skin, then registers its containers and dresses the
 * picture strip and tab skin. DressGallery fixes the order. The theme and options come first, then
 * ApplyWindowSkin with a title band, caption and one status cell. Only after that come the pieces
 * that work on single controls.
 */
#include "gallery/gallery_dressing.h"

#include "controls/container/container_registration.h"
#include "controls/container/group_box_transparency.h"
#include "gallery/gallery_ids.h"
#include "gallery/gallery_layout.h"
#include "gallery/gallery_tab_skin.h"
#include "gallery/picture_strip.h"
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

// Band heights come from gallery_layout.h, so the skin's title and status bands match the
// kTitleHeight and kStatusHeight the layout is placed around.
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

// The group boxes at the program's level 0 (their controls are their siblings here, so no fill
// could lie behind those), the panel translucent with the two-tone frame, the tab control with
// its page and tabs.
void RegisterGalleryContainers(HWND window) {
    for (int id : {kButtonsGroup, kTextGroup, kRangesGroup, kListsGroup, kContainersGroup, kTabSkinGroup}) {
        SetGroupBoxTransparency(GetDlgItem(window, id), 1, GetSysColor(COLOR_WINDOW), 0);
    }
    RegisterContainer(GetDlgItem(window, kPanel), true, GetSysColor(COLOR_WINDOW), 60, true);
    RegisterContainer(GetDlgItem(window, kTabControl), true, 0, std::nullopt, false);
}

}  // namespace

void DressGallery(HWND window) {
    const auto texture = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    // The embedded texture bytes are copied into a ByteBuffer, which goes to SetSkinTheme with
    // kAccentColour and kStretchToClient.
    SetSkinTheme(L"", ByteBuffer(texture.begin(), texture.end()), std::nullopt, kAccentColour, kStretchToClient);
    SetSkinOptions(true, 0);
    // The theme and options are already set, so the skin applied here uses them.
    ApplyWindowSkin(window, GalleryOptions());
    RegisterGalleryContainers(window);
    DressPictureStrip(window);
    DressTabSkin(window);
}

}  // namespace lumbra::gallery
