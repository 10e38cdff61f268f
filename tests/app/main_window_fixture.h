#pragma once
// A loaded main window for each test, closed again afterwards with its loaders finished.
#include "app/main_window.h"
#include "app/message_loop.h"
#include "app/worker_thread.h"
#include "app_environment.h"
#include "loopback_server.h"

#include <gtest/gtest.h>

namespace lumbra::test {

// Waits until every worker the window started has ended, so that none outlives its test and
// writes to the next test's windows.
inline void WaitForWorkersToEnd() {
    // Workers write to the windows with sent messages, so the wait keeps pumping.
    EXPECT_TRUE(PumpUntil([] { return lumbra::WaitForWorkers(0); })) << "workers still running";
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenedAddresses().clear();
        CaughtBoxes().clear();
        loadStarted_ = GetTickCount64();
        ASSERT_TRUE(window_.Load());
    }
    void TearDown() override {
        WaitForWorkersToEnd();
        if (HWND help = FindWindowW(kHelpWindowClass, nullptr)) DestroyWindow(help);
        if (window_.Window()) {
            SendMessageW(window_.Window(), WM_CLOSE, 0, 0);
            // Closing posts WM_QUIT; the loop takes it, so the next test starts with a clean queue.
            EXPECT_EQ(RunMessageLoop(), 0);
        }
    }

    HWND Control(int id) const { return window_.Control(id); }

    MainWindow window_;
    ULONGLONG loadStarted_ = 0;
};

}  // namespace lumbra::test
