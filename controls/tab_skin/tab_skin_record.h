#pragma once
// The state of one skinned tab control, kept in the process-wide table of tab skins.
#include "controls/tab_skin/tab_animation.h"
#include "controls/tab_skin/tab_items.h"
#include "draw/byte_buffer.h"
#include "skin/buffer_surface.h"
#include "skin/skin_record.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace lumbra {

enum TabPageStyle { kPageRectangle = 0, kPageRounded = 1, kPageHorizontalGroove = 2, kPageVerticalGroove = 3,
                    kPageEllipse = 4 };
enum TabHeaderPosition { kHeaderInset = 0, kHeaderTop = 1, kHeaderBottom = 2, kHeaderLeft = 3, kHeaderRight = 4,
                         kNoHeader = 5 };
enum TabPictureMode { kPictureNatural = 0, kPictureRight = 1, kPictureCentred = 2, kPictureStretched = 3,
                      kPictureTiled = 4 };

struct TabSkinRecord {
    HWND window = nullptr;
    WNDPROC oldWindowProc = nullptr;     // also in "Wxk_hProc"
    bool buttonDown = false;
    bool needsFullPaint = true;
    BufferSurface back;                  // the painted control; its DC is "Wxk_Cj"
    BufferSurface composed;              // back buffer with the animations' frames, on its way out
    BufferSurface pageGround;            // header strip, gradient, picture and grooves, premultiplied
    BufferSurface page;                  // the ground with the items and outline, laid over each new background
    bool groundChanged = true;           // a setting changed since the page was painted
    bool itemsChanged = true;            // an item changed since then

    int pageStyle = kPageRounded;
    int headerPosition = kNoHeader;
    COLORREF headerColour = 0;           // the header strip's fill
    int headerAlpha = 255;
    int stripSize = 6;                   // also the rounded page's corner size
    bool outline = false;
    COLORREF outlineColour = 0;
    int outlineAlpha = 150;
    COLORREF grooveColour = 0;
    ByteBuffer picture;
    int pictureMode = kPictureNatural;
    bool engineSkinned = false;          // the control is also a registered container

    int gradientMode = 0;                // 0 none; 1-4 straight, 5-6 peaking in the middle
    COLORREF gradientStart = 0xFFFFFF;
    COLORREF gradientEnd = 0xFFFFFF;
    int gradientStartAlpha = 120;
    int gradientEndAlpha = 120;

    SkinHandler hoverHandler = nullptr;
    SkinHandler leaveHandler = nullptr;
    bool tracking = false;

    std::vector<std::unique_ptr<TabAnimation>> animations;
    std::vector<TabPictureItem> pictureItems;
    std::vector<TabTextItem> textItems;
};

}  // namespace lumbra
