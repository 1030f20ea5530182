// The wandering page with the shipped tables: the rounds choice, starting a
// trip and its price, the countdown while it runs, the rounds paid by the
// timers, the extra drop, the lock, and the tutorial step the first row
// moves on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/FeatureTimers.h"
#include "core/state/WallClock.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TutorialOverlay.h"
#include "screens/reward/RewardTexts.h"
#include "screens/reward/RewardUI.h"
#include "screens/wandering/YunYouItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

// The first trip: (lingshi:20) a round for (lingshi:24)#(exp:100); the
// second opens at level 10: (lingshi:60) for (lingshi:71)#(exp:600).
constexpr std::size_t kVillage = 0;
constexpr std::size_t kFerry = 1;

class YunYouRowsTest : public TabPageTest {
 protected:
  void OpenPage(std::int64_t level, std::int64_t stones, std::int32_t plot = 6, std::int32_t step = 0) {
    SetBalance(Ids::kLingshi, stones);
    Start(level, plot, step);
    SelectTab(kWanderingTab);
    rows_ = Rows<YunYouItem>(kWanderingTab);
    ASSERT_EQ(rows_.size(), GlobalConfig::YunYouConfig.size());
  }
  YunYouItem& Row(std::size_t i) { return *rows_.at(i); }
  static YunYouTime& Trip(std::size_t i) { return DataController::YunYouRecords.at(i); }
  static Number Stones() { return DataController::GetAmount(Ids::kLingshi); }
  static Number Exp() { return DataController::GetAmount(Ids::kExp); }

  std::vector<YunYouItem*> rows_;
};

