// The realm ladder and what hangs on it: unlock levels, duels, companions,
// techniques, veins, artifacts and the main quest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/GameIds.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

using G = GlobalConfig;

// Loads the shipped tables once for the suite. The tests lean on one another's rules without
// sharing any state of their own: the ladder test proves that levels rise, and the duel and quest
// tests then take the last realm as the highest.
class Progression : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadShippedTables(); }
};

// A missing key gives 0 instead of a failure, and find does not add an entry to the shared map.
std::int64_t Setting(std::string_view key) {
  auto it = G::Configuration.find(key);
  return it == G::Configuration.end() ? 0 : it->second;
}

// Tap experience before bonuses, growing by one step per level above the first. With a base of 10
// and a step of 2, level 1 gives 10 and level 3 gives 10 + 2 * 2 = 14.
std::int64_t BaseClickAt(std::int64_t level) {
  return Setting(ConfigKeys::kClickExpBase) + Setting(ConfigKeys::kClickExpStep) * (level - 1);
}

TEST_F(Progression, RealmLadderRisesFromTheStartingLevel) {
  ASSERT_FALSE(G::LevelConfig.empty());
  // The default level is stored as text, so the number is turned into a string for the comparison.
  EXPECT_EQ(std::to_string(G::LevelConfig.front().level), Ids::kLevelDefault)
      << "a new player starts in the first realm";
  for (std::size_t i = 0; i < G::LevelConfig.size(); ++i) {
    const auto& row = G::LevelConfig[i];
    // The label counts from 1 and leaves room for the heading, so index 0 is shown as row 2.
    SCOPED_TRACE("LevelConfig row " + std::to_string(i + 2));
    EXPECT_FALSE(row.name.empty());
    EXPECT_TRUE(row.showAni == 0 || row.showAni == 1);
    if (i > 0) {
      // Gaps between realms are fine: 1, 5, 10 passes, while 1, 5, 5 fails.
      EXPECT_GT(row.level, G::LevelConfig[i - 1].level) << "levels rise strictly";
    }
  }
}

TEST_F(Progression, UnlockCountsAreRealmLevels) {
  // Lock texts name the realm whose level equals the unlock count.
  const auto levels = RealmLevels();
  // The level must match a realm exactly. If realms began at 1, 5 and 10, an unlock at 7 would
  // fail although a player can reach it, because no realm could be named for it.
  auto check = [&](const std::string& where, const Currency& unlock) {
    SCOPED_TRACE(where);
    EXPECT_EQ(unlock.currency, Ids::kLevel);
    EXPECT_TRUE(levels.contains(unlock.count.rawValue)) << "unlock " << unlock.count.rawValue << " is no realm's level";
  };
  for (const auto& r : G::LingMaiConfig) check(r.id, r.unlock);
  for (const auto& r : G::LiLianConfig) check(r.id, r.unlock);
  for (const auto& r : G::YunYouConfig) check(r.id, r.unlock);
}

// Whether a player of this tap experience, tapping this often, empties the
// opponent's bar before the opponent empties the player's (both start with
// the opponent's hit points).
bool WinsDuel(const ChallengeData& d, double tapExp, double tapsPerSecond) {
  // Converted to double so that the divisions below keep their fractions for ceil to round up.
  const double hp = static_cast<double>(d.hp.rawValue);
  // A last partial tap still costs a full one: 100 hit points at 30 per tap take ceil(3.33) = 4
  // taps, or 0.8 seconds at five taps a second.
  const double secondsToWin = std::ceil(hp / tapExp) / tapsPerSecond;
  // The opponent's hits are rounded up too: with an attack of 40 and a delay of 1 second, 100 hit
  // points last ceil(2.5) = 3 hits, or 3 seconds.
  const double secondsToLose = std::ceil(hp / static_cast<double>(d.attack.rawValue)) * d.clickDelay;
  // A tie counts as a loss.
  return secondsToWin < secondsToLose;
}

