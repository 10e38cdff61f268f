// A message box dressed on a loader thread registers and leaves while the user-interface thread
// paints from its own records.
#include "skin/skin_table.h"

#include "skin/window_properties.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace lumbra {
namespace {

// A popup and one child button, made on the calling thread.
struct SkinnedPair {
    HWND window;
    HWND control;
};

// The pair belongs to whichever thread calls this, so the loader's box is created on the loader.
SkinnedPair CreatePair() {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 150, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    const HWND control = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 10, 10, 60, 20, window, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    return {window, control};
}

// titleHeight is left as the record's default, which PaintSees expects to be 25.
std::unique_ptr<SkinWindowRecord> RecordFor(const SkinnedPair& pair) {
    auto record = std::make_unique<SkinWindowRecord>();
    record->window = pair.window;
    record->buttons.Append(std::make_unique<ControlElement>()).window = pair.control;
    return record;
}

// What a paint does first: find its own record by its number and read it.
bool PaintSees(HWND window) {
    const SkinWindowRecord* record = RecordOf(window);
    // A number that led to another window's record would fail the window check.
    return record && record->window == window && record->titleHeight == 25;
}

// Table position i carries number i + 1, both on the window and on each of its buttons as the
// owner number.
void ExpectNumberingConsistent() {
    const auto windows = TheSkinTable().Windows();
    for (size_t i = 0; i < windows.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        EXPECT_EQ(NumberProperty(windows[i], kPropSkinIndex), number);
        const SkinWindowRecord* record = RecordOf(windows[i]);
        ASSERT_NE(record, nullptr);
        for (const auto& button : record->buttons) EXPECT_EQ(NumberProperty(button.window, kPropOwnerIndex), number);
    }
}

TEST(SkinTableThreads, RegistrationOnAnotherThreadWhilePainting) {
    const SkinnedPair mine = CreatePair();
    TheSkinTable().Append(RecordFor(mine));
    std::atomic<bool> done{false};
    std::atomic<int> workerMisses{0};

    // The box is appended, read back and removed 3000 times while the main thread keeps reading
    // its own record.
    std::thread loader([&] {
        const SkinnedPair box = CreatePair();
        for (int i = 0; i < 3000; ++i) {
            TheSkinTable().Append(RecordFor(box));
            if (!PaintSees(box.window)) ++workerMisses;
            EXPECT_NE(TheSkinTable().Remove(box.window), nullptr);
        }
        DestroyWindow(box.window);
        done = true;
    });

    int misses = 0;
    int paints = 0;
    while (!done) {
        if (!PaintSees(mine.window)) ++misses;
        // Reopening puts this window behind the box, so the box's removal renumbers it.
        if (++paints % 16 == 0) TheSkinTable().Append(TheSkinTable().Remove(mine.window));
    }
    // After the join only the main window's record is left, so the table holds one entry.
    loader.join();

    EXPECT_EQ(misses, 0) << "of " << paints << " paints";
    EXPECT_EQ(workerMisses, 0);
    ExpectNumberingConsistent();
    EXPECT_EQ(TheSkinTable().Size(), 1);
    TheSkinTable().Remove(mine.window);
    DestroyWindow(mine.window);
}

}  // namespace
}  // namespace lumbra