TEST_F(YunYouRowsTest, TheRoundsChoiceIsSavedPerTripAndScalesTheRewardsAndThePrice) {
  SetBalance(Ids::kMeili, 150);  // the texts show the listed amounts all the same
  OpenPage(10, 1000);
  YunYouItem& village = Row(kVillage);
  EXPECT_EQ(village.rounds, 1);
  EXPECT_FALSE(village.count1Btn->Interactable());
  EXPECT_EQ(TextOf(village.rewardText), "Spirit Stones x24, Exp x100");
  EXPECT_EQ(TextOf(village.costText), "20");

  struct Case {
    engine::Ref<engine::Button> YunYouItem::*button;
    std::int32_t rounds;
    std::string rewards;
    std::string cost;
  };
  const Case cases[] = {
      {&YunYouItem::count10Btn, 10, "Spirit Stones x240, Exp x1000", "200"},
      {&YunYouItem::count100Btn, 100, "Spirit Stones x2400, Exp x1Wan", "2000"},
      {&YunYouItem::count1Btn, 1, "Spirit Stones x24, Exp x100", "20"},
      {&YunYouItem::count10Btn, 10, "Spirit Stones x240, Exp x1000", "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rounds);
    Tap(village.*c.button);
    EXPECT_EQ(village.rounds, c.rounds);
    EXPECT_EQ(DataController::Load(YunYouRules::RoundsKey(village.data.id), std::int32_t{0}), c.rounds);
    for (auto b : {&YunYouItem::count1Btn, &YunYouItem::count10Btn, &YunYouItem::count100Btn}) {
      EXPECT_EQ((village.*b)->Interactable(), b != c.button);
    }
    EXPECT_EQ(TextOf(village.rewardText), c.rewards);
    EXPECT_EQ(TextOf(village.costText), c.cost);
  }
  // The other trips keep their own choice.
  EXPECT_EQ(Row(kFerry).rounds, 1);
  EXPECT_EQ(DataController::Load(YunYouRules::RoundsKey(Row(kFerry).data.id), std::int32_t{0}), 0);

  // After a restart the row comes back with its choice.
  DataController::SaveAll();
  DataController::Reset();
  DataController::OpenSave(dir_ / "save.db");
  StartGame();
  Seconds(0.5);
  SelectTab(kWanderingTab);
  YunYouItem& again = *Rows<YunYouItem>(kWanderingTab).at(kVillage);
  EXPECT_EQ(again.rounds, 10);
  EXPECT_FALSE(again.count10Btn->Interactable());
  EXPECT_EQ(TextOf(again.costText), "200");
}

// The start pays cost x rounds at once; the timers then pay every round,
// one per 11 ticks, and the row is told after each.
class YunYouRoundsTest : public YunYouRowsTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(YunYouRoundsTest, AStartPaysTheRoundsPriceAtOnceAndTheTimersPayEveryRound) {
  const std::int32_t rounds = GetParam();
  {
    OpenPage(1, 5000);
    YunYouItem& village = Row(kVillage);
    village.OnCountBtnClick(rounds);
    const std::int32_t missions = DataController::GetMissionProgress(MissionType::yunyou);

    Tap(village.startYunyouBtn);
    EXPECT_EQ(Stones(), Number(5000 - 20 * rounds));
    const YunYouTime& trip = Trip(kVillage);
    EXPECT_TRUE(trip.running);
    EXPECT_EQ(trip.roundsLeft, rounds);
    EXPECT_EQ(trip.secondsLeft, 10);
    EXPECT_EQ(trip.startTime, WallClock::NowUnixSeconds());
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), missions + 1);
    EXPECT_FALSE(Shown(village.startYunyouBtn));
    EXPECT_TRUE(Shown(village.yunyouIngBtn));
    EXPECT_EQ(TextOf(village.remainCountText), "Rounds left: " + std::to_string(rounds));

    // The ticks themselves, without frames in between: the row hears each
    // paid round.
    const Number stonesAfterStart = Stones();
    const Number expAfterStart = Exp();
    int told = 0;
    engine::Subscription listen(DataController::YunYouChanged, [&] { ++told; });
    for (int tick = 1; tick <= 11 * rounds; ++tick) {
      TickYunYou();
      if (tick % 11 != 0) continue;
      ASSERT_EQ(told, tick / 11) << "tick " << tick;
    }
    EXPECT_EQ(told, rounds);
    EXPECT_FALSE(trip.running);
    EXPECT_EQ(Stones(), stonesAfterStart + Number(24 * rounds));
    EXPECT_EQ(Exp(), expAfterStart + Number(100 * rounds));
    EXPECT_TRUE(Shown(village.startYunyouBtn));
    EXPECT_FALSE(Shown(village.yunyouIngBtn));
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, YunYouRoundsTest, ::testing::Values(1, 10, 100));

TEST_F(YunYouRowsTest, WhileATripRunsTheRowCountsTheSecondsDownRoundByRound) {
  OpenPage(1, 1000);
  YunYouItem& village = Row(kVillage);
  village.OnCountBtnClick(10);
  Tap(village.startYunyouBtn);
  // Cut the trip to its last two rounds.
  Trip(kVillage).roundsLeft = 2;
  village.RefreshState();

  std::vector<std::string> seen{TextOf(village.remainTimeText) + " | " + TextOf(village.remainCountText)};
  for (int frame = 0; frame < 60 * 26 && Trip(kVillage).running; ++frame) {
    harness_->StepFrames(1);
    const std::string now = TextOf(village.remainTimeText) + " | " + TextOf(village.remainCountText);
    if (now != seen.back()) seen.push_back(now);
  }
  ASSERT_FALSE(Trip(kVillage).running);
  std::vector<std::string> expected;
  for (int rounds : {2, 1}) {
    for (int s = 10; s >= 0; --s) {
      expected.push_back("Next in " + std::to_string(s) + " s | Rounds left: " + std::to_string(rounds));
    }
  }
  EXPECT_EQ(seen, expected);
  // The trip is over: the start button is back and the texts keep their
  // last values.
  harness_->StepFrames(70);
  EXPECT_TRUE(Shown(village.startYunyouBtn));
  EXPECT_FALSE(Shown(village.yunyouIngBtn));
  EXPECT_EQ(TextOf(village.remainTimeText), "Next in 0 s");
  EXPECT_EQ(TextOf(village.remainCountText), "Rounds left: 1");
}

