#pragma once
// What a tab skin lays on its page after the background: pictures and texts, in array order.
#include "draw/byte_buffer.h"

#include <windows.h>

#include <string>

namespace lumbra {

class GraphicsObject;

struct TabPictureItem {
    ByteBuffer picture;      // PNG, JPEG or GIF; one that does not load draws nothing
    int x = 0;
    int y = 0;
    int width = 0;           // 0: the picture's own size
    int height = 0;
};

struct TabTextItem {
    std::wstring text;
    std::wstring fontName;   // "宋体" when empty
    int size = 12;           // pixels
    int style = 0;           // 1 bold, 2 italic, 4 underline, 8 strike-out
    COLORREF colour = 0;
    int alpha = 255;
    int glow = 0;            // blur of a glow behind the text in pixels, 0 for none (then alpha counts)
    COLORREF glowColour = 0xFFFFFF;
    int x = 0;               // layout rectangle on the control
    int y = 0;
    int width = 0;           // 0: to the control's right or bottom edge
    int height = 0;
    int alignment = 0;       // 0 near, 1 centre, 2 far
    int lineAlignment = 0;
};

void DrawPictureItem(GraphicsObject& graphics, const TabPictureItem& item);
// client: the control's size, for the layout rectangle's open edges.
void DrawTextItem(GraphicsObject& graphics, const TabTextItem& item, SIZE client);

// The rectangle an item covers on the control (left, top, right, bottom).
RECT PictureItemRect(const TabPictureItem& item);
RECT TextItemRect(const TabTextItem& item, SIZE client);

}  // namespace lumbra
