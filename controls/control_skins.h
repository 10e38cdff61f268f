#pragma once
// The control skins' one entry point.
namespace lumbra {

// Plugs every control skin there is into the engine's hooks and dresses the message boxes. Run once on the user-interface
// thread, after the skin engine's start-up and before any window is skinned.
void InstallControlSkins();

}  // namespace lumbra
