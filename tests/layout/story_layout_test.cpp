// The story and reward screens with the most demanding content: the
// first-run narration, a story dialog, the break-through and realm-reached
// screens, the offline earnings and the reward popup with and without a
// companion.

#include "core/controllers/ScreenNames.h"
#include "screens/reward/OfflineEarnUI.h"
#include "screens/story/FirstLoadingUI.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

class StoryLayout : public LayoutTest {};

TEST_P(StoryLayout, TheFirstRunNarration) {
  StartDemandingFirstRun();
  Seconds(3.0);
  CheckScreen("narration-typing");
  auto* narration = Panel<FirstLoadingUI>(Screens::kFirstLoadingUI);
  ASSERT_NE(narration, nullptr);
  for (int i = 0; i < 60 && !Shown(narration->tipTxt); ++i) Seconds(1);
  ASSERT_TRUE(Shown(narration->tipTxt));
  CheckScreen("narration");
}

TEST_P(StoryLayout, AStoryDialog) {
  StartDemanding(1, 1, 0);
  Seconds(2.0);
  CheckScreen("dialog-typing");
  TouchScreen();
  Seconds(0.4);
  CheckScreen("dialog-tip");
}

TEST_P(StoryLayout, TheBreakThroughAndTheRealmReached) {
  StartDemanding(1);
  Controller().ShowLevelUp(nullptr);
  Seconds(3.2);
  CheckScreen("breakthrough");
  TouchScreen();
  Controller().ShowLevelUpSuccess(GlobalConfig::LevelConfig.at(1).name, nullptr);
  Seconds(1.0);
  CheckScreen("realm-reached");
}

TEST_P(StoryLayout, OfflineEarningsAndTheRewardPopup) {
  SaveLastExit(720);
  StartDemanding(1);
  Seconds(0.2);
  auto* offline = Panel<OfflineEarnUI>(Screens::kOfflineEarnUI);
  ASSERT_NE(offline, nullptr);
  CheckScreen("offline");
  offline->collectButton->Click();
  Seconds(0.8);
  CheckScreen("reward");
}

TEST_P(StoryLayout, ACompanionReward) {
  StartDemanding(1);
  Controller().ShowReward(RewardType::daolv, GlobalConfig::DaoLvConfig.front().id,
                          GlobalConfig::DaoLvConfig.front().name + " joins you", nullptr);
  Seconds(0.8);
  CheckScreen("reward-companion");
}

LAYOUT_WINDOWS(StoryLayout);

}  // namespace
}  // namespace tolve::test
