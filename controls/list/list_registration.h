#pragma once
// Registering the list-like children of a skinned window or container with the list skin:
// list boxes, a combo box's own list, list views, tree views, address and date pickers, and the
// column headers (stand-alone or a list view's own).
#include <windows.h>

namespace lumbra {

// One control of those classes: appended to record skinIndex's lists and subclassed, unless it
// does not qualify or is registered already (subclassing twice would make the skin its own
// predecessor).
void RegisterListControl(int skinIndex, HWND control);
// One header control: appended to record skinIndex's headers and subclassed, unless registered.
void RegisterHeader(int skinIndex, HWND header);

// Every direct child of parent of those classes, class by class.
void RegisterListControls(int skinIndex, HWND parent);
// Every direct "SysHeader32" child of parent, then the header of each direct list-view child.
void RegisterHeaders(int skinIndex, HWND parent);

}  // namespace lumbra
