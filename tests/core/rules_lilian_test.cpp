// Training rules: attacks and kills with the Fortune factor, buying
// automatic fight, the enemy list and choosing an enemy, the lock, and the
// refusals that change nothing.

#include "core/rules/LiLianRules.h"

#include "core/rules/FeatureTimers.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

// Checks the training rules against two small areas: a grove of three enemies open from level 1
// and a marsh of one enemy open from level 13. The tables go into GlobalConfig before Start, and
// the tests then work on the live records in DataController::LiLianRecords. A test sets amounts or
// edits a record by hand, calls one rule, and compares both the returned refusal and the balances
// and hit points left behind. Hit points, stones and prices differ among the grove's enemies, so a
// value taken from the wrong row shows up.
LiLianEnemyData Foe(std::string id, std::int64_t hp, std::int64_t stones, std::int64_t autoPrice) {
  LiLianEnemyData row = Enemy(std::move(id), hp, {C("lingshi", stones), C("exp", 1)});
  row.name = "The " + row.id;
  row.unlockAutoCost = C("lingshi", autoPrice);
  return row;
}

class LiLianRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The tables must be filled before Start below, since the tests expect a record for both areas
    // as soon as it returns.
    GlobalConfig::LiLianEnemyConfig = {Foe("boar", 2, 3, 60), Foe("wolf", 3, 7, 300), Foe("bandit", 4, 12, 900),
                                       Foe("elsewhere", 9, 1, 1)};
    // Ids as the table cells hold them, with white space around.
    LiLianData grove = Area("grove", {"boar", " wolf", "bandit "});
    grove.unlock = C("level", 1);
    LiLianData marsh = Area("marsh", {"elsewhere"});
    marsh.unlock = C("level", 13);
    GlobalConfig::LiLianConfig = {grove, marsh};
    Start();
    // A started state may already hold stones; from 0, a balance is exactly what the rules paid.
    DataController::SetAmount(C("lingshi", 0));
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
  // Returns the live record by reference, so tests can set hit points or the automatic count
  // directly. at() throws for an area without a record.
  static LiLianAttack& Record(std::size_t i) { return DataController::LiLianRecords.at(i); }
};

TEST_F(LiLianRulesTest, AnAttackDealsOneDamageAndAKillPaysTimesTheFortuneFactor) {
  // The boar has 2 hit points, so the first attack leaves 1 and pays nothing.
  const LiLianRules::AttackResult hit = LiLianRules::Attack(0);
  ASSERT_TRUE(hit.result);
  EXPECT_FALSE(hit.killed);
  EXPECT_EQ(Record(0).enemyHp.rawValue, 1);
  EXPECT_EQ(Balance("lingshi"), 0);

  struct Case {
    std::int64_t fortune, stones;
  };
  // The factor is 1 plus the whole hundreds of jiyuan: 199 gives 1 + 1 = 2, so the boar's 3 stones
  // become 6, and 250 gives 3, so 9.
  for (const Case& c : {Case{0, 3}, Case{99, 3}, Case{100, 6}, Case{199, 6}, Case{250, 9}}) {
    SCOPED_TRACE(c.fortune);
    DataController::SetAmount(C("jiyuan", c.fortune));
    DataController::SetAmount(C("lingshi", 0));
    // With one hit point left, the single attack below is the kill.
    Record(0).enemyHp = Number(1);
    const LiLianRules::AttackResult kill = LiLianRules::Attack(0);
    ASSERT_TRUE(kill.result);
    EXPECT_TRUE(kill.killed);
    EXPECT_EQ(Balance("lingshi"), c.stones);
    // A kill puts the same enemy back at its full 2 hit points.
    EXPECT_EQ(Record(0).enemyHp.rawValue, 2);
  }
}

