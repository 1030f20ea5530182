// The feature tables: training, furnace, secret realms, trade run, store,
// treasure hunt, trips, holdings, missions, story, attributes and settings.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/GameIds.h"
#include "core/config/TableNames.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

using G = GlobalConfig;

// Loads the shipped tables once, before the first test of the suite runs. The tests then only read
// the shared GlobalConfig tables and keep their own sets and maps, so none depends on another
// having run first. A test that changed a table would leak the change into those that run after
// it.
class Features : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadShippedTables(); }
};

// Both checks are non-fatal, so a bad list is reported and the calling test carries on with its
// other rows. An empty list fails once and the loop has nothing to visit. A count of 0 fails just
// like a negative one.
void ExpectPositive(const std::string& where, const std::vector<Currency>& list) {
  EXPECT_FALSE(list.empty()) << where << ": an empty list";
  for (const auto& c : list) EXPECT_GT(c.count.rawValue, 0) << where << ": " << c.currency;
}

TEST_F(Features, TrainingEnemiesExistInTheOrderOfTheirArea) {
  std::map<std::string, std::size_t> position;  // enemy id -> row in LiLianEnemyConfig
  // The whole index is built before any area is checked, because an area may name an enemy from
  // any row. Should an id occur twice, the later row wins.
  for (std::size_t i = 0; i < G::LiLianEnemyConfig.size(); ++i) position[G::LiLianEnemyConfig[i].id] = i;
  ASSERT_FALSE(G::LiLianConfig.empty());
  for (const auto& area : G::LiLianConfig) {
    SCOPED_TRACE(area.id);
    // The state of an area is built on its first enemy.
    ASSERT_FALSE(area.enemys.empty());
    std::size_t last = 0;
    for (std::size_t k = 0; k < area.enemys.size(); ++k) {
      const std::string& id = area.enemys[k];
      // This has to stop the test: position[id] below would otherwise insert an unknown enemy at
      // row 0 and produce a misleading order failure.
      ASSERT_TRUE(position.contains(id)) << "enemy " << id << " is not in LiLianEnemyConfig";
      // The enemy list shows the area's enemies in table order and locks each
      // behind the one before it in the area's list: both orders agree.
      if (k > 0) {
        // The comparison is strict but allows gaps. Rows 0, 3, 4 pass; rows 0, 2, 1 fail at the
        // third enemy, since 1 is not above 2. An enemy listed twice in a row fails too, as its
        // row equals last.
        EXPECT_GT(position[id], last) << id << " stands before the enemy listed ahead of it";
      }
      last = position[id];
    }
  }
  for (const auto& e : G::LiLianEnemyConfig) {
    SCOPED_TRACE(e.id);
    // Every hit deals 1 damage, so hit points are taps (or seconds).
    EXPECT_GT(e.hp.rawValue, 0);
    // At 1 damage a hit, this caps a fight at 50 taps.
    EXPECT_LE(e.hp.rawValue, 50);
    ExpectPositive(e.id + " rewards", e.rewards);
    EXPECT_GT(e.unlockAutoCost.count.rawValue, 0);
  }
}

TEST_F(Features, FurnaceRowsCanBeBrewedAndUpgraded) {
  ASSERT_FALSE(G::LianDanLuConfig.empty());
  for (const auto& row : G::LianDanLuConfig) {
    SCOPED_TRACE(row.name);
    // The panel shows cost entries 0 and 1.
    EXPECT_GE(row.cost.size(), 2u);
    ExpectPositive("cost", row.cost);
    EXPECT_GE(row.bestProbaility, 0.f);
    // Together with its neighbours this keeps 0 <= bestProbaility <= probaility <= 1. With a
    // probaility of 0.6, a bestProbaility of 0.2 passes and 0.7 fails. Equal values are allowed,
    // and so is a bestProbaility of 0.
    EXPECT_LE(row.bestProbaility, row.probaility);
    EXPECT_LE(row.probaility, 1.f);
    EXPECT_GT(row.danMultExp, 0);
    EXPECT_GE(row.upgradeCount, 0);
    EXPECT_FALSE(row.danName.empty());
  }
  std::set<std::string> sold;
  // Only the currency matters here, so several packs of the same good collapse into one entry.
  for (const auto& s : G::StoreConfig) sold.insert(s.item.currency);
  EXPECT_TRUE(sold.contains(std::string(Ids::kFurnaceMaterial)));
  EXPECT_TRUE(sold.contains(std::string(Ids::kFurnaceFire)));
}

