#include "controls/list/list_paint.h"

#include "controls/common/key_copy.h"
#include "controls/common/overlaid_background.h"
#include "controls/common/paint_layers.h"
#include "controls/common/scoped_snapshot.h"
#include "controls/list/address_fields.h"
#include "controls/list/header_painter.h"
#include "controls/list/list_entry.h"
#include "draw/gdi_handles.h"
#include "draw/graphics_object.h"
#include "skin/control_colour_answers.h"
#include "skin/dib_canvas.h"
#include "skin/replaced_procedure.h"
#include "skin/property_mirror.h"
#include "skin/skin_table.h"
#include "skin/window_properties.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace lumbra {
namespace {

// The control's own pixels only: the children a list control makes (a list view's header, the
// edit of a label being edited) keep what they painted and need no repaint after every paint of
// the control. The control names them itself: walking its children is a round trip to the server
// a child. A header painted along with the items (paintedAlong) is the control's pixels too.
void ExcludeVisibleChildren(HWND control, HDC dc, HWND paintedAlong = nullptr) {
    const ListEntry* entry = ListOf(control);
    if (!entry) return;
    std::vector<UINT> questions;
    if (entry->kind == ListClass::kListView) questions = {LVM_GETHEADER, LVM_GETEDITCONTROL};
    if (entry->kind == ListClass::kTreeView) questions = {TVM_GETEDITCONTROL};
    for (const UINT question : questions) {
        const auto child = reinterpret_cast<HWND>(AskBelowSkin(control, entry, question));
        if (!child || child == paintedAlong || !IsWindowVisible(child)) continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&rect), 2);
        ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
}

// Whether the paint's DC reaches all of rect (screen coordinates).
bool PaintReaches(HDC dc, const RECT& rect) {
    const GdiObject<HRGN> reached(CreateRectRgn(0, 0, 0, 0));
    if (GetRandomRgn(dc, reached.Get(), SYSRGN) != 1) return false;
    const GdiObject<HRGN> rest(CreateRectRgnIndirect(&rect));
    return CombineRgn(rest.Get(), rest.Get(), reached.Get(), RGN_DIFF) == NULLREGION;
}

// A list view's paint has its header repaint first, with a paint, a DC and a copy to the screen of
// its own, which cost as much as the items. When the list's paint reaches all of the header, the
// header is validated here and its look goes onto the layered picture after the items: the header
// taken, or nothing.
HWND TakeHeaderAlong(HWND control, const ListEntry& entry, HDC paintDc) {
    const auto header = reinterpret_cast<HWND>(AskBelowSkin(control, &entry, LVM_GETHEADER));
    if (!header || !HeaderOf(header) || !IsWindowVisible(header) || !GetUpdateRect(header, nullptr, FALSE)) {
        return nullptr;
    }
    RECT rect{};
    GetWindowRect(header, &rect);
    if (!PaintReaches(paintDc, rect)) return nullptr;
    ValidateRect(header, nullptr);
    return header;
}

void PaintHeaderOnto(HWND header, HWND control, HDC layered) {
    RECT rect{};
    GetWindowRect(header, &rect);
    MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&rect), 2);
    POINT origin{};
    SetViewportOrgEx(layered, rect.left, rect.top, &origin);
    PaintHeader(NumberProperty(header, kPropOwnerIndex), NumberProperty(header, kPropSkinIndex), layered);
    SetViewportOrgEx(layered, origin.x, origin.y, nullptr);
}

// A tree handed a DC draws its items without its ground, and a list box lays its ground in the
// key colour: what is left in that colour shows the background.
void FillWithKey(HDC dc, int width, int height, COLORREF colour) {
    const GdiObject<HBRUSH> key(CreateSolidBrush(colour));
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, key.Get());
}

