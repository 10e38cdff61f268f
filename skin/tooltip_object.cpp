/*
 * Keeps a record of the tools, colours and width next to a tooltip window that may not exist yet.
 * Each setter stores its value and also sends it, but only when the window is already there.
 * Realise makes the window on demand from Create, Relay or GetHandle and replays everything stored
 * into it, so Prepare followed by AddTool calls ends in the same window as Create followed by the
 * same calls. Destroy clears the window and the record together, and Prepare and Create call it
 * first.
 */
#include "skin/tooltip_object.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace lumbra {
namespace {

// The owner's procedure relays its mouse messages: a tooltip that subclassed the owner itself
// would read its chain from a window property, a round trip to the server at every message the
// owner gets.
TTTOOLINFOW ToolInfo(HWND owner, UINT_PTR id, const RECT& rect, const wchar_t* text) {
    // Value-initialised so uFlags is 0: the tool is known by hwnd plus uId, and rect is its hot
    // area. The const_cast exists only because the structure's text field is not const.
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = owner;
    info.uId = id;
    info.rect = rect;
    info.lpszText = const_cast<wchar_t*>(text);
    return info;
}

// The mouse messages a tooltip follows: moves, and presses and releases of the buttons.
bool IsRelayed(UINT message) {
    // Wheel and double-click messages fall through to false and never reach the tooltip.
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return true;
    }
    return false;
}

}  // namespace

// Only this object destroys the window, so two objects must never hold the same handle.
TooltipObject::~TooltipObject() { Destroy(); }

// The handles are exchanged for nullptr, so the source's destructor finds no window and destroys
// nothing; balloon_ is a plain flag and is only copied.
TooltipObject::TooltipObject(TooltipObject&& other) noexcept
    : tooltipWindow_(std::exchange(other.tooltipWindow_, nullptr)),
      ownerWindow_(std::exchange(other.ownerWindow_, nullptr)),
      balloon_(other.balloon_),
      tools_(std::exchange(other.tools_, {})),
      backColour_(std::exchange(other.backColour_, std::nullopt)),
      textColour_(std::exchange(other.textColour_, std::nullopt)),
      maxWidth_(std::exchange(other.maxWidth_, std::nullopt)) {}

TooltipObject& TooltipObject::operator=(TooltipObject&& other) noexcept {
    // Without this check, Destroy would empty the object before its own fields were read back.
    if (this != &other) {
        Destroy();
        tooltipWindow_ = std::exchange(other.tooltipWindow_, nullptr);
        ownerWindow_ = std::exchange(other.ownerWindow_, nullptr);
        balloon_ = other.balloon_;
        tools_ = std::exchange(other.tools_, {});
        backColour_ = std::exchange(other.backColour_, std::nullopt);
        textColour_ = std::exchange(other.textColour_, std::nullopt);
        maxWidth_ = std::exchange(other.maxWidth_, std::nullopt);
    }
    return *this;
}

// Returns nullptr both when owner is null and when window creation fails.
HWND TooltipObject::Create(HWND owner, std::optional<bool> balloon) {
    Prepare(owner, balloon);
    return Realise();
}

void TooltipObject::Prepare(HWND owner, std::optional<bool> balloon) {
    // Tools and colours recorded before this call are dropped with the old window; a missing
    // balloon argument means false.
    Destroy();
    ownerWindow_ = owner;
    balloon_ = balloon.value_or(false);
}

