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

COLORREF CentreOfBitmap(HANDLE bitmap, HWND control) {
    RECT client;
    GetClientRect(control, &client);
    const MemoryDC dc(nullptr);
    const ScopedSelection selected(dc.Get(), static_cast<HBITMAP>(bitmap));
    return GetPixel(dc.Get(), client.right / 2, client.bottom / 2);
}

// While nothing behind the edit changes, an answer hands the same brush and makes no GDI object;
// a new ground behind it, or a new place, gives a new brush that shows what now lies behind.
TEST(EditBackground, AnswersOnAnUnchangedGroundMakeNothing) {
    EditWindow w(160);
    const HWND box = w.Child(kDropDown);
    struct Case {
        const char* what;
        HWND answering, edit, placed;  // placed: the child of the window that carries the edit
    };
    const Case cases[] = {{"the window for its edit", w.Handle(), w.Child(kPlainEdit), w.Child(kPlainEdit)},
                          {"a combo box for its edit", box, EditOfCombo(box), box}};
    const auto layered = [](int c) { return (c * (255 - 160) + 255 * 160 + 127) / 255; };
    const COLORREF blue = RGB(0, 0, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LRESULT first = AnswerFor(c.answering, c.edit);
        ASSERT_NE(first, 0);
        const HANDLE firstBitmap = GetPropW(c.edit, kPropBackgroundBitmap);
        const DWORD settled = GdiObjectCount();
        for (int i = 0; i < 200; ++i) ASSERT_EQ(AnswerFor(c.answering, c.edit), first) << "answer " << i;
        EXPECT_EQ(GdiObjectCount(), settled);
        EXPECT_EQ(GetPropW(c.edit, kPropBackgroundBitmap), firstBitmap);

        const GdiObject<HBRUSH> ground(CreateSolidBrush(blue));
        const RECT all{0, 0, w.Record().back.Width(), w.Record().back.Height()};
        FillRect(w.Record().back.Dc(), &all, ground.Get());
        const LRESULT repainted = AnswerFor(c.answering, c.edit);
        EXPECT_NE(repainted, first);
        EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), 0u) << "the old brush is deleted";
        const COLORREF shown = CentreOfBitmap(GetPropW(c.edit, kPropBackgroundBitmap), c.edit);
        const COLORREF expected = RGB(layered(0), layered(0), layered(200));
        EXPECT_TRUE(Near(shown, expected, 4)) << Hex(shown) << ", expected " << Hex(expected);

        RECT place;
        GetWindowRect(c.placed, &place);
        MapWindowPoints(nullptr, w.Handle(), reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(c.placed, nullptr, place.left + 3, place.top + 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_NE(AnswerFor(c.answering, c.edit), repainted) << "moved";

        const GdiObject<HBRUSH> back(CreateSolidBrush(kGround));
        FillRect(w.Record().back.Dc(), &all, back.Get());
    }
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
