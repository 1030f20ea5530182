// Alchemy furnace rules: the three outcomes of a brew and their bands, the
// fire that saves a failed brew and the switch that needs fire to turn on,
// the costs tested and paid, the upgrade row by row up to the last, and
// refusals that change nothing.

#include "core/rules/LianDanLuRules.h"

#include "core/GameIds.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

using LianDanLuRules::Outcome;

LianDanLuData Furnace(std::string name, std::int32_t upgradeCount, std::vector<Currency> cost, std::int32_t mult) {
  LianDanLuData row;
  row.name = std::move(name);
  row.danName = row.name + " pill";
  row.upgradeCount = upgradeCount;
  row.probaility = 0.6f;
  row.bestProbaility = 0.05f;
  row.cost = std::move(cost);
  row.danCount = 1;
  row.danMultExp = mult;
  return row;
}

// A tap gives 20 experience at realm level 1; the first furnace takes 50
// stones and 1 dew a brew and pays x30.
class LianDanLuRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
    GlobalConfig::Configuration = {{std::string(ConfigKeys::kClickExpBase), 20},
                                   {std::string(ConfigKeys::kClickExpStep), 2}};
    GlobalConfig::LianDanLuConfig = {Furnace("clay", 5, {C("lingshi", 50), C("xianlu", 1)}, 30),
                                     Furnace("bronze", 10, {C("lingshi", 200), C("xianlu", 1)}, 50),
                                     Furnace("iron", 20, {C("lingshi", 1000), C("xianlu", 2)}, 80)};
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  static void Set(std::string_view id, std::int64_t n) { DataController::SetAmount(C(std::string(id), n)); }
  static void OneBrewAffordable() {
    Set("lingshi", 50);
    Set("xianlu", 1);
  }
};

TEST_F(LianDanLuRulesTest, TheRollFallsInItsBand) {
  struct Case {
    const char* name;
    bool fireOn;
    std::int64_t fire, qigan;
    double roll;
    Outcome outcome;
    std::int64_t exp, fireLeft;
  };
  const Case cases[] = {
      // Perfect below 0.05, normal up to 0.6, both strict; a perfect pill
      // pays three normal ones.
      {"PerfectAtZero", false, 0, 0, 0.0, Outcome::Best, 1800, 0},
      {"NormalAtThePerfectChance", false, 0, 0, 0.05, Outcome::Normal, 600, 0},
      {"NormalJustBelowSuccess", false, 0, 0, 0.5999, Outcome::Normal, 600, 0},
      {"FailsAtTheSuccessChance", false, 0, 0, 0.6, Outcome::Failed, 0, 0},
      {"FailsAtOne", false, 5, 0, 1.0, Outcome::Failed, 0, 5},
      // Qi Sense 20 adds 0.2 to the perfect chance; at 55 the normal band
      // is empty.
      {"QiSenseWidensPerfect", false, 0, 20, 0.2499, Outcome::Best, 1800, 0},
      {"QiSenseEdge", false, 0, 20, 0.25, Outcome::Normal, 600, 0},
      {"NoNormalBand", false, 0, 55, 0.5999, Outcome::Best, 1800, 0},
      {"NoNormalBandFails", false, 0, 55, 0.6, Outcome::Failed, 0, 0},
      // The fire saves a failure as a normal pill and burns; a success
      // keeps it.
      {"FireSavesAFailure", true, 2, 0, 0.9, Outcome::Rescued, 600, 1},
      {"FireKeptOnANormalPill", true, 2, 0, 0.3, Outcome::Normal, 600, 2},
      {"FireKeptOnAPerfectPill", true, 1, 0, 0.01, Outcome::Best, 1800, 1},
      {"FireOffIsNotUsed", false, 2, 0, 0.9, Outcome::Failed, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    file_ = dir_ / (std::string(c.name) + ".db");
    Restart();
    DataController::Player.useLiandanFire = c.fireOn;
    OneBrewAffordable();
    Set("danhuo", c.fire);
    Set("qigan", c.qigan);
    GameRandom::Script({c.roll});
    const LianDanLuRules::BrewResult brewed = LianDanLuRules::Brew();
    ASSERT_TRUE(brewed.result);
    EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
    EXPECT_EQ(brewed.outcome, c.outcome);
    EXPECT_EQ(brewed.exp.rawValue, c.exp);
    EXPECT_EQ(Balance("exp"), c.exp);
    EXPECT_EQ(Balance("danhuo"), c.fireLeft);
    // Paid and counted whatever the outcome.
    EXPECT_EQ(Balance("lingshi"), 0);
    EXPECT_EQ(Balance("xianlu"), 0);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::liandan), 1);
    EXPECT_EQ(DataController::Player.lianDanCount, 1);
    EXPECT_EQ(DataController::Player.useLiandanFire, c.fireOn) << "a brew never flips the switch";
  }
}

