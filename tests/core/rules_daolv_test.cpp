// Companion rules: obtaining for stones or by a video, the upgrade price by
// level and the level-20 and level-100 bonuses, the stars, the lock by
// another companion's stored level, and refusals that change nothing.

#include "core/rules/DaoLvRules.h"

#include "core/GameIds.h"
#include "tests/core/state_fixture.h"

namespace tolve::test {
namespace {

using DaoLvRules::Action;

// Runs the companion rules against a four-row table, with each result read back from currency
// balances, player totals and saved keys built from the companion's id plus a suffix. Own writes
// those keys directly, so a test can start at any level or star without paying and without the
// income, bonus or mission progress the rules would add. A companion with no stored level is
// priced as level 1, yet counts as level 0 when another one's lock looks at it. The fixture counts
// DaoLvChanged events in changes_, which lets tests check that successes announce themselves and
// refusals stay silent.
DaoLvData Companion(std::string id, Currency price, Currency unlock = C("", 0)) {
  DaoLvData row;
  row.id = std::move(id);
  row.name = "Name of " + row.id;
  row.incomeBase = C("exp", 3);
  row.incomeAdd = C("exp", 1);
  row.priceBase = std::move(price);
  row.priceAdd = C("lingshi", 15);
  row.unlock = std::move(unlock);
  // The six click bonuses all differ, so a test can tell which one was paid: 0.1 belongs to level
  // 20, 0.2 to the first star at level 100, and the others to stars two to five.
  row.lv20AddClick = 0.1f;
  row.star1AddClick = 0.2f;
  row.star2AddClick = 0.05f;
  row.star3AddClick = 0.06f;
  row.star4AddClick = 0.07f;
  row.star5AddClick = 0.08f;
  return row;
}

class DaoLvRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    Start();
    // The rows cover one case each: bought with stones, obtained by a video, locked until lanyue
    // reaches level 2, and a lock naming an id that is not in the table.
    GlobalConfig::DaoLvConfig = {Companion("lanyue", C("lingshi", 150)), Companion("suqing", C("video", 1)),
                                 Companion("baili", C("lingshi", 1500), C("lanyue", 2)),
                                 Companion("nobody_waits", C("lingshi", 10), C("ghost", 5))};
    changed_ = engine::Subscription(DataController::DaoLvChanged, [this] { ++changes_; });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is dropped before the base class tears down the
    // state it listens to.
    changed_.Reset();
    StateTest::TearDown();
  }

  // A new game on a save file of its own.
  void FreshSave(const std::string& name) {
    DataController::Reset();
    // The path changes between Reset and Start, so that the new game does not pick up levels,
    // stars or mission progress saved by the previous case.
    file_ = dir_ / (name + ".db");
    Start();
    // Subscribes anew for the new game, but changes_ is not set back to zero. A test that calls
    // this must compare the counter before and after an action, not expect an absolute value.
    changed_ = engine::Subscription(DataController::DaoLvChanged, [this] { ++changes_; });
  }
  const DaoLvData& Row(std::size_t i) { return GlobalConfig::DaoLvConfig[i]; }
  // The defaults store ownership alone: level 0 and stars -1 leave their keys unwritten, which is
  // a different state from a stored level 1.
  static void Own(const DaoLvData& d, std::int32_t level = 0, std::int32_t stars = -1) {
    DataController::Save(d.id, true);
    if (level > 0) DataController::Save(d.id + std::string(Ids::kLevelSuffix), level);
    if (stars >= 0) DataController::Save(d.id + std::string(Ids::kStarSuffix), stars);
  }
  static std::int64_t Stones() { return DataController::GetAmount("lingshi").rawValue; }
  static std::int32_t StoredLevel(const DaoLvData& d) {
    // The default of -1 cannot be mistaken for a real level, so a test can tell that no level was
    // ever stored.
    return DataController::Load(d.id + std::string(Ids::kLevelSuffix), std::int32_t{-1});
  }
  static std::int32_t StoredStars(const DaoLvData& d) {
    return DataController::Load(d.id + std::string(Ids::kStarSuffix), std::int32_t{-1});
  }