TEST_F(Features, SecretRealmsHoldTheStartingTickets) {
  ASSERT_FALSE(G::MiJingConfig.empty());
  for (const auto& m : G::MiJingConfig) {
    SCOPED_TRACE(m.id);
    // The cap may equal the starting tickets but not be lower: 10 passes, 9 fails.
    EXPECT_GE(m.maxCount, 10) << "a new player starts with 10 tickets";
    EXPECT_GT(m.cooldownMintue, 0);
    EXPECT_GT(m.probability, 0.f);
    // The chance lies above 0 and at most 1, so a realm that always succeeds is allowed and one
    // that never does is not.
    EXPECT_LE(m.probability, 1.f);
    EXPECT_GT(m.cost.count.rawValue, 0);
    ExpectPositive("rewards", m.rewards);
  }
}

// The two ends of a "low-high" cell as written. Nothing here puts them in order, so each caller
// checks low against high by its own rule.
struct Band {
  std::int64_t low = 0, high = 0;
};
// Cuts the text at its first '-' and parses both sides, so "5-10" gives {5, 10}. Text without a
// dash, or with a side that WholeNumber does not accept, gives nullopt. A negative low cannot be
// expressed: in "-5-10" the first dash is at index 0 and the low side is empty.
std::optional<Band> ParseBand(const std::string& text) {
  const auto dash = text.find('-');
  if (dash == std::string::npos) return std::nullopt;
  auto low = WholeNumber(std::string_view(text).substr(0, dash));
  auto high = WholeNumber(std::string_view(text).substr(dash + 1));
  if (!low || !high) return std::nullopt;
  return Band{*low, *high};
}

TEST_F(Features, TradeGoodsHaveRisingPriceBands) {
  EXPECT_GE(G::PaoShangItemConfig.size(), 8u) << "a market shows six distinct goods";
  for (const auto& g : G::PaoShangItemConfig) {
    SCOPED_TRACE(g.id);
    EXPECT_FALSE(g.name.empty());
    EXPECT_FALSE(g.ultraLowPriceText.empty());
    EXPECT_FALSE(g.ultraHighPriceText.empty());
    // Carries the upper bound of one band to the next, so the list below must stay in order from
    // ultra-low to ultra-high. It restarts at 0 for each good.
    std::int64_t previousHigh = 0;
    for (const std::string* band : {&g.ultraLowPrice, &g.lowPrice, &g.normalPrice, &g.highPrice, &g.ultraHighPrice}) {
      const auto b = ParseBand(*band);
      // Fatal, because b is dereferenced right after it.
      ASSERT_TRUE(b) << "band \"" << *band << "\" is not low-high";
      EXPECT_GT(b->low, 0) << *band;
      // With the upper bound excluded from the draw, a band such as "7-7" would have no price to
      // give, so equal bounds fail.
      EXPECT_LT(b->low, b->high) << *band << ": the upper bound is never drawn";
      // Neighbouring bands may touch but not overlap: 5-10 followed by 10-20 passes, 5-10 followed
      // by 9-20 fails.
      EXPECT_GE(b->low, previousHigh) << *band << " overlaps the band below";
      previousHigh = b->high;
    }
  }
}

