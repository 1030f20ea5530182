// Attribute rules: the price of a re-roll by the number of locks, what a
// re-roll pays, draws and counts, refusals that take nothing (every
// attribute locked among them), the lock flags, and the draw: weighted
// tiers and a value inside the tier's bounds.

#include "core/rules/AttributeRules.h"

#include "core/GameIds.h"
#include "core/rules/AttributeRoll.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

AttributeData Row(std::string id, std::vector<std::string> weights, std::int32_t minValue,
                  std::vector<std::int32_t> maxValues) {
  AttributeData row;
  row.id = std::move(id);
  row.name = row.id;
  row.attributeNames = {"A", "B", "C", "D", "E", "F"};
  row.probabiltys = std::move(weights);
  row.minValue = minValue;
  row.maxValues = std::move(maxValues);
  return row;
}

const std::vector<std::string> kWeights{"40%", "28%", "17%", "9%", "4.5%", "1.5%"};
const std::vector<std::int32_t> kBounds{20, 40, 60, 80, 100, 150};

class AttributeRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
    for (const char* id : {"tianfu", "jiyuan", "meili", "qigan", "linggen"}) {
      GlobalConfig::AttributeConfig.push_back(Row(id, kWeights, 1, kBounds));
    }
  }
  static void Lock(std::string_view id, bool locked = true) {
    DataController::Save(AttributeRules::LockKey(id), locked);
  }
  static void LockFirst(int count) {
    const auto& rows = GlobalConfig::AttributeConfig;
    for (std::size_t i = 0; i < rows.size(); ++i) Lock(rows[i].id, static_cast<int>(i) < count);
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  static std::vector<std::int64_t> Values() {
    std::vector<std::int64_t> out;
    for (const AttributeData& row : GlobalConfig::AttributeConfig) out.push_back(Balance(row.id));
    return out;
  }
  static void SetAll(std::int64_t value) {
    for (const AttributeData& row : GlobalConfig::AttributeConfig) DataController::SetAmount(C(row.id, value));
  }
};

TEST_F(AttributeRulesTest, ThePriceGrowsWithTheLocks) {
  struct Case {
    int locks;
    std::int64_t pills, stones;  // stones 0: no stones entry
  };
  const Case cases[] = {{0, 1, 0}, {1, 1, 3000}, {2, 2, 6000}, {4, 4, 12000}, {5, 5, 15000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locks);
    LockFirst(c.locks);
    const std::vector<Currency> cost = AttributeRules::RerollCost();
    if (c.stones == 0) {
      EXPECT_EQ(Prices(cost), std::vector<std::string>{"xisuidan:" + std::to_string(c.pills)});
    } else {
      EXPECT_EQ(Prices(cost), (std::vector<std::string>{"xisuidan:" + std::to_string(c.pills),
                                                        "lingshi:" + std::to_string(c.stones)}));
    }
    const AttributeRules::Offer offer = AttributeRules::Query();
    EXPECT_EQ(offer.locked, c.locks);
    EXPECT_EQ(offer.pills.rawValue, c.pills);
    EXPECT_EQ(offer.stones.rawValue, c.stones);
    EXPECT_EQ(offer.anyUnlocked, c.locks < 5);
  }
}

TEST_F(AttributeRulesTest, ARerollPaysDrawsEveryUnlockedAttributeAndCountsOnce) {
  DataController::SetAmount(C("xisuidan", 3));
  DataController::SetAmount(C("lingshi", 10000));
  SetAll(7);
  Lock("jiyuan");
  int sets = 0;
  engine::Subscription counting(DataController::CurrencySet, [&](Currency) { ++sets; });
  // Per unlocked attribute: the tier, then the value inside it. tianfu:
  // tier 0 at its lowest; meili: tier 2 (40..59) at its highest; qigan: the
  // draw at the very end of the weights picks no tier, so no value draw
  // follows and the value stays; linggen: tier 5 (100..149) in the middle.
  GameRandom::Script({0.0, 0.0, 0.70, 0.999, 1.0, 0.99, 0.5});
  ASSERT_TRUE(AttributeRules::Reroll());
  EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  EXPECT_EQ(Values(), (std::vector<std::int64_t>{1, 7, 59, 7, 125}));
  EXPECT_EQ(sets, 3) << "one CurrencySet per value drawn";
  EXPECT_EQ(Balance("xisuidan"), 2);
  EXPECT_EQ(Balance("lingshi"), 7000);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::nitiangaiming), 1);
}

