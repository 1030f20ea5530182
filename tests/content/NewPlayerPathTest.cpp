// A fresh save must be able to follow the tutorial: tap five times, break
// through, start the first wandering trip, and find the first training area
// open, with nothing but the starting purse.

#include <gtest/gtest.h>

#include <string>

#include "core/GameIds.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

using G = GlobalConfig;

class NewPlayer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadShippedTables(); }

  static std::int64_t Setting(std::string_view key) {
    auto it = G::Configuration.find(key);
    return it == G::Configuration.end() ? 0 : it->second;
  }
  static std::int64_t StartingLevel() { return *WholeNumber(Ids::kLevelDefault); }
  static std::int64_t StartingStones() { return *WholeNumber(Ids::kStartingStones); }
  // The break-through prices from level L (the experience curve is fixed).
  static std::int64_t StonePrice(std::int64_t level) {
    return Setting(ConfigKeys::kUpgradeLingshiBase) + Setting(ConfigKeys::kUpgradeLingshiStep) * (level - 1);
  }
  static std::int64_t ExpPrice(std::int64_t level) { return 5 * level * level + 95 * level; }
};

TEST_F(NewPlayer, StartingPurseAndFiveTapsPayTheFirstBreakThrough) {
  const std::int64_t level = StartingLevel();
  ASSERT_EQ(level, 1);
  EXPECT_GE(StartingStones(), StonePrice(level)) << "no other income exists yet";
  const std::int64_t tapExp = Setting(ConfigKeys::kClickExpBase);
  ASSERT_GT(tapExp, 0);
  // The tutorial highlights the break-through right after the fifth tap.
  const std::int64_t taps = (ExpPrice(level) + tapExp - 1) / tapExp;
  EXPECT_LE(taps, 5) << "taps needed for the first break-through";
}

TEST_F(NewPlayer, NoBreakThroughScreensAtLevelTwo) {
  // They would cover the story dialog that follows the first break-through.
  for (const auto& row : G::LevelConfig) {
    if (row.level == StartingLevel() + 1) {
      EXPECT_EQ(row.showAni, 0) << row.name;
    }
  }
}

TEST_F(NewPlayer, FirstTripAndFirstTrainingAreaAreOpenAtTheStart) {
  // Their pages are built once, when the main screen first opens.
  ASSERT_FALSE(G::YunYouConfig.empty());
  ASSERT_FALSE(G::LiLianConfig.empty());
  for (const Currency* unlock : {&G::YunYouConfig.front().unlock, &G::LiLianConfig.front().unlock}) {
    EXPECT_EQ(unlock->currency, Ids::kLevel);
    EXPECT_LE(unlock->count.rawValue, StartingLevel());
  }
}

TEST_F(NewPlayer, FirstTripIsAffordableRightAfterTheFirstBreakThrough) {
  // Balances after five taps and the break-through: what is left of the
  // purse, the experience beyond the price, nothing else.
  const std::int64_t level = StartingLevel();
  const std::int64_t tapExp = Setting(ConfigKeys::kClickExpBase);
  const std::int64_t taps = (ExpPrice(level) + tapExp - 1) / tapExp;
  const std::int64_t stones = StartingStones() - StonePrice(level);
  const std::int64_t exp = taps * tapExp - ExpPrice(level);

  const Currency& cost = G::YunYouConfig.front().cost;
  SCOPED_TRACE(G::YunYouConfig.front().id);
  if (cost.currency == Ids::kLingshi) {
    EXPECT_LE(cost.count.rawValue, stones);
  } else if (cost.currency == Ids::kExp) {
    EXPECT_LE(cost.count.rawValue, exp);
  } else {
    ADD_FAILURE() << "a new player holds no " << cost.currency;
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
