/*
 * Shows the help window, one at a time: a popup whose controls come from kLayout, with a banner
 * picture and buttons that each open a skinned message box with their text from kAnswers. Load
 * either brings the open window forward or registers the class once and creates the window,
 * passing the new HelpWindow as the creation parameter. The object is released from Load's
 * unique_ptr at WM_NCCREATE and deleted at WM_NCDESTROY, which also clears open_. Close destroys
 * the open window, if there is one.
 */
#include "app/help_window.h"

#include "app/control_table.h"
#include "app/design_font.h"
#include "app/embedded_bitmap.h"
#include "app/picture_box.h"
#include "app/start_marks.h"
#include "app/window_thunk.h"
#include "app/window_dressing.h"
#include "res/resource_ids.h"
#include "skin/message_box.h"
#include "skin/window_class.h"

#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

namespace hw = help_window;
using K = ControlKind;

constexpr wchar_t kClassName[] = L"LumbraHelpWindow";
constexpr wchar_t kCaption[] = L"Lumbra - 新手帮助 - ";
constexpr wchar_t kAnswerTitle[] = L"盒子提示：";
constexpr UINT kAnswerStyle = 0x40000;  // always on top, no icon, one OK button
// No system caption or frame: the skin paints the whole client area; its only title button
// is close.
constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN;

// Each group box comes before the button inside it, as CreateControls needs its parents first;
// button positions are relative to their group box.
constexpr ControlDef kLayout[] = {
    {K::PictureBox, hw::图片框1, kTheWindow, 133, 5, 206, 63, L""},
    {K::GroupBox, hw::分组框_新手上路_1, kTheWindow, 8, 76, 225, 72, L""},
    {K::Button, hw::按钮_认识盒子, hw::分组框_新手上路_1, 2, 7, 222, 63, L"认识Lumbra有什么用？"},
    {K::GroupBox, hw::分组框_新手上路_2, kTheWindow, 244, 76, 225, 72, L""},
    {K::Button, hw::按钮_为什么部分杀毒软件会报毒, hw::分组框_新手上路_2, 2, 7, 222, 63, L"为什么部分杀毒软件会报毒？"},
    {K::GroupBox, hw::分组框_新手上路_3, kTheWindow, 8, 151, 225, 72, L""},
    {K::Button, hw::按钮_最新活动几天以内更新的, hw::分组框_新手上路_3, 2, 7, 222, 63, L"最新活动类几天以内更新的？"},
    {K::GroupBox, hw::分组框_新手上路_4, kTheWindow, 244, 151, 225, 72, L""},
    {K::Button, hw::按钮_如何申请友情链接, hw::分组框_新手上路_4, 2, 7, 222, 63, L"如何申请友情链接？"},
    {K::Button, hw::按钮_关闭窗口, kTheWindow, 376, 230, 92, 23, L"关闭"},
};

struct Answer {
    int button;
    const wchar_t* text;
};

// OnCommand finds an answer by its button's id.
constexpr Answer kAnswers[] = {
    {hw::按钮_认识盒子,
     L"Lumbra,采用多线程获取最新Kiwo活动！\r\n\r\n让你随时随地的观看最新活动，不用上网自己找！\r\n\r\n"
     L"方便、好用、所以说是屌丝的好帮手！\r\n     "},
    {hw::按钮_为什么部分杀毒软件会报毒,
     L"Lumbra,由Qorin编程,每一个新生成的EXE文件对于杀软来说都是未知的！\r\n\r\n"
     L"都应判断为可疑,只不过许多语言生成EXE的统一特征已经被杀软认可了所以列为安全！\r\n\r\n"
     L"Qorin做外挂木马的太多了,不太安全,如果杀毒软件报毒,可能是误报！\r\n     "},
    {hw::按钮_最新活动几天以内更新的, L"最新活动类,是在1天内更新的,请你放心！"},
    {hw::按钮_如何申请友情链接,
     L"如何向Lumbra官网添加自己的网站链接？\r\n\r\n必须要以下条件：\r\n\r\n1、您的官网要有百度收录\r\n\r\n"
     L"2、每日IP访问大于1000\r\n\r\n3、添加本官网友情链接\r\n\r\n4、不能有色情、不良等内容！\r\n\r\n"
     L"完成以上4点,免费向官方客服^Aven申请！\r\n     "},
};