  // Everything a companion action may change.
  struct Snapshot {
    std::int64_t stones, income;
    float click;
    bool obtained;
    std::int32_t level, stars, mission;
    // The defaulted comparison covers all fields, so one added later is checked without further
    // work, provided Take fills it.
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take(const DaoLvData& d) {
    // The values are matched to the fields by position. Level, stars and mission share one type,
    // so swapping them here would still compile.
    return {Stones(), DataController::Player.daoLvSecondAddExp.rawValue, DataController::Player.daolvAddClick,
            DataController::IsObtained(d.id), StoredLevel(d), StoredStars(d),
            DataController::GetMissionProgress(MissionType::daolv)};
  }

  engine::Subscription changed_;
  int changes_ = 0;
};

TEST_F(DaoLvRulesTest, ObtainingForStonesOrByAVideoStartsTheIncomeAndCountsTheMission) {
  DataController::SetAmount(C("lingshi", 1000));
  DaoLvRules::Card card = DaoLvRules::Query(Row(0));
  EXPECT_EQ(card.action, Action::Get);
  EXPECT_EQ(card.price.count.rawValue, 150);
  EXPECT_TRUE(card.affordable);
  EXPECT_EQ(card.level, 1);
  EXPECT_EQ(card.income.rawValue, 0);

  ASSERT_TRUE(DaoLvRules::Obtain(Row(0)));
  EXPECT_EQ(Stones(), 850);
  EXPECT_TRUE(DataController::IsObtained(Row(0).id));
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp.rawValue, 3);
  EXPECT_EQ(StoredLevel(Row(0)), -1) << "no level is stored by obtaining";
  card = DaoLvRules::Query(Row(0));
  EXPECT_EQ(card.action, Action::Upgrade);
  EXPECT_EQ(card.income.rawValue, 3);
  // The upgrade price at level 1 is 150 + 15 x 1.
  EXPECT_EQ(Price(card.price), "lingshi:165");

  EXPECT_EQ(DaoLvRules::Query(Row(1)).action, Action::Video);
  ASSERT_TRUE(DaoLvRules::ObtainByVideo(Row(1)));
  EXPECT_EQ(Stones(), 850) << "a video companion costs no stones";
  EXPECT_EQ(DataController::Player.daoLvSecondAddExp.rawValue, 6);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 2);
  EXPECT_EQ(changes_, 2);
}

TEST_F(DaoLvRulesTest, AnUpgradeCostsBasePlusStepTimesTheLevelAndOnlyLevels20And100GrantABonus) {
  struct Case {
    std::int32_t stored;  // 0: none stored (level 1)
    std::int64_t cost;
    bool bonus;
    float click;
    std::int32_t starsAfter;  // -1: none stored
    Action next;
  };
  // The cost is 150 + 15 x the level before the upgrade, so 19 costs 150 + 285 = 435. The bonuses
  // come on arriving at 20 and 100, hence from 19 and 99; the rows for 18, 20 and 98 show that the
  // neighbouring levels grant none.
  const Case cases[] = {{0, 165, false, 0, -1, Action::Upgrade},   {2, 180, false, 0, -1, Action::Upgrade},
                        {18, 420, false, 0, -1, Action::Upgrade},  {19, 435, true, 0.1f, -1, Action::Upgrade},
                        {20, 450, false, 0, -1, Action::Upgrade},  {98, 1620, false, 0, -1, Action::Upgrade},
                        {99, 1635, true, 0.2f, 1, Action::Star}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    FreshSave("level-" + std::to_string(c.stored));
    const DaoLvData& d = Row(0);
    DataController::SetAmount(C("lingshi", 10000));
    Own(d, c.stored);
    const DaoLvRules::Grant up = DaoLvRules::Upgrade(d);
    ASSERT_TRUE(up.result);
    // With nothing stored the upgrade starts from level 1, so the first level ever written is 2.
    const std::int32_t from = c.stored > 0 ? c.stored : 1;
    EXPECT_EQ(Stones(), 10000 - c.cost);
    EXPECT_EQ(StoredLevel(d), from + 1);
    // Own added no base income, so the total here is the step alone; a companion gained through
    // Obtain would show 3 + 1.
    EXPECT_EQ(DataController::Player.daoLvSecondAddExp.rawValue, 1) << "each level adds the income step";
    EXPECT_EQ(up.bonusGranted, c.bonus);
    EXPECT_FLOAT_EQ(up.clickBonus, c.click);
    EXPECT_FLOAT_EQ(DataController::Player.daolvAddClick, c.click);
    // Reaching level 100 stores the first star by itself, without a call to AddStar.
    EXPECT_EQ(StoredStars(d), c.starsAfter);
    EXPECT_EQ(DaoLvRules::Query(d).action, c.next);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 1);
  }
}

