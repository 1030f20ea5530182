/*
 * Binds the template field names of the reward popup and the offline earnings panel to the members
 * that their code reads.
 */
#include "screens/reward/RewardComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/reward/OfflineEarnUI.h"
#include "screens/reward/RewardUI.h"

namespace TOLVE {

void RegisterRewardComponents() {
  // minShowTime is not among the fields, so this registration gives a template no way to change
  // its default of 0.5 seconds.
  engine::ComponentRegistry::Register<RewardUI>("RewardUI")
      .Field("lightObj", &RewardUI::lightObj)
      .Field("rewardIcon", &RewardUI::rewardIcon)
      .Field("tipText", &RewardUI::tipText)
      .Field("rewardText", &RewardUI::rewardText)
      .Field("secDialog", &RewardUI::secDialog)
      .Field("destroyTime", &RewardUI::destroyTime);
  // destroyTime is inherited, yet it has to be listed for each panel separately.
  engine::ComponentRegistry::Register<OfflineEarnUI>("OfflineEarnUI")
      .Field("timeText", &OfflineEarnUI::timeText)
      .Field("expText", &OfflineEarnUI::expText)
      .Field("lingshiText", &OfflineEarnUI::lingshiText)
      .Field("collectButton", &OfflineEarnUI::collectButton)
      .Field("videoButton", &OfflineEarnUI::videoButton)
      .Field("destroyTime", &OfflineEarnUI::destroyTime);
}

}  // namespace TOLVE
