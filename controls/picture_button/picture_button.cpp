/*
 * Each method looks up the strip record by window_ on every call, so an object whose window has
 * lost its record fails quietly. Item changes go into the record. LayOutItems then recomputes the
 * cells, RebuildTools re-registers tooltips under the current numbering, and RepaintWhole flags a
 * full paint and invalidates the window. Item numbers are 1-based positions in record.items, so
 * removing one shifts every later number. ForgetItem and the separator updates follow that shift.
 */
#include "controls/picture_button/picture_button.h"

#include "controls/picture_button/picture_button_layout.h"
#include "controls/picture_button/picture_button_record.h"
#include "controls/picture_button/picture_button_window_proc.h"
#include "skin/replaced_procedure.h"
#include "skin/shown_repaint.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace lumbra {
namespace {

// Tools are numbered like the items; only items with a tip text have one.
void RebuildTools(PictureButtonRecord& record, int previousCount) {
    // Every id up to the old count is removed, because the caller passes the count from before the
    // change and the tools are numbered by position.
    for (int id = 1; id <= previousCount; ++id) record.tooltip.RemoveTool(static_cast<UINT_PTR>(id));
    for (int id = 1; id <= record.ItemCount(); ++id) {
        const PictureItem& item = *record.Item(id);
        // ItemPaintRect reads itemRects, so LayOutItems must have run for the current items first.
        if (!item.tipText.empty()) record.tooltip.AddTool(ItemPaintRect(record, id), item.tipText, static_cast<UINT_PTR>(id));
    }
}

void RepaintWhole(PictureButtonRecord& record) {
    // A full paint rebuilds the strip instead of copying kept item looks, which stay valid only
    // while no full paint is due.
    record.needsFullPaint = true;
    InvalidateIfShown(record.window);
}

// An item number that has gone or moved must not stay in the hover and press state.
void ForgetItem(PictureButtonRecord& record, int item) {
    // Example: removing item 2 of 4 sets a state of 2 to 0, moves 3 to 2 and 4 to 3, and leaves 1
    // as it is.
    auto forget = [item](int& number) {
        if (number == item) {
            number = 0;
        } else if (number > item) {
            --number;
        }
    };
    forget(record.pressedItem);
    forget(record.hoverItem);
    forget(record.selectedItem);
    forget(record.fadeIn.item);
    forget(record.fadeOut.item);
}

void MovePageIntoParent(const PictureButtonRecord& record, HWND page) {
    // The page swaps WS_POPUP for WS_CHILD before SetParent, so it becomes a real child of the
    // strip's parent.
    SetWindowLongPtrW(page, GWL_STYLE, (GetWindowLongPtrW(page, GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
    SetParent(page, GetParent(record.window));
}

}  // namespace

int PictureButton::Attach(HWND window, int cellWidth, int cellHeight, COLORREF itemTextColour,
                          COLORREF backgroundColour, bool selectionMode, bool vertical) {
    // A window that already carries kPropOldWindowProc has had its procedure replaced, so it is
    // refused.
    if (!IsWindow(window) || EngineProperty(window, kPropOldWindowProc)) return 0;
    auto built = std::make_unique<PictureButtonRecord>();
    PictureButtonRecord& record = *built;
    record.window = window;
    record.cellWidth = cellWidth;
    record.cellHeight = cellHeight;
    record.itemTextColour = itemTextColour;
    record.backgroundColour = backgroundColour;
    record.selectionMode = selectionMode;
    record.vertical = vertical;
    RECT client{};
    GetClientRect(window, &client);
    // GetClientRect gives left and top as 0, so right and bottom are the client width and height.
    record.clientWidth = client.right;
    record.clientHeight = client.bottom;
    record.tooltip.Prepare(window);
    // The record is appended, and its number property set, before the procedure is replaced, so
    // PictureButtonWindowProc finds the record from the first message. The reference stays valid
    // because the unique_ptr keeps the same heap object.
    const int number = AppendPictureButtonRecord(std::move(built));
    record.oldWindowProc = ReplaceProcedure(window, &PictureButtonWindowProc);
    window_ = window;
    RepaintWhole(record);
    return number;
}

bool PictureButton::SetClickHandler(SkinHandler handler) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record) return false;
    record->clickHandler = handler;
    return true;
}

bool PictureButton::SetSubHandler(SkinHandler handler) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record) return false;
    record->subHandler = handler;
    return true;
}

bool PictureButton::Repaint() {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record) return false;
    RepaintWhole(*record);
    return true;
}

bool PictureButton::AddItem(const ByteBuffer& picture, const std::wstring& caption, int value,
                            const PictureItemOptions& options) {
    if (!PictureButtonRecordOf(window_)) return false;
    ImageObject decoded;
    // Empty bytes leave decoded empty, so the item is added without a picture.
    if (!picture.empty()) decoded.LoadFromBytes(picture);
    return AddDecodedItem(std::move(decoded), caption, value, options);
}