TEST_F(Features, TradeEventsHaveConditionsAndPayingOptions) {
  // One event can come every 6 years of a 50-year run, each at most once.
  EXPECT_GE(G::PaoShangEventConfig.size(), 10u);
  for (const auto& e : G::PaoShangEventConfig) {
    SCOPED_TRACE(e.id);
    EXPECT_FALSE(e.name.empty());
    EXPECT_FALSE(e.desc.empty());
    EXPECT_GT(e.probability, 0.f);
    EXPECT_LE(e.probability, 1.f);
    // "currency:min-max" over a balance of the save store.
    const auto colon = e.condition.find(':');
    // Without a colon the test must end here: npos + 1 wraps round to 0, and the code below would
    // then take the whole condition both as the currency and as the range.
    ASSERT_NE(colon, std::string::npos) << e.condition;
    const std::string currency = e.condition.substr(0, colon);
    EXPECT_TRUE(CurrencyIds().contains(currency)) << currency;
    EXPECT_NE(currency, Ids::kTradeMoney) << "trade money is never a stored balance";
    const auto range = ParseBand(e.condition.substr(colon + 1));
    ASSERT_TRUE(range) << e.condition;
    EXPECT_GE(range->low, 0);
    // Unlike a price band, a condition may have equal ends, so "5-5" is accepted.
    EXPECT_LE(range->low, range->high);
    // A and B always show; C shows when its label is not empty.
    for (const auto* o : {&e.optionA, &e.optionB, &e.optionC}) {
      // Comparing addresses tells option C from the other two. An empty label on A or B does not
      // take this branch and fails the checks below.
      if (o == &e.optionC && o->option.empty()) {
        EXPECT_TRUE(o->rewards.empty());
        continue;
      }
      EXPECT_FALSE(o->option.empty());
      EXPECT_FALSE(o->result.empty());
      EXPECT_FALSE(o->rewards.empty()) << "option \"" << o->option << "\" pays nothing";
      for (const auto& c : o->rewards) {
        // A count of 0 fails for every currency. A count of -50 passes for trade money and fails
        // for anything else in the check that follows.
        EXPECT_NE(c.count.rawValue, 0) << o->option;
        // Only trade money may be taken away: a stored balance must not go
        // below zero through an event.
        if (c.currency != Ids::kTradeMoney) {
          EXPECT_GT(c.count.rawValue, 0) << o->option << " " << c.currency;
        }
      }
    }
  }
}

TEST_F(Features, StoreSellsWhatTheFeaturesSpend) {
  std::set<std::string> sold;
  for (const auto& s : G::StoreConfig) {
    SCOPED_TRACE(s.id);
    sold.insert(s.item.currency);
    EXPECT_GT(s.item.count.rawValue, 0);
    // The quantity popup divides the balance by the unit price.
    if (s.price.currency != Ids::kVideoPrice) {
      EXPECT_GT(s.price.count.rawValue, 0);
    }
  }
  // Each missing currency is reported on its own, so one run shows all the gaps.
  for (auto id : {Ids::kXianyuanshi, Ids::kLingshi, Ids::kRerollCurrency, Ids::kFurnaceMaterial, Ids::kFurnaceFire,
                  Ids::kHuntToken, Ids::kStoreGood}) {
    EXPECT_TRUE(sold.contains(std::string(id))) << "the store does not sell " << id;
  }
}

TEST_F(Features, TreasurePrizesAndTripsPay) {
  ASSERT_FALSE(G::XunBaoConfig.empty());
  for (const auto& x : G::XunBaoConfig) {
    SCOPED_TRACE(x.id);
    // Only the sign of the weight is checked; the weights need not add up to 1.
    EXPECT_GT(x.probability, 0.f) << "a weight of 0 is never drawn";
    EXPECT_GT(x.reward.count.rawValue, 0);
  }
  ASSERT_FALSE(G::YunYouConfig.empty());
  for (const auto& t : G::YunYouConfig) {
    SCOPED_TRACE(t.id);
    EXPECT_GT(t.cost.count.rawValue, 0);
    ExpectPositive("rewards", t.rewards);
    // A chance of 0 is allowed here, yet the extra reward must still have a positive count.
    EXPECT_GE(t.extraDropProbility, 0.f);
    EXPECT_LE(t.extraDropProbility, 1.f);
    // The extra drop is always claimed as xianyuanshi.
    EXPECT_EQ(t.extraDropReward.currency, Ids::kXianyuanshi);
    EXPECT_GT(t.extraDropReward.count.rawValue, 0);
  }
  for (const auto& h : G::XianYuConfig) {
    SCOPED_TRACE(h.id);
    EXPECT_GT(h.incomeBase.count.rawValue, 0);
    EXPECT_GT(h.incomeAdd.count.rawValue, 0);
    EXPECT_GT(h.priceBase.count.rawValue, 0);
    EXPECT_GT(h.priceAdd.count.rawValue, 0);
  }
}

