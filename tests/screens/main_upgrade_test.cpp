// The break-through: refused with the not-enough toast while a price is
// short, paid exactly once when both are there, and on a realm row played
// through the break-through and realm-reached screens before it is paid.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/config/TableLoader.h"
#include "core/rules/BreakThroughRules.h"
#include "engine/assets/Assets.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

class UpgradeTest : public MainScreenTest {
 protected:
  Number StoneCost() { return DataController::GetUpgradeCost(Ids::kLingshi); }
  Number ExpCost() { return DataController::GetUpgradeCost(Ids::kExp); }
  Number Level() { return DataController::GetAmount(Ids::kLevel); }
  void PressUpgrade() { ASSERT_TRUE(TapMain("Pages/MainPage/upgrade")); }
  // The first level whose realm row plays the break-through, from the
  // shipped tables (read here when no earlier test of the process has).
  static std::int32_t ShowAniLevel() {
    if (GlobalConfig::LevelConfig.empty()) GlobalConfig::LoadAll(FileTableSource(engine::AssetRoot().string()));
    for (const LevelData& row : GlobalConfig::LevelConfig)
      if (row.showAni == 1) return row.level;
    return 0;
  }
};

struct ShortPrice {
  std::int64_t stones, exp;
  const char* toast;
};

class ShortPriceTest : public UpgradeTest, public ::testing::WithParamInterface<ShortPrice> {};

TEST_P(ShortPriceTest, IsRefusedWithItsToastAndChangesNothing) {
  const ShortPrice& c = GetParam();
  SetBalance(Ids::kLingshi, c.stones);
  SetBalance(Ids::kExp, c.exp);
  Start();
  // Level 1 asks 50 spirit stones and 100 experience.
  ASSERT_EQ(StoneCost(), Number(50));
  ASSERT_EQ(ExpCost(), Number(100));
  PressUpgrade();
  EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << "one toast, for the first price short";
  EXPECT_EQ(Level(), Number(1));
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), Number(c.stones));
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), Number(c.exp));
  EXPECT_EQ(Played(SfxType::upgrade), 0);
  EXPECT_EQ(Played(SfxType::button), 2) << "the tab restored at entry, and the press";
}

INSTANTIATE_TEST_SUITE_P(Prices, ShortPriceTest,
                         ::testing::Values(ShortPrice{49, 100, "Not enough Spirit Stones"},
                                           ShortPrice{50, 99, "Not enough Exp"},
                                           ShortPrice{10, 10, "Not enough Spirit Stones"}));

TEST_F(UpgradeTest, AnAffordableBreakThroughIsPaidExactlyOnceEvenForADoubleTap) {
  // Enough for level 1 to 2 (50 + 100), not for 2 to 3 as well (80 + 210).
  SetBalance(Ids::kLingshi, 100);
  SetBalance(Ids::kExp, 250);
  Start();
  const engine::Vec2 at = H().ScreenCenterOf(std::string(kMainPath) + "/Pages/MainPage/upgrade");
  H().TapAt(at);
  H().TapAt(at);
  EXPECT_EQ(Level(), Number(2));
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), Number(50));
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), Number(150));
  EXPECT_EQ(Played(SfxType::upgrade), 1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Spirit Stones"});
  // Every counter follows the new level.
  EXPECT_EQ(Text("TopBar/Realm/Level"), "Lv 2");
  EXPECT_EQ(Text("Pages/MainPage/upgrade/Levels"), "Lv 2  \u2192  Lv 3");
  EXPECT_EQ(Text("Pages/MainPage/upgrade/LingshiCost"), "80");
  EXPECT_EQ(Text("Pages/MainPage/upgrade/ExpCost"), "210");
  EXPECT_EQ(Text("TopBar/Balances/Lingshi"), "50");
  EXPECT_EQ(Text("TopBar/BaseExp"), DataController::GetBaseClickExp().ToString());
}

