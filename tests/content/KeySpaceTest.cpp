// Row ids, currency ids and save keys share one flat key space in the save
// store, and sprites are named by row ids: no two may meet.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/GameIds.h"
#include "engine/base/TextFormat.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

// Loads the shipped tables once for the suite. The tests approach the key space from three sides:
// the row ids themselves, the save keys built from them, and the currency cells that refer to ids.
// They only read the tables, so they can run in any order.
class KeySpace : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadShippedTables(); }
};

using G = GlobalConfig;

// Keeps the table beside the id, so that a clash can name both places.
struct RowId {
  std::string table;
  std::string id;
};

// Accepts any table whose rows have an id member that fits a string. It appends to out, so
// successive calls build one list in call order.
template <class Rows>
void AddIds(std::vector<RowId>& out, std::string_view table, const Rows& rows) {
  for (const auto& row : rows) out.push_back({std::string(table), row.id});
}

// Gathers the ids of all the tables listed here, with repeats kept, since finding them is the
// caller's task. A new table whose ids must stay unique has to be added to this list, or its ids
// go unchecked.
std::vector<RowId> AllRowIds() {
  std::vector<RowId> ids;
  AddIds(ids, "AttributeConfig", G::AttributeConfig);
  AddIds(ids, "ChallengeConfig", G::ChallengeConfig);
  AddIds(ids, "JuQingConfig", G::JuQingConfig);
  AddIds(ids, "MissionConfig", G::MissionConfig);
  AddIds(ids, "GongFaConfig", G::GongFaConfig);
  AddIds(ids, "ShenQiConfig", G::ShenQiConfig);
  AddIds(ids, "LingMaiConfig", G::LingMaiConfig);
  AddIds(ids, "DaoLvConfig", G::DaoLvConfig);
  AddIds(ids, "PaoShangItemConfig", G::PaoShangItemConfig);
  AddIds(ids, "PaoShangEventConfig", G::PaoShangEventConfig);
  AddIds(ids, "XianYuConfig", G::XianYuConfig);
  AddIds(ids, "YunYouConfig", G::YunYouConfig);
  AddIds(ids, "LiLianConfig", G::LiLianConfig);
  AddIds(ids, "LiLianEnemyConfig", G::LiLianEnemyConfig);
  AddIds(ids, "StoreConfig", G::StoreConfig);
  AddIds(ids, "MiJingConfig", G::MiJingConfig);
  AddIds(ids, "XunBaoConfig", G::XunBaoConfig);
  AddIds(ids, "ZhuXianConfig", G::ZhuXianConfig);
  return ids;
}

// Keys used as they stand, without a row id in them. Two tests share the list: no row id may equal
// one of them, and they take part in the check of all save keys.
const std::vector<std::string_view> kFixedKeys{Ids::kPlayerKey,   Ids::kSettingsKey, Ids::kGameClockKey,
                                               Ids::kLastExitKey, Ids::kTradeRunKey, Ids::kStartTabKey};

TEST_F(KeySpace, RowIdsAreSimpleAndNeverMeetAnotherKey) {
  // regex_match must cover the whole id, so "sword_1" passes while "Sword-1" and an empty id fail.
  // It is static so that the pattern is compiled once.
  static const std::regex simple("[a-z0-9_]+");
  const auto materials = ArtifactMaterialIds();
  std::map<std::string, std::string> seen;  // id -> table
  for (const auto& [table, id] : AllRowIds()) {
    SCOPED_TRACE(table + " id \"" + id + "\"");
    // Attribute rows are keyed by their own currency id on purpose.
    if (table == "AttributeConfig") {
      // These rows must satisfy the opposite of the rule below, hence the early continue. They
      // never enter seen, but another table still cannot reuse their ids, because its rows may not
      // equal any currency id.
      EXPECT_TRUE(CurrencyIds().contains(id));
      continue;
    }
    EXPECT_TRUE(std::regex_match(id, simple)) << "lower-case letters, digits and '_' only";
    EXPECT_FALSE(CurrencyIds().contains(id)) << "equals a currency id";
    EXPECT_NE(id, Ids::kVideoPrice);
    EXPECT_FALSE(materials.contains(id)) << "equals an artifact material";
    EXPECT_FALSE(id.ends_with(Ids::kArtifactMaterialSuffix)) << "ends like an artifact material";
    for (auto key : kFixedKeys) EXPECT_NE(id, key);
    // emplace leaves an existing entry alone, so on a clash it->second is the table that used the
    // id first. That can be the same table, when an id is repeated within it.
    auto [it, inserted] = seen.emplace(id, table);
    EXPECT_TRUE(inserted) << "also used in " << it->second;
  }
}

