/*
 * Binds the alchemy panel's class and its public members to the names that templates use, in one
 * chained call on the component registry.
 */
#include "screens/alchemy/LianDanComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/alchemy/LianDanLuUI.h"

namespace TOLVE {

void RegisterLianDanComponents() {
  // The strings are the contract with the templates and match the member names letter for letter;
  // changing one here means changing it in the templates that use it. destroyTime isn't declared
  // in LianDanLuUI but inherited through Popup. The data member is left out, because Refresh fills
  // it from the rules.
  engine::ComponentRegistry::Register<LianDanLuUI>("LianDanLuUI")
      .Field("nameText", &LianDanLuUI::nameText)
      .Field("probailityText", &LianDanLuUI::probailityText)
      .Field("bestProbailityText", &LianDanLuUI::bestProbailityText)
      .Field("xtCostText", &LianDanLuUI::xtCostText)
      .Field("danNameText", &LianDanLuUI::danNameText)
      .Field("danCountText", &LianDanLuUI::danCountText)
      .Field("lingshiCostText", &LianDanLuUI::lingshiCostText)
      .Field("lingcaoCostText", &LianDanLuUI::lingcaoCostText)
      .Field("addExpText", &LianDanLuUI::addExpText)
      .Field("addBestExpText", &LianDanLuUI::addBestExpText)
      .Field("fireText", &LianDanLuUI::fireText)
      .Field("useFireToggle", &LianDanLuUI::useFireToggle)
      .Field("brewButton", &LianDanLuUI::brewButton)
      .Field("upgradeButton", &LianDanLuUI::upgradeButton)
      .Field("fireButton", &LianDanLuUI::fireButton)
      .Field("closeButton", &LianDanLuUI::closeButton)
      .Field("maxLevelObj", &LianDanLuUI::maxLevelObj)
      .Field("lingshiCostIcon", &LianDanLuUI::lingshiCostIcon)
      .Field("lingcaoCostIcon", &LianDanLuUI::lingcaoCostIcon)
      .Field("destroyTime", &LianDanLuUI::destroyTime);
}

}  // namespace TOLVE
