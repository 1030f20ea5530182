// The secret-realm page with the shipped tables: the rows and their texts,
// entering a realm (price, ticket, the roll, rewards with Spirit Root, the
// daily mission and the run count), the refusals, and the tickets and
// countdown as the timers bring tickets back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CommonTexts.h"
#include "core/state/GameRandom.h"
#include "screens/secretrealm/MiJingItem.h"
#include "screens/secretrealm/MiJingTexts.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

class MiJingEntryTest : public StorePagesTest {
 protected:
  void OpenPage(std::int64_t stones, std::int64_t linggen = 0) {
    SetBalance(Ids::kLingshi, stones);
    SetBalance(Ids::kLinggen, linggen);
    Start();
    SelectTab(kSecretRealmTab);
    rows_ = Rows<MiJingItem>(kSecretRealmTab);
    ASSERT_EQ(rows_.size(), GlobalConfig::MiJingConfig.size());
  }
  MiJingItem& Row(std::size_t i) { return *rows_.at(i); }
  static MiJingTime& Realm(std::size_t i) { return DataController::MiJingRecords.at(i); }
  static const MiJingData& Table(std::size_t i) { return GlobalConfig::MiJingConfig.at(i); }
  static std::int32_t Runs() { return DataController::GetMissionProgress(MissionType::mijing); }

  // Enters realm i with the roll's draw fixed.
  void Enter(std::size_t i, double draw) {
    GameRandom::Script({draw});
    Row(i).StartMijing();
  }

  std::vector<MiJingItem*> rows_;
};

// ---- Texts --------------------------------------------------------------------------

TEST_F(MiJingEntryTest, EachRealmRowShowsItsTableRowAndTickets) {
  OpenPage(0);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    SCOPED_TRACE(Table(i).id);
    EXPECT_EQ(Row(i).data.id, Table(i).id);
    EXPECT_EQ(TextOf(Row(i).nameText), Table(i).name);
    EXPECT_EQ(TextOf(Row(i).costText), Table(i).cost.count.ToString());
    EXPECT_EQ(TextOf(Row(i).probabilityText), MiJingItem::ProbabilityText(Table(i).probability));
    EXPECT_EQ(TextOf(Row(i).rewardText), MiJingItem::RewardListText(Table(i).rewards));
    // A first run holds 10 tickets and waits a whole cooldown for the next.
    EXPECT_EQ(TextOf(Row(i).countText), "10/" + std::to_string(Table(i).maxCount));
    EXPECT_EQ(TextOf(Row(i).remainTimeText), MiJingItem::CountdownText(Table(i).cooldownMintue * 60));
  }
  // The first realm as the player reads it.
  EXPECT_EQ(TextOf(Row(0).probabilityText), "80%");
  EXPECT_EQ(TextOf(Row(0).remainTimeText), "00:20:00");
  EXPECT_EQ(TextOf(Row(0).rewardText), "Qingfeng Sword Shard x2\nAzure Lotus Lamp Shard x1\nXianyuanshi x5");
}

TEST(MiJingTexts, ChanceCountdownAndRewardList) {
  struct ChanceCase {
    float probability;
    const char* text;
  };
  for (const ChanceCase& c : {ChanceCase{0.8f, "80%"}, ChanceCase{0.7f, "70%"}, ChanceCase{1.0f, "100%"},
                              ChanceCase{0.0f, "0%"}, ChanceCase{0.05f, "5%"}, ChanceCase{0.125f, "12.5%"}}) {
    EXPECT_EQ(MiJingItem::ProbabilityText(c.probability), c.text) << c.probability;
  }
  struct TimeCase {
    std::int32_t seconds;
    const char* text;
  };
  for (const TimeCase& c : {TimeCase{0, "00:00:00"}, TimeCase{59, "00:00:59"}, TimeCase{1200, "00:20:00"},
                            TimeCase{5400, "01:30:00"}, TimeCase{90061, "25:01:01"}, TimeCase{-3, "00:00:00"}}) {
    EXPECT_EQ(MiJingItem::CountdownText(c.seconds), c.text) << c.seconds;
  }
  EXPECT_EQ(MiJingItem::RewardListText({}), std::string(Texts::kBlank));
  EXPECT_EQ(MiJingItem::RewardListText({Currency("xianyuanshi", Number(5))}), "Xianyuanshi x5");
  EXPECT_EQ(MiJingItem::RewardListText({Currency("lingshi", Number(123456)), Currency("exp", Number(7))}),
            "Spirit Stones x12.35Wan\nExp x7");
}

