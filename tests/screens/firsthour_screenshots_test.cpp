// Pictures of the first hour's screens at the reference size, written to
// the test output folder: the narration, a dialog line half typed, the
// break-through screens, the offline earnings, the reward popup and the
// main screen with its quest box.

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/reward/OfflineEarnUI.h"
#include "screens/story/DialogUI.h"
#include "screens/story/FirstLoadingUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// Brings the game to chosen moments of the first hour and renders each one to a PNG. Tests that
// need a certain player save it before the start, then wait a fixed number of game seconds for
// typing and popup motion and call Picture. The images are not compared with anything here; a
// picture fails when rendering returns an empty result. What a picture shows depends on the waits,
// so a change in typing or popup speed shifts its content.
class FirstHourPictures : public FirstHourScreenshotTest {
 protected:
  void Picture(const std::string& name) { EXPECT_FALSE(harness_->RenderPng("firsthour-" + name + ".png").empty()); }
};

TEST_F(FirstHourPictures, Narration) {
  StartGame();
  Seconds(3.0);
  Picture("narration-typing");
  // With the first wait this gives 23 s of narration; the check that follows fails if the tip is
  // still hidden by then, rather than picturing an unfinished text.
  Seconds(20.0);
  ASSERT_TRUE(Panel<FirstLoadingUI>(Screens::kFirstLoadingUI)->tipTxt->Owner()->ActiveInHierarchy());
  Picture("narration");
}

TEST_F(FirstHourPictures, DialogHalfTyped) {
  SaveAndStart(ReturningPlayer(1, 0));
  Seconds(2.0);
  Picture("dialog-typing");
  TouchScreen();
  Seconds(0.4);
  Picture("dialog-tip");
}

TEST_F(FirstHourPictures, BreakThroughAndRealmReached) {
  SaveAndStart(ReturningPlayer());
  Controller().ShowLevelUp(nullptr);
  Seconds(3.2);
  Picture("breakthrough");
  TouchScreen();
  Controller().ShowLevelUpSuccess(GlobalConfig::LevelConfig.at(1).name, nullptr);
  Seconds(1.0);
  Picture("realm-reached");
}

TEST_F(FirstHourPictures, OfflineEarningsAndTheRewardPopup) {
  PlayerInfo player = ReturningPlayer();
  player.lingmaiSecondAddExp = Number(12);
  player.xianyuSecondAddLingshi = Number(5);
  // Saved before the start, together with the two rates, so that the offline earnings are there
  // when the game opens.
  SaveLastExit(95);
  SaveAndStart(player);
  Seconds(0.6);
  Picture("offline");
  // Collecting is what leads from the earnings panel to the reward popup in the second picture.
  Panel<OfflineEarnUI>(Screens::kOfflineEarnUI)->collectButton->Click();
  Seconds(0.8);
  Picture("reward");
}

// Before the first holding: the spirit-stone row reads 0.
TEST_F(FirstHourPictures, OfflineEarningsWithoutSpiritStones) {
  PlayerInfo player = ReturningPlayer();
  player.lingmaiSecondAddExp = Number(12);
  SaveLastExit(95);
  SaveAndStart(player);
  Seconds(0.6);
  Picture("offline-no-stones");
}

TEST_F(FirstHourPictures, CompanionReward) {
  SaveAndStart(ReturningPlayer());
  Controller().ShowReward(RewardType::daolv, GlobalConfig::DaoLvConfig.front().id,
                          GlobalConfig::DaoLvConfig.front().name + " joins you", nullptr);
  Seconds(0.8);
  Picture("reward-companion");
}

TEST_F(FirstHourPictures, MainScreenWithTheQuestBox) {
  // Level 4 meets the first main quest's target, so the quest box opens ready to be claimed.
  DataController::Save(std::string(Ids::kLevel), Number(4));
  DataController::Save(std::string(Ids::kExp), Number(260));
  DataController::Save(std::string(Ids::kLingshi), Number(180));
  SaveAndStart(ReturningPlayer());
  Seconds(0.8);
  Picture("main-quest-claim");
  Panel<GameUI>(Screens::kGameUI)->GetZhuXianReward();
  TouchScreen();
  Seconds(1.2);
  TouchScreen();
  Seconds(0.8);
  Picture("main-quest");
}

}  // namespace
}  // namespace tolve::test
