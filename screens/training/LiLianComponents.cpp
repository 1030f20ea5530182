/*
 * Ties the names that templates use to the members of four component types, so that a template can
 * fill a component's references by field name. Each Register call gives the type's name and is
 * followed by a chain of Field calls, one per member a template may set. Members filled at run
 * time, such as lilianIndex or listPanel, stay out of the chains.
 */
#include "screens/training/LiLianComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/training/LiLianEnemyItem.h"
#include "screens/training/LiLianEnemyUI.h"
#include "screens/training/LiLianItem.h"
#include "screens/training/LiLianUI.h"

namespace TOLVE {

void RegisterLiLianComponents() {
  using R = engine::ComponentRegistry;
  R::Register<LiLianUI>("LiLianUI").Field("itemParent", &LiLianUI::itemParent);
  // The strings are what templates spell and the pointers are what the code reads, so a member can
  // be renamed freely, a string only together with the templates.
  R::Register<LiLianItem>("LiLianItem")
      .Field("nameText", &LiLianItem::nameText)
      .Field("enemyNameText", &LiLianItem::enemyNameText)
      .Field("hpSlider", &LiLianItem::hpSlider)
      .Field("hpText", &LiLianItem::hpText)
      .Field("attackBtn", &LiLianItem::attackBtn)
      .Field("autoAttackText", &LiLianItem::autoAttackText)
      .Field("unlockAutoBtn", &LiLianItem::unlockAutoBtn)
      .Field("unlockAutoCost", &LiLianItem::unlockAutoCost)
      .Field("currentRewardText", &LiLianItem::currentRewardText)
      .Field("unlockObj", &LiLianItem::unlockObj)
      .Field("lockObj", &LiLianItem::lockObj)
      .Field("lockText", &LiLianItem::lockText)
      .Field("changeEnemyBtn", &LiLianItem::changeEnemyBtn)
      .Field("unlockAutoIcon", &LiLianItem::unlockAutoIcon);
  // destroyTime is not declared by the list itself; it is inherited through Popup.
  R::Register<LiLianEnemyUI>("LiLianEnemyUI")
      .Field("itemParent", &LiLianEnemyUI::itemParent)
      .Field("closeBtn", &LiLianEnemyUI::closeBtn)
      .Field("destroyTime", &LiLianEnemyUI::destroyTime);
  R::Register<LiLianEnemyItem>("LiLianEnemyItem")
      .Field("nameText", &LiLianEnemyItem::nameText)
      .Field("rewardText", &LiLianEnemyItem::rewardText)
      .Field("selectBtn", &LiLianEnemyItem::selectBtn)
      .Field("lockText", &LiLianEnemyItem::lockText)
      .Field("currentText", &LiLianEnemyItem::currentText);
}

}  // namespace TOLVE
