#pragma once
// The per-window record of a picture-button strip and the process-wide table of records. A
// strip's window carries its 1-based record number in "Hw_lbID"; removing a record renumbers
// the windows of the later ones. User-interface thread only.
#include "controls/picture_button/item_look_cache.h"
#include "controls/picture_button/picture_item_layers.h"
#include "draw/gdip.h"
#include "draw/image_object.h"
#include "skin/buffer_surface.h"
#include "skin/skin_record.h"
#include "skin/tooltip_object.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace lumbra {

struct PictureItem {
    ImageObject picture;         // empty when the bytes did not load
    std::wstring caption;
    int value = 0;
    std::wstring tipText;
    int option16 = 0;
    int option20 = 0;
    bool selected = false;
    HWND pageWindow = nullptr;
    float dividerAt = 0;         // items with a secondary area: x of its divider in the cell
};

// The item being highlighted or losing its highlight; steps run 0 … 8.
struct ItemFade {
    int item = 0;
    int step = 0;
};

struct PictureButtonRecord {
    HWND window = nullptr;
    WNDPROC oldWindowProc = nullptr;
    int cellWidth = 0, cellHeight = 0;
    int clientWidth = 0, clientHeight = 0;
    COLORREF itemTextColour = 0;
    bool inverseCaption = false;
    COLORREF backgroundColour = 0;      // 0: no fill over the background
    std::vector<std::unique_ptr<PictureItem>> items;
    std::vector<int> separators;        // item numbers followed by a separator
    int pressedItem = 0;
    std::vector<RectF> itemRects;
    int hoverItem = 0;
    SkinHandler clickHandler = nullptr;
    SkinHandler subHandler = nullptr;
    int originX = 0, originY = 0;
    int itemMetric = 13;                // width of an item's secondary area
    bool needsFullPaint = true;
    bool selectionMode = false;
    int selectedItem = 0;
    BufferSurface ground;               // background, fill and separators: what lies under the items
    BufferSurface back;                 // the painted strip
    TooltipObject tooltip;
    ItemLayers layers;                  // the rim and glow of the item looks, made for cellWidth x cellHeight
    ItemLookCache looks;                // items painted over the current ground, valid while no full paint is due
    bool haloCaption = false;
    bool fontCustom = false;
    COLORREF effectTextColour = 0, effectColour = 0xFFFFFF;
    std::wstring fontName = L"宋体";
    int fontSize = 12;
    bool vertical = false;
    ItemFade fadeIn, fadeOut;
    bool hovering = false;
    bool timerRunning = false;
    bool pressed = false;

    int ItemCount() const { return static_cast<int>(items.size()); }
    PictureItem* Item(int number) const {
        return number >= 1 && number <= ItemCount() ? items[static_cast<size_t>(number - 1)].get() : nullptr;
    }
};

// Appends the record, sets its window's "Hw_lbID" and returns its number.
int AppendPictureButtonRecord(std::unique_ptr<PictureButtonRecord> record);
// The record of a strip window, nullptr for any other window.
PictureButtonRecord* PictureButtonRecordOf(HWND window);
// Takes the record of window out of the table and renumbers the later windows.
std::unique_ptr<PictureButtonRecord> RemovePictureButtonRecord(HWND window);
std::vector<PictureButtonRecord*> PictureButtonRecords();

}  // namespace lumbra
