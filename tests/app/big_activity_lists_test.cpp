// A site that sends a hot list of many thousand rows: the main window keeps answering while the
// list fills, and every row arrives.
#include "app/main_window_layout.h"
#include "main_window_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace lumbra::test {
namespace {

namespace mw = main_window;

// Enough rows that the fill takes several slices also on a machine many times faster than these.
constexpr int kHotRows = 36000;

std::string HotText() {
    std::string text;
    for (int i = 0; i < kHotRows; ++i) {
        text += "Hot activity " + std::to_string(i) + "<hdbtbby>2026-12-" + std::to_string(i % 28 + 1) +
                "<hdsjbby>http://act.example/" + std::to_string(i) + ".html<hddzbby>\r\n";
    }
    return text;
}

// Asks a list for its row count from another thread, one question after another. The window's
// thread answers only when it is back in its message loop, so each answer tells how far the fill
// had come when the thread was free.
class AnswerWatch {
public:
    explicit AnswerWatch(HWND list)
        : thread_([this, list] {
              while (!stop_) {
                  const ULONGLONG sent = GetTickCount64();
                  DWORD_PTR rows = 0;
                  if (SendMessageTimeoutW(list, LVM_GETITEMCOUNT, 0, 0, SMTO_NORMAL, 10000, &rows)) {
                      const std::lock_guard guard(lock_);
                      answers_.push_back({sent, GetTickCount64(), static_cast<int>(rows)});
                  }
                  Sleep(1);
              }
          }) {}
    ~AnswerWatch() {
        stop_ = true;
        thread_.join();
    }
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    // The different row counts the window answered with while the list was partly filled.
    std::set<int> PartlyFilledAnswers() const {
        const std::lock_guard guard(lock_);
        std::set<int> counts;
        for (const Answer& a : answers_) {
            if (a.rows > 0 && a.rows < kHotRows) counts.insert(a.rows);
        }
        return counts;
    }

    // The longest wait for an answer among the questions that waited at some time from `from` to `to`.
    ULONGLONG LongestWait(ULONGLONG from, ULONGLONG to) const {
        const std::lock_guard guard(lock_);
        ULONGLONG longest = 0;
        for (const Answer& a : answers_) {
            if (a.answered >= from && a.sent <= to) longest = std::max(longest, a.answered - a.sent);
        }
        return longest;
    }

private:
    struct Answer {
        ULONGLONG sent, answered;
        int rows;
    };
    mutable std::mutex lock_;
    std::vector<Answer> answers_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

std::wstring Cell(HWND list, int row, int column) {
    wchar_t buffer[128] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
}

int RowCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// Dispatches one message at a time, so that done() is asked after each timer tick of the fill.
bool PumpEachUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    return true;
}

TEST(BigActivityLists, TheWindowAnswersWhileThousandsOfHotRowsFillAndEveryRowArrives) {
    // The rows arrive once the window has settled, so that what is timed is the fill alone.
    ScriptedAnswer hot;
    hot.body = HotText();
    hot.pauseMs = 3000;
    Site().Serve("/rmhd.txt", {hot});
    {
        MainWindow window;
        ASSERT_TRUE(window.Load());
        // The help window is made once the main window is shown: that is start-up, not the fill.
        ASSERT_TRUE(HelpWindowShown());
        HWND latest = window.Control(mw::超级列表框_最新活动);
        HWND hot = window.Control(mw::超级列表框_热门活动);
        window.SelectPage(1);  // the hot list in view, as a user who waits for it has it
        const AnswerWatch watch(hot);
        ASSERT_TRUE(PumpEachUntil([&] { return RowCount(latest) > 0; }, 30000));
        const ULONGLONG fillStarted = GetTickCount64();
        ASSERT_TRUE(PumpEachUntil([&] { return RowCount(hot) == kHotRows; }, 60000)) << RowCount(hot) << " rows";
        const ULONGLONG filled = GetTickCount64();
        PumpFor(300);  // the last questions come back
        const std::set<int> partly = watch.PartlyFilledAnswers();
        std::printf("%d hot rows filled in %llu ms; the window answered at %zu fill levels, each within %llu ms\n",
                    kHotRows, filled - fillStarted, partly.size(), watch.LongestWait(fillStarted, filled));
        // A fill in one piece answers only before and after it, whatever the machine's speed.
        EXPECT_GE(partly.size(), 2u);
        for (int row : {0, kHotRows / 2, kHotRows - 1}) {
            EXPECT_EQ(Cell(hot, row, 0), L"Hot activity " + std::to_wstring(row));
            EXPECT_EQ(Cell(hot, row, 2), L"http://act.example/" + std::to_wstring(row) + L".html");
        }
        WaitForWorkersToEnd();
        if (HWND help = FindWindowW(kHelpWindowClass, nullptr)) DestroyWindow(help);
        SendMessageW(window.Window(), WM_CLOSE, 0, 0);
        EXPECT_EQ(RunMessageLoop(), 0);
    }
    ServeTheSite();
}

}  // namespace
}  // namespace lumbra::test