TEST_F(KeySpace, SaveKeysBuiltFromIdsAreAllDistinct) {
  // Every key the game writes: fixed keys, balances, obtained flags, the
  // suffixed per-row keys and one day's worth of daily keys.
  const std::string day = "2026-12-30";
  std::map<std::string, std::string> keys;  // key -> what it is
  // Records a key with a description of its use. On a clash the first entry stays, so the message
  // can name both uses.
  auto add = [&](std::string key, std::string what) {
    auto [it, inserted] = keys.emplace(key, what);
    EXPECT_TRUE(inserted) << "key \"" << key << "\" of " << what << " is also " << it->second;
  };
  for (auto key : kFixedKeys) add(std::string(key), "a fixed key");
  for (const auto& id : CurrencyIds()) add(id, "a balance");
  for (const auto& id : ArtifactMaterialIds()) add(id, "an artifact material balance");
  // Adds the bare row id as a flag, then one key per suffix: a companion row with two suffixes
  // yields three keys. The bare ids matter because one row's id plus a suffix could spell another
  // row's id.
  auto flagged = [&](const auto& rows, std::string_view what, std::vector<std::string_view> suffixes) {
    for (const auto& row : rows) {
      add(row.id, std::string(what) + " flag");
      for (auto suffix : suffixes) add(row.id + std::string(suffix), std::string(what) + " " + std::string(suffix));
    }
  };
  // Duels keep no suffixed key, so the empty list adds the flags alone.
  flagged(G::ChallengeConfig, "duel", {});
  flagged(G::DaoLvConfig, "companion", {Ids::kLevelSuffix, Ids::kStarSuffix});
  flagged(G::GongFaConfig, "technique", {Ids::kVideoCountSuffix});
  flagged(G::ShenQiConfig, "artifact", {Ids::kLevelSuffix});
  flagged(G::LingMaiConfig, "vein", {Ids::kLevelSuffix});
  flagged(G::XianYuConfig, "holding", {Ids::kLevelSuffix});
  // Trips, and the tables after them, add no bare id; only their suffixed or dated keys are
  // entered.
  for (const auto& row : G::YunYouConfig) {
    add(row.id + std::string(Ids::kTripRecordSuffix), "trip record");
    add(row.id + std::string(Ids::kRoundsSuffix), "trip rounds");
  }
  for (const auto& row : G::LiLianConfig) add(row.id + std::string(Ids::kTrainingRecordSuffix), "training record");
  for (const auto& row : G::MiJingConfig) add(row.id + std::string(Ids::kRealmRecordSuffix), "realm record");
  for (const auto& row : G::AttributeConfig) add(row.id + std::string(Ids::kLockSuffix), "attribute lock");
  for (const auto& row : G::MissionConfig) {
    // One sample day is enough to compare the daily keys with one another, since the same day goes
    // into each of them.
    add(row.id + std::string(Ids::kDailySeparator) + day, "mission claim");
  }
  for (auto type : Ids::kMissionTypeNames) add(engine::Format(Ids::kDailyCounterFormat, type, day), "daily counter");
  add(std::string(Ids::kDropClaimPrefix) + day, "flying-treasure claims");
  add(std::string(Ids::kStoreVideoPrefix) + day, "store video count");
}