TEST_F(UpgradeTest, ARealmRowPlaysBothScreensAndIsPaidOnlyWhenTheLastCloses) {
  const std::int32_t realm = ShowAniLevel();
  ASSERT_GT(realm, 1);
  SetBalance(Ids::kLevel, realm - 1);
  SetBalance(Ids::kLingshi, 1000000);
  SetBalance(Ids::kExp, 1000000);
  Start();
  const Number stones = StoneCost(), exp = ExpCost();

  PressUpgrade();
  ASSERT_EQ(StandInLevelUp::opened, 1);
  EXPECT_EQ(Level(), Number(realm - 1)) << "nothing is paid while the break-through plays";
  EXPECT_TRUE(Ui().UpgradePending());
  // A second press while the screens play starts nothing more.
  Ui().OnUpgradeClick();
  Ui().OnUpgradeClick();
  EXPECT_EQ(StandInLevelUp::opened, 1);

  StandInLevelUp::last->Finish();
  ASSERT_EQ(StandInRealmReached::opened, 1);
  EXPECT_EQ(StandInRealmReached::last->realmName, BreakThroughRules::RealmName(Number(realm)));
  EXPECT_EQ(Level(), Number(realm - 1));
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), Number(1000000));

  StandInRealmReached::last->Finish();
  EXPECT_EQ(Level(), Number(realm));
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), Number(1000000) - stones);
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), Number(1000000) - exp);
  EXPECT_EQ(Played(SfxType::upgrade), 1);
  EXPECT_FALSE(Ui().UpgradePending());
  EXPECT_EQ(Text("TopBar/Realm/RealmName"), BreakThroughRules::RealmName(Number(realm)));
}

TEST_F(UpgradeTest, WithoutTheBreakThroughScreensTheRealmIsStillReached) {
  // A game whose break-through screens are not shipped: the step that
  // cannot be shown is skipped, the price is paid once and the button
  // does not stay locked.
  const std::filesystem::path popups = MainScreenAssetRoot() / "templates/popups";
  std::filesystem::rename(popups / "LevelUpUI.json", popups / "LevelUpUI.off");
  engine::Assets::ClearCache();
  struct Restore {
    std::filesystem::path dir;
    ~Restore() { std::filesystem::rename(dir / "LevelUpUI.off", dir / "LevelUpUI.json"); }
  } restore{popups};

  const std::int32_t realm = ShowAniLevel();
  SetBalance(Ids::kLevel, realm - 1);
  SetBalance(Ids::kLingshi, 1000000);
  SetBalance(Ids::kExp, 1000000);
  Start();
  const Number stones = StoneCost();
  PressUpgrade();
  EXPECT_EQ(StandInLevelUp::opened, 0);
  ASSERT_EQ(StandInRealmReached::opened, 1) << "the realm-reached screen still shows";
  StandInRealmReached::last->Finish();
  EXPECT_EQ(Level(), Number(realm));
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), Number(1000000) - stones);
  EXPECT_FALSE(Ui().UpgradePending());
}

TEST_F(UpgradeTest, TheTutorialsBreakThroughMovesToPlotThreeFirst) {
  player_.currentPlot = 2;
  player_.currentPlotStep = 1;
  SetBalance(Ids::kLingshi, 50);
  SetBalance(Ids::kExp, 99);
  Start();
  ASSERT_TRUE(Active("Pages/MainPage/upgrade")) << "the tutorial has shown the upgrade button";
  Ui().OnUpgradeClick();
  EXPECT_EQ(DataController::Player.currentPlot, 2) << "a refused break-through does not count";
  DataController::Add(Amount(Ids::kExp, 1), PopupType::None);
  Ui().OnUpgradeClick();
  EXPECT_EQ(DataController::Player.currentPlot, 3);
  EXPECT_EQ(DataController::Player.currentPlotStep, 0);
  EXPECT_EQ(Level(), Number(2));
}

}  // namespace
}  // namespace tolve::test