HWND TooltipObject::Realise() const {
    // An existing window is returned as is, and with no owner nothing is made. The method is const
    // so that GetHandle can call it; tooltipWindow_ is mutable for this.
    if (tooltipWindow_ || !ownerWindow_) return tooltipWindow_;
    // TTS_ALWAYSTIP lets the tip show even while the owner is not the active window.
    const DWORD style = TTS_ALWAYSTIP | (balloon_ ? TTS_BALLOON : 0);
    tooltipWindow_ = CreateWindowExW(0, TOOLTIPS_CLASSW, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Nothing is stored on failure, so the next Relay or GetHandle tries again.
    if (!tooltipWindow_) return nullptr;
    // The settings go in before the tools, and the tools follow in the order they were added.
    if (backColour_) SendMessageW(tooltipWindow_, TTM_SETTIPBKCOLOR, *backColour_, 0);
    if (textColour_) SendMessageW(tooltipWindow_, TTM_SETTIPTEXTCOLOR, *textColour_, 0);
    if (maxWidth_) SendMessageW(tooltipWindow_, TTM_SETMAXTIPWIDTH, 0, *maxWidth_);
    for (const Tool& tool : tools_) AddToWindow(tool);
    return tooltipWindow_;
}

void TooltipObject::Relay(UINT message, WPARAM wParam, LPARAM lParam) {
    // A non-mouse message returns before Realise, so it never makes a window; the first mouse
    // message after Prepare does.
    if (!IsRelayed(message) || !ownerWindow_ || !Realise()) return;
    // The message is attributed to the owner because the tools were registered with the owner's
    // hwnd. The point field is left at zero.
    MSG relayed{ownerWindow_, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(tooltipWindow_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

void TooltipObject::AddToWindow(const Tool& tool) const {
    // A callback tool passes LPSTR_TEXTCALLBACKW, so the control asks the owner for the text each
    // time instead of holding a copy.
    auto info = ToolInfo(ownerWindow_, tool.id, tool.rect, tool.callback ? LPSTR_TEXTCALLBACKW : tool.text.c_str());
    SendMessageW(tooltipWindow_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::AddTool(const RECT& rect, const std::wstring& text, UINT_PTR id) {
    // Before Prepare or Create there is no owner, and the tool is not recorded at all.
    if (!ownerWindow_) return;
    // Ids are not checked for duplicates; RemoveTool later erases every record that carries the
    // id.
    tools_.push_back(Tool{id, rect, text, false});
    if (tooltipWindow_) AddToWindow(tools_.back());
}

void TooltipObject::AddCallbackTool(const RECT& rect, UINT_PTR id) {
    if (!ownerWindow_) return;
    tools_.push_back(Tool{id, rect, {}, true});
    if (tooltipWindow_) AddToWindow(tools_.back());
}

void TooltipObject::SetBackColour(COLORREF colour) {
    // The value is stored even without a window, so that Realise applies it when the window is
    // made.
    backColour_ = colour;
    if (tooltipWindow_) SendMessageW(tooltipWindow_, TTM_SETTIPBKCOLOR, colour, 0);
}

void TooltipObject::SetTextColour(COLORREF colour) {
    textColour_ = colour;
    if (tooltipWindow_) SendMessageW(tooltipWindow_, TTM_SETTIPTEXTCOLOR, colour, 0);
}

void TooltipObject::SetMaxWidth(int width) {
    maxWidth_ = width;
    if (tooltipWindow_) SendMessageW(tooltipWindow_, TTM_SETMAXTIPWIDTH, 0, width);
}

void TooltipObject::RemoveTool(UINT_PTR id) {
    // Only hwnd and uId identify a tool to the control, so the empty rect and null text are enough
    // for the delete.
    std::erase_if(tools_, [id](const Tool& tool) { return tool.id == id; });
    if (!tooltipWindow_) return;
    auto info = ToolInfo(ownerWindow_, id, RECT{}, nullptr);
    SendMessageW(tooltipWindow_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::SetToolRect(UINT_PTR id, const RECT& rect) {
    for (Tool& tool : tools_) {
        // Every record with this id is updated, which keeps the replay consistent when an id was
        // added twice.
        if (tool.id == id) tool.rect = rect;
    }
    if (!tooltipWindow_) return;
    auto info = ToolInfo(ownerWindow_, id, rect, nullptr);
    SendMessageW(tooltipWindow_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::SetToolText(UINT_PTR id, const std::wstring& text) {
    for (Tool& tool : tools_) {
        // Callback tools keep their empty text, so a replay still registers them as callbacks.
        if (tool.id == id && !tool.callback) tool.text = text;
    }
    if (!tooltipWindow_) return;
    auto info = ToolInfo(ownerWindow_, id, RECT{}, text.c_str());
    SendMessageW(tooltipWindow_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::Destroy() {
    // Everything returns to the default state, so a second call, including the one from the
    // destructor, does nothing more.
    if (tooltipWindow_) DestroyWindow(tooltipWindow_);
    tooltipWindow_ = nullptr;
    ownerWindow_ = nullptr;
    balloon_ = false;
    tools_.clear();
    backColour_ = textColour_ = std::nullopt;
    maxWidth_ = std::nullopt;
}

}  // namespace lumbra
