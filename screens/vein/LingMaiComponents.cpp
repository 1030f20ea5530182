/*
 * Registers the spirit-vein panel and its row with the template registry, pairing each field name
 * a template may use with the member it fills. The row's own record, data, is left out because
 * Setup provides it.
 */
#include "screens/vein/LingMaiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/vein/LingMaiItem.h"
#include "screens/vein/LingMaiUI.h"

namespace TOLVE {

void RegisterLingMaiComponents() {
  using R = engine::ComponentRegistry;
  R::Register<LingMaiUI>("LingMaiUI")
      .Field("itemParent", &LingMaiUI::itemParent)
      .Field("closeBtn", &LingMaiUI::closeBtn)
      .Field("destroyTime", &LingMaiUI::destroyTime);
  // getBtnImage is an image, not a button: LingMaiItem::OnCreate attaches the click to the object
  // that owns it.
  R::Register<LingMaiItem>("LingMaiItem")
      .Field("nameText", &LingMaiItem::nameText)
      .Field("icon", &LingMaiItem::icon)
      .Field("addExpText", &LingMaiItem::addExpText)
      .Field("nextAddExpText", &LingMaiItem::nextAddExpText)
      .Field("priceTxt", &LingMaiItem::priceTxt)
      .Field("priceIcon", &LingMaiItem::priceIcon)
      .Field("getBtnText", &LingMaiItem::getBtnText)
      .Field("getBtnImage", &LingMaiItem::getBtnImage)
      .Field("lockImage", &LingMaiItem::lockImage)
      .Field("lockLevelTxt", &LingMaiItem::lockLevelTxt);
}

}  // namespace TOLVE
