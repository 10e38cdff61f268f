/*
 * Builds the per-window skin record and installs the skin. ApplyWindowSkin fills a
 * SkinWindowRecord from the options and the window's style, appends it to the skin table, lays out
 * the title buttons and the status strip, registers the child controls, and replaces the window
 * procedure last. A skinned window is known by its number in the table, where 0 means not skinned.
 * The layout functions recompute positions from the current client rectangle, so they can be
 * called again with that number.
 */
#include "skin/apply_window_skin.h"

#include "draw/picture_colors.h"
#include "skin/child_registration.h"
#include "skin/frame_ground.h"
#include "skin/prepared_ground.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/skinned_window_proc.h"
#include "skin/title_glyphs.h"
#include "skin/window_size.h"

#include <memory>

namespace lumbra {
namespace {

// Requested title heights below this are raised to it, both in the record and in the planned
// ground look.
constexpr int kMinTitleHeight = 25;
constexpr int kButtonGap = 1;

RECT ToolRect(const TitleButton& button) {
    return RECT{static_cast<LONG>(button.rect.X), static_cast<LONG>(button.rect.Y),
                static_cast<LONG>(button.rect.X + button.rect.Width),
                static_cast<LONG>(button.rect.Y + button.rect.Height)};
}

TitleButton MakeTitleButton(int kind, TitleGlyph glyph, const wchar_t* tip) {
    TitleButton button;
    // The sizes match the glyph pictures: 38 by 18 for close, 26 by 18 for the rest.
    button.width = kind == kCloseButton ? 38 : 26;
    button.height = 18;
    button.picture = TitleGlyphPicture(glyph);
    if (kind == kMaximizeButton) button.altPicture = TitleGlyphPicture(TitleGlyph::kRestore);
    button.kind = kind;
    button.tooltipText = tip;
    return button;
}

void BuildTitleButtons(SkinWindowRecord& record) {
    if (record.hasHelpButton) record.titleButtons.push_back(MakeTitleButton(kHelpButton, TitleGlyph::kHelp, L"帮助"));
    if (record.hasMenuButton) record.titleButtons.push_back(MakeTitleButton(kMenuButton, TitleGlyph::kMenu, L"主菜单"));
    if (record.hasMinimizeButton)
        record.titleButtons.push_back(MakeTitleButton(kMinimizeButton, TitleGlyph::kMinimize, L"最小化"));
    if (record.hasMaximizeButton)
        record.titleButtons.push_back(MakeTitleButton(kMaximizeButton, TitleGlyph::kMaximize, L"最大化"));
    // The close button is always added; the others depend on the options and the window style. The
    // order is fixed: help, menu, minimize, maximize, close.
    record.titleButtons.push_back(MakeTitleButton(kCloseButton, TitleGlyph::kClose, L"关闭"));

    int total = 0;
    for (const auto& button : record.titleButtons) total += button.width;
    const int count = static_cast<int>(record.titleButtons.size());
    // Worked example: minimize, maximize and close give 26 + 26 + 38 = 90, plus 2 gaps of 1 and
    // the extra 3, so buttonsWidth is 95.
    record.buttonsWidth = total + (count - 1) * kButtonGap + 3;
    record.buttonsHeight = 22;
    record.buttonsTop = 0;
}

// The window's own picture, faded into its average colour where the mode puts it at an edge.
void TakeOwnPicture(SkinWindowRecord& record, const ByteBuffer& picture) {
    if (picture.empty()) return;
    // Only the low 24 bits of the average colour are kept; the top byte is dropped.
    record.pictureColour = AveragePictureColor(picture, 2000) & 0xFFFFFF;
    // Modes 0 and 1 fade the picture's edges into that colour, and the boolean tells the two modes
    // apart. Any other mode keeps the picture as given.
    if (record.pictureMode == 0 || record.pictureMode == 1) {
        record.picture = FadePictureEdges(picture, std::nullopt, record.pictureColour, record.pictureMode == 0);
    } else {
        record.picture = picture;
    }
}

int TitleHeightOf(const ApplySkinOptions& options) {
    return options.titleHeight < kMinTitleHeight ? kMinTitleHeight : options.titleHeight;
}

std::unique_ptr<SkinWindowRecord> NewRecord(HWND window, const ApplySkinOptions& options) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    auto record = std::make_unique<SkinWindowRecord>();
    record->window = window;
    record->titleHeight = TitleHeightOf(options);
    // Unset options fall back to defaults: title bar shown, resizable, caption shown, no help or
    // menu button, no gloss, and the theme's picture mode.
    record->titleBarEnabled = options.titleBarEnabled.value_or(true);
    record->userResizable = options.userResizable.value_or(true);
    record->hasHelpButton = options.helpButton.value_or(false);
    record->hasMenuButton = options.menuButton.value_or(false);
    record->showCaption = options.showCaption.value_or(true);
    record->titleGloss = options.titleGloss.value_or(false);
    // The minimize and maximize buttons follow the window's own style bits, not the options.
    record->hasMinimizeButton = (style & WS_MINIMIZEBOX) != 0;
    record->hasMaximizeButton = (style & WS_MAXIMIZEBOX) != 0;
    record->hasCloseButton = true;
    record->pictureMode = options.pictureMode.value_or(Skin().themePictureMode);
    record->maxTrackWidth = GetSystemMetrics(SM_CXSCREEN);
    record->maxTrackHeight = GetSystemMetrics(SM_CYSCREEN);
    if (options.backgroundPicture) TakeOwnPicture(*record, *options.backgroundPicture);
    BuildTitleButtons(*record);
    // This first placement is replaced when ApplyWindowSkin calls LayoutTitleButtons, which uses
    // its own formula.
    record->buttonsLeft = ClientRectOf(window).right - Skin().borderWidth - record->buttonsWidth - 2;
    return record;
}

void AddTitleButtonTools(SkinWindowRecord& record) {
    record.tooltip.Prepare(record.window);
    for (size_t i = 0; i < record.titleButtons.size(); ++i) {
        const TitleButton& button = record.titleButtons[i];
        // Tool ids are the button's position plus 1, the same ids that LayoutTitleButtons updates
        // later.
        record.tooltip.AddTool(ToolRect(button), button.tooltipText, i + 1);
    }
}

// Cells keep the width they were created with, except those that take the rest of the strip.
void CreateStatusCells(SkinWindowRecord& record, int statusHeight, const ApplySkinOptions& options) {
    record.statusHeight = statusHeight;
    if (options.statusCells) {
        record.statusCells = *options.statusCells;
        // Here each cell's right field holds a width, not an edge. LayoutStatusStrip reads it that
        // way and sets each left and top.
        for (const auto& cell : record.statusCells) record.statusCellRects.push_back(RECT{0, 0, cell.width, statusHeight});
    } else {
        const RECT client = ClientRectOf(record.window);
        record.statusCells.push_back(StatusCellDef{});
        // Without given cells, one default cell spans the client width inside both borders; a
        // 400-wide client with border 3 gives 394.
        record.statusCellRects.push_back(RECT{0, 0, client.right - 2 * Skin().borderWidth, statusHeight});
    }
    record.statusFont = L"宋体";
    record.statusFontSize = 12;
}

template <typename Found>
int FindInParents(HWND window, HWND stopAt, Found found) {
    // The walk starts at the parent, so the window itself is never tested. It stops before stopAt
    // or at the top, and the first nonzero result wins.
    for (HWND parent = GetParent(window); parent && parent != stopAt; parent = GetParent(parent)) {
        if (const int index = found(parent)) return index;
    }
    return 0;
}

void SetHandler(HWND window, SkinHandler SkinWindowRecord::*slot, SkinHandler handler) {
    if (SkinWindowRecord* record = TheSkinTable().At(FindSkinIndex(window))) record->*slot = handler;
}

}  // namespace

