#pragma once
// A plain child window turned into an owner-drawn strip of picture items: each item shows a
// picture and a caption in a cell of fixed size, fades in a highlight under the mouse, shows a
// pressed look and can be selected. The object only names its window; the strip itself lives in
// a per-window record that ends when the window is destroyed.
#include "draw/byte_buffer.h"
#include "draw/gdip.h"
#include "draw/image_object.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <optional>
#include <string>

namespace lumbra {

// What AddItem takes besides picture, caption and value.
struct PictureItemOptions {
    std::wstring tipText;        // shown by the item's tooltip; none when empty
    int option16 = 0;            // not 0: the item has a secondary area at its right end
    int option20 = 0;            // not 0: the item may start selected outside selection mode
    bool selected = false;
    HWND pageWindow = nullptr;   // in selection mode moved into the strip's parent as a child
};

class PictureButton {
public:
    // Subclasses window and makes it a strip of cellWidth × cellHeight items. Returns the
    // strip's 1-based record number, 0 when window is no window or is subclassed already.
    int Attach(HWND window, int cellWidth, int cellHeight, COLORREF itemTextColour = 0,
               COLORREF backgroundColour = 0, bool selectionMode = false, bool vertical = false);
    HWND Window() const { return window_; }

    // Every operation below does nothing and returns false, 0 or an empty value when the object
    // is not attached to a live strip or an item number lies outside 1 … ItemCount().
    bool SetClickHandler(SkinHandler handler);
    bool SetSubHandler(SkinHandler handler);
    // The next paint rebuilds the strip over a fresh copy of its background.
    bool Repaint();
    // picture: PNG or JPEG bytes; one that does not load leaves the item's picture empty.
    bool AddItem(const ByteBuffer& picture, const std::wstring& caption, int value,
                 const PictureItemOptions& options = {});
    // AddItem with a picture decoded already, on any thread; an empty one leaves the item's picture
    // empty. The strip takes it over.
    bool AddDecodedItem(ImageObject picture, const std::wstring& caption, int value,
                        const PictureItemOptions& options = {});
    // A separator in the gap after item number.
    bool AddSeparator(int item);
    bool RemoveItem(int item);
    int ItemCount() const;
    // Captions drawn with an effect: a halo when halo is true, else a glow.
    bool SetFont(const std::wstring& fontName = L"宋体", int fontSize = 13, COLORREF effectTextColour = 0,
                 COLORREF effectColour = 0xFFFFFF, bool halo = false);
    bool SetItemState(int item, bool selected);
    bool IsItemSelected(int item) const;
    std::optional<RectF> GetItemRect(int item) const;
    // Plain captions in the inverse of the skin's base colour instead of the item text colour.
    bool SetInverseCaption(bool inverse = true);
    // Replaces what is given and keeps the rest.
    bool SetItem(int item, const std::optional<ByteBuffer>& picture, const std::optional<std::wstring>& caption,
                 const std::optional<std::wstring>& tipText = std::nullopt);
    std::wstring GetItemCaption(int item) const;

private:
    HWND window_ = nullptr;
};

// The pass that the theme refresh runs: every strip is rebuilt at its next paint.
void RefreshPictureButtons();

}  // namespace lumbra
