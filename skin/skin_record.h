#pragma once
// The record of one skinned top-level window and the smaller records it owns.
#include "draw/byte_buffer.h"
#include "draw/gdip.h"
#include "skin/buffer_surface.h"
#include "skin/control_array.h"
#include "skin/control_backgrounds.h"
#include "skin/fade_in_thread.h"
#include "skin/kept_look.h"
#include "skin/title_button_looks.h"
#include "skin/tooltip_object.h"

#include <windows.h>

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

namespace lumbra {

// An application routine run by the engine with a list of integer arguments; its result is
// ignored. The title-button handlers get an empty list.
using SkinHandler = void (*)(std::span<const std::int32_t> arguments);

// Which class the control under the mouse belongs to: positions repeat across the classes'
// arrays, so the owner record's note of the control showing its hot look names both.
enum class HoverKind { kButton, kEdit, kTrackbar, kComboBox, kList, kUpDown, kHeader };

enum TitleButtonKind { kCloseButton = 0, kMaximizeButton = 1, kMinimizeButton = 2, kMenuButton = 3, kHelpButton = 4 };

struct TitleButton {
    int width = 26;          // 26, or 38 for the close button
    int height = 18;
    ByteBuffer picture;      // PNG glyph
    ByteBuffer altPicture;   // restore glyph of the maximise button, else empty
    int kind = kCloseButton;
    std::wstring tooltipText;
    RectF rect{};            // hit and paint rectangle, client coordinates
};

struct StatusCellDef {
    int width = 0;           // -1: the rest of the strip
    std::wstring text;
    ByteBuffer picture;
    COLORREF textColour = 0;
};

struct DockedPanel {
    HWND window = nullptr;
    int top = 0;
};

struct FadeState {
    int button = 0;          // 1-based title button, 0 none
    int step = 0;            // 0-8
};

// A registered container (tab control, group box, panel). The fill lies behind the container
// and, with fillsChildren, behind the controls inside it.
struct ContainerElement : ControlElement {
    COLORREF fillColour = 0;  // 0: no fill
    int fillAlpha = 0;
    bool groupBoxStyle = false;
    bool fillsChildren = false;
    bool outlined = false;          // a plain container gets the two-tone rounded frame
    bool needsFullPaint = false;    // the next paint goes straight to the paint DC
    std::wstring fontFace;          // group boxes and tab controls: their font, as read
    int fontSize = 0;
    int fontStyle = 0;
    std::vector<DockedPanel> dockedPanels;  // laid out inside the container when it is sized
    KeptLook look;                  // a tab control's last paint
};

// What a dressed message box keeps beyond a skinned window's record.
struct MessageBoxState {
    bool closeHot = false;    // the close glyph shows its hot look
    int blinkStep = 0;        // the step of the refocus blink under way
    FadeInThread fadeIn;      // started once the box is dressed, stopped before it goes
};

struct SkinWindowRecord {
    HWND window = nullptr;
    DWORD thread = 0;                 // the thread of window, the only one that uses the record
    int titleHeight = 25;
    bool hasHelpButton = false;
    bool hasMenuButton = false;
    bool hasMinimizeButton = false;
    bool hasMaximizeButton = false;
    bool hasCloseButton = true;
    bool showCaption = true;
    bool titleGloss = false;
    WNDPROC oldWindowProc = nullptr;
    ByteBuffer picture;               // own background picture, pre-processed
    int pictureMode = 4;
    COLORREF pictureColour = 0;
    std::vector<TitleButton> titleButtons;  // help, main menu, minimise, maximise, close
    int buttonsLeft = 0, buttonsTop = 0, buttonsWidth = 0, buttonsHeight = 22;
    bool maximized = false;
    bool minimized = false;
    int minTrackWidth = 200, minTrackHeight = 150;
    int maxTrackWidth = 0, maxTrackHeight = 0;
    bool userResizable = true;
    bool titleBarEnabled = true;
    COLORREF captionColour = 0xFFFFFF;
    COLORREF captionShadowColour = 0x808080;
    std::wstring captionFont = L"宋体";
    int captionFontSize = 12;
    int captionFontStyle = 1;         // bold when not 0
    int hotButton = 0;
    HoverKind hoverKind = HoverKind::kButton;
    HWND controlHoverParent = nullptr;
    SkinHandler helpHandler = nullptr;
    SkinHandler menuHandler = nullptr;
    TooltipObject tooltip;            // one tool per title button, id = its 1-based number
    int statusHeight = 0;             // 0: no status strip
    RECT statusRect{};                // x, y, width, height (right and bottom hold the size)
    std::vector<StatusCellDef> statusCells;
    std::vector<RECT> statusCellRects;  // x, y, width, height, like statusRect
    std::wstring statusFont = L"宋体";
    int statusFontSize = 12;

    // Registered child controls, by class; a control's "Hw_lbID" is its 1-based position.
    ControlArray buttons;
    ControlArray edits;
    ControlArray lists;
    ControlArray trackbars;
    ControlArray progressBars;
    ControlArray comboBoxes;
    ControlArray upDowns;
    ControlArray headers;
    ControlArray toolbars;
    std::deque<ContainerElement> containers;  // grows without moving: painters hold their element
    ControlBackgrounds controlBackgrounds;  // brushes handed to translucent child controls
    std::vector<DockedPanel> dockedPanels;
    bool isMessageBox = false;
    ControlArray messageBoxData;      // a message box's static controls
    MessageBoxState messageBox;

    bool needsRepaint = true;         // the next paint rebuilds the whole frame
    bool firstSizePending = true;     // the window's first WM_SIZE follows its first frame: no repaint
    SIZE regionSize{-1, -1};          // the client size that the window's rounded region was made for
    BufferSurface back;               // the painted frame; the source of every snapshot
    BufferSurface titleCache;         // the title band before caption and buttons
    BufferSurface statusCache;        // the status strip before its cells
    BufferSurface groundCache;        // background and border alone, reused while size and theme stay
    unsigned groundTheme = 0;         // the theme generation that groundCache was painted for
    TitleButtonLooks buttonLooks;     // title buttons as painted over the current title band
    int hoverControl = 0, controlUnderMouse = 0;
    bool mouseTracked = false;
    FadeState fadeIn, fadeOut;
    bool fadeTimerRunning = false;
};

}  // namespace lumbra
