/*
 * Ties the type and field names that templates use to the store's C++ classes and their members,
 * so that a template can fill in the references the screens read.
 */
#include "screens/store/StoreComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/store/CurrencyUI.h"
#include "screens/store/StoreBuyItemUI.h"
#include "screens/store/StoreItem.h"
#include "screens/store/StoreUI.h"

namespace TOLVE {

void RegisterStoreComponents() {
  using R = engine::ComponentRegistry;
  // The strings are the names looked up from templates, separate from the C++ names: a member can
  // be renamed freely, but a changed string no longer matches templates that use the old one.
  R::Register<StoreUI>("StoreUI")
      .Field("itemParent", &StoreUI::itemParent)
      .Field("lingshiText", &StoreUI::lingshiText)
      .Field("xysText", &StoreUI::xysText);
  R::Register<StoreItem>("StoreItem")
      .Field("nameText", &StoreItem::nameText)
      .Field("iconImage", &StoreItem::iconImage)
      .Field("countText", &StoreItem::countText)
      .Field("costImage", &StoreItem::costImage)
      .Field("costText", &StoreItem::costText)
      .Field("videoText", &StoreItem::videoText)
      .Field("noVideoObj", &StoreItem::noVideoObj)
      .Field("watchObj", &StoreItem::watchObj)
      .Field("buyButton", &StoreItem::buyButton)
      .Field("descButton", &StoreItem::descButton);
  auto quantity = R::Register<StoreBuyItemUI>("StoreBuyItemUI")
                      .Field("buyText", &StoreBuyItemUI::buyText)
                      .Field("buyCountText", &StoreBuyItemUI::buyCountText);
  // The registration is held in a variable so that QuantityPopup can add the fields of the base
  // class, which are not listed here.
  QuantityPopup::BindFields(quantity);
  R::Register<CurrencyUI>("CurrencyUI")
      .Field("titleText", &CurrencyUI::titleText)
      .Field("descText", &CurrencyUI::descText)
      .Field("destroyTime", &CurrencyUI::destroyTime);
}

}  // namespace TOLVE
