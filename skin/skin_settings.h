#pragma once
// The process-wide skin settings and the engine's start-up.
#include "draw/byte_buffer.h"

#include <windows.h>

#include <optional>

namespace lumbra {

struct SkinSettings {
    bool skinChildControls = true;      // child controls are subclassed and skinned at all
    int controlOverlayAlpha = 160;      // white layer that translucent controls lay over their snapshot
    bool controlOverlayEnabled = false; // translucent-control mode
    bool trackbarOutline = true;
    bool wideFocusBorder = true;
    COLORREF accentColour = 0xDDCA22;   // hot, checked and focused states
    COLORREF baseColour = 0;            // fill of every frame and message box
    int themePictureMode = 4;
    ByteBuffer themePicture;            // PNG or JPEG bytes, pre-processed for the mode
    int borderWidth = 3;
    HICON appIcon = nullptr;            // drawn in the caption
    int hitTitleButton = 0;             // title button under the mouse at the last move or press
};

// The one instance. The theme fields change on the user-interface thread only.
SkinSettings& Skin();

// Run once at start, before any window is skinned and while the drawing session is up: loads
// the caption icon and sets the defaults.
void InitialiseSkinEngine();

// Called before ApplyWindowSkin. An alpha turns translucent-control mode on.
void SetSkinOptions(bool skinChildControls, std::optional<int> controlOverlayAlpha = std::nullopt,
                    std::optional<bool> trackbarOutline = std::nullopt);

}  // namespace lumbra
