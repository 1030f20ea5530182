// The flying treasure: what it offers and pays after a watched video, the
// spirit stones that grow with each claim of the day and start again the
// next day, the experience that follows the tap without its multiplier,
// the panel that closes with the reward popup, and the settings it cannot
// do without.

#include <gtest/gtest.h>

#include <string>

#include "core/rules/BonusRules.h"
#include "core/state/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "screens/reward/RewardUI.h"
#include "tests/screens/bonus_fixture.h"

namespace tolve::test {
namespace {

Number Balance(std::string_view id) { return DataController::GetAmount(id); }

class DropMoneyTest : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    SaveAndStart(ReturningPlayer());
    SetSetting(ConfigKeys::kDropExpFactor, 30);
    SetSetting(ConfigKeys::kDropLingshiBase, 100);
    SetSetting(ConfigKeys::kDropLingshiStep, 50);
    LetTheVideoLoad();
  }
  // Catches the treasure on the main screen, watches the video and closes
  // the reward popup; returns the spirit stones it paid.
  Number Claim() {
    GameUI* main = Panel<GameUI>(Screens::kGameUI);
    if (!main) {
      ADD_FAILURE() << "no main screen";
      return Number(0);
    }
    main->OnShowDropMoney();
    auto* offer = Panel<DropMoneyUI>(Screens::kDropMoneyUI);
    if (!offer) {
      ADD_FAILURE() << "the treasure's panel did not open";
      return Number(0);
    }
    harness_->StepFrames(1);
    const Number before = Balance(Ids::kLingshi);
    offer->offerButton->Click();
    WatchVideo();
    const Number paid = Balance(Ids::kLingshi) - before;
    Seconds(0.6);
    TouchScreen();
    Seconds(0.6);
    EXPECT_EQ(OpenPanels(Screens::kDropMoneyUI), 0u);
    return paid;
  }
};

TEST_F(DropMoneyTest, StonesGrowWithEachClaimOfTheDayAndStartAgainTheNextDay) {
  EXPECT_EQ(Claim(), Number(100));
  EXPECT_EQ(Claim(), Number(150));
  EXPECT_EQ(Claim(), Number(200));
  EXPECT_EQ(DataController::Load(std::string(Ids::kDropClaimPrefix) + DataController::Today(), 0), 3);
  WallClock::Advance(24 * 3600);
  EXPECT_EQ(Claim(), Number(100));
}

TEST_F(DropMoneyTest, ThePanelOffersTheTreasureAndTheVideoPaysItWithTheRewardPopup) {
  // Talent 100 doubles the tap; the tap multiplier of videos does not count.
  DataController::SetAmount(Currency(std::string(Ids::kTianfu), Number(100)));
  DataController::Player.doubleMoneyLevel = 3;
  const Number exp = Number::MultiplyInt(DataController::GetClickExp(), 30);
  ASSERT_EQ(exp, Number::MultiplyInt(DataController::GetBaseClickExp(), 60));
  Controller().ShowDropMoney();
  auto* offer = Panel<DropMoneyUI>(Screens::kDropMoneyUI);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->expText->GetText(), exp.ToString() + " Exp");
  EXPECT_EQ(offer->lingshiText->GetText(), "100 Spirit Stones");

  const Number expBefore = Balance(Ids::kExp);
  const Number stonesBefore = Balance(Ids::kLingshi);
  const std::size_t notices = Controller().QueuedNoticeCount();
  offer->offerButton->Click();
  EXPECT_EQ(Balance(Ids::kLingshi), stonesBefore);  // nothing before the video
  WatchVideo();
  EXPECT_EQ(Balance(Ids::kExp), expBefore + exp);
  EXPECT_EQ(Balance(Ids::kLingshi), stonesBefore + Number(100));
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices);
  auto* reward = Panel<RewardUI>(Screens::kRewardUI);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->rewardText->GetText(),
            "You caught the flying treasure: " + exp.ToString() + " Exp and 100 Spirit Stones");
  // The panel waits under the popup and goes when it is closed.
  EXPECT_TRUE(offer->IsOpen());
  Seconds(0.6);
  TouchScreen();
  EXPECT_TRUE(offer->IsClosing());
}

TEST_F(DropMoneyTest, AVideoClosedEarlyPaysNothingAndCountsNoClaim) {
  Controller().ShowDropMoney();
  auto* offer = Panel<DropMoneyUI>(Screens::kDropMoneyUI);
  ASSERT_NE(offer, nullptr);
  const Number stones = Balance(Ids::kLingshi);
  offer->offerButton->Click();
  CloseVideoEarly();
  EXPECT_EQ(Balance(Ids::kLingshi), stones);
  EXPECT_EQ(BonusRules::TreasureClaimsToday(), 0);
  EXPECT_TRUE(offer->IsOpen());
  EXPECT_FALSE(offer->Granted());
}

TEST_F(DropMoneyTest, TheTreasureIsPaidOnceWhateverReachesItsGrant) {
  Controller().ShowDropMoney();
  auto* offer = Panel<DropMoneyUI>(Screens::kDropMoneyUI);
  ASSERT_NE(offer, nullptr);
  const Number stones = Balance(Ids::kLingshi);
  offer->Grant();
  offer->Grant();
  EXPECT_EQ(Balance(Ids::kLingshi), stones + Number(100));
  EXPECT_EQ(BonusRules::TreasureClaimsToday(), 1);
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 1u);
}

class DropMoneyMissingSettingTest : public DropMoneyTest, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(DropMoneyMissingSettingTest, WithoutOneOfItsSettingsItOffersAndPaysNothing) {
  SetSetting(GetParam(), std::nullopt);
  Controller().ShowDropMoney();
  auto* offer = Panel<DropMoneyUI>(Screens::kDropMoneyUI);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->expText->GetText(), "");
  EXPECT_EQ(offer->lingshiText->GetText(), "");
  ASSERT_FALSE(errors_.empty());
  EXPECT_NE(errors_.back().find(std::string(GetParam())), std::string::npos) << errors_.back();

  const Number stones = Balance(Ids::kLingshi);
  offer->offerButton->Click();
  WatchVideo();
  EXPECT_EQ(Balance(Ids::kLingshi), stones);
  EXPECT_EQ(BonusRules::TreasureClaimsToday(), 0);
  EXPECT_EQ(OpenPanels(Screens::kRewardUI), 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, DropMoneyMissingSettingTest,
                         ::testing::Values(ConfigKeys::kDropExpFactor, ConfigKeys::kDropLingshiBase,
                                           ConfigKeys::kDropLingshiStep),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tolve::test
