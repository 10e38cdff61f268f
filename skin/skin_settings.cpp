#include "skin/skin_settings.h"

namespace lumbra {

SkinSettings& Skin() {
    static SkinSettings settings;
    return settings;
}

// The drawing session is started by the program's start-up before anything is skinned and
// ended after everything is gone, so the engine only needs its icon and defaults here.
void InitialiseSkinEngine() {
    SkinSettings& skin = Skin();
    const HINSTANCE module = GetModuleHandleW(nullptr);
    skin.appIcon = LoadIconW(module, MAKEINTRESOURCEW(129));
    if (!skin.appIcon) skin.appIcon = LoadIconW(module, L"DEFAULT_ICON");
    skin.skinChildControls = true;
    skin.controlOverlayAlpha = 160;
    skin.accentColour = 0xDDCA22;
    skin.trackbarOutline = true;
    skin.wideFocusBorder = true;
}

void SetSkinOptions(bool skinChildControls, std::optional<int> controlOverlayAlpha,
                    std::optional<bool> trackbarOutline) {
    SkinSettings& skin = Skin();
    skin.skinChildControls = skinChildControls;
    skin.controlOverlayAlpha = controlOverlayAlpha.value_or(160);
    skin.controlOverlayEnabled = controlOverlayAlpha.has_value();
    skin.trackbarOutline = trackbarOutline.value_or(true);
}

}  // namespace lumbra