TEST_F(Features, OneMissionPerCounter) {
  std::set<MissionType> types;
  for (const auto& m : G::MissionConfig) {
    SCOPED_TRACE(m.id);
    // insert returns false in second when the type is already in the set, which marks the later of
    // the two missions.
    EXPECT_TRUE(types.insert(m.type).second) << "two missions count the same counter";
    EXPECT_GT(m.count, 0);
    EXPECT_GT(m.reward.count.rawValue, 0);
    EXPECT_FALSE(m.name.empty());
  }
  // The set holds distinct types, so a repeated type cannot hide a missing one: with n names, n
  // rows of which two share a type give n - 1 here and fail.
  EXPECT_EQ(types.size(), Ids::kMissionTypeNames.size());
}

TEST_F(Features, StoryHasEveryTutorialPlot) {
  // Row i is plot i; plot 0 line 0 is the first-run narration, plots 1-5
  // open the tutorial's dialogs.
  ASSERT_EQ(G::JuQingConfig.size(), 6u);
  for (const auto& plot : G::JuQingConfig) {
    SCOPED_TRACE(plot.id);
    ASSERT_FALSE(plot.dialogs.empty());
    for (const auto& line : plot.dialogs) EXPECT_FALSE(line.empty());
  }
  ASSERT_FALSE(G::DaoLvDialogConfig.empty());
  for (const auto& d : G::DaoLvDialogConfig) EXPECT_FALSE(d.dialog.empty()) << "line " << d.id;
}

TEST_F(Features, FiveAttributesWithRisingTiers) {
  const std::set<std::string> expected{std::string(Ids::kTianfu), std::string(Ids::kJiyuan), std::string(Ids::kMeili),
                                       std::string(Ids::kQigan), std::string(Ids::kLinggen)};
  std::set<std::string> ids;
  ASSERT_EQ(G::AttributeConfig.size(), 5u);
  for (const auto& a : G::AttributeConfig) {
    SCOPED_TRACE(a.id);
    ids.insert(a.id);
    ASSERT_FALSE(a.maxValues.empty());
    EXPECT_EQ(a.probabiltys.size(), a.maxValues.size()) << "one weight per tier";
    // Spare names are accepted, while weights must match the tiers exactly.
    EXPECT_GE(a.attributeNames.size(), a.maxValues.size()) << "one name per tier";
    // With the loop below, this makes the bounds climb from minValue. A minimum of 1 with tiers
    // 10, 20, 30 passes; tiers 10, 10, 30 fail, since the second tier would be empty.
    EXPECT_LT(a.minValue, a.maxValues.front());
    for (std::size_t i = 1; i < a.maxValues.size(); ++i) EXPECT_GT(a.maxValues[i], a.maxValues[i - 1]);
    // w is a copy on purpose: stripping the percent signs must not alter the shared table.
    for (std::string w : a.probabiltys) {
      while (!w.empty() && w.back() == '%') w.pop_back();
      char* end = nullptr;
      const double weight = std::strtod(w.c_str(), &end);
      // strtod leaves end at the first character it could not use. "30%" has become "30" and is
      // read to its terminator, while "3x" stops at the x. The test for an empty string is needed
      // separately, because there end already points at the terminator.
      EXPECT_TRUE(!w.empty() && *end == '\0') << "weight \"" << w << "\"";
      EXPECT_GT(weight, 0.0) << "a tier of weight 0 is never rolled";
    }
    EXPECT_FALSE(a.desc.empty());
  }
  // Equal sets rule out a missing, foreign or repeated id at once: with five rows, a repeat would
  // leave only four ids.
  EXPECT_EQ(ids, expected);
}

