#pragma once
// Owns a kernel handle (an event, a thread), closed with its owner.
#include "draw/unique_handle.h"

#include <windows.h>

namespace lumbra {

struct CloseKernelHandle {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

using KernelHandle = UniqueHandle<HANDLE, CloseKernelHandle>;

}  // namespace lumbra
