/*
 * Takes over the static children of a dressed message box and paints them itself. Each one gets a
 * StaticEntry in its box's record, holding the font read from the control, and the control's
 * procedure is replaced. A later message finds its entry again through two window properties: the
 * owner's index and the element's number. Painting happens on a snapshot canvas, showing the icon,
 * the bitmap, or the window text in glow. At WM_NCDESTROY the old procedure and the properties are
 * removed before the control goes.
 */
#include "controls/message_box/message_box_static.h"

#include "controls/common/control_font.h"
#include "controls/common/snapshot_canvas.h"
#include "draw/gdi_handles.h"
#include "skin/child_windows.h"
#include "skin/replaced_procedure.h"
#include "skin/skin_table.h"
#include "skin/skin_text.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"
#include "skin/window_text.h"

#include <memory>

namespace lumbra {

StaticEntry* StaticEntryOf(HWND control) {
    const SkinWindowRecord* record = TheSkinTable().OwnerRecordOf(control, kPropOwnerIndex);
    if (!record) return nullptr;
    // The dynamic_cast turns away elements of any other type. The window check turns away an
    // element whose number now belongs to a different control.
    auto* entry = dynamic_cast<StaticEntry*>(record->messageBoxData.At(NumberProperty(control, kPropSkinIndex)));
    return entry && entry->window == control ? entry : nullptr;
}

namespace {

constexpr int kGlowBlur = 4;

int Alignment(HWND control) {
    // Only the style's type field is compared, so SS_CENTER gives 1, SS_RIGHT gives 2, and every
    // other type gives the left alignment 0.
    switch (GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) {
    case SS_CENTER:
        return 1;
    case SS_RIGHT:
        return 2;
    default:
        return 0;
    }
}

void DrawBitmap(HDC dc, HBITMAP bitmap) {
    BITMAP description{};
    if (!GetObjectW(bitmap, sizeof description, &description)) return;
    MemoryDC source(dc);
    const ScopedSelection selected(source.Get(), bitmap);
    // The bitmap is drawn unscaled at the canvas origin.
    BitBlt(dc, 0, 0, description.bmWidth, description.bmHeight, source.Get(), 0, 0, SRCCOPY);
}

// The picture at its own size, else the text.
void PaintStatic(HWND control, const StaticEntry& entry, HDC target) {
    RECT client{};
    GetClientRect(control, &client);
    SnapshotCanvas canvas(control, client.right, client.bottom);
    if (!canvas.Ready()) return;
    GraphicsObject& g = canvas.Graphics();
    const auto icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    const auto bitmap = reinterpret_cast<HBITMAP>(SendMessageW(control, STM_GETIMAGE, IMAGE_BITMAP, 0));
    // When the control holds both an icon and a bitmap, only the icon is drawn.
    if (icon || bitmap) {
        if (icon) {
            DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
        } else {
            DrawBitmap(canvas.Dc(), bitmap);
        }
    } else {
        DrawGlowText(g, WindowTextOf(control),
                     RectF(0, 0, static_cast<float>(client.right), static_cast<float>(client.bottom)), 0x000000,
                     0xFFFFFF, kGlowBlur, entry.fontFace, entry.fontStyle, entry.fontSize, Alignment(control));
    }
    canvas.Present(target);
}

LRESULT OnPaint(HWND control, const StaticEntry& entry) {
    PAINTSTRUCT paint{};
    if (const HDC dc = BeginPaint(control, &paint)) PaintStatic(control, entry, dc);
    // EndPaint runs even when BeginPaint gave no DC.
    EndPaint(control, &paint);
    return 0;
}

// What the replaced procedure drew for the change is painted over at once.
LRESULT RepaintAfter(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    // The change is handled first, so the text or image read back by the paint is the new one.
    const LRESULT result = CallReplaced(control, message, wParam, lParam);
    if (const StaticEntry* entry = StaticEntryOf(control); entry && IsWindowVisible(control)) {
        const WindowDC dc(control);
        PaintStatic(control, *entry, dc.Get());
        // Validating the client keeps the WM_PAINT the change queued from painting the control a
        // second time.
        ValidateRect(control, nullptr);
    }
    return result;
}

LRESULT OnNcDestroy(HWND control, WPARAM wParam, LPARAM lParam) {
    const auto replaced = reinterpret_cast<WNDPROC>(EngineProperty(control, kPropOldWindowProc));
    // The old procedure is restored, and the properties removed, before the message is forwarded.
    // Any message sent during the teardown then skips this procedure, and StaticEntryOf finds
    // nothing for the control.
    if (replaced) SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replaced));
    for (const wchar_t* name : {kPropSkinIndex, kPropOwnerIndex, kPropOldWindowProc}) RemoveEngineProperty(control, name);
    const LRESULT result = replaced ? CallWindowProcW(replaced, control, WM_NCDESTROY, wParam, lParam)
                                    : DefWindowProcW(control, WM_NCDESTROY, wParam, lParam);
    ForgetEngineProperties(control);
    return result;
}

// A control without a usable font still shows its text.
void TakeFont(StaticEntry& entry, HWND control) {
    const ControlFont font = ReadControlFont(control);
    entry.fontFace = font.face.empty() ? L"宋体" : font.face;
    // A size of 0 becomes 12, and an empty face gets a fallback. The style is kept as read.
    entry.fontSize = font.size == 0 ? 12 : font.size;
    entry.fontStyle = font.style;
}

// The platform may lay the box out, fonts included, after it was dressed.
LRESULT OnSetFont(HWND control, StaticEntry& entry, WPARAM wParam, LPARAM lParam) {
    // The replaced procedure runs first so ReadControlFont sees the new font.
    const LRESULT result = CallReplaced(control, WM_SETFONT, wParam, lParam);
    TakeFont(entry, control);
    return result;
}

void Register(SkinWindowRecord& record, int skinIndex, HWND control) {
    auto built = std::make_unique<StaticEntry>();
    built->window = control;
    TakeFont(*built, control);
    StaticEntry& entry = record.messageBoxData.Append(std::move(built));
    // The number is the array's size right after the append, which is 1 for the first static and 2
    // for the second.
    SubclassControl(entry, &MessageBoxStaticProc, record.messageBoxData.Size(), skinIndex);
}

}  // namespace

void RegisterMessageBoxStatics(int skinIndex, HWND box) {
    SkinWindowRecord* record = TheSkinTable().At(skinIndex);
    if (!record) return;
    ForEachChild(box, L"Static", [&](HWND child) {
        // A child that already has a saved old procedure is skipped, so a second call registers no
        // control twice.
        if (!EngineProperty(child, kPropOldWindowProc)) Register(*record, skinIndex, child);
    });
}

LRESULT CALLBACK MessageBoxStaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    StaticEntry* entry = StaticEntryOf(control);
    switch (message) {
    case WM_ERASEBKGND:
        // The paint covers the whole control.
        if (entry) return 1;
        break;
    case WM_PAINT:
        if (entry) return OnPaint(control, *entry);
        break;
    case WM_SETFONT:
        if (entry) return OnSetFont(control, *entry, wParam, lParam);
        break;
    case WM_SETTEXT:
    case STM_SETICON:
    case STM_SETIMAGE:
        return RepaintAfter(control, message, wParam, lParam);
    case WM_NCDESTROY:
        return OnNcDestroy(control, wParam, lParam);
    }
    return CallReplaced(control, message, wParam, lParam);
}

}  // namespace lumbra
