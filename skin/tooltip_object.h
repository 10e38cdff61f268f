#pragma once
// One window of the platform's tooltip class and the tools on it: rectangles of an owner
// window that show a text while the mouse rests on them. The window is destroyed with the
// object, so a window that owns one leaks nothing when it closes.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace lumbra {

class TooltipObject {
public:
    TooltipObject() = default;
    ~TooltipObject();
    TooltipObject(TooltipObject&& other) noexcept;
    TooltipObject& operator=(TooltipObject&& other) noexcept;
    TooltipObject(const TooltipObject&) = delete;
    TooltipObject& operator=(const TooltipObject&) = delete;

    // Creates the tooltip window for the tools of owner (a balloon when balloon is true);
    // nullptr when creation fails. An object that has a window destroys it first.
    HWND Create(HWND owner, std::optional<bool> balloon = std::nullopt);
    // The same, but the window is made only when it is first needed: at the first mouse message
    // relayed, or when its handle is asked for. Most tools are never pointed at.
    void Prepare(HWND owner, std::optional<bool> balloon = std::nullopt);
    // The owner's procedure hands each of its messages here, and the tooltip follows the mouse
    // moves and button presses among them; it does not watch the owner itself. A mouse message
    // makes a prepared window.
    void Relay(UINT message, WPARAM wParam, LPARAM lParam);
    // Tools are identified by id; rectangles are in the owner's client coordinates.
    void AddTool(const RECT& rect, const std::wstring& text, UINT_PTR id);
    // The tooltip asks the owner for the text (TTN_GETDISPINFO) each time it shows.
    void AddCallbackTool(const RECT& rect, UINT_PTR id);
    void SetBackColour(COLORREF colour);
    void SetTextColour(COLORREF colour);
    void SetMaxWidth(int width);
    void RemoveTool(UINT_PTR id);
    void SetToolRect(UINT_PTR id, const RECT& rect);
    void SetToolText(UINT_PTR id, const std::wstring& text);
    // Makes a prepared window.
    HWND GetHandle() const { return Realise(); }
    HWND Owner() const { return ownerWindow_; }
    // Destroys the window; the object is empty again.
    void Destroy();

private:
    struct Tool {
        UINT_PTR id = 0;
        RECT rect{};
        std::wstring text;
        bool callback = false;
    };

    HWND Realise() const;
    void AddToWindow(const Tool& tool) const;

    mutable HWND tooltipWindow_ = nullptr;
    HWND ownerWindow_ = nullptr;
    bool balloon_ = false;
    std::vector<Tool> tools_;  // kept for a window made later
    std::optional<COLORREF> backColour_, textColour_;
    std::optional<int> maxWidth_;
};

}  // namespace lumbra