TEST_F(LianDanLuRulesTest, GainsFollowTheExperienceOfATapAtTheMomentOfTheBrew) {
  Set("lingshi", 100);
  Set("xianlu", 2);
  LianDanLuRules::Offer offer = LianDanLuRules::Query();
  EXPECT_EQ(offer.normalExp.rawValue, 600);
  EXPECT_EQ(offer.bestExp.rawValue, 1800);
  // Talent 100 doubles the tap: 40 a tap.
  Set("tianfu", 100);
  offer = LianDanLuRules::Query();
  EXPECT_EQ(offer.normalExp.rawValue, 1200);
  GameRandom::Script({0.3, 0.0});
  EXPECT_EQ(LianDanLuRules::Brew().exp.rawValue, 1200);
  EXPECT_EQ(LianDanLuRules::Brew().exp.rawValue, 3600);
  EXPECT_EQ(Balance("exp"), 4800);
}

TEST_F(LianDanLuRulesTest, ABrewThatCannotBePaidChangesNothing) {
  struct Case {
    const char* name;
    bool fireOn;
    std::int64_t fire, stones, dew;
    std::string shortOf;
  };
  const Case cases[] = {
      // The fire is tested first, even when the costs are covered.
      {"FireOnWithoutFire", true, 0, 500, 5, "danhuo:1"},
      {"TooFewStones", false, 0, 49, 5, "lingshi:50"},
      {"NoDew", true, 1, 500, 0, "xianlu:1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataController::Player.useLiandanFire = c.fireOn;
    Set("danhuo", c.fire);
    Set("lingshi", c.stones);
    Set("xianlu", c.dew);
    EXPECT_FALSE(LianDanLuRules::Query().brewAffordable);
    GameRandom::Script({0.0});
    const LianDanLuRules::BrewResult brewed = LianDanLuRules::Brew();
    EXPECT_EQ(brewed.result.refusal, RuleRefusal::NotEnough);
    EXPECT_EQ(Price(brewed.result.shortOf), c.shortOf);
    EXPECT_EQ(GameRandom::ScriptLeft(), 1u) << "no roll";
    EXPECT_EQ(Balance("danhuo"), c.fire);
    EXPECT_EQ(Balance("lingshi"), c.stones);
    EXPECT_EQ(Balance("xianlu"), c.dew);
    EXPECT_EQ(Balance("exp"), 0);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::liandan), 0);
    EXPECT_EQ(DataController::Player.lianDanCount, 0);
    GameRandom::Script({});
  }
}

TEST_F(LianDanLuRulesTest, EveryCostEntryIsTestedAndPaid) {
  GlobalConfig::LianDanLuConfig[0].cost.push_back(C("lushi", 2));
  OneBrewAffordable();
  Set("lushi", 1);
  EXPECT_EQ(Price(LianDanLuRules::Brew().result.shortOf), "lushi:2");
  EXPECT_EQ(Balance("lingshi"), 50);
  Set("lushi", 2);
  GameRandom::Script({0.3});
  ASSERT_TRUE(LianDanLuRules::Brew().result);
  EXPECT_EQ(Balance("lingshi"), 0);
  EXPECT_EQ(Balance("xianlu"), 0);
  EXPECT_EQ(Balance("lushi"), 0);
}

