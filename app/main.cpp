// The game's entry point: a window on the desktop (a full screen on a
// phone), the engine's systems, every component type the templates name,
// the two scenes, and then the first scene.

#include <cstdio>
#include <string>

#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameScene.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "core/state/StateTexts.h"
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
  // One running game per save: a second copy leaves the save alone, says
  // why and ends.
  if (!TOLVE::DataController::ClaimSave()) {
    const std::string text(TOLVE::StateTexts::kAlreadyRunning);
    std::fprintf(stderr, "%s\n", text.c_str());
    engine::WindowedApp::ShowMessage("Tolve", text);
    return 1;
  }
  engine::WindowConfig config;
  config.title = "Tolve";
  return engine::WindowedApp::Run(config, Boot);
}
