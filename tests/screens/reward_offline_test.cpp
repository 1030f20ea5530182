// The offline earnings: when the screen opens, what it offers, what it
// pays with and without a rewarded video, and how it hands back to the main
// screen.

#include <gtest/gtest.h>

#include <string>

#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "engine/core/Runtime.h"
#include "engine/services/RewardedVideoScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/reward/OfflineEarnUI.h"
#include "screens/reward/RewardUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

Number Balance(std::string_view id) { return DataController::GetAmount(id); }

class OfflineEarnTest : public FirstHourTest {
 protected:
  // A player at the end of the tutorial with the given incomes, who left
  // the game minutesAgo ago; the game is started.
  void Return(std::int64_t minutesAgo, std::int64_t expPerSecond, std::int64_t stonesPerSecond) {
    PlayerInfo player = ReturningPlayer();
    player.lingmaiSecondAddExp = Number(expPerSecond);
    player.xianyuSecondAddLingshi = Number(stonesPerSecond);
    SaveLastExit(minutesAgo);
    SaveAndStart(player);
  }
  // The main screen's continuation has run: it has selected its page.
  bool MainPageSelected() {
    GameUI* ui = Panel<GameUI>(Screens::kGameUI);
    return ui && !ui->panelBtns.empty() && ui->panelBtns[0] && !ui->panelBtns[0]->Interactable();
  }
  OfflineEarnUI* Offline() { return Panel<OfflineEarnUI>(Screens::kOfflineEarnUI); }

  // Watches the video to its reward, closes it and waits for the grant.
  void WatchVideo() {
    Seconds(8.6);
    auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->RewardSent());
    screen->CloseVideo();
    Seconds(0.4);
  }
};

// ---- When it opens ----------------------------------------------------------------

struct OpenCase {
  const char* name;
  std::int64_t minutesAgo;  // < 0: a first start, no last exit saved
  std::int64_t expPerSecond;
  std::int64_t stonesPerSecond;
  bool opens;
};

class OfflineOpensTest : public OfflineEarnTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OfflineOpensTest, OnlyOnTheFirstCheckWithMinutesAndAnIncome) {
  const OpenCase& c = GetParam();
  PlayerInfo player = ReturningPlayer();
  player.lingmaiSecondAddExp = Number(c.expPerSecond);
  player.xianyuSecondAddLingshi = Number(c.stonesPerSecond);
  if (c.minutesAgo >= 0) SaveLastExit(c.minutesAgo);
  SaveAndStart(player);

  EXPECT_EQ(OpenPanels(Screens::kOfflineEarnUI), c.opens ? 1u : 0u);
  // Without the screen the main screen's continuation ran at once: its
  // page is selected.
  EXPECT_EQ(MainPageSelected(), !c.opens);