// The ticket text is current against maximum, so a realm whose maximum is
// below the 10 tickets of a first run shows more than its maximum.
TEST_F(MiJingEntryTest, AFirstRunRealmWithAMaximumBelowTenShowsMoreTicketsThanItsMaximum) {
  OpenPage(0);
  MiJingData small = Table(0);
  small.maxCount = 6;
  Row(0).Setup(small, 0);
  EXPECT_EQ(TextOf(Row(0).countText), "10/6");
}

// ---- Entering -------------------------------------------------------------------------

TEST_F(MiJingEntryTest, ATapOnEnterPaysThePriceAndATicketAndCountsTheRun) {
  OpenPage(1000);
  const Number price = Table(0).cost.count;
  Tap(Row(0).enterButton);
  EXPECT_EQ(Balance(Ids::kLingshi), 1000 - price.rawValue);
  EXPECT_EQ(Realm(0).tickets, 9);
  EXPECT_EQ(TextOf(Row(0).countText), "9/10");
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(DataController::Player.mijingCount, 1);
  // The realm's cooldown is left as it was: the timers run it.
  EXPECT_EQ(Realm(0).cooldownSeconds, Table(0).cooldownMintue * 60);
}

struct RollCase {
  const char* name;
  float probability;
  double draw;
  bool succeeds;
};

class MiJingRollTest : public MiJingEntryTest, public ::testing::WithParamInterface<RollCase> {};

// Success when the chance is greater than the draw (a draw from 0 to 1, both
// ends possible): a chance of 1 fails only on a draw of exactly 1, a chance
// of 0 always fails. A failed entry keeps the price and the ticket, shows
// the failure toast and still counts as a run.
TEST_P(MiJingRollTest, TheRollDecidesTheRewardsButNeverThePrice) {
  const RollCase& c = GetParam();
  OpenPage(1000);
  GlobalConfig::MiJingConfig.at(0).probability = c.probability;
  Enter(0, c.draw);
  EXPECT_EQ(Balance(Ids::kLingshi), 1000 - Table(0).cost.count.rawValue);
  EXPECT_EQ(Realm(0).tickets, 9);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(DataController::Player.mijingCount, 1);
  const Currency& first = Table(0).rewards.at(0);
  EXPECT_EQ(Balance(first.currency), c.succeeds ? first.count.rawValue : 0);
  const std::vector<std::string> toasts = Toasts();
  const bool failedToast = !toasts.empty() && toasts.back() == MiJingTexts::kFailedMessage;
  EXPECT_EQ(failedToast, !c.succeeds);
}