TEST_F(Features, SettingsHoldEveryKeyTheGameReads) {
  for (auto key : ConfigKeys::kAll) {
    auto it = G::Configuration.find(key);
    // Fatal, since the next line reads through the iterator.
    ASSERT_NE(it, G::Configuration.end()) << key;
    EXPECT_GT(it->second, 0) << key;
  }
  // A repeated name stops the load; say which one.
  std::set<std::string> names;
  const auto rows = TableCells(TableNames::kConfiguration);
  // Works on the raw cells, because a map holds one entry per name and could not show a repeat.
  // Row 0 is skipped as the heading.
  for (std::size_t r = 1; r < rows.size(); ++r) EXPECT_TRUE(names.insert(rows[r].at(0)).second) << rows[r].at(0);
}

TEST_F(Features, EverythingSpentCanBeEarned) {
  // Currencies a new player has or that some tap, income, reward, drop or
  // store row gives.
  std::set<std::string, std::less<>> earned{std::string(Ids::kExp), std::string(Ids::kLingshi),
                                            std::string(Ids::kLevel), std::string(Ids::kTradePermit),
                                            std::string(Ids::kXianyuanshi)};
  // Negative counts, such as an event option that takes trade money away, are no source and are
  // left out.
  auto gain = [&](const Currency& c) {
    if (c.count.rawValue > 0) earned.insert(c.currency);
  };
  for (const auto& r : G::ChallengeConfig) gain(r.reward);
  // for_each takes gain by value, but the lambda captures by reference, so its copies still fill
  // the same set.
  for (const auto& r : G::LiLianEnemyConfig) std::for_each(r.rewards.begin(), r.rewards.end(), gain);
  for (const auto& r : G::MiJingConfig) std::for_each(r.rewards.begin(), r.rewards.end(), gain);
  for (const auto& r : G::YunYouConfig) std::for_each(r.rewards.begin(), r.rewards.end(), gain);
  for (const auto& r : G::MissionConfig) gain(r.reward);
  for (const auto& r : G::StoreConfig) gain(r.item);
  for (const auto& r : G::XunBaoConfig) gain(r.reward);
  for (const auto& r : G::ZhuXianConfig) gain(r.reward);
  for (const auto& r : G::PaoShangEventConfig) {
    for (const auto* o : {&r.optionA, &r.optionB, &r.optionC}) std::for_each(o->rewards.begin(), o->rewards.end(), gain);
  }

  // Looks the currency up at once, so all the gain calls must come before the first spend. Only
  // the currency is compared: the test does not ask whether enough can be earned. A price paid by
  // video needs no source.
  auto spend = [&](const std::string& where, const Currency& c) {
    if (c.currency == Ids::kVideoPrice) return;
    EXPECT_TRUE(earned.contains(c.currency)) << where << " costs " << c.currency << ", which nothing gives";
  };
  for (const auto& r : G::DaoLvConfig) {
    spend(r.id, r.priceBase);
    spend(r.id, r.priceAdd);
  }
  for (const auto& r : G::GongFaConfig) spend(r.id, r.cost);
  for (const auto& r : G::LianDanLuConfig) {
    for (const auto& c : r.cost) spend(r.name, c);
  }
  for (const auto& r : G::LiLianEnemyConfig) spend(r.id, r.unlockAutoCost);
  for (const auto& r : G::LingMaiConfig) spend(r.id, r.priceBase);
  for (const auto& r : G::MiJingConfig) spend(r.id, r.cost);
  for (const auto& r : G::ShenQiConfig) spend(r.id, r.priceBase);
  for (const auto& r : G::StoreConfig) spend(r.id, r.price);
  for (const auto& r : G::YunYouConfig) spend(r.id, r.cost);
  for (auto id : {Ids::kFurnaceMaterial, Ids::kFurnaceFire, Ids::kRerollCurrency, Ids::kHuntToken}) {
    // These four are checked without a table row. The count of 1 is only a filler, as spend
    // ignores it.
    spend("a feature", Currency(std::string(id), Number(1)));
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
