// Treasure-hunt rules: the weighted draw, a hunt's payment and prizes, the
// daily mission counted per hunt, and the refusals that change nothing.

#include "core/rules/XunBaoRules.h"

#include <map>

#include "core/GameIds.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

XunBaoData Prize(std::string id, float weight, std::int64_t stones) {
  XunBaoData prize;
  prize.id = std::move(id);
  prize.name = prize.id;
  prize.probability = weight;
  prize.reward = C("lingshi", stones);
  return prize;
}

class XunBaoRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
  }
  void TearDown() override {
    GlobalConfig::XunBaoConfig.clear();
    StateTest::TearDown();
  }
  static void UseWeights(const std::vector<float>& weights) {
    GlobalConfig::XunBaoConfig.clear();
    const char* ids[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < weights.size(); ++i) GlobalConfig::XunBaoConfig.push_back(Prize(ids[i], weights[i], 1));
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  static std::int32_t Hunts() { return DataController::GetMissionProgress(MissionType::xunbao); }
};

// The first prize whose running sum of weights is greater than the draw; a
// draw of exactly the total (or a total of 0) meets no prize.
TEST_F(XunBaoRulesTest, EachDrawTakesThePrizeItsPointFallsOn) {
  struct Case {
    const char* name;
    std::vector<float> weights;
    std::vector<double> draws;       // u: each draw is u x the total weight
    std::vector<std::string> drawn;  // ids, in draw order
  };
  const Case cases[] = {
      {"start_of_the_first", {1, 0, 3}, {0.0}, {"a"}},
      {"a_boundary_goes_past_a_zero_weight", {1, 0, 3}, {0.25}, {"c"}},
      {"inside_the_last", {1, 0, 3}, {0.9}, {"c"}},
      {"exactly_the_total_meets_nothing", {1, 0, 3}, {1.0}, {}},
      {"the_same_prize_again", {2, 2}, {0.1, 0.2, 0.4}, {"a", "a", "a"}},
      {"weights_need_not_add_to_one", {25, 75}, {0.3, 0.2}, {"b", "a"}},
      {"a_total_of_zero_meets_nothing", {0, 0}, {0.0, 0.5}, {}},
      {"an_empty_table_meets_nothing", {}, {0.5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseWeights(c.weights);
    GameRandom::Script(c.draws);
    std::vector<std::string> drawn;
    for (const XunBaoData& prize : XunBaoRules::Draw(static_cast<std::int32_t>(c.draws.size()))) {
      drawn.push_back(prize.id);
    }
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  }
}

// A zero weight is never drawn over many seeded draws, and the others come
// up roughly as their weights say.
TEST_F(XunBaoRulesTest, AZeroWeightIsNeverDrawnAndTheOthersFollowTheirWeights) {
  GlobalConfig::XunBaoConfig = {Prize("a", 1, 1), Prize("never", 0, 1), Prize("c", 3, 1)};
  GameRandom::Seed(7);
  std::map<std::string, int> counts;
  for (const XunBaoData& prize : XunBaoRules::Draw(4000)) ++counts[prize.id];
  EXPECT_EQ(counts.count("never"), 0u);
  EXPECT_EQ(counts["a"] + counts["c"], 4000);
  EXPECT_NEAR(counts["a"], 1000, 120);
}

// Every draw pays its prize again; the mission counts hunts, not draws.
TEST_F(XunBaoRulesTest, AHuntSpendsOneTokenADrawAndPaysEveryPrizeDrawn) {
  GlobalConfig::XunBaoConfig = {Prize("stones", 1, 500), Prize("more", 1, 7)};
  DataController::SetAmount(C(std::string(Ids::kHuntToken), 5));
  DataController::SetAmount(C("lingshi", 0));
  GameRandom::Script({0.1, 0.2, 0.9});
  const XunBaoRules::HuntResult hunt = XunBaoRules::Hunt(3);
  ASSERT_TRUE(hunt.result);
  ASSERT_EQ(hunt.drawn.size(), 3u);
  EXPECT_EQ(hunt.drawn[0].id, "stones");
  EXPECT_EQ(hunt.drawn[2].id, "more");
  EXPECT_EQ(Balance("lingshi"), 500 + 500 + 7);
  EXPECT_EQ(Balance(Ids::kHuntToken), 2);
  EXPECT_EQ(Hunts(), 1);

  // A table of zero weights takes the tokens and pays nothing.
  GlobalConfig::XunBaoConfig = {Prize("stones", 0, 500)};
  const XunBaoRules::HuntResult empty = XunBaoRules::Hunt(2);
  ASSERT_TRUE(empty.result);
  EXPECT_TRUE(empty.drawn.empty());
  EXPECT_EQ(Balance(Ids::kHuntToken), 0);
  EXPECT_EQ(Balance("lingshi"), 1007);
  EXPECT_EQ(Hunts(), 2);
}

TEST_F(XunBaoRulesTest, RefusalsChangeNothing) {
  GlobalConfig::XunBaoConfig = {Prize("stones", 1, 500)};
  struct Case {
    std::int32_t draws;
    RuleRefusal why;
  };
  for (const Case& c : {Case{10, RuleRefusal::NotEnough}, Case{0, RuleRefusal::Invalid},
                        Case{-4, RuleRefusal::Invalid}}) {
    SCOPED_TRACE(c.draws);
    DataController::SetAmount(C(std::string(Ids::kHuntToken), 9));
    const XunBaoRules::HuntResult hunt = XunBaoRules::Hunt(c.draws);
    EXPECT_EQ(hunt.result.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      EXPECT_EQ(hunt.result.shortOf.currency, Ids::kHuntToken);
      EXPECT_EQ(hunt.result.shortOf.count.rawValue, 10);
    }
    EXPECT_TRUE(hunt.drawn.empty());
    EXPECT_EQ(Balance(Ids::kHuntToken), 9);
    EXPECT_EQ(Balance("lingshi"), 300);
    EXPECT_EQ(Hunts(), 0);
  }
}

}  // namespace
}  // namespace tolve::test
