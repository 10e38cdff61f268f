#pragma once
// The icons of a toolbar's pictures, made once and kept while the image list's pictures stay as
// they are: each icon made of a list costs the window server a screen DC and a handle, several
// round trips a button at every paint.
#include "controls/container/toolbar_icon.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <map>
#include <vector>

namespace lumbra {

class KeptToolbarIcons {
public:
    // To be called once per paint, before Icon: forgets every icon when images is another list
    // than the icons were made of, or its pictures or their number changed since.
    void Check(HIMAGELIST images);
    // The icon of picture index of the list last checked, drawn as the list draws it
    // transparently; nullptr when it cannot be made.
    HICON Icon(int index);
    void Clear();

private:
    HIMAGELIST images_ = nullptr;
    std::vector<std::uint8_t> print_;  // the list's pixels and mask the icons were made of
    std::map<int, ScopedIcon> icons_;
};

}  // namespace lumbra
