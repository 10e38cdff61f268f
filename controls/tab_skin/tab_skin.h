#pragma once
// A tab control painted by the skin: the background behind it, a page shape with an optional
// gradient and picture, an outline, picture and text items laid on it, and animated pictures.
// The object is its control's handle; the state lives in the table of tab skins. Every
// operation on an object that is not attached (or whose control is gone) does nothing and
// returns 0, -1 or an empty text as stated; item and animation positions count from 1 and one
// out of range is refused with 0.
#include "controls/tab_skin/tab_items.h"
#include "draw/byte_buffer.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <optional>
#include <string>

namespace lumbra {

struct TabSkinRecord;

class TabSkin {
public:
    // pageStyle: 0 rectangle, 1 rounded (corner = strip size), 2 horizontal groove, 3 vertical
    // groove, 4 ellipse. headerPosition: 1 top, 2 bottom, 3 left, 4 right, 5 none, 0 inset on all
    // sides. pictureMode: 0 natural size at the page's top-left, 1 right-aligned when narrower,
    // 2 centred, 3 stretched, 4 tiled. Returns the control's 1-based tab-skin number; the
    // existing one, with the new settings, when the control carries a tab skin already; 0 when
    // window is no window.
    int Attach(HWND window, int pageStyle = 1, int headerPosition = 5, bool outline = false,
               COLORREF grooveColour = 0, const ByteBuffer& picture = {}, int pictureMode = 0);

    // Modes 1-4 run left to right, top to bottom, right to left and bottom to top; 5 and 6 run
    // across and down peaking in the middle. Arguments not given keep their values.
    int SetPageGradient(std::optional<int> mode = std::nullopt, std::optional<COLORREF> startColour = std::nullopt,
                        std::optional<BYTE> startAlpha = std::nullopt,
                        std::optional<COLORREF> endColour = std::nullopt,
                        std::optional<BYTE> endAlpha = std::nullopt);
    // The header strip is filled with headerColour at headerAlpha (settings not given keep theirs).
    int SetHeaderLayout(int headerPosition, std::optional<int> stripSize = std::nullopt,
                        std::optional<COLORREF> headerColour = std::nullopt,
                        std::optional<int> headerAlpha = std::nullopt);
    // The next paint rebuilds the page.
    int Repaint();
    int SetOutlineColour(std::optional<COLORREF> colour = std::nullopt, std::optional<BYTE> alpha = std::nullopt);
    int SetHoverHandler(SkinHandler handler);
    int SetLeaveHandler(SkinHandler handler);
    int SetBackgroundPicture(const ByteBuffer& picture, int pictureMode = 0);

    // Plays an animated picture (a still one is shown once) at x, y in width × height (the
    // picture's own size when not given), in place of animation replace when given. -1 when not
    // attached or the picture does not load; 0 when replace is out of range.
    int AddAnimation(const ByteBuffer& picture, int x, int y, std::optional<int> width = std::nullopt,
                     std::optional<int> height = std::nullopt, std::optional<int> replace = std::nullopt);
    int MoveAnimation(int x, int y, int width, int height, int position);
    // Ends the animation's thread; the page shows again where it played.
    int StopAnimation(int position = 1);
    int StartAnimation(int position = 1);

    HWND GetWindow() const { return window_; }

    // Position of the new item, -1 when not attached.
    int AddPictureItem(const TabPictureItem& item);
    int RedrawPictureItem(int position);
    int SetPictureItem(int position, const TabPictureItem& item);
    int GetPictureItemCount() const;
    int AddTextItem(const TabTextItem& item);
    int GetTextItemCount() const;
    std::wstring GetTextItemText(int position = 1) const;
    int RedrawTextItem(int position);
    int SetTextItem(int position, const TabTextItem& item);

private:
    TabSkinRecord* Record() const;

    HWND window_ = nullptr;
};

}  // namespace lumbra
