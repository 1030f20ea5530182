// Break-through rules: prices by level, the refusals (stones first) that
// change nothing, the press that pays nothing, the payment that raises the
// level and the click-bonus event, the realm screens, and the realm names.

#include "core/rules/BreakThroughRules.h"

#include "tests/core/main_rules_fixture.h"

namespace tolve::test {
namespace {

// Follows a break-through from its price to the raised level, with level, stones and experience
// all held as currency balances. Press checks the price, reports whether the realm screens are due
// and may move the tutorial, but takes nothing; BreakThrough checks again, then pays and raises
// the level. The tests set the balances, call one or both, and compare the balances, the tutorial
// position and the count of ClickBonusChanged events. The realm name is a separate lookup in the
// level table.
class BreakThroughRulesTest : public MainRulesTest {
 protected:
  void SetUp() override {
    MainRulesTest::SetUp();
    // Starts counting only after the base set-up, so the tests can expect exact totals.
    bonusEvents_ = engine::Subscription(DataController::ClickBonusChanged, [this] { ++bonusChanges_; });
  }
  engine::Subscription bonusEvents_;
  int bonusChanges_ = 0;
};

// For level 13 the stones are 50 + 30 * 12 = 410 and the experience is 5 * 169 + 95 * 13 = 2080.
// The offer is worked out anew from the current level on each query.
TEST_F(BreakThroughRulesTest, PricesFollowTheLevel) {
  struct Case {
    std::int64_t level, stones, exp;
  };
  // Stones 50 + 30 (L - 1); experience 5 L^2 + 95 L.
  for (const Case& c : {Case{1, 50, 100}, Case{2, 80, 210}, Case{13, 410, 2080}, Case{100, 3020, 59500}}) {
    SetBalance("level", c.level);
    const BreakThroughRules::Offer offer = BreakThroughRules::Query();
    EXPECT_EQ(offer.stonePrice.currency, "lingshi");
    EXPECT_EQ(offer.stonePrice.count, Number(c.stones)) << "level " << c.level;
    EXPECT_EQ(offer.expPrice.currency, "exp");
    EXPECT_EQ(offer.expPrice.count, Number(c.exp)) << "level " << c.level;
    EXPECT_EQ(offer.nextLevel, Number(c.level + 1));
  }
}

TEST_F(BreakThroughRulesTest, AShortPriceIsRefusedAndChangesNothing) {
  struct Case {
    std::int64_t stones, exp;
    const char* shortOf;
  };
  // The level 1 price is 50 stones and 100 experience. The first two cases miss by one on either
  // side; in the third both are short and the stones are the ones reported.
  for (const Case& c : {Case{49, 100, "lingshi"}, Case{50, 99, "exp"}, Case{10, 10, "lingshi"}}) {
    SCOPED_TRACE(std::to_string(c.stones) + " stones, " + std::to_string(c.exp) + " exp");
    SetBalance("lingshi", c.stones);
    SetBalance("exp", c.exp);
    // The one tutorial position that an accepted press would move on, so staying there proves that
    // the refusal came first.
    SetPlot(2, 1);
    // Both calls are made, the press first, before either result is checked. They must refuse
    // alike, since BreakThrough does not rely on an earlier press.
    for (const RuleResult& refused : {BreakThroughRules::Press().result, BreakThroughRules::BreakThrough()}) {
      EXPECT_EQ(refused.refusal, RuleRefusal::NotEnough);
      EXPECT_EQ(refused.shortOf.currency, c.shortOf);
    }
    EXPECT_EQ(Balance("level"), 1);
    EXPECT_EQ(Balance("lingshi"), c.stones);
    EXPECT_EQ(Balance("exp"), c.exp);
    EXPECT_EQ(Plot(), std::make_pair(2, 1)) << "a refused press does not move the tutorial";
    EXPECT_EQ(bonusChanges_, 0);
  }
}

TEST_F(BreakThroughRulesTest, ThePressPaysNothingAndTheBreakThroughPaysOnce) {
  SetBalance("lingshi", 100);
  SetBalance("exp", 250);
  const BreakThroughRules::PressResult pressed = BreakThroughRules::Press();
  ASSERT_TRUE(pressed.result);
  EXPECT_FALSE(pressed.realmScreens) << "level 2 has no realm row";
  EXPECT_EQ(Balance("lingshi"), 100);

  // Takes 50 of 100 stones and 100 of 250 experience. Had the press paid as well, the stones would
  // be used up here.
  ASSERT_TRUE(BreakThroughRules::BreakThrough());
  EXPECT_EQ(Balance("level"), 2);
  EXPECT_EQ(Balance("lingshi"), 50);
  EXPECT_EQ(Balance("exp"), 150);
  EXPECT_EQ(bonusChanges_, 1) << "a tap is worth more at the new level";
  // Level 2 asks 80 and 210: the second is refused.
  EXPECT_EQ(BreakThroughRules::BreakThrough().refusal, RuleRefusal::NotEnough);
  EXPECT_EQ(Balance("level"), 2);
}

TEST_F(BreakThroughRulesTest, ARealmRowWithTheScreensIsNamedByThePress) {
  // The row looked up is that of the level being reached: from 9 it is the row of level 10.
  SetBalance("level", 9);
  SetBalance("lingshi", 100000);
  SetBalance("exp", 100000);
  const BreakThroughRules::PressResult pressed = BreakThroughRules::Press();
  ASSERT_TRUE(pressed.result);
  EXPECT_EQ(pressed.realmScreens, std::optional<std::string>("Peak"));
  // The balances still cover the price, as the press before took nothing, so the difference comes
  // from the row alone.
  SetBalance("level", 3);
  EXPECT_FALSE(BreakThroughRules::Press().realmScreens) << "the row of level 4 plays no screens";
}

TEST_F(BreakThroughRulesTest, TheTutorialsBreakThroughStepMovesOnAtThePress) {
  // Exactly the experience needed at level 1. It lasts for all three passes because a press does
  // not spend it.
  SetBalance("exp", 100);
  for (const auto& [plot, step, moves] : {std::tuple{2, 1, true}, std::tuple{2, 0, false}, std::tuple{6, 0, false}}) {
    SetPlot(plot, step);
    EXPECT_EQ(BreakThroughRules::Press().tutorialMoved, moves) << plot << "," << step;
    // Only step 1 of plot 2 moves, and it goes to the start of plot 3. Elsewhere the press is
    // accepted but the position stays.
    EXPECT_EQ(Plot(), moves ? std::make_pair(3, 0) : std::make_pair(plot, step));
  }
}

TEST_F(BreakThroughRulesTest, TheRealmIsTheLastRowBeforeTheFirstRowAboveTheLevel) {
  // The rows stand in ascending order of level, which the lookup needs because it stops at the
  // first row above the level.
  GlobalConfig::LevelConfig = {{1, "A", 0}, {10, "B", 0}, {20, "C", 1}};
  struct Case {
    std::int64_t level;
    const char* realm;
  };
  // Level 0 lies below the first row and has no name. Levels 10 and 20 already belong to the row
  // that starts there, and beyond the last row its name goes on applying.
  for (const Case& c : {Case{0, ""}, Case{1, "A"}, Case{9, "A"}, Case{10, "B"}, Case{15, "B"}, Case{20, "C"},
                        Case{99999, "C"}}) {
    EXPECT_EQ(BreakThroughRules::RealmName(Number(c.level)), c.realm) << "level " << c.level;
  }
  // With no rows at all the name is empty too, and the lookup must not reach for a last row.
  GlobalConfig::LevelConfig.clear();
  EXPECT_EQ(BreakThroughRules::RealmName(Number(5)), "");
}

}  // namespace
}  // namespace tolve::test
