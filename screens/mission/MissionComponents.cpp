/*
 * Registers the mission panel and its item under the names that templates use, each with the
 * members a template may fill.
 */
#include "screens/mission/MissionComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/mission/MissionItem.h"
#include "screens/mission/MissionUI.h"

namespace TOLVE {

void RegisterMissionComponents() {
  engine::ComponentRegistry::Register<MissionUI>("MissionUI")
      .Field("itemParent", &MissionUI::itemParent)
      .Field("closeButton", &MissionUI::closeButton)
      .Field("destroyTime", &MissionUI::destroyTime);
  // A member added to MissionItem needs its own Field entry here before a template can set it by
  // name; the order of entries need not follow the class.
  engine::ComponentRegistry::Register<MissionItem>("MissionItem")
      .Field("nameText", &MissionItem::nameText)
      .Field("countText", &MissionItem::countText)
      .Field("rewardText", &MissionItem::rewardText)
      .Field("getBtn", &MissionItem::getBtn)
      .Field("getedBtn", &MissionItem::getedBtn)
      .Field("cantBtn", &MissionItem::cantBtn)
      .Field("rewardIcon", &MissionItem::rewardIcon);
}

}  // namespace TOLVE
