/*
 * Registers the login scene with the scene loader and supplies the function that builds it. That
 * function registers LoginUI, then loads and instantiates the layout template, which brings its
 * own LoginUI. Failures are logged and do not leave the builder as standard exceptions.
 */
#include "screens/login/LoginScene.h"

#include <exception>
#include <string>

#include "core/controllers/ScreenNames.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/login/LoginUI.h"

namespace TOLVE {

void RegisterLoginComponents() {
  // The strings are the names by which a template refers to the component and its fields, so a
  // change here has to be matched in the template.
  engine::ComponentRegistry::Register<LoginUI>("LoginUI")
      .Field("loginBtn", &LoginUI::loginBtn)
      .Field("progressObj", &LoginUI::progressObj)
      .Field("progressImage", &LoginUI::progressImage)
      .Field("progressText", &LoginUI::progressText);
}

void BuildLoginScene() {
  // This comes before instantiation, which needs the registration to create LoginUI and bind its
  // fields.
  RegisterLoginComponents();
  try {
    auto layout = engine::Assets::LoadTemplate(Scenes::kLoginTemplate);
    if (!layout) {
      engine::Log::Error("no login scene template " + std::string(Scenes::kLoginTemplate));
      return;
    }
    layout->Instantiate();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the login scene cannot be built: ") + e.what());
  }
}

void RegisterLoginScene() {
  engine::SceneLoader::Register(std::string(Scenes::kLogin), BuildLoginScene,
                                {{engine::AssetKind::Template, std::string(Scenes::kLoginTemplate)},
                                 {engine::AssetKind::Sprite, "sprites/ui/bg_login"}});
}

}  // namespace TOLVE