TEST_F(KeySpace, EveryCurrencyCellNamesAKnownCurrency) {
  const auto known = KnownCurrencyIds();
  // videoAllowed says whether this cell may hold the video price. That case returns either way, so
  // it is judged by the flag alone and never looked up among the known currencies.
  auto check = [&](std::string_view where, const Currency& c, bool videoAllowed) {
    SCOPED_TRACE(std::string(where) + " \"" + c.currency + "\"");
    if (c.currency == Ids::kVideoPrice) {
      EXPECT_TRUE(videoAllowed) << "only companions, techniques and store rows are paid by video";
      return;
    }
    EXPECT_TRUE(known.contains(c.currency)) << "not one of the sixteen currencies nor an artifact material";
  };
  // For lists that must have at least one entry. None of the entries may be the video price.
  auto checkAll = [&](std::string_view where, const std::vector<Currency>& list) {
    EXPECT_FALSE(list.empty()) << where << ": empty list";
    for (const auto& c : list) check(where, c, false);
  };
  for (const auto& r : G::ChallengeConfig) check(r.id + " reward", r.reward, false);
  // The unlock of a companion is not checked here, because its currency field holds the id of
  // another companion rather than a currency.
  for (const auto& r : G::DaoLvConfig) {
    check(r.id + " incomeBase", r.incomeBase, false);
    check(r.id + " incomeAdd", r.incomeAdd, false);
    // Only the base price may be the video price; the step added per level must be a real
    // currency.
    check(r.id + " priceBase", r.priceBase, true);
    check(r.id + " priceAdd", r.priceAdd, false);
  }
  for (const auto& r : G::GongFaConfig) check(r.id + " cost", r.cost, true);
  for (const auto& r : G::LianDanLuConfig) checkAll(r.name + " cost", r.cost);
  for (const auto& r : G::LiLianConfig) check(r.id + " unlock", r.unlock, false);
  for (const auto& r : G::LiLianEnemyConfig) {
    checkAll(r.id + " rewards", r.rewards);
    check(r.id + " unlockAutoCost", r.unlockAutoCost, false);
  }
  for (const auto& r : G::LingMaiConfig) {
    // All five cells share the row id as their label, so it is the currency in the trace that
    // points to the faulty one.
    for (const auto* c : {&r.priceBase, &r.priceAdd, &r.incomeBase, &r.incomeAdd, &r.unlock}) {
      check(r.id, *c, false);
    }
  }
  for (const auto& r : G::MiJingConfig) {
    check(r.id + " cost", r.cost, false);
    checkAll(r.id + " rewards", r.rewards);
  }
  for (const auto& r : G::MissionConfig) check(r.id + " reward", r.reward, false);
  for (const auto& r : G::PaoShangEventConfig) {
    for (const auto* o : {&r.optionA, &r.optionB, &r.optionC}) {
      // A plain loop instead of checkAll, because option C may be hidden and then has no rewards.
      for (const auto& c : o->rewards) check(r.id + " option", c, false);
    }
  }
  for (const auto& r : G::ShenQiConfig) {
    check(r.id + " priceBase", r.priceBase, false);
    check(r.id + " priceAdd", r.priceAdd, false);
  }
  for (const auto& r : G::StoreConfig) {
    check(r.id + " item", r.item, false);
    check(r.id + " price", r.price, true);
  }
  for (const auto& r : G::XianYuConfig) {
    for (const auto* c : {&r.incomeBase, &r.incomeAdd, &r.priceBase, &r.priceAdd, &r.startybAdd}) {
      check(r.id, *c, false);
    }
  }
  for (const auto& r : G::XunBaoConfig) check(r.id + " reward", r.reward, false);
  for (const auto& r : G::YunYouConfig) {
    check(r.id + " unlock", r.unlock, false);
    check(r.id + " cost", r.cost, false);
    checkAll(r.id + " rewards", r.rewards);
    check(r.id + " extraDropReward", r.extraDropReward, false);
  }
  for (const auto& r : G::ZhuXianConfig) check(r.id + " reward", r.reward, false);
}

}  // namespace
}  // namespace TOLVE::ContentTest
