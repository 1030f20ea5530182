/*
 * Builds the game scene from its template and gives the scene loader that builder along with the
 * assets to read ahead. RegisterGameScene ties the two together. When BuildGameScene runs, it
 * registers the component types, makes sure an ad manager exists and then instantiates the layout.
 * A layout that cannot be loaded or instantiated is logged, and the caller is not told.
 */
#include "core/controllers/GameScene.h"

#include <exception>
#include <string>

#include "core/config/TableNames.h"
#include "core/controllers/AdManager.h"
#include "core/controllers/ControllerComponents.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ScreenNames.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"

namespace TOLVE {

void BuildGameScene() {
  RegisterControllerComponents();
  // The ad manager lives across scene loads: one for the whole process.
  if (!AdManager::Instance()) engine::SceneObject::Create("AdManager")->AddComponent<AdManager>();
  // Only the layout is guarded: an exception from the steps above reaches the caller.
  try {
    auto layout = engine::Assets::LoadTemplate(Scenes::kGameTemplate);
    if (!layout) {
      engine::Log::Error("no game scene template " + std::string(Scenes::kGameTemplate));
      return;
    }
    layout->Instantiate();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the game scene cannot be built: ") + e.what());
  }
}

std::vector<engine::ScenePreload> GameScenePreload() {
  using engine::AssetKind;
  std::vector<engine::ScenePreload> list{
      {AssetKind::Template, std::string(Scenes::kGameTemplate)},
      {AssetKind::Template, engine::Format(Screens::kPopupPathFormat, Screens::kGameUI)},
      {AssetKind::Template, engine::Format(Screens::kPopupPathFormat, Screens::kFirstLoadingUI)},
      {AssetKind::Template, std::string(ControllerTexts::kNoticeTemplate)},
      {AssetKind::Template, std::string(ControllerTexts::kToastTemplate)},
      {AssetKind::Sprite, "sprites/ui/bg_game"},
      {AssetKind::Audio, "sounds/bgm"},
  };
  // The config tables, which the scene controller reads first.
  for (std::string_view table : TableNames::kLoadOrder) {
    std::string path = std::string(TableNames::kTableFolder) + std::string(table);
    // Cuts the extension at the last dot, so a table "a.json" is listed as the folder plus "a".
    // With no dot in the path, rfind gives npos and the path stays whole.
    path = path.substr(0, path.rfind('.'));
    list.push_back({AssetKind::Text, std::move(path)});
  }
  return list;
}

// The preload list is built here, once, at registration; the builder is only passed on.
void RegisterGameScene() { engine::SceneLoader::Register(std::string(Scenes::kGame), BuildGameScene, GameScenePreload()); }

}  // namespace TOLVE
