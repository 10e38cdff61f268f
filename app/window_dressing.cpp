#include "app/window_dressing.h"

#include "app/control_table.h"
#include "app/help_window.h"
#include "app/main_window_layout.h"
#include "app/process_objects.h"
#include "controls/list_registration.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "res/tile_pictures.h"
#include "skin/apply_window_skin.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

constexpr COLORREF kAccentColour = 0x0051AE51;
constexpr int kStretchToClient = 3;
constexpr int kTitleHeight = 110;
constexpr int kStatusHeight = 25;

// The two windows differ only in the extra title buttons and the caption.
ApplySkinOptions WindowOptions(bool mainWindow, const std::vector<StatusCellDef>& statusCells) {
    ApplySkinOptions options;
    options.titleHeight = kTitleHeight;
    options.titleBarEnabled = true;
    options.userResizable = false;
    options.helpButton = mainWindow;
    options.menuButton = mainWindow;
    options.showCaption = mainWindow;
    options.titleGloss = false;
    options.statusHeight = kStatusHeight;
    options.statusCells = statusCells;
    return options;
}

void OpenHelpWindow(std::span<const std::int32_t>) { LoadHelpWindow(); }

// Each tab page here is a window of its own, so the activity lists are no direct children of the
// skinned window: their skins are registered page by page.
void RegisterActivityLists(HWND mainWindow) {
    namespace mw = main_window;
    const int skinIndex = NumberProperty(mainWindow, kPropSkinIndex);
    const HWND tabControl = GetDlgItem(mainWindow, mw::高级选择夹_导航列表);
    for (const int pageId : {mw::页面_热门活动, mw::页面_最新活动}) {
        const HWND page = GetDlgItem(tabControl, pageId);
        RegisterListControls(skinIndex, page);
        RegisterHeaders(skinIndex, page);
    }
}

// A rounded, outlined page without a header strip; a picture would be stretched over it.
void DressNavigationTab(HWND mainWindow) {
    constexpr int kRoundedPage = 1, kNoHeaderStrip = 5, kStretched = 3;
    TheProcessObjects().navigationTabSkin.Attach(GetDlgItem(mainWindow, main_window::高级选择夹_导航列表), kRoundedPage,
                                                 kNoHeaderStrip, true, 0, {}, kStretched);
}

// One selected item per navigation box, captioned with its tab page's name; the box's own press
// switches the page.
void DressNavigationButtons(HWND mainWindow) {
    namespace mw = main_window;
    constexpr int kCellWidth = 85, kCellHeight = 75;
    constexpr TilePicture kPictures[] = {TilePicture::kHouse, TilePicture::kStar, TilePicture::kDrop,
                                         TilePicture::kCheckMark};
    const HWND tabControl = GetDlgItem(mainWindow, mw::高级选择夹_导航列表);
    auto& buttons = TheProcessObjects().navigationButtons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].Attach(GetDlgItem(mainWindow, mw::kNavigationBoxes[i]), kCellWidth, kCellHeight, 0, 0, true);
        PictureItemOptions options;
        options.selected = true;
        buttons[i].AddItem(TilePictureBytes(kPictures[i]), TabPageText(tabControl, static_cast<int>(i)), 0, options);
    }
}

}  // namespace

void DressMainWindow(HWND mainWindow) {
    const auto texture = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    SetSkinTheme(L"", ByteBuffer(texture.begin(), texture.end()), std::nullopt, kAccentColour, kStretchToClient);
    SetSkinOptions(true, 0);
    ApplyWindowSkin(mainWindow, WindowOptions(true, TheProcessObjects().mainStatusCells));
    RegisterActivityLists(mainWindow);
    DressNavigationTab(mainWindow);
    DressNavigationButtons(mainWindow);
}

void RepaintDressing() {
    for (PictureButton& button : TheProcessObjects().navigationButtons) button.Repaint();
    TheProcessObjects().navigationTabSkin.Repaint();
}

void WireTitleButtons(HWND mainWindow) {
    SetHelpButtonHandler(mainWindow, OpenHelpWindow);
    SetMenuButtonHandler(mainWindow, OpenHelpWindow);
}

void DressHelpWindow(HWND helpWindow) {
    SetSkinOptions(true, 0);
    ApplyWindowSkin(helpWindow, WindowOptions(false, TheProcessObjects().helpStatusCells));
}

}  // namespace lumbra