TEST_F(LiLianRulesTest, AutomaticFightIsBoughtForTheCurrentEnemyAndTheTimersTakeOver) {
  DataController::SetAmount(C("lingshi", 100));
  const LiLianRules::Offer offer = LiLianRules::Query(0);
  EXPECT_FALSE(offer.autoFight);
  EXPECT_EQ(offer.autoPrice.count.rawValue, 60);
  EXPECT_TRUE(offer.affordable);

  ASSERT_TRUE(LiLianRules::BuyAutoFight(0));
  // 100 stones less the boar's price of 60.
  EXPECT_EQ(Balance("lingshi"), 40);
  EXPECT_EQ(Record(0).autoCount, 1);
  EXPECT_TRUE(LiLianRules::Query(0).autoFight);
  // Bought: no second payment and no manual attack.
  EXPECT_EQ(LiLianRules::BuyAutoFight(0).refusal, RuleRefusal::AlreadyDone);
  // A manual attack is refused once the enemy fights automatically, which is why the hit points
  // checked below are still 2.
  EXPECT_EQ(LiLianRules::Attack(0).result.refusal, RuleRefusal::AlreadyDone);
  EXPECT_EQ(Balance("lingshi"), 40);
  EXPECT_EQ(Record(0).enemyHp.rawValue, 2);
  // The two ticks take the boar's 2 hit points; the kill pays 3 stones, 40 + 3 = 43.
  TickLiLian();
  TickLiLian();
  EXPECT_EQ(Balance("lingshi"), 43);
}

TEST_F(LiLianRulesTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    // Areas 0 and 1 exist; 4 lies past the end of the table.
    std::size_t area;
    std::int64_t level, stones;
    RuleRefusal attack, buy;
  };
  const Case cases[] = {
      {"short", 0, 1, 59, RuleRefusal::None, RuleRefusal::NotEnough},
      {"locked", 1, 12, 1000, RuleRefusal::Locked, RuleRefusal::Locked},
      {"no_such_area", 4, 20, 1000, RuleRefusal::Invalid, RuleRefusal::Invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Level 12 is one below the marsh's 13, so the locked case sits right at the edge.
    DataController::SetAmount(C("level", c.level));
    DataController::SetAmount(C("lingshi", c.stones));
    const RuleResult bought = LiLianRules::BuyAutoFight(c.area);
    EXPECT_EQ(bought.refusal, c.buy);
    if (c.buy == RuleRefusal::NotEnough) {
      // shortOf carries the full price of 60, not the single stone that is missing.
      EXPECT_EQ(bought.shortOf.count.rawValue, 60);
    }
    EXPECT_EQ(Balance("lingshi"), c.stones);
    // Record would throw for area 4, so the record checks are kept to the two areas that have one.
    if (c.area < 2) {
      EXPECT_EQ(Record(c.area).autoCount, 0);
      // Copied before the attack, because Record returns the live value.
      const Number hp = Record(c.area).enemyHp;
      EXPECT_EQ(LiLianRules::Attack(c.area).result.refusal, c.attack);
      if (c.attack != RuleRefusal::None) {
        EXPECT_EQ(Record(c.area).enemyHp, hp);
      }
      // In the short case the attack is allowed and takes a hit point, so the record is put back
      // to full.
      Record(c.area).enemyHp = Record(c.area).enemy.hp;
    } else {
      EXPECT_EQ(LiLianRules::Attack(c.area).result.refusal, c.attack);
    }
  }
}

TEST_F(LiLianRulesTest, TheLockFollowsTheRealmLevel) {
  DataController::SetAmount(C("level", 12));
  EXPECT_TRUE(LiLianRules::Query(1).locked);
  // Raises the level from 12 to 13; the area opens at exactly its unlock level.
  DataController::Add(C("level", 1), PopupType::GameUI);
  EXPECT_FALSE(LiLianRules::Query(1).locked);
  EXPECT_TRUE(LiLianRules::Attack(1).result);
}

