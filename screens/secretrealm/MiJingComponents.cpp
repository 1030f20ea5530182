/*
 * Binds the template field names of the secret-realm page and its rows to the members that their
 * code reads.
 */
#include "screens/secretrealm/MiJingComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/secretrealm/MiJingItem.h"
#include "screens/secretrealm/MiJingUI.h"

namespace TOLVE {

void RegisterMiJingComponents() {
  using R = engine::ComponentRegistry;
  // itemParent is inherited from the page's base class; Build puts the rows under it.
  R::Register<MiJingUI>("MiJingUI").Field("itemParent", &MiJingUI::itemParent);
  // Only the template's references are listed; data and index stay out because Setup fills them
  // for each row.
  R::Register<MiJingItem>("MiJingItem")
      .Field("nameText", &MiJingItem::nameText)
      .Field("countText", &MiJingItem::countText)
      .Field("costText", &MiJingItem::costText)
      .Field("rewardText", &MiJingItem::rewardText)
      .Field("remainTimeText", &MiJingItem::remainTimeText)
      .Field("probabilityText", &MiJingItem::probabilityText)
      .Field("enterButton", &MiJingItem::enterButton)
      .Field("costIcon", &MiJingItem::costIcon);
}

}  // namespace TOLVE
