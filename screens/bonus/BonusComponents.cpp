/*
 * Registers the three bonus panels and the members that a template can set on them. The offer and
 * close buttons come from BonusOfferUI, but that base is abstract and not registered here, so each
 * panel lists them itself. A new panel of this kind has to repeat them too.
 */
#include "screens/bonus/BonusComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/bonus/AutoClickUI.h"
#include "screens/bonus/DoubleClickUI.h"
#include "screens/bonus/DropMoneyUI.h"

namespace TOLVE {

void RegisterBonusComponents() {
  using R = engine::ComponentRegistry;
  R::Register<AutoClickUI>("AutoClickUI")
      .Field("offerButton", &AutoClickUI::offerButton)
      .Field("closeButton", &AutoClickUI::closeButton)
      .Field("offerText", &AutoClickUI::offerText)
      .Field("destroyTime", &AutoClickUI::destroyTime);
  // offerButton takes the click, while button is the scene object that DoubleClickUI hides at the
  // highest multiplier.
  R::Register<DoubleClickUI>("DoubleClickUI")
      .Field("offerButton", &DoubleClickUI::offerButton)
      .Field("closeButton", &DoubleClickUI::closeButton)
      .Field("button", &DoubleClickUI::button)
      .Field("doubleLevelCurrentText", &DoubleClickUI::doubleLevelCurrentText)
      .Field("doubleLevelNextText", &DoubleClickUI::doubleLevelNextText)
      .Field("destroyTime", &DoubleClickUI::destroyTime);
  R::Register<DropMoneyUI>("DropMoneyUI")
      .Field("offerButton", &DropMoneyUI::offerButton)
      .Field("closeButton", &DropMoneyUI::closeButton)
      .Field("expText", &DropMoneyUI::expText)
      .Field("lingshiText", &DropMoneyUI::lingshiText)
      .Field("destroyTime", &DropMoneyUI::destroyTime);
}

}  // namespace TOLVE