int Distance(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The average colour of the background snapshot in dc, so that anti-aliased text over the key
// blends into about what lies behind it; magenta when that is the text's own colour, which the key
// would wipe out.
COLORREF GroundKeyFor(HWND control, HDC background) {
    constexpr COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF);
    const auto section = DibSectionOf(background);
    if (!section) return kMagenta;
    const DIBSECTION& dib = *section;
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(dib.dsBm.bmBits);
    const size_t count = static_cast<size_t>(dib.dsBm.bmWidth) * static_cast<size_t>(std::abs(dib.dsBm.bmHeight));
    std::uint64_t red = 0, green = 0, blue = 0, taken = 0;
    for (size_t i = 0; i < count; i += 7, ++taken) {
        red += pixels[i] >> 16 & 0xFF;
        green += pixels[i] >> 8 & 0xFF;
        blue += pixels[i] & 0xFF;
    }
    if (taken == 0) return kMagenta;
    const COLORREF average = RGB(red / taken, green / taken, blue / taken);
    const auto text = static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(control, kPropTextColour)));
    return Distance(average, text & 0xFFFFFF) < 96 ? kMagenta : average;
}

WPARAM AsWParam(HDC dc) { return reinterpret_cast<WPARAM>(dc); }

// A tree lays no ground into a DC it is handed, but draws its items' text over its background
// colour: that colour must be the key. Setting it invalidates the tree: set before the paint
// begins, which validates it again.
void LayTreeGround(HWND control, COLORREF key) {
    wchar_t className[32] = {};
    GetClassNameW(control, className, static_cast<int>(std::size(className)));
    if (lstrcmpiW(className, WC_TREEVIEWW) != 0) return;
    if (static_cast<COLORREF>(SendMessageW(control, TVM_GETBKCOLOR, 0, 0)) == key) return;
    SendMessageW(control, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(key));
}

// A disabled list or tree draws its items as an enabled one does: the skin greys them.
void VeilWhenDisabled(HWND control, HDC dc, int width, int height) {
    if (IsWindowEnabled(control)) return;
    GraphicsObject graphics;
    if (graphics.CreateFromHdc(dc)) VeilDisabled(graphics, 0, 0, static_cast<float>(width), static_cast<float>(height));
}

// The fields in the control's client coordinates, left to right.
std::vector<RECT> FieldsOf(HWND control) {
    std::vector<RECT> fields;
    const ListEntry* entry = ListOf(control);
    if (!entry) return fields;
    for (HWND child : entry->fields) {
        RECT field{};
        GetWindowRect(child, &field);
        MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&field), 2);
        fields.push_back(field);
    }
    std::sort(fields.begin(), fields.end(), [](const RECT& a, const RECT& b) { return a.left < b.left; });
    return fields;
}

void DrawFieldDots(HWND control, HDC dc) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const ScopedSelection selection(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(control, kPropTextColour))));
    const std::vector<RECT> fields = FieldsOf(control);
    for (size_t i = 1; i < fields.size(); ++i) {
        RECT gap{fields[i - 1].right, fields[i].top, fields[i].left, fields[i].bottom};
        DrawTextW(dc, L".", 1, &gap, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOCLIP);
    }
}

// A picker's paint copies its whole client: the erase that BeginPaint sends would only lay the
// ground on the screen first (a list view's erase lays none).
class GroundInPaint {
public:
    explicit GroundInPaint(HWND picker) : entry_(ListOf(picker)) {
        if (entry_) entry_->groundInPaint = true;
    }
    ~GroundInPaint() {
        if (entry_) entry_->groundInPaint = false;
    }
    GroundInPaint(const GroundInPaint&) = delete;
    GroundInPaint& operator=(const GroundInPaint&) = delete;

private:
    ListEntry* entry_;
};

}  // namespace