  // A later check in the same run never opens it and runs its step at once.
  int ran = 0;
  Controller().CheckOfflineEarnings([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(OpenPanels(Screens::kOfflineEarnUI), c.opens ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineOpensTest,
    ::testing::Values(OpenCase{"AwayWithExp", 30, 2, 0, true}, OpenCase{"AwayWithStones", 30, 0, 5, true},
                      OpenCase{"AwayWithoutIncome", 30, 0, 0, false},
                      OpenCase{"LessThanAMinute", 0, 2, 5, false}, OpenCase{"FirstStart", -1, 2, 5, false},
                      OpenCase{"LastExitAhead", -30, 2, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What it offers ---------------------------------------------------------------

TEST_F(OfflineEarnTest, OffersExpTimesSixtyAndStonesTimesThreeAMinute) {
  struct Case {
    std::int64_t minutesAgo;
    const char* time;
    const char* exp;
    const char* stones;
  };
  // 2 exp and 5 stones a second; 2000 minutes pay as 720.
  const Case cases[] = {{30, "You were away for 0 h 30 min", "3600", "450"},
                        {90, "You were away for 1 h 30 min", "1.08Wan", "1350"},
                        {2000, "You were away for 12 h 0 min", "8.64Wan", "1.08Wan"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutesAgo);
    TearDown();
    SetUp();
    Return(c.minutesAgo, 2, 5);
    OfflineEarnUI* offline = Offline();
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->timeText->GetText(), c.time);
    EXPECT_EQ(offline->expText->GetText(), c.exp);
    EXPECT_EQ(offline->lingshiText->GetText(), c.stones);
  }
}

TEST_F(OfflineEarnTest, CollectPaysTheOfferAndHandsBackWhenTheRewardIsTappedAway) {
  Return(30, 2, 5);
  OfflineEarnUI* offline = Offline();
  ASSERT_NE(offline, nullptr);
  EXPECT_FALSE(MainPageSelected());

  const Number exp = Balance(Ids::kExp);
  const Number stones = Balance(Ids::kLingshi);
  offline->collectButton->Click();
  EXPECT_EQ(Balance(Ids::kExp), exp + Number(3600));
  EXPECT_EQ(Balance(Ids::kLingshi), stones + Number(450));

  RewardUI* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), "You gathered 3600 Exp and 450 Spirit Stones");
  // The offline panel waits under the popup.
  EXPECT_TRUE(offline->IsOpen());
  offline->collectButton->Click();
  EXPECT_EQ(Balance(Ids::kExp), exp + Number(3600));

  Seconds(0.6);
  TouchScreen();
  EXPECT_TRUE(offline->IsClosing());
  EXPECT_TRUE(MainPageSelected());
  Seconds(0.6);
  EXPECT_EQ(Offline(), nullptr);
}

// An amount of zero reads 0 on its row (never an empty field), whether the
// income is zero or was never earned; it is neither paid nor named.
TEST_F(OfflineEarnTest, AnAmountOfZeroReadsZeroAndIsNeitherPaidNorNamed) {
  Return(30, 0, 5);
  OfflineEarnUI* offline = Offline();
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->expText->GetText(), "0");
  EXPECT_EQ(offline->lingshiText->GetText(), "450");
  const Number exp = Balance(Ids::kExp);
  offline->collectButton->Click();
  EXPECT_EQ(Balance(Ids::kExp), exp);
  EXPECT_EQ(Panel<RewardUI>(Screens::kRewardUI)->rewardText->GetText(), "You gathered 450 Spirit Stones");
}

TEST_F(OfflineEarnTest, SpiritStonesNeverEarnedReadZero) {
  PlayerInfo player = ReturningPlayer();
  player.lingmaiSecondAddExp = Number(2);  // no holding ever bought: the stone rate is unset
  SaveLastExit(30);
  SaveAndStart(player);
  OfflineEarnUI* offline = Offline();
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->expText->GetText(), "3600");
  EXPECT_EQ(offline->lingshiText->GetText(), "0");
}

TEST_F(OfflineEarnTest, TheVideoMultipliesBothAmountsByOneDrawnFactorOnce) {
  Return(30, 2, 5);
  OfflineEarnUI* offline = Offline();
  ASSERT_NE(offline, nullptr);
  Seconds(1);  // the ad service loads its video
  // Weights 8, 7, 6, ... for 3, 4, 5, ...: a draw at the middle of the 36
  // gives 5.
  GameRandom::Script({0.5});
  const Number exp = Balance(Ids::kExp);
  const Number stones = Balance(Ids::kLingshi);

  offline->videoButton->Click();
  // Nothing changes before the video has been watched.
  EXPECT_EQ(Balance(Ids::kExp), exp);
  WatchVideo();

  RewardUI* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(), "You gathered 1.8Wan Exp and 2250 Spirit Stones");
  // The incomes of the seconds the video took (2 and 5 a second) come on top.
  EXPECT_GE(Balance(Ids::kExp), exp + Number(18000));
  EXPECT_LT(Balance(Ids::kExp), exp + Number(18000 + 30));
  EXPECT_GE(Balance(Ids::kLingshi), stones + Number(2250));
  EXPECT_LT(Balance(Ids::kLingshi), stones + Number(2250 + 75));
  // The offer on the screen keeps the amounts before the factor.
  EXPECT_EQ(offline->expText->GetText(), "3600");
  EXPECT_EQ(offline->lingshiText->GetText(), "450");
  EXPECT_TRUE(offline->Granted());
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
}

TEST_F(OfflineEarnTest, AVideoClosedEarlyPaysNothingAndTheOfferStays) {
  Return(30, 2, 5);
  OfflineEarnUI* offline = Offline();
  ASSERT_NE(offline, nullptr);
  Seconds(1);
  offline->videoButton->Click();
  Seconds(2);
  auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr);
  screen->CloseVideo();
  Seconds(9);
  EXPECT_FALSE(offline->Granted());
  EXPECT_EQ(Panel<RewardUI>(Screens::kRewardUI), nullptr);
  EXPECT_TRUE(offline->IsOpen());
  const Number exp = Balance(Ids::kExp);
  offline->collectButton->Click();
  EXPECT_EQ(Balance(Ids::kExp), exp + Number(3600));
}

// The video's bonus comes 0.2 s after its reward; a collect pressed in
// between pays the offer, and the bonus that follows pays nothing more.
TEST_F(OfflineEarnTest, TheOfferIsPaidOnceWhenCollectIsPressedBeforeTheVideosBonusArrives) {
  Return(30, 2, 5);
  OfflineEarnUI* offline = Offline();
  ASSERT_NE(offline, nullptr);
  Seconds(1);
  offline->videoButton->Click();
  auto* screen = engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>();
  ASSERT_NE(screen, nullptr);
  while (!screen->RewardSent()) harness_->StepFrames(1);
  screen->CloseVideo();
  harness_->StepFrames(1);
  const Number exp = Balance(Ids::kExp);
  offline->collectButton->Click();
  EXPECT_EQ(Balance(Ids::kExp), exp + Number(3600));
  harness_->StepFrames(30);  // the bonus is due
  EXPECT_LT(Balance(Ids::kExp), exp + Number(3600 + 10));
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
}

}  // namespace
}  // namespace tolve::test