TEST_F(YunYouRowsTest, ARunningTripOrAShortPurseStartsNothing) {
  OpenPage(1, 30);
  YunYouItem& village = Row(kVillage);
  Tap(village.startYunyouBtn);
  ASSERT_TRUE(Trip(kVillage).running);
  ASSERT_EQ(Stones(), Number(10));

  // A second start while it runs: the button sound, nothing else.
  DataController::SetAmount(Currency(std::string(Ids::kLingshi), Number(500)));
  const int missions = DataController::GetMissionProgress(MissionType::yunyou);
  Trip(kVillage).secondsLeft = 4;
  village.OnYunYouClick();
  EXPECT_EQ(Stones(), Number(500));
  EXPECT_EQ(Trip(kVillage).secondsLeft, 4);
  EXPECT_EQ(Trip(kVillage).roundsLeft, 1);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::yunyou), missions);

  // Not enough for cost x rounds: the not-enough toast, nothing changes.
  Trip(kVillage).running = false;
  village.RefreshState();
  village.OnCountBtnClick(100);
  const std::size_t toasts = Toasts().size();
  Tap(village.startYunyouBtn);
  EXPECT_EQ(Stones(), Number(500));
  EXPECT_FALSE(Trip(kVillage).running);
  EXPECT_EQ(Toasts().size(), toasts + 1);
  EXPECT_TRUE(Shown(village.startYunyouBtn));
}

TEST_F(YunYouRowsTest, AnExtraDropIsClaimedOnceInXianyuanshiWithTheRewardPopup) {
  SetBalance(Ids::kLingshi, 100);
  Start(1);
  // The drop names another currency; it is claimed as xianyuanshi.
  GlobalConfig::YunYouConfig.at(kVillage).extraDropReward.currency = std::string(Ids::kLingshi);
  Trip(kVillage).extraDrop = Number(7);
  SelectTab(kWanderingTab);
  YunYouItem& village = *Rows<YunYouItem>(kWanderingTab).at(kVillage);
  YunYouItem& ferry = *Rows<YunYouItem>(kWanderingTab).at(kFerry);
  ASSERT_TRUE(Shown(village.specialRewardBtn));
  EXPECT_TRUE(engine::Tweens::IsTweening(village.specialRewardBtn->GetTransform()));
  EXPECT_FALSE(Shown(ferry.specialRewardBtn));

  Tap(village.specialRewardBtn);
  EXPECT_EQ(DataController::GetAmount(Ids::kXianyuanshi), Number(7));
  EXPECT_EQ(Stones(), Number(100));
  EXPECT_EQ(Trip(kVillage).extraDrop, Number(0));
  EXPECT_FALSE(Shown(village.specialRewardBtn));
  EXPECT_FALSE(engine::Tweens::IsTweening(village.specialRewardBtn->GetTransform()));
  // Granted with no floating notice.
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
  RewardUI* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), "You gathered 7 Xianyuanshi");
  EXPECT_EQ(reward->rewardIcon->GetSprite(),
            ResourceManager::Instance().Load<engine::Sprite>(RewardTexts::kDefaultIcon, ResourceType::Sprite));

  // A second claim of the same drop pays nothing and opens nothing.
  village.GetExtraDrop();
  EXPECT_EQ(DataController::GetAmount(Ids::kXianyuanshi), Number(7));
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);

  // A drop the timers add while the page is open shows after that round.
  reward->Close();
  Seconds(0.6);
  GlobalConfig::YunYouConfig.at(kVillage).extraDropProbility = 1.0f;
  Tap(village.startYunyouBtn);
  ASSERT_TRUE(Trip(kVillage).running);
  Seconds(12);
  ASSERT_FALSE(Trip(kVillage).running);
  EXPECT_TRUE(Shown(village.specialRewardBtn));
  EXPECT_TRUE(engine::Tweens::IsTweening(village.specialRewardBtn->GetTransform()));

  // One set while the page is hidden shows when the page shows again.
  ASSERT_FALSE(Shown(ferry.specialRewardBtn));
  SelectTab(0);
  Trip(kFerry).extraDrop = Number(3);
  SelectTab(kWanderingTab);
  EXPECT_TRUE(Shown(ferry.specialRewardBtn));
}

