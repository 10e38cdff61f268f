#pragma once
// Answers to the control-colour messages in translucent-control mode: a child control paints its
// text transparently over a brush of what the skinned window painted behind it.
#include "skin/skin_record.h"

#include <windows.h>

#include <optional>

namespace lumbra {

// The ground colour a list box in translucent mode is told to lay under its items (it fills
// with its background colour, whatever the brush): the list painter leaves this colour out, so
// the window's background shows there. The painter sets a colour near that background for its
// paint, so that the edges of anti-aliased text, blends of the text and this colour, look as they
// would over the background itself; outside such a paint it is magenta.
COLORREF ListGroundKey();

// ListGroundKey() on this thread while this lives.
class ScopedListGroundKey {
public:
    explicit ScopedListGroundKey(COLORREF key);
    ~ScopedListGroundKey();
    ScopedListGroundKey(const ScopedListGroundKey&) = delete;
    ScopedListGroundKey& operator=(const ScopedListGroundKey&) = delete;

private:
    COLORREF previous_;
};

// The brush for message (one of the WM_CTLCOLOR messages) from control drawing into dc; nothing
// when the message is to go to the window's previous procedure.
std::optional<LRESULT> AnswerControlColour(SkinWindowRecord& record, UINT message, HDC dc, HWND control);

}  // namespace lumbra