TEST_F(DaoLvRulesTest, StarsTwoToFiveEachAddTheirOwnBonusThenAllStarsShine) {
  const DaoLvData& d = Row(0);
  // The first star is stored directly, so its 0.2 is not in the player's total and the sum below
  // starts from 0, ending at 0.26.
  Own(d, 100, 1);
  float total = 0;
  for (const float bonus : {0.05f, 0.06f, 0.07f, 0.08f}) {
    EXPECT_EQ(DaoLvRules::Query(d).action, Action::Star);
    const DaoLvRules::Grant star = DaoLvRules::AddStar(d);
    ASSERT_TRUE(star.result);
    total += bonus;
    EXPECT_FLOAT_EQ(star.clickBonus, bonus);
    EXPECT_FLOAT_EQ(DataController::Player.daolvAddClick, total);
  }
  EXPECT_EQ(StoredStars(d), 5);
  const DaoLvRules::Card card = DaoLvRules::Query(d);
  EXPECT_EQ(card.action, Action::FullStar);
  // 150 + 15 x 100, though no further upgrade can be bought.
  EXPECT_EQ(Price(card.price), "lingshi:1650") << "the last level still shows its upgrade price";
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::daolv), 0) << "stars are not a mission";
  EXPECT_EQ(changes_, 4);
}

TEST_F(DaoLvRulesTest, ALockCountsTheOtherCompanionAsLevelZeroUntilAnUpgradeStoresItsLevel) {
  DataController::SetAmount(C("lingshi", 10000));
  // Owned, but with no level stored: the lock on row 2 reads this as level 0, although the card
  // would show level 1.
  Own(Row(0));
  DaoLvRules::Card locked = DaoLvRules::Query(Row(2));
  EXPECT_TRUE(locked.locked);
  EXPECT_EQ(locked.lockedBy, Row(0).name);
  EXPECT_EQ(locked.lockLevel, 2);
  EXPECT_EQ(DaoLvRules::Obtain(Row(2)).refusal, RuleRefusal::Locked);
  // A lock that names no companion never locks.
  EXPECT_FALSE(DaoLvRules::Query(Row(3)).locked);

  // The first upgrade of the companion it waits for stores level 2.
  ASSERT_TRUE(DaoLvRules::Upgrade(Row(0)).result);
  EXPECT_FALSE(DaoLvRules::Query(Row(2)).locked);
  // The upgrade took 165 of the 10000 stones, leaving enough for the price of 1500.
  EXPECT_TRUE(DaoLvRules::Obtain(Row(2)));
}