LRESULT PaintAddressOverBackground(HWND control, LPARAM lParam) {
    const RECT client = ClientRectInWindow(control);
    const ScopedSnapshot layered(TakeOverlaidSnapshot(control));
    if (!layered) return CallReplaced(control, WM_PAINT, 0, lParam);
    DrawFieldDots(control, layered.Get());
    VeilWhenDisabled(control, layered.Get(), client.right - client.left, client.bottom - client.top);
    PAINTSTRUCT paint;
    {
        const GroundInPaint ground(control);
        BeginPaint(control, &paint);
    }
    {
        const ListEntry* entry = ListOf(control);
        const FieldsInPaint fields(control, paint.hdc, layered.Get(), entry ? entry->fields : std::vector<HWND>{});
        BitBlt(paint.hdc, 0, 0, client.right - client.left, client.bottom - client.top, layered.Get(), 0, 0, SRCCOPY);
    }
    EndPaint(control, &paint);
    return 0;
}

LRESULT PaintItemsOverBackground(HWND control, LPARAM lParam) {
    const RECT client = ClientRectInWindow(control);
    const int width = client.right - client.left, height = client.bottom - client.top;
    const ScopedSnapshot items(control, client);
    const ScopedSnapshot layered(TakeOverlaidSnapshot(control));
    if (!items || !layered) return CallReplaced(control, WM_PAINT, 0, lParam);
    const COLORREF key = GroundKeyFor(control, layered.Get());
    const ScopedListGroundKey ground(key);
    LayTreeGround(control, key);
    PAINTSTRUCT paint;
    BeginPaint(control, &paint);
    FillWithKey(items.Get(), width, height, key);
    CallReplaced(control, WM_PAINT, AsWParam(items.Get()), lParam);
    if (!CopyAllButKey(layered.Get(), 0, 0, items.Get(), width, height, key)) {
        TransparentBlt(layered.Get(), 0, 0, width, height, items.Get(), 0, 0, width, height, key);
    }
    VeilWhenDisabled(control, layered.Get(), width, height);
    ExcludeVisibleChildren(control, paint.hdc);
    BitBlt(paint.hdc, 0, 0, width, height, layered.Get(), 0, 0, SRCCOPY);
    EndPaint(control, &paint);
    return 0;
}

// A date picker drawn onto the screen would cost round trips to the server with each of its
// button's theme pictures (every blend onto a window's DC asks about the displays): it draws onto
// the layered background as a list view does, copied once.
LRESULT PaintOntoBackground(HWND control, LPARAM lParam) {
    const ListEntry* entry = ListOf(control);
    const bool picker = entry && entry->kind == ListClass::kPicker;
    const RECT client = ClientRectInWindow(control);
    const ScopedSnapshot layered(TakeOverlaidSnapshot(control));
    if (!layered) return CallReplaced(control, WM_PAINT, 0, lParam);
    PAINTSTRUCT paint;
    {
        const GroundInPaint ground(control);
        BeginPaint(control, &paint);
    }
    if (picker) {
        // As its erase leaves the DC for the fields' text.
        SetBkMode(layered.Get(), TRANSPARENT);
        SetTextColor(layered.Get(),
                     static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(EngineProperty(control, kPropTextColour))));
    }
    const HWND headerAlong =
        entry && entry->kind == ListClass::kListView ? TakeHeaderAlong(control, *entry, paint.hdc) : nullptr;
    CallReplaced(control, WM_PAINT, AsWParam(layered.Get()), lParam);
    const int width = client.right - client.left, height = client.bottom - client.top;
    // A picker draws its own disabled look; the header keeps its own look, unveiled.
    if (!picker) VeilWhenDisabled(control, layered.Get(), width, height);
    if (headerAlong) PaintHeaderOnto(headerAlong, control, layered.Get());
    ExcludeVisibleChildren(control, paint.hdc, headerAlong);
    BitBlt(paint.hdc, 0, 0, width, height, layered.Get(), 0, 0, SRCCOPY);
    EndPaint(control, &paint);
    // EndPaint has validated what was to be painted: the default procedure would only begin and
    // end an empty paint, four round trips to the server.
    return 0;
}

}  // namespace lumbra
