#include "app/window_dressing.h"

#include "app/help_window.h"
#include "app/main_window_layout.h"
#include "app/process_objects.h"
#include "controls/list_registration.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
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

}  // namespace

void DressMainWindow(HWND mainWindow) {
    const auto texture = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    SetSkinTheme(L"", ByteBuffer(texture.begin(), texture.end()), std::nullopt, kAccentColour, kStretchToClient);
    SetSkinOptions(true, 0);
    ApplyWindowSkin(mainWindow, WindowOptions(true, TheProcessObjects().mainStatusCells));
    RegisterActivityLists(mainWindow);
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