void ApplyWindowSkin(HWND window, const ApplySkinOptions& options) {
    // A window already in the table is left as it is, so a second call never adds a second record.
    if (!IsWindow(window) || FindSkinIndex(window) != 0) return;
    // The border width is set on the shared settings before the record is built, because NewRecord
    // and both layouts read it.
    Skin().borderWidth = 3;
    auto built = NewRecord(window, options);
    SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | WS_SYSMENU);
    SkinWindowRecord& record = *built;
    // A message box on a worker may go meanwhile; the window keeps its number until its
    // controls carry it.
    const SkinTable::NumbersHeld held;
    // Append takes the unique_ptr. The record reference stays valid, since moving the pointer does
    // not move the object.
    const int number = TheSkinTable().Append(std::move(built));

    // The tooltip tools must exist before LayoutTitleButtons updates their rectangles and texts.
    // The procedure is replaced only after all of this, so the skinned procedure never sees a
    // half-built record.
    AddTitleButtonTools(record);
    LayoutTitleButtons(number);
    if (options.statusHeight >= 1) CreateStatusCells(record, options.statusHeight, options);
    LayoutStatusStrip(number);
    RegisterChildControls(number, window);
    record.needsRepaint = true;

    record.oldWindowProc = ReplaceProcedure(window, &SkinnedWindowProc);
}