// With k enemies on automatic fight the first k + 1 can be chosen; each
// later one names the enemy listed before it.
TEST_F(LiLianRulesTest, TheEnemyListOffersTheEnemiesUpToTheFirstWithoutAutomaticFight) {
  using State = LiLianRules::EnemyState;
  // states and waitFor run in list order: boar, wolf, bandit.
  struct Case {
    std::int32_t autoCount;
    std::vector<State> states;
    std::vector<std::string> waitFor;
  };
  const Case cases[] = {
      {0, {State::Current, State::Locked, State::Locked}, {"", "The boar", "The wolf"}},
      {1, {State::Current, State::Choosable, State::Locked}, {"", "", "The wolf"}},
      {3, {State::Current, State::Choosable, State::Choosable}, {"", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoCount);
    // Set by hand, without buying. The boar stays the chosen enemy, so position 0 is Current in
    // each case while the later ones open up: a count of 1 opens the wolf, and the bandit still
    // waits for the wolf.
    Record(0).autoCount = c.autoCount;
    const std::vector<LiLianRules::EnemyEntry> list = LiLianRules::Enemies(0);
    ASSERT_EQ(list.size(), 3u);
    for (std::size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].position, static_cast<std::int32_t>(i));
      EXPECT_EQ(list[i].state, c.states[i]) << i;
      EXPECT_EQ(list[i].autoFightFirst, c.waitFor[i]) << i;
    }
    // The area's cell holds " wolf", so the row is found only if the white space is trimmed.
    EXPECT_EQ(list[1].enemy.id, "wolf");
  }
  // An area off the table gives an empty list, with no refusal to check.
  EXPECT_TRUE(LiLianRules::Enemies(9).empty());
}

TEST_F(LiLianRulesTest, ChoosingAnEnemyMakesItCurrentAtFullHitPoints) {
  // One enemy on automatic fight makes the wolf at position 1 choosable.
  Record(0).autoCount = 1;
  // Leaves the boar damaged, so a carried-over value of 1 would differ from the wolf's full 3.
  Record(0).enemyHp = Number(1);
  ASSERT_TRUE(LiLianRules::ChooseEnemy(0, 1));
  EXPECT_EQ(Record(0).enemyIndex, 1);
  EXPECT_EQ(Record(0).enemy.id, "wolf");
  EXPECT_EQ(Record(0).enemyHp.rawValue, 3);
  // The count covers positions below it: with 1, the boar at 0 fights automatically and the wolf
  // at 1 does not.
  EXPECT_FALSE(LiLianRules::Query(0).autoFight);
  EXPECT_EQ(LiLianRules::Query(0).autoPrice.count.rawValue, 300);

  // Back to the boar: it fights automatically again, from full hit points.
  ASSERT_TRUE(LiLianRules::ChooseEnemy(0, 0));
  EXPECT_EQ(Record(0).enemyHp.rawValue, 2);
  EXPECT_TRUE(LiLianRules::Query(0).autoFight);

  // The current enemy, a locked one and a position off the list are not
  // taken, and the current enemy keeps its damage.
  Record(0).enemyHp = Number(1);
  EXPECT_EQ(LiLianRules::ChooseEnemy(0, 0).refusal, RuleRefusal::AlreadyDone);
  // The bandit at position 2 needs two enemies on automatic fight, and there is one.
  EXPECT_EQ(LiLianRules::ChooseEnemy(0, 2).refusal, RuleRefusal::Locked);
  // The list holds three enemies, so 3 is the first position past its end.
  EXPECT_EQ(LiLianRules::ChooseEnemy(0, 3).refusal, RuleRefusal::Invalid);
  EXPECT_EQ(LiLianRules::ChooseEnemy(0, -1).refusal, RuleRefusal::Invalid);
  EXPECT_EQ(Record(0).enemy.id, "boar");
  EXPECT_EQ(Record(0).enemyHp.rawValue, 1);
}

}  // namespace
}  // namespace tolve::test
