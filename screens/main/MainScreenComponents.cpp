#include "screens/main/MainScreenComponents.h"

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/main/ImageClickDetector.h"

namespace TOLVE {

namespace {

// A list of nodes that must each carry a button.
std::vector<engine::Ref<engine::Button>> ReadButtons(const engine::Properties& p, std::string_view key) {
  std::vector<engine::Ref<engine::Button>> out;
  for (engine::SceneObject* node : p.GetNodes(key)) {
    auto* button = node->GetComponent<engine::Button>();
    if (!button) p.Fail(key, "node '" + node->Name() + "' has no Button");
    out.emplace_back(button);
  }
  return out;
}

}  // namespace

void RegisterMainScreenComponents() {
  using R = engine::ComponentRegistry;
  R::Register<ImageClickDetector>("ImageClickDetector");
  R::Register<GameUI>("GameUI")
      .Bind([](GameUI& ui, const engine::Properties& p) {
        if (p.Has("panels")) {
          ui.panels.clear();
          for (engine::SceneObject* page : p.GetNodes("panels")) ui.panels.emplace_back(page);
        }
        if (p.Has("panelBtns")) ui.panelBtns = ReadButtons(p, "panelBtns");
        if (p.Has("btns")) ui.btns = ReadButtons(p, "btns");
        if (p.Has("destroyTime")) ui.destroyTime = p.GetFloat("destroyTime");
      })
      .Field("levelText", &GameUI::levelText)
      .Field("nameText", &GameUI::nameText)
      .Field("expText", &GameUI::expText)
      .Field("lingshiText", &GameUI::lingshiText)
      .Field("xianyuanshiText", &GameUI::xianyuanshiText)
      .Field("clickExpCountText", &GameUI::clickExpCountText)
      .Field("secondExpCountText", &GameUI::secondExpCountText)
      .Field("upgradeLevelText", &GameUI::upgradeLevelText)
      .Field("upgradeLingshiCostText", &GameUI::upgradeLingshiCostText)
      .Field("upgradeExpCostText", &GameUI::upgradeExpCostText)
      .Field("baseAddExpText", &GameUI::baseAddExpText)
      .Field("yearText", &GameUI::yearText)
      .Field("monthText", &GameUI::monthText)
      .Field("tianfuText", &GameUI::tianfuText)
      .Field("jiyuanText", &GameUI::jiyuanText)
      .Field("meiliText", &GameUI::meiliText)
      .Field("qiganText", &GameUI::qiganText)
      .Field("linggenText", &GameUI::linggenText)
      .Field("clickTip", &GameUI::clickTip)
      .Field("secParent", &GameUI::secParent)
      .Field("dropMoneyObj", &GameUI::dropMoneyObj)
      .Field("dropMoneyPoint", &GameUI::dropMoneyPoint)
      .Field("autoClickTimer", &GameUI::autoClickTimer)
      .Field("autoClickMask", &GameUI::autoClickMask)
      .Field("zhuxianNormlBtn", &GameUI::zhuxianNormlBtn)
      .Field("zhuxianRewardBtn", &GameUI::zhuxianRewardBtn)
      .Field("zhuxianDesc", &GameUI::zhuxianDesc)
      .Field("zhuxianAllCompleteDesc", &GameUI::zhuxianAllCompleteDesc)
      .Field("attributeBtn", &GameUI::attributeBtn)
      .Field("tabSprite", &GameUI::tabSprite)
      .Field("tabActiveSprite", &GameUI::tabActiveSprite)
      .Field("pageTemplates", &GameUI::pageTemplates);
}

}  // namespace TOLVE
