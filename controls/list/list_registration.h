#pragma once
// Registering list-like controls with the list skin: list boxes, a combo box's own list, list
// views, tree views, address and date pickers, and column headers (stand-alone or a list view's
// own). The engine's walk over a window's children hands them here.
#include <windows.h>

namespace lumbra {

// One control of those classes: appended to record skinIndex's lists and subclassed, unless it
// does not qualify or is registered already (subclassing twice would make the skin its own
// predecessor).
void RegisterListControl(int skinIndex, HWND control);
// One header control: appended to record skinIndex's headers and subclassed, unless registered.
void RegisterHeader(int skinIndex, HWND header);

}  // namespace lumbra
