// Spirit-vein rules: prices and incomes by level, the lock, refusals that
// change nothing, and the first purchase against an upgrade.

#include "core/rules/LingMaiRules.h"

#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// Checks the spirit-vein rules, which take a config row directly, so each test makes its own vein
// here and nothing has to be in the tables before Start. What a purchase changes is read back from
// DataController: the stones, the obtained flag under the id "vein", the player's income per
// second and the mission counter. Query describes the next purchase and Buy carries it out, so the
// tests query first and compare the change in stones with the price offered.
LingMaiData Vein(std::int64_t price, std::int64_t priceStep, std::int64_t income, std::int64_t incomeStep,
                 std::int64_t opensAt) {
  LingMaiData row;
  row.id = "vein";
  row.name = "Vein";
  row.priceBase = C("lingshi", price);
  row.priceAdd = C("lingshi", priceStep);
  row.incomeBase = C("exp", income);
  row.incomeAdd = C("exp", incomeStep);
  row.unlock = C("level", opensAt);
  return row;
}

class LingMaiRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
    // Level 5 opens the veins made with opensAt 1 and keeps the one with 6 locked.
    DataController::SetAmount(C("level", 5));
  }
  std::int64_t Stones() { return DataController::GetAmount("lingshi").rawValue; }
};

TEST_F(LingMaiRulesTest, PricesAndIncomesFollowTheLevel) {
  const LingMaiData vein = Vein(100, 30, 4, 2, 1);
  DataController::SetAmount(C("lingshi", 10000));
  struct Step {
    std::int64_t price, incomeBefore, incomeAfter, total;
  };
  // Buy (100), then upgrades from level 0, 1, 2: 100 + 30 x (L + 1).
  const Step steps[] = {{100, 0, 4, 4}, {130, 4, 6, 6}, {160, 6, 8, 8}, {190, 8, 10, 10}};
  for (const Step& s : steps) {
    // Must come before Buy, since a purchase moves the offer on to the next level.
    const LingMaiRules::Offer offer = LingMaiRules::Query(vein);
    EXPECT_EQ(offer.price.count.rawValue, s.price);
    EXPECT_EQ(offer.income.rawValue, s.incomeBefore);
    EXPECT_EQ(offer.nextIncome.rawValue, s.incomeAfter);
    const std::int64_t before = Stones();
    ASSERT_TRUE(LingMaiRules::Buy(vein).result);
    EXPECT_EQ(before - Stones(), s.price);
    // The total is the vein's current income, not a sum of steps: after the first upgrade it is 4
    // + 2 = 6, not 4 + 6 = 10.
    EXPECT_EQ(DataController::Player.lingmaiSecondAddExp.rawValue, s.total);
  }
  // Upgrades count for the mission as well as the first purchase, so four buys give 4.
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::lingmai), 4);
}

TEST_F(LingMaiRulesTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::int64_t stones, opensAt;
    RuleRefusal why;
  };
  // Both cases miss by one: 99 stones against a price of 100, and level 5 against an opening level
  // of 6.
  for (const Case& c : {Case{"short", 99, 1, RuleRefusal::NotEnough}, Case{"locked", 1000, 6, RuleRefusal::Locked}}) {
    SCOPED_TRACE(c.name);
    const LingMaiData vein = Vein(100, 30, 4, 2, c.opensAt);
    DataController::SetAmount(C("lingshi", c.stones));
    const LingMaiRules::BuyResult result = LingMaiRules::Buy(vein);
    EXPECT_EQ(result.result.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      // shortOf names the whole price, not the one stone missing.
      EXPECT_EQ(result.result.shortOf.count.rawValue, 100);
    }
    EXPECT_EQ(Stones(), c.stones);
    EXPECT_FALSE(DataController::IsObtained("vein"));
    EXPECT_EQ(DataController::Player.lingmaiSecondAddExp.rawValue, 0);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::lingmai), 0);
  }
}

TEST_F(LingMaiRulesTest, OnlyTheFirstBuyIsAPurchase) {
  // Costs 10 and then 10 + 1 x 1 = 11, so 100 stones pay for both buys.
  const LingMaiData vein = Vein(10, 1, 1, 1, 1);
  DataController::SetAmount(C("lingshi", 100));
  EXPECT_TRUE(LingMaiRules::Buy(vein).firstPurchase);
  EXPECT_TRUE(DataController::IsObtained("vein"));
  EXPECT_FALSE(LingMaiRules::Buy(vein).firstPurchase);
  // The first purchase leaves the vein at level 0, so the upgrade after it makes this 1.
  EXPECT_EQ(LingMaiRules::Query(vein).level, 1);
}

}  // namespace
}  // namespace tolve::test
