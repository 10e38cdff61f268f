// The pattern brushes handed to translucent edits: one brush and bitmap per edit at a time,
// whoever answers the control-colour message, and none left when the edit goes.
#include "controls/common/overlaid_bitmap.h"
#include "draw/gdi_handles.h"
#include "tests/controls/edit/edit_fixture.h"
#include "gdi_object_count.h"
#include "skin/window_properties.h"

#include <gtest/gtest.h>

namespace lumbra::test {
namespace {

LRESULT AnswerFor(HWND answering, HWND edit) {
    const WindowDC dc(edit);
    return SendMessageW(answering, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(edit));
}

// 100,000 answers, half from the window to an edit, half from a combo box to its edit.
TEST(EditBackground, ManyAnswersKeepGdiObjectsFlat) {
    EditWindow w(160);
    const HWND edit = w.Child(kPlainEdit);
    const HWND box = w.Child(kDropDown);
    const HWND comboEdit = EditOfCombo(box);
    ASSERT_NE(AnswerFor(w.Handle(), edit), 0);
    ASSERT_NE(AnswerFor(box, comboEdit), 0);
    const DWORD before = GdiObjectCount();
    for (int i = 0; i < 50000; ++i) {
        AnswerFor(w.Handle(), edit);
        AnswerFor(box, comboEdit);
    }
    EXPECT_LE(GdiObjectCount(), before + 2) << "from " << before;
    for (const HWND e : {edit, comboEdit}) {
        EXPECT_EQ(GetObjectType(GetPropW(e, kPropBackgroundBrush)), static_cast<DWORD>(OBJ_BRUSH));
        EXPECT_EQ(GetObjectType(GetPropW(e, kPropBackgroundBitmap)), static_cast<DWORD>(OBJ_BITMAP));
    }
    EXPECT_EQ(GetPropW(comboEdit, kPropBackgroundBrush), reinterpret_cast<HANDLE>(AnswerFor(box, comboEdit)));

    const auto brush = static_cast<HGDIOBJ>(GetPropW(comboEdit, kPropBackgroundBrush));
    const auto bitmap = static_cast<HGDIOBJ>(GetPropW(comboEdit, kPropBackgroundBitmap));
    DestroyWindow(box);
    EXPECT_EQ(GetObjectType(brush), 0u) << "deleted with its edit";
    EXPECT_EQ(GetObjectType(bitmap), 0u) << "deleted with its edit";
}

// The bitmap holds the ground under the white layer, whatever the mode.
TEST(EditBackground, OverlaidBitmapShowsTheLayeredGround) {
    for (const int alpha : {0, 160}) {
        SCOPED_TRACE(alpha);
        EditWindow w(alpha);
        const ScopedBitmap bitmap(MakeOverlaidBitmap(w.Child(kPlainEdit)));
        ASSERT_TRUE(bitmap);
        RECT client;
        GetClientRect(w.Child(kPlainEdit), &client);
        BITMAP info{};
        GetObjectW(bitmap.Get(), sizeof info, &info);
        EXPECT_EQ(info.bmWidth, client.right);
        EXPECT_EQ(info.bmHeight, client.bottom);
        const MemoryDC dc(nullptr);
        const ScopedSelection selected(dc.Get(), bitmap.Get());
        const COLORREF pixel = GetPixel(dc.Get(), client.right / 2, client.bottom / 2);
        const auto layered = [alpha](int c) { return (c * (255 - alpha) + 255 * alpha + 127) / 255; };
        const COLORREF expected = RGB(layered(GetRValue(kGround)), layered(GetGValue(kGround)), layered(GetBValue(kGround)));
        EXPECT_TRUE(Near(pixel, expected, 4)) << Hex(pixel) << ", expected " << Hex(expected);
    }
}

}  // namespace
}  // namespace lumbra::test
