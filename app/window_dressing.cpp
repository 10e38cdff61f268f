/*
 * Dresses the main and help windows in the skin and starts the costly decoding early.
 * StartThemeDecode and StartMainWindowPictureDecode take no window, so their decoding can run
 * before the window exists. PrepareMainWindowDressing waits only for the theme picture, sets the
 * skin theme and returns the prepared ground bound to the window. DressMainWindow applies the
 * window skin and attaches the navigation tab skin and picture buttons held in ProcessObjects,
 * then makes the group boxes transparent and decorates the buttons. DressHelpWindow repeats the
 * skin, group and button steps for the help window.
 */
#include "app/window_dressing.h"

#include "app/control_table.h"
#include "app/help_window.h"
#include "app/main_window_layout.h"
#include "app/process_objects.h"
#include "controls/button/button_decoration.h"
#include "controls/container/group_box_transparency.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"
#include "res/tile_pictures.h"
#include "skin/apply_window_skin.h"
#include "skin/frame_painter.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/title_glyphs.h"

#include <utility>
#include <vector>

namespace lumbra {
namespace {

constexpr COLORREF kAccentColour = 0x0051AE51;
// This value is passed both to PlannedGroundLook and to SetSkinTheme, so the ground painted in
// advance uses the theme's drawing mode; the two must stay the same value.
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

// Both title buttons open the help window; the integers the handler receives are not used.
void OpenHelpWindow(std::span<const std::int32_t>) { LoadHelpWindow(); }

constexpr wchar_t kChatTip[] = L"官方认证客服";
constexpr wchar_t kAnnouncementTip[] = L"官方公告信息";
constexpr wchar_t kQuestionTip[] = L"新手帮助";
constexpr int kPictureBeside = 1;

struct GroupLevel {
    int id;
    int level;
};

// Group boxes filled with the window colour at their level, over the texture.
void MakeGroupBoxesTransparent(std::span<const HWND> controls, std::span<const GroupLevel> groups) {
    constexpr int kPaintsItself = 1;
    for (const GroupLevel& group : groups) {
        SetGroupBoxTransparency(ControlOf(controls, group.id), kPaintsItself, GetSysColor(COLOR_WINDOW), group.level);
    }
}

// The tile's bytes are fetched once and given, with the same tip, to every button in ids.
void DecorateButtons(std::span<const HWND> controls, std::span<const int> ids, TilePicture tile, const wchar_t* tip) {
    const ByteBuffer picture = TilePictureBytes(tile);
    for (int id : ids) DecorateButton(ControlOf(controls, id), picture, kPictureBeside, tip);
}

// A rounded, outlined page without a header strip; a picture would be stretched over it. The
// activity lists on its pages are skinned with it.
void DressNavigationTab(HWND mainWindow) {
    constexpr int kRoundedPage = 1, kNoHeaderStrip = 5, kStretched = 3;
    TheProcessObjects().navigationTabSkin.Attach(GetDlgItem(mainWindow, main_window::高级选择夹_导航列表), kRoundedPage,
                                                 kNoHeaderStrip, true, 0, {}, kStretched);
}

// The navigation boxes' pictures, in the boxes' order.
constexpr TilePicture kNavigationPictures[] = {TilePicture::kHouse, TilePicture::kStar, TilePicture::kDrop,
                                               TilePicture::kCheckMark};

// One selected item per navigation box, captioned with its tab page's name; the box's own press
// switches the page.
void DressNavigationButtons(HWND mainWindow, std::vector<ImageObject> pictures) {
    namespace mw = main_window;
    constexpr int kCellWidth = 85, kCellHeight = 75;
    const HWND tabControl = GetDlgItem(mainWindow, mw::高级选择夹_导航列表);
    auto& buttons = TheProcessObjects().navigationButtons;
    // resize pads with default ImageObjects when fewer pictures arrive and drops any extras, so
    // each box gets exactly one item.
    pictures.resize(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Box i is captioned with page i's text, so kNavigationBoxes must follow the tab control's
        // page order.
        buttons[i].Attach(GetDlgItem(mainWindow, mw::kNavigationBoxes[i]), kCellWidth, kCellHeight, 0, 0, true);
        PictureItemOptions options;
        options.selected = true;
        buttons[i].AddDecodedItem(std::move(pictures[i]), TabPageText(tabControl, static_cast<int>(i)), 0, options);
    }
}

}  // namespace

std::unique_ptr<ThemeDecode> StartThemeDecode(SIZE mainClient) {
    const auto embedded = EmbeddedPicture(IDR_THEME_TEXTURE_JPEG);
    // ThemeDecode takes ownership of the texture and reads it on its own thread, so the embedded
    // bytes are copied into a buffer it owns.
    ByteBuffer texture(embedded.begin(), embedded.end());
    // The base colour comes with the decoding.
    auto ground = PlannedGroundLook(WindowOptions(true, TheProcessObjects().mainStatusCells), texture,
                                    kStretchToClient, 0);
    // The main window's title glyphs and its decorated buttons' tiles.
    std::vector<ByteBuffer> drawnFirst;
    for (const TitleGlyph glyph : {TitleGlyph::kHelp, TitleGlyph::kMenu, TitleGlyph::kMinimize, TitleGlyph::kClose}) {
        drawnFirst.push_back(TitleGlyphPicture(glyph));
    }
    // These are the tiles that DressMainWindow puts on the chat and announcement buttons; keep
    // this list in step with them.
    for (const TilePicture tile : {TilePicture::kCheckMark, TilePicture::kLoudspeaker}) {
        drawnFirst.push_back(TilePictureBytes(tile));
    }
    return std::make_unique<ThemeDecode>(std::move(texture), std::move(ground), mainClient, std::move(drawnFirst));
}

// The tiles are listed in the boxes' order, the same order in which DressNavigationButtons pairs
// picture i with box i.
std::unique_ptr<PictureDecode> StartMainWindowPictureDecode() {
    std::vector<ByteBuffer> navigation;
    for (const TilePicture tile : kNavigationPictures) navigation.push_back(TilePictureBytes(tile));
    return std::make_unique<PictureDecode>(IDR_BANNER_JPEG, std::move(navigation));
}

std::unique_ptr<PreparedGround> PrepareMainWindowDressing(HWND mainWindow, ThemeDecode& theme) {
    // BaseColour blocks until the theme picture is decoded; when the theme is not a picture, the
    // empty colour is passed on as it is.
    SetSkinTheme(L"", theme.Theme(), theme.BaseColour(), kAccentColour, kStretchToClient);
    // Only the first call gets the ground. A later call, or a theme that is not a picture, gives
    // null, and then nothing is bound to the window.
    auto ground = theme.TakeGround();
    if (ground) ground->BelongTo(mainWindow);
    return ground;
}

void DressMainWindow(HWND mainWindow, std::span<const HWND> controls, std::vector<ImageObject> navigationPictures) {
    SetSkinOptions(true, 0);
    ApplyWindowSkin(mainWindow, WindowOptions(true, TheProcessObjects().mainStatusCells));
    DressNavigationTab(mainWindow);
    DressNavigationButtons(mainWindow, std::move(navigationPictures));
    namespace mw = main_window;
    constexpr GroupLevel kGroups[] = {{mw::分组框_软件说明, 100}, {mw::分组框_客服链接, 0}, {mw::分组框_软件信息, 0},
                                      {mw::分组框_软件公告, 0},   {mw::分组框_下载社区, 50}, {mw::分组框_论坛社区, 50}};
    MakeGroupBoxesTransparent(controls, kGroups);
    constexpr int kChatButtons[] = {mw::按钮_官方客服_Avi, mw::按钮_官方客服_Lirae, mw::按钮_官方客服_Bosk,
                                    mw::按钮_官方客服_Kunder, mw::按钮_官方客服_Jexa};
    DecorateButtons(controls, kChatButtons, TilePicture::kCheckMark, kChatTip);
    constexpr int kAnnouncementButtons[] = {mw::按钮_公告信息_1, mw::按钮_公告信息_2, mw::按钮_公告信息_3,
                                            mw::按钮_公告信息_4, mw::按钮_公告信息_5, mw::按钮_公告信息_6};
    DecorateButtons(controls, kAnnouncementButtons, TilePicture::kLoudspeaker, kAnnouncementTip);
}

// Repaints all four navigation boxes and the navigation tab through their objects in
// ProcessObjects.
void RepaintDressing() {
    for (PictureButton& button : TheProcessObjects().navigationButtons) button.Repaint();
    TheProcessObjects().navigationTabSkin.Repaint();
}

void WireTitleButtons(HWND mainWindow) {
    SetHelpButtonHandler(mainWindow, OpenHelpWindow);
    SetMenuButtonHandler(mainWindow, OpenHelpWindow);
}

// The help window takes the same skin steps as the main window, but without the help and menu
// buttons or caption, and with its own status cells.
void DressHelpWindow(HWND helpWindow, std::span<const HWND> controls) {
    SetSkinOptions(true, 0);
    ApplyWindowSkin(helpWindow, WindowOptions(false, TheProcessObjects().helpStatusCells));
    namespace hw = help_window;
    constexpr GroupLevel kGroups[] = {
        {hw::分组框_新手上路_1, 0}, {hw::分组框_新手上路_2, 0}, {hw::分组框_新手上路_3, 0}, {hw::分组框_新手上路_4, 0}};
    MakeGroupBoxesTransparent(controls, kGroups);
    constexpr int kQuestionButtons[] = {hw::按钮_认识盒子, hw::按钮_为什么部分杀毒软件会报毒,
                                        hw::按钮_最新活动几天以内更新的, hw::按钮_如何申请友情链接};
    DecorateButtons(controls, kQuestionButtons, TilePicture::kClipboard, kQuestionTip);
}

}  // namespace lumbra
