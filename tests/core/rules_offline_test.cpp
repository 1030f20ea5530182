// Offline-earnings rules: the minutes taken once, the offer from the two
// incomes, and the collection as it is or times one video factor.

#include "core/rules/OfflineRules.h"

#include <set>

#include "tests/core/main_rules_fixture.h"

namespace tolve::test {
namespace {

// Checks the offline earnings in their three steps: TakeMinutes turns the last exit time into
// minutes, OfferFor turns minutes into amounts, and Collect or CollectWithVideo pays an offer. The
// tests feed each step by hand, so the amounts do not depend on the clock.
class OfflineRulesTest : public MainRulesTest {
 protected:
  // Sets the two incomes directly on the player, with no vein or other source behind them, and
  // empties both balances so they show just what is collected.
  void SetIncomes(std::int64_t expPerSecond, std::int64_t stonesPerSecond) {
    DataController::Player.lingmaiSecondAddExp = Number(expPerSecond);
    DataController::Player.xianyuSecondAddLingshi = Number(stonesPerSecond);
    SetBalance("exp", 0);
    SetBalance("lingshi", 0);
  }
};

TEST_F(OfflineRulesTest, TheOfferPaysSixtySecondsOfExperienceAndThreeOfStonesAMinute) {
  struct Case {
    std::int32_t minutes;
    std::int64_t expPerSecond, stonesPerSecond, exp, stones;
  };
  // For 90 minutes: 90 x 60 x 2 = 10800 experience and 90 x 3 x 5 = 1350 stones. The other two
  // cases have a single income, which is enough for Earns to be true.
  for (const Case& c : {Case{90, 2, 5, 10800, 1350}, Case{720, 1, 0, 43200, 0}, Case{1, 0, 7, 0, 21}}) {
    SetIncomes(c.expPerSecond, c.stonesPerSecond);
    EXPECT_TRUE(OfflineRules::Earns());
    const OfflineRules::Offer offer = OfflineRules::OfferFor(c.minutes);
    EXPECT_EQ(offer.exp, Number(c.exp)) << c.minutes;
    EXPECT_EQ(offer.lingshi, Number(c.stones)) << c.minutes;
    const OfflineRules::Collected paid = OfflineRules::Collect(offer);
    ASSERT_TRUE(paid.result);
    EXPECT_EQ(paid.exp, Number(c.exp));
    EXPECT_EQ(paid.lingshi, Number(c.stones));
    EXPECT_EQ(Balance("exp"), c.exp);
    EXPECT_EQ(Balance("lingshi"), c.stones);
  }
  SetIncomes(0, 0);
  EXPECT_FALSE(OfflineRules::Earns());
}

TEST_F(OfflineRulesTest, TheVideoMultipliesBothByTheSameDraw) {
  SetIncomes(2, 5);
  const OfflineRules::Offer offer = OfflineRules::OfferFor(90);
  // An ordered set, so its first and last elements are the smallest and largest factor drawn.
  std::set<std::int32_t> factors;
  // Many draws are needed because the checks on 3 and 10 hold only if both ends of the range turn
  // up.
  for (int video = 0; video < 200; ++video) {
    SetBalance("exp", 0);
    SetBalance("lingshi", 0);
    const OfflineRules::Collected paid = OfflineRules::CollectWithVideo(offer);
    // Both amounts are checked against the one returned factor, so separate draws for experience
    // and stones would fail here.
    EXPECT_EQ(paid.exp, Number(10800 * paid.factor));
    EXPECT_EQ(paid.lingshi, Number(1350 * paid.factor));
    EXPECT_EQ(Balance("lingshi"), 1350 * paid.factor);
    factors.insert(paid.factor);
  }
  EXPECT_EQ(*factors.begin(), 3);
  EXPECT_EQ(*factors.rbegin(), 10);
  EXPECT_EQ(offer.exp, Number(10800)) << "the offer keeps its own amounts";
}

TEST_F(OfflineRulesTest, TheMinutesAreTakenOncePerRun) {
  DataController::LastExitTime = "2026-12-30T03:03:13Z";  // 90 minutes before the fixed clock
  EXPECT_EQ(OfflineRules::TakeMinutes(), 90);
  // The first call uses up the exit time, so a second one cannot pay the same absence again.
  EXPECT_EQ(OfflineRules::TakeMinutes(), 0);
}

}  // namespace
}  // namespace tolve::test
