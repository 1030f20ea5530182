// The first hour played through the screens with the shipped tables: a new
// player from the first-run narration through every tutorial step to its
// end on the trade screen, tapping only what the game points at; and a
// returning player who claims the first main-quest reward.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TutorialOverlay.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardUI.h"
#include "screens/story/DialogUI.h"
#include "screens/story/FirstLoadingUI.h"
#include "screens/traderun/PaoShangTexts.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

using State = std::pair<int, int>;

class FirstHourPlayTest : public FirstHourTest {
 protected:
  GameUI* Main() { return Panel<GameUI>(Screens::kGameUI); }
  static State Now() { return {DataController::Player.currentPlot, DataController::Player.currentPlotStep}; }

  // A control the game points at: it carries an enabled highlight marker.
  static engine::SceneObject* Highlighted() {
    auto active = engine::HighlightMarker::Active();
    return active.empty() ? nullptr : active.front()->Owner();
  }
  // A real tap at the control's centre, through the tutorial overlay.
  void TapAt(engine::SceneObject* o) {
    ASSERT_TRUE(harness_->Tap(o->Path()));
    harness_->StepFrames(2);
  }
  // The dialog in front, tapped line by line until it closes.
  void PassDialog(DialogUI* dialog) {
    for (int i = 0; i < 60 && !dialog->IsClosing(); ++i) {
      Seconds(0.2);
      TouchScreen();
    }
    ASSERT_TRUE(dialog->IsClosing()) << "the dialog of plot " << Now().first << " did not end";
    Seconds(0.6);
  }
  DialogUI* DialogInFront() {
    DialogUI* d = Panel<DialogUI>(Screens::kDialogUI);
    return d && d->IsOpen() ? d : nullptr;
  }
};

TEST_F(FirstHourPlayTest, ANewPlayerPlaysTheWholeTutorialThroughTheScreens) {
  StartGame();  // nothing saved: a first game
  FirstLoadingUI* narration = Panel<FirstLoadingUI>(Screens::kFirstLoadingUI);
  ASSERT_NE(narration, nullptr);
  EXPECT_EQ(Main(), nullptr);
  for (int i = 0; i < 600 && !narration->tipTxt->Owner()->ActiveInHierarchy(); ++i) Seconds(0.1);
  ASSERT_TRUE(narration->tipTxt->Owner()->ActiveInHierarchy());
  EXPECT_EQ(narration->dialogTxt->GetText(), GlobalConfig::JuQingConfig.at(0).dialogs.at(0));
  TouchScreen();
  Seconds(2.2);
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(Now(), State(1, 0));

  std::vector<State> visited{Now()};
  int taps = 0;
  for (int guard = 0; guard < 80 && Now().first < 6; ++guard) {
    const State before = Now();
    if (DialogUI* dialog = DialogInFront()) {
      PassDialog(dialog);
    } else if (engine::SceneObject* target = Highlighted()) {
      // While a control is pointed at, the overlay takes every other touch.
      TapAt(target);
    } else if (before == State(1, 1)) {
      // The tap hint points at the cultivation circle.
      engine::SceneObject* zone = Main()->Owner()->Find("Pages/MainPage/TapZone");
      ASSERT_NE(zone, nullptr);
      if (taps == 0) {
        EXPECT_TRUE(Main()->clickTip->ActiveSelf());
      }
      TapAt(zone);
      ++taps;
    } else if (before == State(5, 0)) {
      // The trip has started; plot 5 begins when the main page is chosen.
      TapAt(Main()->panelBtns.at(0)->Owner());
    } else {
      ADD_FAILURE() << "the tutorial is stuck at (" << before.first << ", " << before.second << ")";
      break;
    }
    if (Now() != visited.back()) visited.push_back(Now());
  }

  // Every state of the tutorial, in order.
  const std::vector<State> expected{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {4, 0},
                                    {4, 1}, {4, 2}, {5, 0}, {5, 1}, {5, 2}, {6, 0}};
  ASSERT_EQ(visited.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(visited[i], expected[i]) << "state " << i;
  EXPECT_EQ(taps, 5);
  // Five taps paid the first break-through with the starting stones, and
  // what was left of them paid the first wandering trip the game pointed at.
  EXPECT_EQ(DataController::GetAmount(Ids::kLevel), Number(2));
  const YunYouTime& trip = DataController::YunYouRecords.at(0);
  EXPECT_EQ(trip.startTime, kNow);
  EXPECT_EQ(trip.roundsLeft, 1);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), 1);
  // The trade-run button opened the trade screen, whose rules button ended
  // the tutorial and opened the rules; nothing is pointed at any more.
  EXPECT_EQ(OpenPanels(Screens::kPaoShangUI), 1u);
  EXPECT_EQ(OpenPanels(PaoShangTexts::kRuleScreen), 1u);
  EXPECT_EQ(Highlighted(), nullptr);
  std::cout << "[ first hour ] the whole tutorial was played to plot 6\n";
}

TEST_F(FirstHourPlayTest, AReturningPlayerAtPlotSixBreaksThroughAndClaimsTheFirstMainQuestReward) {
  DataController::Save(std::string(Ids::kLevel), Number(3));
  DataController::Save(std::string(Ids::kExp), Number(1000));
  DataController::Save(std::string(Ids::kLingshi), Number(500));
  SaveAndStart(ReturningPlayer(6, 0));
  GameUI* ui = Main();
  ASSERT_NE(ui, nullptr);
  const ZhuXianData& first = GlobalConfig::ZhuXianConfig.at(0);
  ASSERT_EQ(first.item.zhuxianType, QuestGoals::kLevel);
  ASSERT_EQ(first.item.zhuxianTarget, "4");
  EXPECT_EQ(ui->zhuxianDesc->GetText(), first.name);
  EXPECT_TRUE(ui->zhuxianNormlBtn->ActiveInHierarchy());
  Seconds(0.5);

  // Level 3 to 4 costs 110 stones and 330 exp.
  TapAt(ui->Owner()->Find("Pages/MainPage/upgrade"));
  EXPECT_EQ(DataController::GetAmount(Ids::kLevel), Number(4));
  ASSERT_TRUE(ui->zhuxianRewardBtn->ActiveInHierarchy());
  const Number stones = DataController::GetAmount(Ids::kLingshi);
  EXPECT_EQ(stones, Number(500 - 110));

  TapAt(ui->zhuxianRewardBtn.Get());
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones + first.reward.count);
  EXPECT_EQ(DataController::Player.zhuxianIndex, 1);
  RewardUI* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), "200 Spirit Stones");
  EXPECT_EQ(ui->zhuxianDesc->GetText(), GlobalConfig::ZhuXianConfig.at(1).name);
  Seconds(0.6);
  TouchScreen();
  Seconds(0.6);
  EXPECT_EQ(Panel<RewardUI>(Screens::kRewardUI), nullptr);
  // The reward stays paid once.
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones + first.reward.count);
}

}  // namespace
}  // namespace tolve::test
