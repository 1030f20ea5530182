/*
 * Ties the type and field names that templates use to the C++ classes and members of the main
 * screen. One call registers both components; each Field call pairs a name with a member pointer
 * and hands on the registration, so a class is described in a single chain.
 */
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

void RegisterMainScreenComponents() {
  using R = engine::ComponentRegistry;
  // No fields are listed: the zone takes its behaviour from the tag of the object it sits on, and
  // its press state starts empty.
  R::Register<ImageClickDetector>("ImageClickDetector");
  // The compiler checks the member pointers but not the strings, so after renaming a member keep
  // its string, or templates that use the old name no longer match. That holds for odd spellings
  // such as zhuxianNormlBtn too. GameUI itself does not declare destroyTime; it is inherited
  // through Popup. Run-time state such as dropInterval is left out.
  R::Register<GameUI>("GameUI")
      .Field("panels", &GameUI::panels)
      .Field("panelBtns", &GameUI::panelBtns)
      .Field("btns", &GameUI::btns)
      .Field("destroyTime", &GameUI::destroyTime)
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
