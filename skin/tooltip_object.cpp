#include "skin/tooltip_object.h"

#include <commctrl.h>

#include <utility>

namespace lumbra {
namespace {

// TTF_SUBCLASS: the tooltip watches the owner's mouse messages itself.
TTTOOLINFOW ToolInfo(HWND owner, UINT_PTR id, const RECT& rect, const wchar_t* text) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = id;
    info.rect = rect;
    info.lpszText = const_cast<wchar_t*>(text);
    return info;
}

}  // namespace

TooltipObject::~TooltipObject() { Destroy(); }

TooltipObject::TooltipObject(TooltipObject&& other) noexcept
    : tooltipWindow_(std::exchange(other.tooltipWindow_, nullptr)),
      ownerWindow_(std::exchange(other.ownerWindow_, nullptr)) {}

TooltipObject& TooltipObject::operator=(TooltipObject&& other) noexcept {
    if (this != &other) {
        Destroy();
        tooltipWindow_ = std::exchange(other.tooltipWindow_, nullptr);
        ownerWindow_ = std::exchange(other.ownerWindow_, nullptr);
    }
    return *this;
}

HWND TooltipObject::Create(HWND owner, std::optional<bool> balloon) {
    Destroy();
    ownerWindow_ = owner;
    const DWORD style = TTS_ALWAYSTIP | (balloon.value_or(false) ? TTS_BALLOON : 0);
    tooltipWindow_ = CreateWindowExW(0, TOOLTIPS_CLASSW, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    return tooltipWindow_;
}

void TooltipObject::AddTool(const RECT& rect, const std::wstring& text, UINT_PTR id) {
    auto info = ToolInfo(ownerWindow_, id, rect, text.c_str());
    SendMessageW(tooltipWindow_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::AddCallbackTool(const RECT& rect, UINT_PTR id) {
    auto info = ToolInfo(ownerWindow_, id, rect, LPSTR_TEXTCALLBACKW);
    SendMessageW(tooltipWindow_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::SetBackColour(COLORREF colour) { SendMessageW(tooltipWindow_, TTM_SETTIPBKCOLOR, colour, 0); }

void TooltipObject::SetTextColour(COLORREF colour) { SendMessageW(tooltipWindow_, TTM_SETTIPTEXTCOLOR, colour, 0); }

void TooltipObject::SetMaxWidth(int width) { SendMessageW(tooltipWindow_, TTM_SETMAXTIPWIDTH, 0, width); }

void TooltipObject::RemoveTool(UINT_PTR id) {
    auto info = ToolInfo(ownerWindow_, id, RECT{}, nullptr);
    SendMessageW(tooltipWindow_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::SetToolRect(UINT_PTR id, const RECT& rect) {
    auto info = ToolInfo(ownerWindow_, id, rect, nullptr);
    SendMessageW(tooltipWindow_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::SetToolText(UINT_PTR id, const std::wstring& text) {
    auto info = ToolInfo(ownerWindow_, id, RECT{}, text.c_str());
    SendMessageW(tooltipWindow_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void TooltipObject::Destroy() {
    if (tooltipWindow_) DestroyWindow(tooltipWindow_);
    tooltipWindow_ = nullptr;
    ownerWindow_ = nullptr;
}

}  // namespace lumbra
