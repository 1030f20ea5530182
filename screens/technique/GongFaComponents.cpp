/*
 * Ties template field names to the members of the technique panel and its row.
 */
#include "screens/technique/GongFaComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/technique/GongFaItem.h"
#include "screens/technique/GongFaUI.h"

namespace TOLVE {

void RegisterGongFaComponents() {
  using R = engine::ComponentRegistry;
  // None of these three members is declared by GongFaUI itself; they come from its base classes.
  R::Register<GongFaUI>("GongFaUI")
      .Field("itemParent", &GongFaUI::itemParent)
      .Field("closeBtn", &GongFaUI::closeBtn)
      .Field("destroyTime", &GongFaUI::destroyTime);
  // A row is a plain component, not a popup, so it has no destroyTime. Its data member is left out
  // because Setup fills it.
  R::Register<GongFaItem>("GongFaItem")
      .Field("nameText", &GongFaItem::nameText)
      .Field("icon", &GongFaItem::icon)
      .Field("descTxt", &GongFaItem::descTxt)
      .Field("getBtn", &GongFaItem::getBtn)
      .Field("getPriceTxt", &GongFaItem::getPriceTxt)
      .Field("videoBtn", &GongFaItem::videoBtn)
      .Field("videoPriceTxt", &GongFaItem::videoPriceTxt)
      .Field("getedTxt", &GongFaItem::getedTxt)
      .Field("lockImage", &GongFaItem::lockImage)
      .Field("lockLevelTxt", &GongFaItem::lockLevelTxt);
}

}  // namespace TOLVE
