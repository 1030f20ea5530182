// The game's entry point: the command line, then a window on the desktop (a
// full screen on a phone), the engine's systems, every component type the
// templates name, the two scenes, and then the first scene.

#include <cstdio>
#include <string>

#include "app/LaunchOptions.h"
#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameScene.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "core/state/SavePath.h"
#include "core/state/StateTexts.h"
#include "engine/assets/AssetRoot.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/WindowedApp.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiSystems.h"
#include "screens/ScreenComponents.h"
#include "screens/login/LoginScene.h"

namespace {

constexpr const char* kTitle = "Tolve";
// The window's icon, the same picture as the desktop's.
constexpr const char* kIconAsset = "icons/tolve.svg";

void Boot() {
  engine::InstallUiSystems();
  engine::Tweens::Get();
  TOLVE::RegisterControllerComponents();
  TOLVE::RegisterScreenComponents();
  TOLVE::RegisterGameScene();
  TOLVE::RegisterLoginScene();
  engine::SceneLoader::Load(TOLVE::Scenes::kLogin);
}

// Says where the assets were looked for when none were found.
bool AssetsFound() {
  const engine::AssetRootSearch search = engine::SearchAssetRoot();
  if (search.found) return true;
  std::string text = "The game's assets were not found. Looked in:\n";
  for (const auto& folder : search.looked) text += "  " + folder.string() + "\n";
  text += "Reinstall the game, or name the folder with --assets DIR or TOLVE_ASSETS.";
  std::fprintf(stderr, "%s\n", text.c_str());
  engine::WindowedApp::ShowMessage(kTitle, text);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const TOLVE::CommandLine command = TOLVE::ParseCommandLine(argc, argv);
  if (!command.out.empty()) std::fputs(command.out.c_str(), stdout);
  if (!command.err.empty()) std::fputs(command.err.c_str(), stderr);
  if (!command.launch) return command.exitCode;
  const TOLVE::LaunchOptions& launch = *command.launch;

  if (launch.saveFile) TOLVE::SetSavePathOverride(*launch.saveFile);
  if (launch.assetFolder) engine::SetAssetRootOverride(*launch.assetFolder);
  if (!AssetsFound()) return 1;

  // One running game per save: a second copy leaves the save alone, says
  // why and ends.
  if (!TOLVE::DataController::ClaimSave()) {
    const std::string text(TOLVE::StateTexts::kAlreadyRunning);
    std::fprintf(stderr, "%s\n", text.c_str());
    engine::WindowedApp::ShowMessage(kTitle, text);
    return 1;
  }

  engine::WindowConfig config;
  config.title = kTitle;
  config.icon = kIconAsset;
  config.maxFrames = launch.frames;
  return engine::WindowedApp::Run(config, Boot);
}
