// Artifact rules: prices and tap bonuses by level in the artifact's own
// material, the single-precision percentages, the owned count, and a
// refusal that changes nothing.

#include "core/rules/ShenQiRules.h"

#include <limits>

#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// Drives an artifact through query and purchase, and checks the shard balance, the player's tap
// bonus, the owned count, the mission count and the change events after each one. Artifact()
// builds the row, and its price and bonus figures are the inputs of each test. The state lives in
// the static DataController, so a test sets its shards first, then compares what Query() offers
// with what Buy() really does. The fixture subscribes to the bonus event so that a refusal can be
// shown to raise none.
ShenQiData Artifact(float base, float step, std::int64_t price = 5, std::int64_t priceStep = 2) {
  ShenQiData row;
  row.id = "sword";
  row.name = "Sword";
  row.incomeBase = base;
  row.incomeAdd = step;
  row.priceBase = C("sword_sp", price);
  row.priceAdd = C("sword_sp", priceStep);
  return row;
}

class ShenQiRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
    // Subscribed after Start(), so bonusChanges_ holds only the events raised by the test body.
    bonus_ = engine::Subscription(DataController::ClickBonusChanged, [this] { ++bonusChanges_; });
  }
  static std::int64_t Shards() { return DataController::GetAmount("sword_sp").rawValue; }

  engine::Subscription bonus_;
  int bonusChanges_ = 0;
};

TEST_F(ShenQiRulesTest, PricesAndBonusesFollowTheLevel) {
  const ShenQiData sword = Artifact(0.05f, 0.01f);
  // 100 shards cover all three purchases: 5 + 7 + 9 = 21.
  DataController::SetAmount(C("sword_sp", 100));
  struct Step {
    std::int64_t price, percent, nextPercent;
    float bonusAfter;
  };
  // Buy (5), then upgrades from level 0 and 1: 5 + 2 x (L + 1).
  const Step steps[] = {{5, 0, 5, 0.05f}, {7, 5, 6, 0.06f}, {9, 6, 7, 0.07f}};
  int bought = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.price);
    const ShenQiRules::Offer offer = ShenQiRules::Query(sword);
    EXPECT_EQ(Price(offer.price), "sword_sp:" + std::to_string(s.price));
    EXPECT_EQ(offer.bonusPercent, s.percent);
    EXPECT_EQ(offer.nextBonusPercent, s.nextPercent);
    EXPECT_EQ(offer.balance.rawValue, Shards());
    const std::int64_t before = Shards();
    const ShenQiRules::BuyResult result = ShenQiRules::Buy(sword);
    // Stops the test on a refusal, because each later row assumes the level left by this purchase.
    ASSERT_TRUE(result.result);
    EXPECT_EQ(result.firstPurchase, bought == 0);
    EXPECT_EQ(before - Shards(), s.price);
    EXPECT_FLOAT_EQ(DataController::Player.shenqiAddClick, s.bonusAfter);
    EXPECT_EQ(DataController::Player.shenqiCount, 1) << "counted once, at the purchase";
    // bought goes up here, after the firstPurchase check has read it, so one event is expected for
    // each purchase.
    EXPECT_EQ(bonusChanges_, ++bought);
  }
  // The first purchase leaves the level at 0, so three purchases reach level 2 while the mission
  // counts 3.
  EXPECT_EQ(ShenQiRules::Query(sword).level, 2);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::shenqi), 3);
}

// 0.53 x 100 lies just below 53 in single precision and is floored.
TEST_F(ShenQiRulesTest, PercentagesAreFlooredSinglePrecisionFigures) {
  struct Case {
    float base, step;
    std::int32_t level;
    std::int64_t percent;
  };
  const float huge = std::numeric_limits<float>::max();
  // The figure is (base + step x level) x 100, floored: 0.1 + 0.02 x 3 gives 16. Flooring goes
  // downwards for negatives too, so -1.5 becomes -2. A sum that overflows to infinity is held at
  // the largest 64-bit value, and NaN gives 0.
  const Case cases[] = {{0.05f, 0.01f, 0, 5},  {0.05f, 0.01f, 2, 7},  {0.53f, 0.0f, 0, 52},
                        {0.1f, 0.02f, 3, 16},  {0.15f, 0.03f, 10, 45}, {-0.015f, 0.f, 0, -2},
                        {huge, huge, 1, std::numeric_limits<std::int64_t>::max()},
                        {std::numeric_limits<float>::quiet_NaN(), 0.f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    EXPECT_EQ(ShenQiRules::BonusPercent(Artifact(c.base, c.step), c.level), c.percent);
  }
  EXPECT_EQ(ShenQiRules::Query(Artifact(0.53f, 0.f)).nextBonusPercent, 52) << "shown before the purchase";
}

TEST_F(ShenQiRulesTest, TooFewShardsChangeNothing) {
  const ShenQiData sword = Artifact(0.05f, 0.01f);
  DataController::SetAmount(C("sword_sp", 4));
  EXPECT_FALSE(ShenQiRules::Query(sword).affordable);
  const ShenQiRules::BuyResult result = ShenQiRules::Buy(sword);
  EXPECT_EQ(result.result.refusal, RuleRefusal::NotEnough);
  // shortOf carries the full price of 5, not the one shard that is missing.
  EXPECT_EQ(Price(result.result.shortOf), "sword_sp:5");
  EXPECT_EQ(Shards(), 4);
  EXPECT_FALSE(DataController::IsObtained("sword"));
  EXPECT_FLOAT_EQ(DataController::Player.shenqiAddClick, 0.f);
  EXPECT_EQ(DataController::Player.shenqiCount, 0);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::shenqi), 0);
  EXPECT_EQ(bonusChanges_, 0);
}

}  // namespace
}  // namespace tolve::test
