// Gives the process's idle pages back when the application loses activation.
#include "skin/skinned_window_proc.h"

namespace lumbra {

void FlushWorkingSet() {
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

}  // namespace lumbra
