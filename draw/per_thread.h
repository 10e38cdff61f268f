#pragma once
// One object per thread, made at its first use and destroyed on its own thread when that thread
// ends. Fiber-local storage calls back on the ending thread however the thread was made; the
// toolchain's thread_local destructors run after the thread's storage is freed.
#include <windows.h>

namespace lumbra {

template <typename T>
class PerThread {
public:
    PerThread() : index_(FlsAlloc(&Destroy)) {}
    PerThread(const PerThread&) = delete;
    PerThread& operator=(const PerThread&) = delete;

    // This thread's object; null only when the system has no storage left.
    T* Get() {
        if (index_ == FLS_OUT_OF_INDEXES) return nullptr;
        auto* object = static_cast<T*>(FlsGetValue(index_));
        if (!object) {
            object = new T();
            FlsSetValue(index_, object);
        }
        return object;
    }

    // Destroys this thread's object now; the next Get makes a new one.
    void Drop() {
        if (index_ == FLS_OUT_OF_INDEXES) return;
        auto* object = static_cast<T*>(FlsGetValue(index_));
        FlsSetValue(index_, nullptr);
        delete object;
    }

private:
    static void WINAPI Destroy(void* object) { delete static_cast<T*>(object); }

    DWORD index_;
};

}  // namespace lumbra
