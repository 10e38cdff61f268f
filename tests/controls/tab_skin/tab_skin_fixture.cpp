/*
 * Creates the tab-control fixtures the tab-skin tests use, and reads back what a skin drew.
 * AddTabControl builds a two-tab common tab control as a child of the skinned test window, and can
 * put a push button on it. BufferPixel looks up the control's skin record and samples its back
 * buffer. PaintTab can first mark the page for rebuilding, then paints the window at once.
 * ThreadCount walks a Toolhelp snapshot, and SolidPng encodes a one-colour bitmap.
 */
#include "tests/controls/tab_skin/tab_skin_fixture.h"

#include "controls/tab_skin/tab_skin_table.h"
#include "draw/bitmap_object.h"
#include "draw/color_convert.h"
#include "draw/image_records.h"

#include <commctrl.h>
#include <tlhelp32.h>

namespace lumbra::test {

TabWindow::TabWindow() : SkinnedTestWindow(ControlWindow()) {}

HWND TabWindow::AddTabControl(RECT rect, bool withButton) {
    const HWND tab = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect.left,
                                     rect.top, rect.right - rect.left, rect.bottom - rect.top, Handle(), nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    const wchar_t* names[] = {L"一", L"二"};
    for (int i = 0; i < 2; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(names[i]);
        // Each tab is inserted at index i, so the tabs keep the order of names.
        SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    // The button's parent is the tab control, not the window, and it sits at (200, 120) inside it.
    // That puts it on the tab's page, which is what makes the control host child controls.
    if (withButton)
        CreateWindowExW(0, L"BUTTON", L"页上", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 200, 120, 80, 26, tab, nullptr,
                        GetModuleHandleW(nullptr), nullptr);
    return tab;
}

COLORREF BufferPixel(HWND tabControl, POINT point) {
    const TabSkinRecord* record = TabSkinOf(tabControl);
    // A control that was never skinned, or whose page has not been built yet, gives CLR_INVALID.
    // Tests use this to tell that no page exists.
    if (!record || !record->back) return CLR_INVALID;
    // Batched GDI drawing must reach the bitmap before GetPixel reads it.
    GdiFlush();
    return GetPixel(record->back.Dc(), point.x, point.y);
}

void PaintTab(TabSkin& skin, bool full) {
    if (full) skin.Repaint();
    Repaint(skin.GetWindow());
}

int ThreadCount() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        // The snapshot lists threads of every process, so only this process's threads are counted.
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    CloseHandle(snapshot);
    return count;
}

ByteBuffer SolidPng(int width, int height, COLORREF colour) {
    BitmapObject bitmap;
    bitmap.CreateBitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, ColorRefToArgb(colour));
    return bitmap.SaveToBytes(kPngFormat);
}

}  // namespace lumbra::test
