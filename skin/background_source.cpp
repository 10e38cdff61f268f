// Where a control's background comes from: the walk up its parents, and the rectangles that
// place it inside its skinned window or a painted tab page.
#include "skin/apply_window_skin.h"
#include "skin/background_snapshot.h"
#include "skin/skin_table.h"
#include "skin/property_mirror.h"
#include "skin/window_properties.h"

namespace lumbra {
namespace {

bool HostsPaintedPage(HWND window) { return NumberProperty(window, kPropTabHostsPage) == 1; }

}  // namespace

// Containers are looked for only in the record of the control's own skinned window: records
// of windows on other threads may go away while this walk reads them.
BackgroundSource FindBackgroundSource(HWND window, bool tabHostsCount) {
    BackgroundSource source;
    const bool hostsPage = tabHostsCount && HostsPaintedPage(window);
    if (const int number = FindSkinIndex(window); number != 0 && !hostsPage) {
        source.foundDirectly = true;
        source.skinIndex = number;
        return source;
    }
    if (hostsPage) {
        source.tabHost = window;
        return source;
    }
    const int owner = FindOwnerSkinIndex(window);
    for (HWND parent = GetParent(window); parent; parent = GetParent(parent)) {
        if (tabHostsCount && HostsPaintedPage(parent)) {
            source.tabHost = parent;
            return source;
        }
        if (const int number = FindSkinIndex(parent)) {
            source.foundDirectly = true;
            source.skinIndex = number;
            return source;
        }
        if (const int container = FindContainerIndex(owner, parent)) {
            const HWND outerHost = static_cast<HWND>(EngineProperty(parent, kPropTabHost));
            if (tabHostsCount && outerHost) {
                source.tabHost = outerHost;
            } else {
                source.skinIndex = owner;
                source.containerIndex = container;
            }
            return source;
        }
    }
    return source;
}

RECT RectRelativeTo(HWND ancestor, HWND window) {
    RECT origin{}, rect{};
    GetWindowRect(ancestor, &origin);
    GetWindowRect(window, &rect);
    OffsetRect(&rect, -origin.left, -origin.top);
    return rect;
}

}  // namespace lumbra
