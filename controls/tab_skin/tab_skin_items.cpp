// The picture-item and text-item operations of a tab skin. A changed item rebuilds the page on
// the next paint, which shows only the item's area.
#include "controls/tab_skin/tab_skin.h"
#include "controls/tab_skin/tab_skin_table.h"
#include "skin/shown_repaint.h"
#include "skin/window_size.h"

namespace lumbra {
namespace {

// The pointer points into the vector and stays valid only until the vector grows.
template <typename Item>
Item* ItemAt(std::vector<Item>& items, int position) {
    if (position < 1 || position > static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<size_t>(position - 1)];
}

// Sets both flags, so the next paint rebuilds the page and lays the items again, and invalidates
// only the item's area.
void RedrawArea(TabSkinRecord& record, const RECT& area) {
    record.needsFullPaint = true;
    record.itemsChanged = true;
    InvalidateIfShown(record.window, &area);
}

}  // namespace

int TabSkin::AddPictureItem(const TabPictureItem& item) {
    TabSkinRecord* record = Record();
    // -1 when not attached; otherwise the new item's 1-based position.
    if (!record) return -1;
    record->pictureItems.push_back(item);
    RedrawArea(*record, PictureItemRect(item));
    return static_cast<int>(record->pictureItems.size());
}

int TabSkin::RedrawPictureItem(int position) {
    TabSkinRecord* record = Record();
    const TabPictureItem* item = record ? ItemAt(record->pictureItems, position) : nullptr;
    if (!item) return 0;
    RedrawArea(*record, PictureItemRect(*item));
    return 1;
}

int TabSkin::SetPictureItem(int position, const TabPictureItem& item) {
    TabSkinRecord* record = Record();
    TabPictureItem* old = record ? ItemAt(record->pictureItems, position) : nullptr;
    if (!old) return 0;
    // The old area is invalidated before the item changes and the new one after, so the place it
    // left and the place it goes both repaint.
    RedrawArea(*record, PictureItemRect(*old));
    *old = item;
    RedrawArea(*record, PictureItemRect(item));
    return 1;
}

int TabSkin::GetPictureItemCount() const {
    const TabSkinRecord* record = Record();
    // -1 marks an unattached skin, distinct from 0 items.
    return record ? static_cast<int>(record->pictureItems.size()) : -1;
}

int TabSkin::AddTextItem(const TabTextItem& item) {
    TabSkinRecord* record = Record();
    if (!record) return -1;
    record->textItems.push_back(item);
    // A text item's area depends on the client size.
    RedrawArea(*record, TextItemRect(item, ClientSizeOf(window_)));
    return static_cast<int>(record->textItems.size());
}

int TabSkin::GetTextItemCount() const {
    const TabSkinRecord* record = Record();
    return record ? static_cast<int>(record->textItems.size()) : -1;
}

std::wstring TabSkin::GetTextItemText(int position) const {
    TabSkinRecord* record = Record();
    const TabTextItem* item = record ? ItemAt(record->textItems, position) : nullptr;
    // The same empty text for an unattached skin and an out-of-range position.
    return item ? item->text : std::wstring();
}

int TabSkin::RedrawTextItem(int position) {
    TabSkinRecord* record = Record();
    const TabTextItem* item = record ? ItemAt(record->textItems, position) : nullptr;
    if (!item) return 0;
    RedrawArea(*record, TextItemRect(*item, ClientSizeOf(window_)));
    return 1;
}

int TabSkin::SetTextItem(int position, const TabTextItem& item) {
    TabSkinRecord* record = Record();
    TabTextItem* old = record ? ItemAt(record->textItems, position) : nullptr;
    if (!old) return 0;
    // The size is read once, so the old and the new area are measured against the same client.
    const SIZE client = ClientSizeOf(window_);
    RedrawArea(*record, TextItemRect(*old, client));
    *old = item;
    RedrawArea(*record, TextItemRect(item, client));
    return 1;
}

}  // namespace lumbra