TEST_F(DaoLvRulesTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    std::size_t row;
    std::int64_t stones;
    std::int32_t ownedAt;  // -1: not owned; 0: owned, no level stored
    std::int32_t stars;    // -1: none stored
    // One signature lets a single loop run all four actions.
    DaoLvRules::Grant (*act)(const DaoLvData&);
    RuleRefusal why;
  };
  // The two obtaining calls return a plain result, so they are wrapped in a Grant to match act.
  // The lambdas must stay without captures, or they would no longer convert to a function pointer.
  auto obtain = [](const DaoLvData& d) { return DaoLvRules::Grant{DaoLvRules::Obtain(d)}; };
  auto byVideo = [](const DaoLvData& d) { return DaoLvRules::Grant{DaoLvRules::ObtainByVideo(d)}; };
  // Where the refusal is not about price, the stones would cover the cost, so the expected reason
  // cannot be confused with NotEnough. The two short cases hold exactly one stone too few: 149 of
  // 150 and 164 of 165.
  const Case cases[] = {
      {"ObtainShort", 0, 149, -1, -1, obtain, RuleRefusal::NotEnough},
      {"ObtainTwice", 0, 1000, 0, -1, obtain, RuleRefusal::AlreadyDone},
      {"VideoCompanionForStones", 1, 1000, -1, -1, obtain, RuleRefusal::Invalid},
      {"StoneCompanionByVideo", 0, 1000, -1, -1, byVideo, RuleRefusal::Invalid},
      {"VideoTwice", 1, 1000, 0, -1, byVideo, RuleRefusal::AlreadyDone},
      {"Locked", 2, 10000, -1, -1, obtain, RuleRefusal::Locked},
      {"UpgradeShort", 0, 164, 0, -1, DaoLvRules::Upgrade, RuleRefusal::NotEnough},
      {"UpgradeNotOwned", 0, 1000, -1, -1, DaoLvRules::Upgrade, RuleRefusal::NotAvailable},
      {"UpgradePastTheLast", 0, 100000, 100, 1, DaoLvRules::Upgrade, RuleRefusal::AtMaximum},
      {"StarBeforeTheLastLevel", 0, 1000, 99, -1, DaoLvRules::AddStar, RuleRefusal::NotAvailable},
      {"SixthStar", 0, 1000, 100, 5, DaoLvRules::AddStar, RuleRefusal::AtMaximum},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshSave(c.name);
    const DaoLvData& d = Row(c.row);
    DataController::SetAmount(C("lingshi", c.stones));
    if (c.ownedAt >= 0) Own(d, c.ownedAt, c.stars);
    // Taken after the balance and ownership are set up, so that a difference can only come from
    // the action itself.
    const Snapshot before = Take(d);
    const int changes = changes_;
    const DaoLvRules::Grant result = c.act(d);
    EXPECT_EQ(result.result.refusal, c.why);
    EXPECT_FALSE(result.bonusGranted);
    EXPECT_TRUE(Take(d) == before);
    EXPECT_EQ(changes_, changes);
    if (c.why == RuleRefusal::NotEnough) {
      EXPECT_EQ(result.result.shortOf.currency, "lingshi");
      // The refusal names the full price, not the amount lacking. As the short cases are one stone
      // below it, the price is the balance plus 1.
      EXPECT_EQ(result.result.shortOf.count.rawValue, c.stones + 1);
    }
  }
}

TEST_F(DaoLvRulesTest, TheQuerySaysWhetherThePriceButtonCanBePaid) {
  DataController::SetAmount(C("lingshi", 149));
  EXPECT_FALSE(DaoLvRules::Query(Row(0)).affordable);
  DataController::SetAmount(C("lingshi", 150));
  EXPECT_TRUE(DaoLvRules::Query(Row(0)).affordable);
  EXPECT_TRUE(DaoLvRules::Query(Row(1)).affordable) << "a video costs nothing";
  // Storing level 10 turns the button from obtaining into upgrading and its price from 150 to 300,
  // so the balance of 150 that was just enough no longer is.
  Own(Row(0), 10);
  // The upgrade from 10: 150 + 15 x 10.
  EXPECT_FALSE(DaoLvRules::Query(Row(0)).affordable);
  DataController::SetAmount(C("lingshi", 300));
  EXPECT_TRUE(DaoLvRules::Query(Row(0)).affordable);
}

}  // namespace
}  // namespace tolve::test