std::unique_ptr<PreparedGround> PrepareWindowGround(HWND window, const ApplySkinOptions& options) {
    if (!IsWindow(window)) return nullptr;
    const RECT client = ClientRectOf(window);
    // A temporary record is built only to derive the ground look. It never enters the table and is
    // destroyed at the end of this statement.
    auto prepared = std::make_unique<PreparedGround>(GroundLookOf(*NewRecord(window, options)), client.right, client.bottom);
    prepared->BelongTo(window);
    return prepared;
}

std::optional<GroundLook> PlannedGroundLook(const ApplySkinOptions& options, const ByteBuffer& themePicture,
                                            int themeMode, COLORREF themeBase) {
    // A window with its own non-empty background picture gets no planned look.
    if (options.backgroundPicture && !options.backgroundPicture->empty()) return std::nullopt;
    // As GroundLookOf finds it in the record.
    GroundLook look;
    look.picture = themePicture;
    look.pictureMode = themeMode;
    look.fillColour = themeBase;
    look.titleGloss = options.titleGloss.value_or(false);
    look.titleHeight = TitleHeightOf(options);
    look.titleBarEnabled = options.titleBarEnabled.value_or(true);
    return look;
}

// A null window is never looked up and gives 0.
int FindSkinIndex(HWND window) { return window ? TheSkinTable().Find(window) : 0; }

int FindOwnerSkinIndex(HWND window) { return FindInParents(window, nullptr, FindSkinIndex); }

int FindContainerIndex(int skinIndex, HWND window) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return 0;
    for (size_t i = 0; i < record->containers.size(); ++i) {
        // Container indexes are 1-based so that 0 can mean not found; index 1 is containers[0].
        if (record->containers[i].window == window) return static_cast<int>(i + 1);
    }
    return 0;
}

int FindActiveContainerAncestor(int skinIndex, HWND window, HWND stopAt) {
    const SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return 0;
    return FindInParents(window, stopAt, [&](HWND parent) {
        const int index = FindContainerIndex(skinIndex, parent);
        // Only a container that fills its children counts. A matching container without
        // fillsChildren is passed over, and the search goes on upward.
        return index != 0 && record->containers[static_cast<size_t>(index - 1)].fillsChildren ? index : 0;
    });
}

std::wstring ClassNameOf(HWND window) {
    wchar_t name[256] = {};
    const int length = GetClassNameW(window, name, 256);
    return std::wstring(name, length > 0 ? static_cast<size_t>(length) : 0);
}

void SetHelpButtonHandler(HWND window, SkinHandler handler) {
    SetHandler(window, &SkinWindowRecord::helpHandler, handler);
}

void SetMenuButtonHandler(HWND window, SkinHandler handler) {
    SetHandler(window, &SkinWindowRecord::menuHandler, handler);
}

void LayoutTitleButtons(int skinIndex) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    // Example: a 400-wide client with buttonsWidth 95 gives buttonsLeft 306.
    record->buttonsLeft = ClientRectOf(record->window).right - record->buttonsWidth + 1;
    record->buttonsHeight = 22;
    for (size_t i = 0; i < record->titleButtons.size(); ++i) {
        TitleButton& button = record->titleButtons[i];
        // Every step is 27 pixels, as if each button were 26 wide. With buttonsLeft 306, button 0
        // starts at x 308 and button 2 at 362.
        const int x = record->buttonsLeft + 2 + static_cast<int>(i) * (26 + kButtonGap);
        // The close button's hit rectangle is 40 wide although its glyph is 38.
        const int width = button.kind == kCloseButton ? 40 : 26;
        button.rect = RectF(static_cast<float>(x), static_cast<float>(record->buttonsTop + 1),
                            static_cast<float>(width), 18.0f);
        record->tooltip.SetToolRect(i + 1, ToolRect(button));
        record->tooltip.SetToolText(i + 1, button.tooltipText);
    }
}

void LayoutStatusStrip(int skinIndex) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    const RECT client = ClientRectOf(record->window);
    const int b = Skin().borderWidth;
    // x, y, width, height
    record->statusRect = RECT{b, client.bottom - b - record->statusHeight - 1, client.right - 2 * b, record->statusHeight};
    int x = b;
    for (size_t i = 0; i < record->statusCellRects.size(); ++i) {
        RECT& cell = record->statusCellRects[i];
        cell.left = x;
        cell.top = record->statusRect.top;
        // A cell of width -1 takes the rest of the strip, from x to the right border; with client
        // right 400, border 3 and x 103 it gets 294. As with every cell, its right field is a
        // width, and x advances by it.
        if (record->statusCells[i].width == -1) cell.right = client.right - b - x;
        x += cell.right;
    }
}

}  // namespace lumbra
