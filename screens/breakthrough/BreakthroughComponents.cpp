/*
 * Ties the field names used in templates to the members of the two break-through screens, so that
 * a template can fill them in.
 */
#include "screens/breakthrough/BreakthroughComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/breakthrough/LevelUpSuccessUI.h"
#include "screens/breakthrough/LevelUpUI.h"

namespace TOLVE {

void RegisterBreakthroughComponents() {
  // destroyTime is not declared in LevelUpUI but inherited. Each Field call belongs to the
  // Register call that starts its chain, so a new field must go before the semicolon.
  engine::ComponentRegistry::Register<LevelUpUI>("LevelUpUI")
      .Field("bg", &LevelUpUI::bg)
      .Field("defense", &LevelUpUI::defense)
      .Field("levelupContent", &LevelUpUI::levelupContent)
      .Field("tipTxt", &LevelUpUI::tipTxt)
      .Field("destroyTime", &LevelUpUI::destroyTime);
  engine::ComponentRegistry::Register<LevelUpSuccessUI>("LevelUpSuccessUI")
      .Field("levelText", &LevelUpSuccessUI::levelText)
      .Field("closeButton", &LevelUpSuccessUI::closeButton)
      .Field("destroyTime", &LevelUpSuccessUI::destroyTime);
}

}  // namespace TOLVE
