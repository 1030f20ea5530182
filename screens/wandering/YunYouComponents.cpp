/*
 * Ties the names a template uses to the members of the wandering page and its trip rows, so that
 * both can be created and filled from template data.
 */
#include "screens/wandering/YunYouComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/wandering/YunYouItem.h"
#include "screens/wandering/YunYouUI.h"

namespace TOLVE {

void RegisterYunYouComponents() {
  using R = engine::ComponentRegistry;
  R::Register<YunYouUI>("YunYouUI").Field("itemParent", &YunYouUI::itemParent);
  // The quoted names are what templates are matched against, so renaming a member needs no
  // template change as long as its string stays the same; a member left out here is not filled
  // from the template.
  R::Register<YunYouItem>("YunYouItem")
      .Field("nameText", &YunYouItem::nameText)
      .Field("rewardText", &YunYouItem::rewardText)
      .Field("costText", &YunYouItem::costText)
      .Field("startYunyouBtn", &YunYouItem::startYunyouBtn)
      .Field("yunyouIngBtn", &YunYouItem::yunyouIngBtn)
      .Field("specialRewardBtn", &YunYouItem::specialRewardBtn)
      .Field("remainTimeText", &YunYouItem::remainTimeText)
      .Field("remainCountText", &YunYouItem::remainCountText)
      .Field("count1Btn", &YunYouItem::count1Btn)
      .Field("count10Btn", &YunYouItem::count10Btn)
      .Field("count100Btn", &YunYouItem::count100Btn)
      .Field("lockObj", &YunYouItem::lockObj)
      .Field("lockText", &YunYouItem::lockText)
      .Field("costIcon", &YunYouItem::costIcon);
}

}  // namespace TOLVE
