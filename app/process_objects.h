#pragma once
// The process-wide objects, created in this order before the first window and destroyed in
// reverse order when wWinMain returns. Later subsystems add theirs here, in their place.
#include "app/activity_list_rows.h"
#include "controls/picture_button/picture_button.h"
#include "controls/tab_skin/tab_skin.h"
#include "draw/gdiplus_session.h"
#include "skin/skin_record.h"

#include <array>
#include <atomic>
#include <string>
#include <vector>

namespace lumbra {

// The seven fields cut from the software-information text, and the running version.
struct SoftwareInfo {
    std::string latestVersion;
    std::array<std::string, 6> announcements;
    std::string currentVersion;
};

class ProcessObjects {
public:
    ProcessObjects();
    ~ProcessObjects();
    ProcessObjects(const ProcessObjects&) = delete;
    ProcessObjects& operator=(const ProcessObjects&) = delete;

    // First in, last out: the objects after it may hold pictures, which need the drawing
    // library from their creation to their destruction.
    GdiplusSession gdiplus;
    // The dressing objects: attached to their windows by the main window's dressing.
    std::array<PictureButton, 4> navigationButtons;  // 软件首页, 热门活动, 最新活动, 友情链接
    TabSkin navigationTabSkin;                       // on 高级选择夹_导航列表
    // Status cells of the two windows' skinned status strips, three empty definitions each.
    std::vector<StatusCellDef> mainStatusCells = std::vector<StatusCellDef>(3);
    std::vector<StatusCellDef> helpStatusCells = std::vector<StatusCellDef>(3);
    ActivityListRows latestActivityRows;  // written by the activity loader before it arms the timer
    ActivityListRows hotActivityRows;
    // Set by the activity loader once both lists' rows are stored, before it tells the window;
    // the window may take them before the message comes.
    std::atomic<bool> activityRowsStored{false};
    SoftwareInfo softwareInfo;      // written by the software-information loader
};

// The one instance, valid while wWinMain runs (and in tests, while a ProcessObjects lives).
ProcessObjects& TheProcessObjects();

}  // namespace lumbra