// One open help window at a time; its state lives from creation to WM_NCDESTROY.
class HelpWindow {
public:
    static HWND Load();
    static void Close();

private:
    friend class WindowThunk<HelpWindow>;

    void OnNcCreate(HWND window);
    // The window is gone: so is this object.
    void OnNcDestroy();
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void OnCommand(int id, WORD code, HWND control);

    // The open window, or nullptr; Load checks it so that a second call brings that window forward
    // instead of making another.
    static HWND open_;
    // Set while Load creates the window: from WM_NCCREATE on the window owns this object.
    std::unique_ptr<HelpWindow>* creator_ = nullptr;
    HWND window_ = nullptr;
    ScopedFont font_;
    ScopedBitmap picture_;
    std::vector<HWND> controls_;
};

HWND HelpWindow::open_ = nullptr;

HWND HelpWindow::Load() {
    if (open_) {
        ShowWindow(open_, IsIconic(open_) ? SW_RESTORE : SW_SHOW);
        SetForegroundWindow(open_);
        return open_;
    }
    // Registered once per process through the function-local static; a failed registration stays
    // 0, so every later Load with no open window returns nullptr as well.
    static const ATOM atom = RegisterWindowClass({.name = kClassName,
                                                  .procedure = WindowThunk<HelpWindow>::Procedure,
                                                  .background = GetSysColorBrush(COLOR_BTNFACE),
                                                  .programIcon = true});
    if (!atom) return nullptr;
    // A window that cannot be created, even before its first message, leaves no object behind.
    auto created = std::make_unique<HelpWindow>();
    // creator_ points at this local unique_ptr so that OnNcCreate can release it; until then, a
    // failed CreateWindowExW leaves the unique_ptr to delete the object on return.
    created->creator_ = &created;
    HWND window = CreateWindowExW(0, kClassName, kCaption, kStyle, hw::kLeft, hw::kTop, hw::kClientWidth,
                                  hw::kClientHeight, nullptr, nullptr, GetModuleHandleW(nullptr), created.get());
    if (window) {
        // Shown and painted at once, so the start mark after it records the first painted frame.
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        MarkStartMoment("help window frame painted");
    }
    return window;
}

void HelpWindow::Close() {
    if (open_) DestroyWindow(open_);
}

void HelpWindow::OnNcCreate(HWND window) {
    // The exchange releases Load's unique_ptr and clears creator_ in one step, so the pointer to
    // Load's local is not kept past creation.
    std::exchange(creator_, nullptr)->release();
    window_ = window;
    open_ = window;
}

void HelpWindow::OnNcDestroy() {
    // Cleared before the delete, so a later Load creates a new window instead of returning a
    // destroyed one.
    open_ = nullptr;
    delete this;
}

LRESULT HelpWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        OnCreate();
        return 0;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    default:
        // Every message but WM_CREATE and WM_COMMAND gets the default handling.
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void HelpWindow::OnCreate() {
    // The font is made before CreateControls hands it to each control; font_ and picture_ are
    // members so their handles last as long as the window.
    font_ = CreateDesignFont();
    controls_ = CreateControls(window_, kLayout, font_.Get());
    picture_ = LoadEmbeddedBitmap(IDR_HELP_BANNER_JPEG);
    SetPictureBoxPicture(controls_[hw::图片框1], picture_.Get());
    DressHelpWindow(window_, controls_);
    MarkStartMoment("help window dressed");
}

void HelpWindow::OnCommand(int id, WORD code, HWND control) {
    // Only clicks count; other notifications from the buttons are ignored.
    if (code != BN_CLICKED) return;
    // Esc (a cancel from no control) closes the window as its close button does.
    if (id == hw::按钮_关闭窗口 || (id == IDCANCEL && !control)) {
        DestroyWindow(window_);
        return;
    }
    // Every answer whose button id matches opens a message box; the loop does not stop at the
    // first match.
    for (const Answer& answer : kAnswers) {
        if (answer.button == id) SkinnedMessageBox(window_, answer.text, kAnswerStyle, kAnswerTitle);
    }
}

}  // namespace

HWND LoadHelpWindow() { return HelpWindow::Load(); }

void CloseHelpWindow() { HelpWindow::Close(); }

}  // namespace lumbra
