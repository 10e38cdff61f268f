#pragma once
// Memory inside another process, for messages whose parameter points at a structure: the
// system carries only the pointer across, so the structure has to live in the target.
#include <windows.h>

#include <cwchar>
#include <string>

namespace lumbra::test {

class RemoteBlock {
public:
    RemoteBlock(DWORD processId, size_t size)
        : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId)) {
        if (process_) address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~RemoteBlock() {
        if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        if (process_) CloseHandle(process_);
    }
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    char* Address() const { return static_cast<char*>(address_); }
    bool Write(size_t offset, const void* data, size_t size) const {
        return address_ && WriteProcessMemory(process_, Address() + offset, data, size, nullptr);
    }
    bool Read(size_t offset, void* data, size_t size) const {
        return address_ && ReadProcessMemory(process_, Address() + offset, data, size, nullptr);
    }

private:
    HANDLE process_;
    void* address_ = nullptr;
};

inline constexpr int kRemoteTextCapacity = 4096;  // characters

// Sends message with item copied into window's process, its text pointer aimed at a buffer of
// kRemoteTextCapacity characters beside it; reads item and the text back.
template <typename Item>
std::wstring RemoteText(HWND window, UINT message, WPARAM wParam, Item& item, LPWSTR Item::*text) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    RemoteBlock block(processId, sizeof(Item) + kRemoteTextCapacity * sizeof(wchar_t));
    if (!block.Address()) return {};
    item.*text = reinterpret_cast<LPWSTR>(block.Address() + sizeof(Item));
    const wchar_t nothing = 0;
    if (!block.Write(0, &item, sizeof item) || !block.Write(sizeof(Item), &nothing, sizeof nothing)) return {};
    SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(block.Address()));
    std::wstring buffer(kRemoteTextCapacity, L'\0');
    if (!block.Read(0, &item, sizeof item) || !block.Read(sizeof(Item), buffer.data(), buffer.size() * sizeof(wchar_t))) {
        return {};
    }
    buffer.resize(wcsnlen(buffer.c_str(), buffer.size()));
    return buffer;
}

}  // namespace lumbra::test