bool PictureButton::AddDecodedItem(ImageObject picture, const std::wstring& caption, int value,
                                   const PictureItemOptions& options) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record) return false;
    auto item = std::make_unique<PictureItem>();
    item->picture = std::move(picture);
    item->caption = caption;
    item->value = value;
    item->tipText = options.tipText;
    item->option16 = options.option16;
    item->option20 = options.option20;
    // Starting selected needs selection mode or a non-zero option20; for example, selected with
    // neither gives an unselected item.
    item->selected = options.selected && (record->selectionMode || options.option20 != 0);
    item->pageWindow = options.pageWindow;
    // Example: a cell 80 wide with the default itemMetric 13 puts the divider at 80 − 13 − 2 = 65.
    item->dividerAt = static_cast<float>(record->cellWidth - record->itemMetric - 2);
    const bool selected = item->selected;
    record->items.push_back(std::move(item));
    const int number = record->ItemCount();
    if (record->selectionMode && selected) {
        // In selection mode only one item holds the selection, so the previous holder loses its
        // flag.
        if (PictureItem* previous = record->Item(record->selectedItem)) previous->selected = false;
        record->selectedItem = number;
    }
    if (record->selectionMode && IsWindow(options.pageWindow)) MovePageIntoParent(*record, options.pageWindow);
    LayOutItems(*record);
    // number − 1 is the item count before this item was pushed.
    RebuildTools(*record, number - 1);
    RepaintWhole(*record);
    return true;
}

bool PictureButton::AddSeparator(int item) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record || !record->Item(item)) return false;
    record->separators.push_back(item);
    RepaintWhole(*record);
    return true;
}

bool PictureButton::RemoveItem(int item) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record || !record->Item(item)) return false;
    const int previousCount = record->ItemCount();
    record->items.erase(record->items.begin() + (item - 1));
    ForgetItem(*record, item);
    // The separator after the removed item goes, and later ones shift down. For example, {2, 4}
    // after removing item 2 of 5 becomes {3}. Any that would point past the new count are then
    // dropped.
    std::erase(record->separators, item);
    for (int& after : record->separators) after -= after > item ? 1 : 0;
    const int count = record->ItemCount();
    std::erase_if(record->separators, [count](int after) { return after > count; });
    LayOutItems(*record);
    // The old count is passed so the tool under the former last number is removed too.
    RebuildTools(*record, previousCount);
    RepaintWhole(*record);
    return true;
}

int PictureButton::ItemCount() const {
    const PictureButtonRecord* record = PictureButtonRecordOf(window_);
    return record ? record->ItemCount() : 0;
}

bool PictureButton::SetFont(const std::wstring& fontName, int fontSize, COLORREF effectTextColour,
                            COLORREF effectColour, bool halo) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record) return false;
    record->fontName = fontName;
    record->fontSize = fontSize;
    record->effectTextColour = effectTextColour;
    record->effectColour = effectColour;
    // fontCustom marks the font, size and effect colours as chosen by the caller.
    record->fontCustom = true;
    record->haloCaption = halo;
    RepaintWhole(*record);
    return true;
}

bool PictureButton::SetItemState(int item, bool selected) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record || !record->Item(item)) return false;
    // Outside selection mode selectedItem is not changed on select, so several items can carry the
    // flag. Deselecting the tracked item clears selectedItem in either mode.
    if (selected && record->selectionMode) {
        if (PictureItem* previous = record->Item(record->selectedItem)) previous->selected = false;
        record->selectedItem = item;
    } else if (!selected && record->selectedItem == item) {
        record->selectedItem = 0;
    }
    record->Item(item)->selected = selected;
    RepaintWhole(*record);
    return true;
}

bool PictureButton::IsItemSelected(int item) const {
    const PictureButtonRecord* record = PictureButtonRecordOf(window_);
    const PictureItem* entry = record ? record->Item(item) : nullptr;
    return entry && entry->selected;
}

std::optional<RectF> PictureButton::GetItemRect(int item) const {
    const PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record || !record->Item(item)) return std::nullopt;
    // itemRects runs parallel to items because LayOutItems rebuilds it after each add and remove.
    return record->itemRects[static_cast<size_t>(item - 1)];
}

bool PictureButton::SetInverseCaption(bool inverse) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    if (!record) return false;
    record->inverseCaption = inverse;
    RepaintWhole(*record);
    return true;
}

bool PictureButton::SetItem(int item, const std::optional<ByteBuffer>& picture,
                            const std::optional<std::wstring>& caption, const std::optional<std::wstring>& tipText) {
    PictureButtonRecord* record = PictureButtonRecordOf(window_);
    PictureItem* entry = record ? record->Item(item) : nullptr;
    if (!entry) return false;
    if (picture) {
        // A given but empty picture leaves the item without one.
        entry->picture.Dispose();
        if (!picture->empty()) entry->picture.LoadFromBytes(*picture);
    }
    if (caption) entry->caption = *caption;
    if (tipText) {
        entry->tipText = *tipText;
        // The count is unchanged, but the item may gain or lose its tool, so all tools are
        // rebuilt.
        RebuildTools(*record, record->ItemCount());
    }
    RepaintWhole(*record);
    return true;
}

std::wstring PictureButton::GetItemCaption(int item) const {
    const PictureButtonRecord* record = PictureButtonRecordOf(window_);
    const PictureItem* entry = record ? record->Item(item) : nullptr;
    return entry ? entry->caption : std::wstring();
}

void RefreshPictureButtons() {
    for (PictureButtonRecord* record : PictureButtonRecords()) RepaintWhole(*record);
}

}  // namespace lumbra