INSTANTIATE_TEST_SUITE_P(Draws, MiJingRollTest,
                         ::testing::Values(RollCase{"below_the_chance", 0.8f, 0.5, true},
                                           RollCase{"at_the_chance", 0.8f, 0.8, false},
                                           RollCase{"above_the_chance", 0.8f, 0.95, false},
                                           RollCase{"certain_almost_one", 1.0f, 0.999, true},
                                           RollCase{"certain_exactly_one", 1.0f, 1.0, false},
                                           RollCase{"never_at_zero", 0.0f, 0.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinggenCase {
  std::int64_t linggen;
  std::int64_t factor;
};

class MiJingLinggenTest : public MiJingEntryTest, public ::testing::WithParamInterface<LinggenCase> {};

// Every reward is multiplied by 1 + Spirit Root / 100 in whole hundreds.
TEST_P(MiJingLinggenTest, RewardsAreScaledBySpiritRootInWholeHundreds) {
  OpenPage(1000, GetParam().linggen);
  Enter(0, 0.0);
  for (const Currency& reward : Table(0).rewards) {
    EXPECT_EQ(Balance(reward.currency), reward.count.rawValue * GetParam().factor) << reward.currency;
  }
  // The row lists the rewards without the bonus.
  EXPECT_EQ(TextOf(Row(0).rewardText), MiJingItem::RewardListText(Table(0).rewards));
}

INSTANTIATE_TEST_SUITE_P(Balances, MiJingLinggenTest,
                         ::testing::Values(LinggenCase{0, 1}, LinggenCase{99, 1}, LinggenCase{100, 2},
                                           LinggenCase{199, 2}, LinggenCase{250, 3}),
                         [](const auto& info) { return "linggen_" + std::to_string(info.param.linggen); });

// ---- Refusals --------------------------------------------------------------------------

TEST_F(MiJingEntryTest, TheLastTicketCanBeUsedAndThenTheRealmRefusesWithoutPaying) {
  OpenPage(1000);
  Realm(0).tickets = 1;
  Enter(0, 0.0);
  EXPECT_EQ(Realm(0).tickets, 0);
  EXPECT_EQ(TextOf(Row(0).countText), "0/10");
  const std::int64_t stones = Balance(Ids::kLingshi);
  ClearToasts();

  Tap(Row(0).enterButton);
  EXPECT_EQ(Toasts(), std::vector<std::string>{std::string(MiJingTexts::kNoTicketMessage)});
  EXPECT_EQ(Balance(Ids::kLingshi), stones);
  EXPECT_EQ(Realm(0).tickets, 0);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(DataController::Player.mijingCount, 1);
}

TEST_F(MiJingEntryTest, APriceThatCannotBePaidUsesNoTicket) {
  OpenPage(Table(0).cost.count.rawValue - 1);
  Tap(Row(0).enterButton);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_NE(toasts.front().find("Spirit Stones"), std::string::npos) << toasts.front();
  EXPECT_EQ(Balance(Ids::kLingshi), Table(0).cost.count.rawValue - 1);
  EXPECT_EQ(Realm(0).tickets, 10);
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(DataController::Player.mijingCount, 0);
}

// ---- Tickets and countdown over time ---------------------------------------------------

TEST_F(MiJingEntryTest, AtTheMaximumTheCountdownStandsStillAndAfterAnEntryItRunsOnFromThere) {
  OpenPage(1000);
  const std::string full = TextOf(Row(0).remainTimeText);
  EXPECT_EQ(full, "00:20:00");
  Seconds(3.5);
  EXPECT_EQ(TextOf(Row(0).remainTimeText), full);

  Enter(0, 0.0);
  Seconds(3.5);
  // Three ticks of the scene controller (one every 1.02 s) have counted the
  // cooldown down; the row redraws on its own second, so it shows the value
  // of the last tick or of the one before.
  const std::int32_t left = Realm(0).cooldownSeconds;
  EXPECT_GE(left, Table(0).cooldownMintue * 60 - 4);
  EXPECT_LE(left, Table(0).cooldownMintue * 60 - 3);
  const std::string shown = TextOf(Row(0).remainTimeText);
  EXPECT_TRUE(shown == MiJingItem::CountdownText(left) || shown == MiJingItem::CountdownText(left + 1)) << shown;
  EXPECT_NE(shown, full);
}

TEST_F(MiJingEntryTest, ATicketThatComesBackShowsWithinASecond) {
  OpenPage(1000);
  Enter(0, 0.0);
  Realm(0).cooldownSeconds = 2;
  Seconds(3.5);
  EXPECT_EQ(Realm(0).tickets, 10);
  EXPECT_EQ(TextOf(Row(0).countText), "10/10");
  // Back at the maximum: a fresh cooldown that stands still.
  EXPECT_EQ(TextOf(Row(0).remainTimeText), "00:20:00");
}

// The ticket and the run count are written with the price, so a game killed
// right after an entry neither loses the payment's ticket nor pays it back.
TEST_F(MiJingEntryTest, TheUsedTicketAndTheRunAreSavedWithThePrice) {
  OpenPage(1000);
  Enter(0, 0.9);
  harness_->StepFrames(1);
  const MiJingTime saved = DataController::Load(Table(0).id + std::string(Ids::kRealmRecordSuffix), MiJingTime());
  EXPECT_EQ(saved.tickets, 9);
  EXPECT_EQ(DataController::Load(Ids::kPlayerKey, PlayerInfo()).mijingCount, 1);
  EXPECT_EQ(DataController::Load(std::string(Ids::kLingshi), Number(0)).rawValue, 1000 - Table(0).cost.count.rawValue);
}

// The enter button shows whether an entry can be paid now: the price in
// stones and a ticket.
TEST_F(MiJingEntryTest, TheEnterButtonLooksUnpayableWithoutThePriceOrATicket) {
  const std::int64_t price = Table(0).cost.count.rawValue;
  OpenPage(price - 1);
  engine::SceneObject* enter = Row(0).enterButton->Owner();
  EXPECT_EQ(ButtonLook(enter), "sprites/ui/btn_disabled");
  DataController::Add(Currency(std::string(Ids::kLingshi), Number(1)), PopupType::None);
  EXPECT_EQ(ButtonLook(enter), "sprites/ui/btn_primary");
  Realm(0).tickets = 0;
  Seconds(1.1);
  EXPECT_EQ(ButtonLook(enter), "sprites/ui/btn_disabled") << "no ticket";
}

}  // namespace
}  // namespace tolve::test
