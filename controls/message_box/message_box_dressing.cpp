#include "controls/message_box/message_box_dressing.h"

#include "controls/message_box/message_box_painter.h"
#include "controls/message_box/message_box_static.h"
#include "controls/message_box/message_box_text_fit.h"
#include "controls/message_box/message_box_window_proc.h"
#include "skin/apply_window_skin.h"
#include "skin/child_registration.h"
#include "skin/fade_in_thread.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/title_glyphs.h"

#include <array>
#include <memory>

namespace lumbra {
namespace {

constexpr int kWidening = 6;

// Ten steps to alpha 220 in 225 ms: the box stays slightly translucent.
constexpr std::array<FadeStep, 10> kMessageBoxFadeSteps = [] {
    std::array<FadeStep, 10> steps{};
    for (int i = 1; i <= 10; ++i) {
        steps[static_cast<size_t>(i - 1)] = {static_cast<DWORD>(50 - 5 * i), static_cast<BYTE>(22 * i)};
    }
    return steps;
}();

TitleButton CloseButton() {
    TitleButton close;
    close.width = 38;
    close.height = 18;
    close.picture = TitleGlyphPicture(TitleGlyph::kClose);
    close.kind = kCloseButton;
    close.tooltipText = L"关闭";
    return close;
}

std::unique_ptr<SkinWindowRecord> NewBoxRecord(HWND box) {
    auto record = std::make_unique<SkinWindowRecord>();
    record->window = box;
    record->isMessageBox = true;
    record->titleHeight = 25;
    record->hasCloseButton = true;
    record->titleBarEnabled = true;
    record->userResizable = false;
    record->showCaption = true;
    record->titleGloss = false;
    record->captionColour = 0xFFFFFF;
    record->captionShadowColour = 0x808080;
    record->captionFont = L"宋体";
    record->captionFontSize = 13;
    record->captionFontStyle = 0;
    record->titleButtons.push_back(CloseButton());
    record->buttonsHeight = 22;
    return record;
}

void Widen(HWND box) {
    RECT rect{};
    GetWindowRect(box, &rect);
    MoveWindow(box, rect.left, rect.top, rect.right - rect.left + kWidening, rect.bottom - rect.top, FALSE);
}

void MakeTransparent(HWND box) {
    SetWindowLongPtrW(box, GWL_STYLE, GetWindowLongPtrW(box, GWL_STYLE) | WS_SYSMENU);
    SetWindowLongPtrW(box, GWL_EXSTYLE, GetWindowLongPtrW(box, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(box, 0, 0, LWA_ALPHA);
}

}  // namespace

void DressMessageBox(HWND box) {
    if (!IsWindow(box) || FindSkinIndex(box) != 0) return;
    Widen(box);
    auto built = NewBoxRecord(box);
    SkinWindowRecord& record = *built;
    LayoutMessageBox(record);
    MakeTransparent(box);
    // The fade's clock runs from here, while the box is dressed unseen: dressing it does not
    // lengthen the fade.
    record.messageBox.fadeIn.Start(box, kMessageBoxFadeSteps);
    // The user-interface thread may remove a window before this one meanwhile; the box keeps
    // its number until its controls carry it.
    const SkinTable::NumbersHeld held;
    const int number = TheSkinTable().Append(std::move(built));
    record.tooltip.Create(box);
    record.tooltip.AddTool(CloseToolRect(record), record.titleButtons.front().tooltipText, 1);

    RegisterChildControls(number, box);
    RegisterMessageBoxStatics(number, box);
    // The box is still transparent: its texts take the room they need unseen, and it is laid
    // out again for the size they leave it.
    FitMessageBoxTexts(box);
    LayoutMessageBox(record);
    record.tooltip.SetToolRect(1, CloseToolRect(record));
    // Ready before the box shows: its controls paint over this buffer, and its first paint
    // only copies it.
    PaintMessageBox(record);
    record.needsRepaint = false;
    record.oldWindowProc = ReplaceProcedure(box, &MessageBoxWindowProc);
    // The box is laid out and painted: it shows from here rather than from its first paint,
    // which the system sends only once the box is shown and its thread idle.
    record.messageBox.fadeIn.Ready();
}

}  // namespace lumbra