TEST_F(AttributeRulesTest, ARefusedRerollTakesNothing) {
  struct Case {
    const char* name;
    std::int64_t pills, stones;
    int locks;
    RuleRefusal why;
    Currency shortOf;
  };
  const Case cases[] = {
      {"NoPill", 0, 0, 0, RuleRefusal::NotEnough, C("xisuidan", 1)},
      {"PillButTooFewStones", 1, 2999, 1, RuleRefusal::NotEnough, C("lingshi", 3000)},
      {"StonesButNoPill", 0, 5000, 1, RuleRefusal::NotEnough, C("xisuidan", 1)},
      // With everything locked there is nothing to draw: refused even when
      // the price could be paid.
      {"EveryAttributeLocked", 5, 15000, 5, RuleRefusal::NotAvailable, Currency()},
      {"EveryAttributeLockedAndShort", 0, 0, 5, RuleRefusal::NotAvailable, Currency()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataController::SetAmount(C("xisuidan", c.pills));
    DataController::SetAmount(C("lingshi", c.stones));
    SetAll(33);
    LockFirst(c.locks);
    const std::int32_t missions = DataController::GetMissionProgress(MissionType::nitiangaiming);
    GameRandom::Script({0.5, 0.5});
    const RuleResult result = AttributeRules::Reroll();
    EXPECT_EQ(result.refusal, c.why);
    EXPECT_EQ(Price(result.shortOf), Price(c.shortOf));
    EXPECT_EQ(GameRandom::ScriptLeft(), 2u) << "nothing drawn";
    EXPECT_EQ(Balance("xisuidan"), c.pills);
    EXPECT_EQ(Balance("lingshi"), c.stones);
    EXPECT_EQ(Values(), std::vector<std::int64_t>(5, 33));
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::nitiangaiming), missions);
    GameRandom::Script({});
  }
}

TEST_F(AttributeRulesTest, ALockIsSavedAtOnceAndOnlyForAnAttributeOfTheTable) {
  EXPECT_FALSE(AttributeRules::IsLocked("meili"));
  ASSERT_TRUE(AttributeRules::ToggleLock("meili"));
  EXPECT_TRUE(AttributeRules::IsLocked("meili"));
  Restart();
  EXPECT_TRUE(AttributeRules::IsLocked("meili"));
  ASSERT_TRUE(AttributeRules::ToggleLock("meili"));
  EXPECT_FALSE(AttributeRules::IsLocked("meili"));

  EXPECT_EQ(AttributeRules::ToggleLock("lingshi").refusal, RuleRefusal::Invalid);
  EXPECT_FALSE(AttributeRules::IsLocked("lingshi"));
}

// ---- The draw -------------------------------------------------------------------------

TEST(AttributeRollTest, AWeightReadsAsItsBareNumber) {
  struct Case {
    const char* text;
    float weight;
  };
  const Case cases[] = {{"40%", 40}, {" 40% ", 40}, {"40 %", 40}, {"\t4.5%\n", 4.5f}, {"40%%", 40},
                        {"0.5", 0.5f}, {"12", 12},  {"", 0},       {"   ", 0},        {"%", 0},
                        {"abc", 0},    {"4,5%", 0}, {"1e999", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AttributeRoll::ParseWeight(c.text), c.weight);
  }
}

TEST(AttributeRollTest, TheDrawFallsInTheFirstTierWhoseRunningSumIsAboveIt) {
  struct Case {
    double u;  // the draw, times the total weight
    std::optional<std::size_t> tier;
  };
  // Weights 1, 2, 1: total 4.
  const AttributeData row = Row("tianfu", {"25%", " 50 % ", "25"}, 0, {10, 20, 30});
  const Case cases[] = {{0.0, 0}, {0.2499, 0}, {0.25, 1}, {0.7499, 1}, {0.75, 2}, {0.9999, 2}, {1.0, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    GameRandom::Script({c.u});
    EXPECT_EQ(AttributeRoll::DrawTier(row), c.tier);
  }
  // Nothing to draw from: the attribute keeps its value.
  GameRandom::Script({0.5});
  EXPECT_EQ(AttributeRoll::DrawValue(Row("tianfu", {"", "x", "0%"}, 0, {10, 20, 30})), std::nullopt);
  GameRandom::Reseed();
}

TEST(AttributeRollTest, AValueStaysInsideItsTier) {
  struct Case {
    double tierDraw;
    double valueDraw;
    std::int32_t value;
  };
  const AttributeData row = Row("tianfu", {"1", "1", "1"}, 1, {20, 40, 40});
  const Case cases[] = {
      {0.0, 0.0, 1},      // tier 0 may give minValue
      {0.0, 0.9999, 19},  // and never its upper bound
      {0.5, 0.0, 20},     // tier 1 starts at tier 0's bound
      {0.5, 0.9999, 39},
      {0.9, 0.5, 40},  // equal bounds: the bound itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    GameRandom::Script({c.tierDraw, c.valueDraw});
    EXPECT_EQ(AttributeRoll::DrawValue(row), c.value);
  }
  // Seeded draws over the shipped tiers never leave the row's range.
  GameRandom::Seed(7);
  const AttributeData shipped = Row("tianfu", kWeights, 1, kBounds);
  for (int i = 0; i < 2000; ++i) {
    const auto v = AttributeRoll::DrawValue(shipped);
    ASSERT_TRUE(v.has_value());
    ASSERT_GE(*v, 1);
    ASSERT_LT(*v, 150);
  }
  GameRandom::Reseed();
}

TEST(AttributeRollTest, ATierWithAWeightButNoBoundKeepsTheValue) {
  GameRandom::Script({0.9});
  EXPECT_EQ(AttributeRoll::DrawValue(Row("tianfu", {"1", "1"}, 0, {10})), std::nullopt);
  GameRandom::Reseed();
}

}  // namespace
}  // namespace tolve::test