TEST_F(LianDanLuRulesTest, UpgradesMoveOneRowAtATimeAndStopAtTheLast) {
  Set("lushi", 4);
  EXPECT_FALSE(LianDanLuRules::Query().upgradeAffordable);
  const RuleResult shortOf = LianDanLuRules::Upgrade();
  EXPECT_EQ(Price(shortOf.shortOf), "lushi:5");
  EXPECT_EQ(DataController::Player.lianDanluLevel, 0);
  EXPECT_EQ(Balance("lushi"), 4);

  Set("lushi", 100);
  ASSERT_TRUE(LianDanLuRules::Upgrade());
  EXPECT_EQ(DataController::Player.lianDanluLevel, 1);
  EXPECT_EQ(Balance("lushi"), 95);
  EXPECT_EQ(LianDanLuRules::Query().furnace.name, "bronze");
  ASSERT_TRUE(LianDanLuRules::Upgrade());
  EXPECT_EQ(Balance("lushi"), 85);

  // The last row offers no upgrade and takes nothing.
  const LianDanLuRules::Offer last = LianDanLuRules::Query();
  EXPECT_TRUE(last.atLastLevel);
  EXPECT_EQ(LianDanLuRules::Upgrade().refusal, RuleRefusal::AtMaximum);
  EXPECT_EQ(DataController::Player.lianDanluLevel, 2);
  EXPECT_EQ(Balance("lushi"), 85);
}

TEST_F(LianDanLuRulesTest, ALevelBeyondTheTableBrewsAtTheLastFurnaceAndNoTableBrewsNothing) {
  DataController::Player.lianDanluLevel = 99;
  Set("lingshi", 1000);
  Set("xianlu", 2);
  EXPECT_EQ(LianDanLuRules::Query().furnace.name, "iron");
  EXPECT_TRUE(LianDanLuRules::Query().atLastLevel);
  GameRandom::Script({0.3});
  EXPECT_EQ(LianDanLuRules::Brew().exp.rawValue, 20 * 80);

  GlobalConfig::LianDanLuConfig.clear();
  EXPECT_FALSE(LianDanLuRules::Query().hasFurnace);
  EXPECT_EQ(LianDanLuRules::Brew().result.refusal, RuleRefusal::NotAvailable);
  EXPECT_EQ(LianDanLuRules::Upgrade().refusal, RuleRefusal::NotAvailable);
}

TEST_F(LianDanLuRulesTest, TheFireSwitchTurnsOnOnlyWithFireAndAlwaysOff) {
  Set("danhuo", 0);
  const RuleResult refused = LianDanLuRules::ToggleFire();
  EXPECT_EQ(refused.refusal, RuleRefusal::NotEnough);
  EXPECT_EQ(Price(refused.shortOf), "danhuo:1");
  EXPECT_FALSE(DataController::Player.useLiandanFire);

  Set("danhuo", 1);
  ASSERT_TRUE(LianDanLuRules::ToggleFire());
  EXPECT_TRUE(DataController::Player.useLiandanFire);
  EXPECT_EQ(Balance("danhuo"), 1) << "switching takes no fire";

  // A rescue burns the last fire; the switch stays on and the next brew is
  // refused until fire is bought or the switch is turned off.
  Set("lingshi", 100);
  Set("xianlu", 2);
  GameRandom::Script({0.9});
  EXPECT_EQ(LianDanLuRules::Brew().outcome, Outcome::Rescued);
  EXPECT_EQ(Balance("danhuo"), 0);
  EXPECT_TRUE(LianDanLuRules::Query().fireOn);
  EXPECT_FALSE(LianDanLuRules::Query().brewAffordable);
  EXPECT_EQ(Price(LianDanLuRules::Brew().result.shortOf), "danhuo:1");
  ASSERT_TRUE(LianDanLuRules::ToggleFire());
  EXPECT_FALSE(DataController::Player.useLiandanFire);
  EXPECT_TRUE(LianDanLuRules::Query().brewAffordable);
}

}  // namespace
}  // namespace tolve::test
