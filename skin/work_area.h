#pragma once
// Where a skinned window goes when it is maximised.
#include <windows.h>

namespace lumbra {

// The desktop less the taskbar, on whichever side the taskbar is; the whole screen when there is
// none.
RECT MaximizedWindowRect();

}  // namespace lumbra
