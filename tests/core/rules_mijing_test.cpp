// Secret-realm rules: an entry's price and ticket, the roll against the
// chance, rewards with the Spirit Root factor, the counts, and the refusals
// that change nothing.

#include "core/rules/MiJingRules.h"

#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// Checks secret-realm entries against one realm, the cave, with a price of 100 stones, two rewards
// and a chance of 0.8. The cave is in the table before Start, and the tests expect its record at
// index 0 afterwards. Where the outcome matters, GameRandom::Script fixes the draw before Enter.
// Each test then compares the returned entry with the balances, the tickets and the two run
// counts, one in the mission progress and one on the player.
class MiJingRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    MiJingData cave = Realm("cave", 20, 10);
    cave.cost = C("lingshi", 100);
    cave.rewards = {C("xianyuanshi", 5), C("lushi", 2)};
    cave.probability = 0.8f;
    GlobalConfig::MiJingConfig = {cave};
    Start();
    // Enough for ten entries, so a test's loop does not run short unless it sets the stones
    // itself.
    DataController::SetAmount(C("lingshi", 1000));
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  static MiJingTime& Record() { return DataController::MiJingRecords.at(0); }
  static std::int32_t Runs() { return DataController::GetMissionProgress(MissionType::mijing); }
};

// Success when the chance is greater than the draw (0 to 1, both ends
// possible); a failure keeps the price and the ticket and still counts.
TEST_F(MiJingRulesTest, TheRollDecidesTheRewardsButNeverThePrice) {
  // The chance is a float and the draw a double. 0.8f widened to double is slightly more than 0.8,
  // so the "at" case fails as expected only when both are compared at float precision.
  struct Case {
    const char* name;
    float chance;
    double draw;
    bool succeeds;
  };
  const Case cases[] = {{"below", 0.8f, 0.5, true},         {"at", 0.8f, 0.8, false},
                        {"above", 0.8f, 0.95, false},       {"certain", 1.0f, 0.999, true},
                        {"certain_at_one", 1.0f, 1.0, false}, {"never", 0.0f, 0.0, false}};
  std::int32_t runs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written straight into the table after Start; Enter has to read the chance from there on each
    // call.
    GlobalConfig::MiJingConfig[0].probability = c.chance;
    DataController::SetAmount(C("lingshi", 1000));
    DataController::SetAmount(C("xianyuanshi", 0));
    // Reset in each case so that the 9 checked below means one ticket spent, whatever the roll
    // gave.
    Record().tickets = 10;
    GameRandom::Script({c.draw});
    const MiJingRules::EnterResult entry = MiJingRules::Enter(0);
    ASSERT_TRUE(entry.result);
    EXPECT_EQ(entry.succeeded, c.succeeds);
    EXPECT_EQ(Balance("lingshi"), 900);
    EXPECT_EQ(Record().tickets, 9);
    EXPECT_EQ(Balance("xianyuanshi"), c.succeeds ? 5 : 0);
    // The counts are not reset between cases, so they grow by one per entry, failures included.
    ++runs;
    EXPECT_EQ(Runs(), runs);
    EXPECT_EQ(DataController::Player.mijingCount, runs);
  }
}

TEST_F(MiJingRulesTest, RewardsAreScaledBySpiritRootInWholeHundreds) {
  struct Case {
    std::int64_t linggen, factor;
  };
  // The factor is 1 plus the whole hundreds of linggen: 199 gives 2, so 5 and 2 become 10 and 4,
  // while 250 gives 3, so 15 and 6. The five entries cost 500 of the 1000 stones.
  for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{199, 2}, Case{250, 3}}) {
    SCOPED_TRACE(c.linggen);
    DataController::SetAmount(C("linggen", c.linggen));
    DataController::SetAmount(C("xianyuanshi", 0));
    DataController::SetAmount(C("lushi", 0));
    // A draw of 0 is below the cave's 0.8, so the entry succeeds and the rewards can be compared.
    GameRandom::Script({0.0});
    ASSERT_TRUE(MiJingRules::Enter(0).succeeded);
    EXPECT_EQ(Balance("xianyuanshi"), 5 * c.factor);
    EXPECT_EQ(Balance("lushi"), 2 * c.factor);
  }
}

// The cooldown is the timers' business: an entry leaves it as it was.
TEST_F(MiJingRulesTest, TheLastTicketCanBeUsedAndTheCooldownIsLeftAlone) {
  Record().tickets = 1;
  // An arbitrary value that would show any change made by Enter.
  Record().cooldownSeconds = 77;
  const MiJingRules::Offer before = MiJingRules::Query(0);
  EXPECT_EQ(before.tickets, 1);
  EXPECT_EQ(before.maxCount, 10);
  EXPECT_TRUE(before.affordable);
  // No draw is scripted: result tells whether the entry was accepted, which holds for a failed
  // roll too.
  ASSERT_TRUE(MiJingRules::Enter(0).result);
  EXPECT_EQ(Record().tickets, 0);
  EXPECT_EQ(Record().cooldownSeconds, 77);
}

TEST_F(MiJingRulesTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::size_t realm;
    std::int32_t tickets;
    std::int64_t stones;
    RuleRefusal why;
  };
  const Case cases[] = {
      {"no_ticket", 0, 0, 1000, RuleRefusal::NotAvailable},
      {"short", 0, 5, 99, RuleRefusal::NotEnough},
      {"no_such_realm", 3, 5, 1000, RuleRefusal::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Record is the cave's even when the case asks for realm 3, so the checks below show that a
    // wrong index does not touch the cave.
    Record().tickets = c.tickets;
    DataController::SetAmount(C("lingshi", c.stones));
    const MiJingRules::EnterResult entry = MiJingRules::Enter(c.realm);
    EXPECT_EQ(entry.result.refusal, c.why);
    if (c.why == RuleRefusal::NotEnough) {
      // The full price is reported although 99 of the 100 stones are there.
      EXPECT_EQ(entry.result.shortOf.count.rawValue, 100);
    }
    EXPECT_EQ(Balance("lingshi"), c.stones);
    EXPECT_EQ(Record().tickets, c.tickets);
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(DataController::Player.mijingCount, 0);
  }
}

}  // namespace
}  // namespace tolve::test
