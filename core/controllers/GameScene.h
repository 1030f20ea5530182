#pragma once
// The game scene: its layout (the main canvas with the safe area, the
// debug console, the tutorial overlay and finger, and the controllers) is
// the game scene template; building it also makes the ad manager, which
// then stays for the rest of the process.

#include <vector>

#include "engine/scene/SceneLoader.h"

namespace TOLVE {

// Registers the game scene with the scene loader.
void RegisterGameScene();
// Builds the game scene's objects in the active scene (the loader's
// builder; tests call it directly).
void BuildGameScene();
// What the loader reads ahead while the login screen shows its progress.
std::vector<engine::ScenePreload> GameScenePreload();

}  // namespace TOLVE