// The lock is decided each time the page shows and whenever the realm level
// changes.
TEST_F(YunYouRowsTest, LockedTripsNameTheirRealmAndOpenWhenTheRealmReachesIt) {
  // A trip whose unlock level begins no realm still says what it waits for.
  SetBalance(Ids::kLingshi, 1000);
  BuildGame();
  GlobalConfig::YunYouConfig.at(2).unlock.count = Number(26);
  DataController::Save(std::string(Ids::kLevel), Number(9));
  DataController::Player = FirstHourTest::ReturningPlayer();
  harness_->StepFrames(2);
  Seconds(0.5);
  SelectTab(kWanderingTab);
  auto rows = Rows<YunYouItem>(kWanderingTab);
  EXPECT_FALSE(Shown(rows.at(kVillage)->lockObj));
  const std::pair<std::size_t, std::string> locked[] = {
      {kFerry, "Opens at Lianqi Peak"}, {2, "Opens at Lv 26"}, {3, "Opens at Jindan Peak"}};
  for (const auto& [row, text] : locked) {
    EXPECT_TRUE(Shown(rows.at(row)->lockObj)) << row;
    EXPECT_EQ(TextOf(rows.at(row)->lockText), text);
  }
  // The lock covers the row: a tap on its start button starts nothing.
  TapOver(rows.at(kFerry)->startYunyouBtn->Owner());
  EXPECT_FALSE(Trip(kFerry).running);
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), Number(1000));

  // Reaching the level opens it at once: at Lianqi Peak the River Ferry no
  // longer waits for a restart.
  DataController::Add(Currency(std::string(Ids::kLevel), Number(1)), PopupType::GameUI);
  EXPECT_FALSE(Shown(rows.at(kFerry)->lockObj));
  EXPECT_TRUE(Shown(rows.at(2)->lockObj));
  Tap(rows.at(kFerry)->startYunyouBtn);
  EXPECT_TRUE(Trip(kFerry).running);

  // A level set while the page is hidden shows when it is shown again.
  SelectTab(0);
  DataController::Save(std::string(Ids::kLevel), Number(30));
  SelectTab(kWanderingTab);
  EXPECT_FALSE(Shown(rows.at(2)->lockObj));
  EXPECT_TRUE(Shown(rows.at(3)->lockObj));
}

TEST_F(YunYouRowsTest, TheFirstRowPointsAtItsStartButtonAndAStartBeginsPlotFive) {
  OpenPage(10, 1000, 4, 1);
  // Showing the page moved the story on and pointed at the first start
  // button, once.
  EXPECT_EQ(DataController::Player.currentPlot, 4);
  EXPECT_EQ(DataController::Player.currentPlotStep, 2);
  engine::SceneObject* start = Row(kVillage).startYunyouBtn->Owner();
  auto* marker = start->GetComponent<engine::HighlightMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->Enabled());
  const std::size_t highlights = Controller().TutorialHighlightCount();
  Seconds(2.5);
  SelectTab(0);
  SelectTab(kWanderingTab);
  EXPECT_EQ(Controller().TutorialHighlightCount(), highlights);
  EXPECT_EQ(DataController::Player.currentPlotStep, 2);

  // Any trip started at (4, 2) begins plot 5; the plot-5 dialog waits for
  // the main tab.
  Row(kFerry).OnYunYouClick();
  EXPECT_TRUE(Trip(kFerry).running);
  EXPECT_EQ(DataController::Player.currentPlot, 5);
  EXPECT_EQ(DataController::Player.currentPlotStep, 0);
  harness_->StepFrames(2);
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 0u);
}

