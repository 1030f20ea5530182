/*
 * Lists for the template registry which members of the artifact panel and its row a template can
 * set. Each member is paired with a text name, so renaming it in C++ leaves the name that
 * templates use unchanged.
 */
#include "screens/artifact/ShenQiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/artifact/ShenQiItem.h"
#include "screens/artifact/ShenQiUI.h"

namespace TOLVE {

void RegisterShenQiComponents() {
  using R = engine::ComponentRegistry;
  R::Register<ShenQiUI>("ShenQiUI")
      .Field("itemParent", &ShenQiUI::itemParent)
      .Field("closeBtn", &ShenQiUI::closeBtn)
      .Field("destroyTime", &ShenQiUI::destroyTime);
  // The row's data member is left out of this list because Setup fills it.
  R::Register<ShenQiItem>("ShenQiItem")
      .Field("nameText", &ShenQiItem::nameText)
      .Field("icon", &ShenQiItem::icon)
      .Field("addClickText", &ShenQiItem::addClickText)
      .Field("nextAddClickText", &ShenQiItem::nextAddClickText)
      .Field("priceTxt", &ShenQiItem::priceTxt)
      .Field("priceIcon", &ShenQiItem::priceIcon)
      .Field("getBtnImage", &ShenQiItem::getBtnImage)
      .Field("getBtnText", &ShenQiItem::getBtnText);
}

}  // namespace TOLVE
