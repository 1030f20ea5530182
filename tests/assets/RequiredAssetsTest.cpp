// Every asset name that code, templates and tables ask for is there.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameIds.h"
#include "tests/assets/AssetFiles.h"

namespace assets_test {
namespace {

TEST(RequiredAssets, EveryListedNameExists) {
  const auto names = RequiredNames();
  ASSERT_FALSE(names.empty()) << "required-assets.txt is missing or empty under " << Root();
  std::set<std::string> skippedTables;
  int checked = 0;
  for (const std::string& name : names) {
    std::string missingTable;
    for (const std::string& expanded : Expand(name, missingTable)) {
      ++checked;
      EXPECT_TRUE(FindAsset(expanded).has_value()) << "missing asset " << expanded << " (from " << name << ")";
    }
    if (!missingTable.empty()) skippedTables.insert(missingTable);
  }
  for (const std::string& table : skippedTables) {
    std::cout << "[ note ] tables/" << table << ".csv is not there yet: its icon names were not checked\n";
  }
  std::cout << "[ info ] " << checked << " asset names checked\n";
}

// The counter icons follow the currency ids: a new currency without an icon
// (or an icon list that forgets one) fails here, not on the player's screen.
TEST(RequiredAssets, ListNamesEveryCurrencyIcon) {
  const auto names = RequiredNames();
  const std::set<std::string> listed(names.begin(), names.end());
  for (const auto& currency : TOLVE::Ids::kCurrencies) {
    const std::string name = "sprites/currency/" + std::string(currency.id);
    EXPECT_TRUE(listed.count(name)) << name << " is not in required-assets.txt";
  }
  EXPECT_TRUE(listed.count("sprites/currency/" + std::string(TOLVE::Ids::kVideoPrice)));
}

// Every cue the audio controller can play has a file with the cue's name.
TEST(RequiredAssets, EverySoundCueHasAFile) {
  static const char* const kCues[] = {"button", "click", "reward", "cloth", "message", "exp",
                                      "close", "challenge", "clean", "upgrade", "pot",
                                      "challengeResult", "printer", "levelup", "bgm", "bgmChallenge"};
  for (const char* cue : kCues) {
    EXPECT_TRUE(FindAsset(std::string("sounds/") + cue).has_value()) << "no sound for cue " << cue;
  }
}

// The name expansion itself: a table placeholder becomes one name per id, a
// missing table is reported instead of passing silently.
TEST(RequiredAssets, PlaceholdersExpandPerRowOrReportTheMissingTable) {
  std::string missing;
  EXPECT_EQ(Expand("sprites/ui/panel", missing), std::vector<std::string>{"sprites/ui/panel"});
  EXPECT_TRUE(missing.empty());
  EXPECT_TRUE(Expand("sprites/x/{NoSuchTable}_y", missing).empty());
  EXPECT_EQ(missing, "NoSuchTable");
  missing.clear();
  if (const auto ids = TableIds("DaoLvConfig")) {
    const auto names = Expand("sprites/daolv/{DaoLvConfig}_portrait", missing);
    ASSERT_EQ(names.size(), ids->size());
    EXPECT_EQ(names.front(), "sprites/daolv/" + ids->front() + "_portrait");
  }
}

}  // namespace
}  // namespace assets_test
