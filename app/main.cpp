// The game's entry point: a window on the desktop (a full screen on a
// phone), the engine's systems, every component type the templates name,
// the two scenes, and then the first scene.

#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameScene.h"
#include "core/controllers/ScreenNames.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/WindowedApp.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystems.h"
#include "screens/ScreenComponents.h"
#include "screens/login/LoginScene.h"

namespace {

void Boot() {
  engine::InstallUiSystems();
  engine::Tweens::Get();
  TOLVE::RegisterControllerComponents();
  TOLVE::RegisterScreenComponents();
  TOLVE::RegisterGameScene();
  TOLVE::RegisterLoginScene();
  engine::SceneLoader::Load(TOLVE::Scenes::kLogin);
}

}  // namespace

int main() {
  engine::WindowConfig config;
  config.title = "Tolve";
  return engine::WindowedApp::Run(config, Boot);
}