TEST_F(Progression, DuelsRiseInDifficultyAndCanBeWon) {
  ASSERT_FALSE(G::ChallengeConfig.empty());
  float allTechniques = 0;
  // The sum is used below as round(1 + sum), a whole multiplier: bonuses of 0.5 and 0.7 make 2.2,
  // which rounds to 2.
  for (const auto& t : G::GongFaConfig) allTechniques += t.addClick;
  const std::int64_t topLevel = G::LevelConfig.back().level;
  for (std::size_t i = 0; i < G::ChallengeConfig.size(); ++i) {
    const auto& d = G::ChallengeConfig[i];
    SCOPED_TRACE(d.id);
    EXPECT_GT(d.hp.rawValue, 0);
    // WinsDuel divides by the attack, so a zero there would make the player seem to last for ever.
    EXPECT_GT(d.attack.rawValue, 0);
    // A delay of 0 would make the time to lose 0, and no player could be quicker.
    EXPECT_GT(d.clickDelay, 0.f);
    EXPECT_EQ(d.reward.currency, Ids::kLingshi) << "duel rewards are shown as spirit stones";
    EXPECT_GT(d.reward.count.rawValue, 0);
    if (i > 0) {
      const auto& before = G::ChallengeConfig[i - 1];
      EXPECT_GT(d.hp.rawValue, before.hp.rawValue) << "the ladder rises";
      // Rewards may stay level between neighbours, whereas hit points must grow.
      EXPECT_GE(d.reward.count.rawValue, before.reward.count.rawValue);
    }
    // Nobody is unbeatable: a player at the top realm with every technique,
    // tapping five times a second, wins.
    EXPECT_TRUE(WinsDuel(d, BaseClickAt(topLevel) * std::round(1 + allTechniques), 5));
  }
  // The first opponent falls to a level-3 player without any bonus.
  EXPECT_TRUE(WinsDuel(G::ChallengeConfig.front(), BaseClickAt(3), 5));
}

TEST_F(Progression, CompanionsAreUnlockedByOtherCompanions) {
  std::map<std::string, const DaoLvData*> byId;
  // Filled completely before any lock is followed, since a companion may be unlocked by one in a
  // later row. The pointers refer to the table's own rows, so the table must not change while they
  // are in use.
  for (const auto& c : G::DaoLvConfig) byId[c.id] = &c;
  for (const auto& c : G::DaoLvConfig) {
    SCOPED_TRACE(c.id);
    EXPECT_FALSE(c.name.empty());
    if (c.unlock.currency.empty()) {
      // An empty currency means the companion is open from the start, so a count left beside it is
      // rejected.
      EXPECT_EQ(c.unlock.count.rawValue, 0) << "no lock is written (:0)";
    } else {
      ASSERT_TRUE(byId.contains(c.unlock.currency)) << "unlocked by an unknown companion";
      EXPECT_NE(c.unlock.currency, c.id);
      // A stored level of 1 is never written (the first upgrade stores 2).
      EXPECT_GE(c.unlock.count.rawValue, 2);
      EXPECT_LE(c.unlock.count.rawValue, 100);
    }
    // Follow the chain of locks: it must end at an open companion.
    std::set<std::string> visited{c.id};
    // Each step moves to the companion that unlocks the current one. If A needs B, B needs C and C
    // is open, the walk ends at C. If B needs A instead, the second insert of A fails and stops
    // the test, which also keeps the loop from running for ever.
    for (const DaoLvData* at = &c; !at->unlock.currency.empty();) {
      // The check above covers only the first link. An unknown id further along makes at throw,
      // which ends the test as a failure.
      at = byId.at(at->unlock.currency);
      ASSERT_TRUE(visited.insert(at->id).second) << "lock cycle through " << at->id;
    }
    EXPECT_TRUE(c.priceBase.currency == Ids::kLingshi || c.priceBase.currency == Ids::kVideoPrice);
    EXPECT_GT(c.priceBase.count.rawValue, 0);
    EXPECT_EQ(c.priceAdd.currency, Ids::kLingshi) << "the card shows upgrade prices in spirit stones only";
    EXPECT_GT(c.priceAdd.count.rawValue, 0);
    EXPECT_GT(c.incomeBase.count.rawValue, 0);
    EXPECT_GT(c.incomeAdd.count.rawValue, 0);
    for (float bonus : {c.lv20AddClick, c.star1AddClick, c.star2AddClick, c.star3AddClick, c.star4AddClick,
                        c.star5AddClick}) {
      // A bonus of 0 is allowed, so a star level may add nothing to taps.
      EXPECT_GE(bonus, 0.f);
    }
  }
}

TEST_F(Progression, TechniquesArePaidInExperienceOrVideos) {
  // Any other currency shows no button, and the ladder of techniques stops.
  for (const auto& t : G::GongFaConfig) {
    SCOPED_TRACE(t.id);
    EXPECT_TRUE(t.cost.currency == Ids::kExp || t.cost.currency == Ids::kVideoPrice);
    EXPECT_GT(t.cost.count.rawValue, 0);
    EXPECT_GT(t.addClick, 0.f);
    EXPECT_FALSE(t.name.empty());
  }
}

