// Attaching a tab skin and the settings of its page.
#include "controls/tab_skin/tab_skin.h"

#include "controls/container/container_registration.h"
#include "controls/tab_skin/tab_skin_paint.h"
#include "controls/tab_skin/tab_skin_table.h"
#include "controls/tab_skin/tab_skin_window_proc.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

#include <memory>

namespace lumbra {
namespace {

// Sets only the settings Attach takes; gradient, header colour, strip size, outline colour,
// handlers, items and animations keep their values when a control is attached again.
void StoreSettings(TabSkinRecord& record, int pageStyle, int headerPosition, bool outline, COLORREF grooveColour,
                   const ByteBuffer& picture, int pictureMode) {
    record.pageStyle = pageStyle;
    record.headerPosition = headerPosition;
    record.outline = outline;
    record.grooveColour = grooveColour;
    record.picture = picture;
    record.pictureMode = pictureMode;
}

// The controls on the page are skinned by the engine and paint over this skin's page.
void HostPage(TabSkinRecord& record) {
    // The property is set before registration.
    SetNumberProperty(record.window, kPropTabHostsPage, 1);
    // Set only when RegisterContainer returns nonzero.
    record.engineSkinned = RegisterContainer(record.window, false, 0, std::nullopt, false) != 0;
}

}  // namespace

// Looks the record up on each call, so a removed skin gives nullptr and every operation returns
// its failure value.
TabSkinRecord* TabSkin::Record() const { return TabSkinOf(window_); }

int TabSkin::Attach(HWND window, int pageStyle, int headerPosition, bool outline, COLORREF grooveColour,
                    const ByteBuffer& picture, int pictureMode) {
    // window_ is left unchanged when the handle is not a window.
    if (!IsWindow(window)) return 0;
    window_ = window;
    // A second Attach only replaces the settings and asks for a redraw; the window procedure is
    // not replaced again.
    if (TabSkinRecord* existing = TabSkinOf(window)) {
        StoreSettings(*existing, pageStyle, headerPosition, outline, grooveColour, picture, pictureMode);
        MarkTabSkinForRedraw(window);
        return NumberProperty(window, kPropTabSkinIndex);
    }
    auto built = std::make_unique<TabSkinRecord>();
    built->window = window;
    StoreSettings(*built, pageStyle, headerPosition, outline, grooveColour, picture, pictureMode);
    // The reference is taken before ownership moves into the table; the table keeps a unique_ptr,
    // so the record does not move.
    TabSkinRecord& record = *built;
    const int number = AppendTabSkin(std::move(built));
    // The page is hosted only when the control already has a child and the skin settings ask for
    // child controls to be skinned.
    if (::GetWindow(window, GW_CHILD) && Skin().skinChildControls) HostPage(record);
    // Replaced after the record is in the table, so the new procedure can find it. The previous
    // procedure is kept in the record and in a window property.
    record.oldWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TabSkinWindowProc)));
    SetEngineProperty(window, kPropTabSkinOldProc, reinterpret_cast<HANDLE>(record.oldWindowProc));
    // The controls on the page may paint before the control does: their background is ready.
    // A control not on the screen yet has no painted frame behind it: its first paint builds
    // the page.
    if (IsWindowVisible(window)) BuildTabSkinBuffer(record);
    return number;
}

int TabSkin::SetPageGradient(std::optional<int> mode, std::optional<COLORREF> startColour,
                             std::optional<BYTE> startAlpha, std::optional<COLORREF> endColour,
                             std::optional<BYTE> endAlpha) {
    TabSkinRecord* record = Record();
    if (!record) return 0;
    record->gradientMode = mode.value_or(record->gradientMode);
    record->gradientStart = startColour.value_or(record->gradientStart);
    record->gradientStartAlpha = startAlpha.value_or(static_cast<BYTE>(record->gradientStartAlpha));
    record->gradientEnd = endColour.value_or(record->gradientEnd);
    record->gradientEndAlpha = endAlpha.value_or(static_cast<BYTE>(record->gradientEndAlpha));
    MarkTabSkinForRedraw(window_);
    return 1;
}

// The header position is always replaced; the other settings only when given.
int TabSkin::SetHeaderLayout(int headerPosition, std::optional<int> stripSize, std::optional<COLORREF> headerColour,
                             std::optional<int> headerAlpha) {
    TabSkinRecord* record = Record();
    if (!record) return 0;
    record->headerPosition = headerPosition;
    record->stripSize = stripSize.value_or(record->stripSize);
    record->headerColour = headerColour.value_or(record->headerColour);
    record->headerAlpha = headerAlpha.value_or(record->headerAlpha);
    MarkTabSkinForRedraw(window_);
    return 1;
}

int TabSkin::Repaint() {
    if (!Record()) return 0;
    MarkTabSkinForRedraw(window_);
    return 1;
}

int TabSkin::SetOutlineColour(std::optional<COLORREF> colour, std::optional<BYTE> alpha) {
    TabSkinRecord* record = Record();
    if (!record) return 0;
    record->outlineColour = colour.value_or(record->outlineColour);
    record->outlineAlpha = alpha.value_or(static_cast<BYTE>(record->outlineAlpha));
    MarkTabSkinForRedraw(window_);
    return 1;
}

// No redraw is asked for, since a handler changes nothing on the page.
int TabSkin::SetHoverHandler(SkinHandler handler) {
    TabSkinRecord* record = Record();
    if (!record) return 0;
    record->hoverHandler = handler;
    return 1;
}

int TabSkin::SetLeaveHandler(SkinHandler handler) {
    TabSkinRecord* record = Record();
    if (!record) return 0;
    record->leaveHandler = handler;
    return 1;
}

int TabSkin::SetBackgroundPicture(const ByteBuffer& picture, int pictureMode) {
    TabSkinRecord* record = Record();
    if (!record) return 0;
    record->picture = picture;
    record->pictureMode = pictureMode;
    MarkTabSkinForRedraw(window_);
    return 1;
}

}  // namespace lumbra
