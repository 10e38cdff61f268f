#pragma once
// One class array of a skinned window's record, numbered from 1. Elements are held by pointer
// and never move, so a painter keeps its element while another control of the window registers.
// Each control skin appends its own element records, derived from ControlElement.
#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

namespace lumbra {

// What every skinned child control's element starts with.
struct ControlElement {
    virtual ~ControlElement() = default;
    HWND window = nullptr;
    WNDPROC oldWindowProc = nullptr;
};

class ControlArray {
    using Slots = std::vector<std::unique_ptr<ControlElement>>;

public:
    class Iterator {
    public:
        explicit Iterator(Slots::const_iterator at) : at_(at) {}
        ControlElement& operator*() const { return **at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        Slots::const_iterator at_;
    };

    // Appends element and returns it; its number is the new Size().
    template <typename Element>
    Element& Append(std::unique_ptr<Element> element) {
        Element& added = *element;
        slots_.push_back(std::move(element));
        return added;
    }
    int Size() const { return static_cast<int>(slots_.size()); }
    bool Empty() const { return slots_.empty(); }
    // The element numbered number, nullptr outside 1..Size().
    ControlElement* At(int number) const {
        return number >= 1 && number <= Size() ? slots_[static_cast<size_t>(number - 1)].get() : nullptr;
    }
    // The number of window's first element, 0 when it has none.
    int Find(HWND window) const {
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i]->window == window) return static_cast<int>(i + 1);
        }
        return 0;
    }
    Iterator begin() const { return Iterator(slots_.begin()); }
    Iterator end() const { return Iterator(slots_.end()); }

private:
    Slots slots_;
};

}  // namespace lumbra
