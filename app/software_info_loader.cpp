// Loads the software information: the version line and the six announcement captions.
#include "app/fetch_with_retries.h"
#include "app/load_failure.h"
#include "app/loaders.h"
#include "app/process_objects.h"
#include "app/site_address.h"
#include "app/software_info_text.h"
#include "app/worker_thread.h"
#include "net/code_page_936.h"

namespace lumbra {
namespace {

constexpr char kCurrentVersion[] = "1.0";

// Both versions are kept as GBK bytes and widened here for the label.
std::wstring VersionLine(const SoftwareInfo& info) {
    return L"当前版本:" + GbkToWide(info.currentVersion) + L"  -  最新版本:" +
           GbkToWide(info.latestVersion) + L"  -";
}

// An empty announcement still gets the fixed placeholder caption, so its button is not left blank.
std::wstring AnnouncementCaption(const std::string& announcement) {
    return announcement.empty() ? std::wstring(L"公告：暂无内容！") : GbkToWide(announcement);
}

// Runs on the worker thread. An empty reply counts as a failure: it is reported to the user and
// softwareInfo keeps what it held.
void LoadSoftwareInfo(const MainWindowControls& controls) {
    const std::string text = FetchWithRetries(SiteAddress("/rjxx.txt"));
    if (text.empty()) {
        ReportLoadFailure(controls.window, L"抱歉,获取软件信息失败,确定后自动关闭盒子！",
                          MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Field 0 is the latest version and fields 1 to 6 are the announcements, so the cut must give
    // at least seven fields.
    auto fields = CutSoftwareFields(text);
    SoftwareInfo& info = TheProcessObjects().softwareInfo;
    info.latestVersion = std::move(fields[0]);
    for (size_t i = 0; i < info.announcements.size(); ++i) {
        info.announcements[i] = std::move(fields[i + 1]);
    }
    // The current version comes from the built-in constant, not from the server.
    info.currentVersion = kCurrentVersion;

    // SetWindowTextW sends to the window's own thread, so the controls change there.
    SetWindowTextW(controls.versionLabel, VersionLine(info).c_str());
    for (size_t i = 0; i < controls.announcementButtons.size(); ++i) {
        SetWindowTextW(controls.announcementButtons[i], AnnouncementCaption(info.announcements[i]).c_str());
    }
}

}  // namespace

void StartSoftwareInfoLoader(const MainWindowControls& controls) {
    StartWorker([controls] { LoadSoftwareInfo(controls); });
}

}  // namespace lumbra
