#include "app/activity_lists_fill.h"

#include "app/process_objects.h"
#include "skin/replaced_procedure.h"

#include <commctrl.h>

namespace lumbra {
namespace {

using Clock = std::chrono::steady_clock;

// The list copies the text and never writes to it.
wchar_t* TextOf(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

}  // namespace

// One list: emptied and sized for all its rows at once, painted once when the last row is in.
// Rows go to the list's own procedure: the skin has nothing to do for them, and passing each
// through it cost the skin's look-ups, round trips to the server under Wine.
class ActivityListsFill::ListFill {
public:
    ListFill(HWND list, const ActivityListRows& rows) : list_(list), procedure_(ProcedureBelowSkin(list)), rows_(rows) {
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

    // Every row is in, or the list refused one.
    bool Done() const { return next_ == rows_.size() || refused_; }

    void InsertUntil(Clock::time_point deadline) {
        // The clock is read before every row: under Wine a row can wait on the server, and a
        // few slow ones can take as long as the slice.
        while (!Done()) {
            if (Clock::now() >= deadline) return;
            const ActivityListRow& row = rows_[next_];
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(next_);
            item.pszText = TextOf(row[0]);
            const auto at = static_cast<int>(CallWindowProcW(procedure_, list_, LVM_INSERTITEMW, 0,
                                                             reinterpret_cast<LPARAM>(&item)));
            if (at < 0) {
                refused_ = true;
                return;
            }
            SetCell(at, 1, row[1]);
            SetCell(at, 2, row[2]);
            ++next_;
        }
    }

private:
    void SetCell(int row, int column, const std::wstring& text) const {
        if (text.empty()) return;  // new rows start with empty cells
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = TextOf(text);
        CallWindowProcW(procedure_, list_, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }

    HWND list_;
    WNDPROC procedure_;
    const ActivityListRows& rows_;
    size_t next_ = 0;
    bool refused_ = false;
};

ActivityListsFill::ActivityListsFill() = default;
ActivityListsFill::~ActivityListsFill() = default;

bool ActivityListsFill::Continue(const MainWindowControls& controls) {
    if (!started_) {
        const ProcessObjects& objects = TheProcessObjects();
        latest_ = std::make_unique<ListFill>(controls.latestList, objects.latestActivityRows);
        hot_ = std::make_unique<ListFill>(controls.hotList, objects.hotActivityRows);
        started_ = true;
        return false;
    }
    // One step a call: a slice of rows, or a full list's first paint, which the list lays out
    // anew and is kept out of the slices' time.
    for (std::unique_ptr<ListFill>* fill : {&latest_, &hot_}) {
        if (!*fill) continue;
        if ((*fill)->Done()) {
            fill->reset();
        } else {
            (*fill)->InsertUntil(Clock::now() + kSlice);
        }
        return false;
    }
    started_ = false;
    return true;
}

}  // namespace lumbra