TEST_F(Progression, VeinsAndArtifactsHavePositivePricesAndIncomes) {
  for (const auto& v : G::LingMaiConfig) {
    SCOPED_TRACE(v.id);
    EXPECT_GT(v.priceBase.count.rawValue, 0);
    EXPECT_GT(v.priceAdd.count.rawValue, 0);
    EXPECT_GT(v.incomeBase.count.rawValue, 0);
    EXPECT_GT(v.incomeAdd.count.rawValue, 0);
  }
  for (const auto& a : G::ShenQiConfig) {
    SCOPED_TRACE(a.id);
    EXPECT_GT(a.priceBase.count.rawValue, 0);
    EXPECT_GT(a.priceAdd.count.rawValue, 0);
    // Artifact incomes are plain numbers, not currency cells like those of the veins, so they are
    // compared directly.
    EXPECT_GT(a.incomeBase, 0.f);
    EXPECT_GT(a.incomeAdd, 0.f);
  }
}

TEST_F(Progression, MainQuestGoalsAreReachable) {
  // Works for any table whose rows have an id. Repeated ids merge, which does no harm here because
  // the sets are only used for lookups.
  auto ids = [](const auto& rows) {
    std::set<std::string, std::less<>> s;
    for (const auto& r : rows) s.insert(r.id);
    return s;
  };
  const auto duels = ids(G::ChallengeConfig), companions = ids(G::DaoLvConfig), veins = ids(G::LingMaiConfig),
             techniques = ids(G::GongFaConfig);
  // Keys that some purchase or win marks as obtained.
  auto obtainable = duels;
  // Starts from the duels and adds the other tables, so a goal on an obtained key may name a row
  // from any of six tables.
  for (const auto* s : {&companions, &veins, &techniques}) obtainable.insert(s->begin(), s->end());
  for (const auto& r : G::ShenQiConfig) obtainable.insert(r.id);
  for (const auto& r : G::XianYuConfig) obtainable.insert(r.id);
  std::int32_t highestAttribute = 0;
  for (const auto& a : G::AttributeConfig) {
    // The last tier's bound is itself out of reach, hence the - 1: tiers 10, 20, 30 allow 29. The
    // best value over all attributes is kept, because the goal gives a number but no attribute.
    if (!a.maxValues.empty()) highestAttribute = std::max(highestAttribute, a.maxValues.back() - 1);
  }
  const std::int64_t topLevel = G::LevelConfig.back().level;

  ASSERT_FALSE(G::ZhuXianConfig.empty());
  for (const auto& step : G::ZhuXianConfig) {
    const std::string& type = step.item.zhuxianType;
    const std::string& target = step.item.zhuxianTarget;
    SCOPED_TRACE(step.id + " (" + type + ":" + target + ")");
    EXPECT_FALSE(step.name.empty());
    // The reward popup always shows a quest reward as spirit stones.
    EXPECT_EQ(step.reward.currency, Ids::kLingshi);
    EXPECT_GT(step.reward.count.rawValue, 0);
    // Parsed before the goal type is known. For goals that name a row the result is ignored; the
    // numeric branches assert it before reading it.
    const auto n = WholeNumber(target);
    if (type == QuestGoals::kLevel) {
      ASSERT_TRUE(n);
      // A goal of level 1 would already be met by a new player.
      EXPECT_GT(*n, 1);
      EXPECT_LE(*n, topLevel);
    } else if (type == QuestGoals::kAttribute) {
      ASSERT_TRUE(n);
      EXPECT_GT(*n, 0);
      EXPECT_LE(*n, highestAttribute) << "no re-roll reaches it";
    } else if (type == QuestGoals::kArtifacts) {
      ASSERT_TRUE(n);
      EXPECT_GT(*n, 0);
      // A quest cannot ask for more artifacts than the table has rows.
      EXPECT_LE(*n, static_cast<std::int64_t>(G::ShenQiConfig.size()));
    } else if (type == QuestGoals::kAlchemy || type == QuestGoals::kSecretRealms) {
      ASSERT_TRUE(n);
      // Only the lower bound is checked, as this test takes no upper limit for these two counts
      // from the tables.
      EXPECT_GT(*n, 0);
    } else if (type == QuestGoals::kDuels) {
      EXPECT_TRUE(duels.contains(target));
    } else if (type == QuestGoals::kCompanions) {
      EXPECT_TRUE(companions.contains(target));
    } else if (type == QuestGoals::kSpiritVeins) {
      EXPECT_TRUE(veins.contains(target));
    } else if (type == QuestGoals::kTechniques) {
      EXPECT_TRUE(techniques.contains(target));
    } else if (type == QuestGoals::kObtained) {
      EXPECT_TRUE(obtainable.contains(target)) << "nothing marks this key obtained";
    } else {
      // Reports the step and goes on, so several unknown types show up in one run.
      ADD_FAILURE() << "unknown goal type: the quest would stop here for good";
    }
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
