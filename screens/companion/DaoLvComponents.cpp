/*
 * Binds the companion screen and its cards to the names templates use, so a template can create
 * them and fill their fields. The strings form the contract with the template data: a renamed
 * member can keep its string, but a changed string no longer matches existing templates.
 */
#include "screens/companion/DaoLvComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/companion/DaoLvItem.h"
#include "screens/companion/DaoLvUI.h"

namespace TOLVE {

void RegisterDaoLvComponents() {
  using R = engine::ComponentRegistry;
  // destroyTime is not declared in DaoLvUI itself; it comes in through the Popup base.
  R::Register<DaoLvUI>("DaoLvUI")
      .Field("itemParent", &DaoLvUI::itemParent)
      .Field("secondIncomeText", &DaoLvUI::secondIncomeText)
      .Field("clickIncomeText", &DaoLvUI::clickIncomeText)
      .Field("closeBtn", &DaoLvUI::closeBtn)
      .Field("destroyTime", &DaoLvUI::destroyTime);
  // The record in data is left out because Setup fills it at run time.
  R::Register<DaoLvItem>("DaoLvItem")
      .Field("secNameTxt", &DaoLvItem::secNameTxt)
      .Field("icon", &DaoLvItem::icon)
      .Field("levelText", &DaoLvItem::levelText)
      .Field("getBtn", &DaoLvItem::getBtn)
      .Field("upgradeBtn", &DaoLvItem::upgradeBtn)
      .Field("videoBtn", &DaoLvItem::videoBtn)
      .Field("starBtn", &DaoLvItem::starBtn)
      .Field("fullStarBtn", &DaoLvItem::fullStarBtn)
      .Field("incomeText", &DaoLvItem::incomeText)
      .Field("priceText", &DaoLvItem::priceText)
      .Field("priceObj", &DaoLvItem::priceObj)
      .Field("priceIcon", &DaoLvItem::priceIcon)
      .Field("lockImage", &DaoLvItem::lockImage)
      .Field("lockText", &DaoLvItem::lockText)
      .Field("stars", &DaoLvItem::stars);
}

}  // namespace TOLVE