// A trip started before the tutorial reached its wandering step: the row's
// start button is hidden while it runs, so the tutorial's overlay stands
// aside and every control takes touches; once the trip is over the start
// button comes back and so does the overlay around it.
TEST_F(YunYouRowsTest, AtTheWanderingStepARunningTripLeavesTheScreenFreeUntilItsStartButtonIsBack) {
  SetBalance(Ids::kLingshi, 1000);
  Start(1, 4, 1);
  YunYouTime& trip = Trip(kVillage);
  trip.running = true;
  trip.roundsLeft = 2;
  trip.secondsLeft = 10;
  engine::SceneObject* overlay = Controller().tutorialBG->Owner();
  ASSERT_TRUE(overlay->ActiveInHierarchy()) << "the wandering tab is highlighted";
  SelectTab(kWanderingTab);
  rows_ = Rows<YunYouItem>(kWanderingTab);
  ASSERT_EQ(DataController::Player.currentPlotStep, 2);
  EXPECT_FALSE(Shown(Row(kVillage).startYunyouBtn));
  EXPECT_FALSE(overlay->ActiveInHierarchy());

  // The main tab and back, as any other touch, work.
  SelectTab(0);
  EXPECT_FALSE(Main()->panelBtns.at(0)->Interactable()) << "the main page is selected";
  SelectTab(kWanderingTab);
  EXPECT_FALSE(Main()->panelBtns.at(kWanderingTab)->Interactable());
  EXPECT_FALSE(overlay->ActiveInHierarchy());

  // The trip's two rounds pay; the start button and the overlay come back.
  harness_->Runner().SetFrameSeconds(0.1);
  Seconds(24);
  harness_->Runner().SetFrameSeconds(1.0 / 60.0);
  ASSERT_FALSE(trip.running);
  Seconds(1.2);
  ASSERT_TRUE(Shown(Row(kVillage).startYunyouBtn));
  EXPECT_TRUE(overlay->ActiveInHierarchy());
  EXPECT_EQ(Controller().tutorialBG->HoleRects().size(), 1u);
  Tap(Row(kVillage).startYunyouBtn);
  EXPECT_TRUE(trip.running);
  EXPECT_EQ(DataController::Player.currentPlot, 5);
  EXPECT_FALSE(overlay->ActiveInHierarchy());
}

TEST_F(YunYouRowsTest, ARefusedStartLeavesTheTutorialWhereItIs) {
  OpenPage(1, 5, 4, 1);
  ASSERT_EQ(DataController::Player.currentPlotStep, 2);
  Tap(Row(kVillage).startYunyouBtn);
  EXPECT_FALSE(Trip(kVillage).running);
  EXPECT_EQ(DataController::Player.currentPlot, 4);
  EXPECT_EQ(DataController::Player.currentPlotStep, 2);
}

// Where the row shows a price, its start button shows whether it can be
// paid now, and follows the stones and the rounds chosen.
TEST_F(YunYouRowsTest, TheStartButtonLooksUnpayableWhileTheStonesDoNotCoverTheRounds) {
  OpenPage(1, 25);
  YunYouItem& village = Row(kVillage);
  engine::SceneObject* start = village.startYunyouBtn->Owner();
  EXPECT_EQ(ButtonLook(start), "sprites/ui/btn_primary") << "one round of 20";
  village.OnCountBtnClick(10);
  EXPECT_EQ(ButtonLook(start), "sprites/ui/btn_disabled") << "ten rounds of 20";
  DataController::Add(Currency(std::string(Ids::kLingshi), Number(175)), PopupType::None);
  EXPECT_EQ(ButtonLook(start), "sprites/ui/btn_primary") << "200 stones now";
  DataController::Spend(Currency(std::string(Ids::kLingshi), Number(1)), PopupType::None);
  EXPECT_EQ(ButtonLook(start), "sprites/ui/btn_disabled");
}

}  // namespace
}  // namespace tolve::test
