#pragma once
// The theme refresh pass over the skin objects that live with the control skins: the tab
// skins, then the picture buttons. Each kind plugs in the pass that marks all of its objects
// for redrawing; a kind that has not plugged in is left out.
namespace lumbra {

using RefreshPass = void (*)();

void SetTabSkinRefreshPass(RefreshPass pass);
void SetPictureButtonRefreshPass(RefreshPass pass);

// Runs after every theme change.
void RefreshSkinObjects();

}  // namespace lumbra
