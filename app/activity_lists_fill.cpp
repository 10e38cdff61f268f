#include "app/activity_lists_fill.h"

#include "app/process_objects.h"

#include <commctrl.h>

namespace lumbra {
namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kRowsBetweenClockReads = 32;

// The list copies the text and never writes to it.
wchar_t* TextOf(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

void SetCell(HWND list, int row, int column, const std::wstring& text) {
    if (text.empty()) return;  // new rows start with empty cells
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = TextOf(text);
    SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// One list: emptied and sized for all its rows at once, painted once when the last row is in.
class ActivityListsFill::ListFill {
public:
    ListFill(HWND list, const ActivityListRows& rows) : list_(list), rows_(rows) {
        SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
        SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
        SendMessageW(list_, LVM_SETITEMCOUNT, rows_.size(), 0);
    }
    ~ListFill() {
        SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(list_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    ListFill(const ListFill&) = delete;
    ListFill& operator=(const ListFill&) = delete;

    // True once every row is in, or the list refused one.
    bool InsertUntil(Clock::time_point deadline) {
        while (next_ < rows_.size()) {
            if (next_ % kRowsBetweenClockReads == 0 && Clock::now() >= deadline) return false;
            const ActivityListRow& row = rows_[next_];
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(next_);
            item.pszText = TextOf(row[0]);
            const auto at = static_cast<int>(SendMessageW(list_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
            if (at < 0) return true;
            SetCell(list_, at, 1, row[1]);
            SetCell(list_, at, 2, row[2]);
            ++next_;
        }
        return true;
    }

private:
    HWND list_;
    const ActivityListRows& rows_;
    size_t next_ = 0;
};

ActivityListsFill::ActivityListsFill() = default;
ActivityListsFill::~ActivityListsFill() = default;

bool ActivityListsFill::Continue(const MainWindowControls& controls) {
    if (!started_) {
        const ProcessObjects& objects = TheProcessObjects();
        latest_ = std::make_unique<ListFill>(controls.latestList, objects.latestActivityRows);
        hot_ = std::make_unique<ListFill>(controls.hotList, objects.hotActivityRows);
        started_ = true;
    }
    const auto deadline = Clock::now() + kSlice;
    if (latest_ && latest_->InsertUntil(deadline)) latest_.reset();
    if (!latest_ && hot_ && hot_->InsertUntil(deadline)) hot_.reset();
    started_ = latest_ || hot_;
    return !started_;
}

}  // namespace lumbra
