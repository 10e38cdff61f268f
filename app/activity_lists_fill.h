#pragma once
// Fills the two activity lists from the stored rows a slice at a time, with the lists' redrawing
// held until they are full, so that the window's thread answers between slices however many
// rows the server sent.
#include "app/activity_list_rows.h"
#include "app/main_window_controls.h"

#include <chrono>
#include <memory>

namespace lumbra {

class ActivityListsFill {
public:
    // How long one call may insert before it returns to the message loop.
    static constexpr std::chrono::milliseconds kSlice{10};

    ActivityListsFill();
    ~ActivityListsFill();
    ActivityListsFill(const ActivityListsFill&) = delete;
    ActivityListsFill& operator=(const ActivityListsFill&) = delete;

    // One step of the fill, at most about a slice long. The first call, and the first after a
    // finished fill, empties the lists and starts from the stored rows. True once both lists
    // hold every row and are painted again.
    bool Continue(const MainWindowControls& controls);

private:
    class ListFill;
    std::unique_ptr<ListFill> latest_, hot_;
    bool started_ = false;
};

}  // namespace lumbra
