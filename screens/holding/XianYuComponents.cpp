/*
 * Binds two popups and their two row types to template names, so that templates can create them
 * and fill the listed fields. Each popup has an itemParent that receives its rows, and the rows'
 * own fields are bound separately because they are templates of their own.
 */
#include "screens/holding/XianYuComponents.h"

#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/holding/XianYuGetedItem.h"
#include "screens/holding/XianYuGetedUI.h"
#include "screens/holding/XianYuItem.h"
#include "screens/holding/XianYuUI.h"

namespace TOLVE {

void RegisterXianYuComponents() {
  using R = engine::ComponentRegistry;
  // closeButtons is a list, so a template can offer several ways to close the popup; destroyTime
  // is inherited through Popup.
  R::Register<XianYuUI>("XianYuUI")
      .Field("yuanbaoText", &XianYuUI::yuanbaoText)
      .Field("itemParent", &XianYuUI::itemParent)
      .Field("destroyTime", &XianYuUI::destroyTime)
      .Field("closeButtons", &XianYuUI::closeButtons);
  R::Register<XianYuItem>("XianYuItem")
      .Field("nameText", &XianYuItem::nameText)
      .Field("icon", &XianYuItem::icon)
      .Field("addText", &XianYuItem::addText)
      .Field("nextAddText", &XianYuItem::nextAddText)
      .Field("priceTxt", &XianYuItem::priceTxt)
      .Field("getBtnText", &XianYuItem::getBtnText)
      .Field("getButton", &XianYuItem::getButton);
  R::Register<XianYuGetedUI>("XianYuGetedUI")
      .Field("itemParent", &XianYuGetedUI::itemParent)
      .Field("destroyTime", &XianYuGetedUI::destroyTime)
      .Field("closeButtons", &XianYuGetedUI::closeButtons);
  // The row's data is not bound here, since Setup supplies it.
  R::Register<XianYuGetedItem>("XianYuGetedItem")
      .Field("nameText", &XianYuGetedItem::nameText)
      .Field("icon", &XianYuGetedItem::icon)
      .Field("levelText", &XianYuGetedItem::levelText)
      .Field("incomeText", &XianYuGetedItem::incomeText);
}

}  // namespace TOLVE
