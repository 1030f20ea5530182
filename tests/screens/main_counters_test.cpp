// The main screen's counters: realm name and level, balances with their unit
// suffixes, the experience of a tap and of a second, the break-through
// prices, the attributes and the game's year and month.

#include <gtest/gtest.h>

#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/rules/BreakThroughRules.h"
#include "screens/main/GameUI.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

TEST(MainScreenRulesTest, AYearIsSixtySecondsOfTwelveMonths) {
  struct Case {
    std::int64_t seconds, year, month;
  };
  for (const Case& c : std::vector<Case>{{0, 1, 1}, {4, 1, 1}, {5, 1, 2}, {59, 1, 12}, {60, 2, 1}, {3725, 63, 2}}) {
    EXPECT_EQ(GameUI::YearAndMonth(c.seconds), std::make_pair(c.year, c.month)) << c.seconds << " s";
  }
  EXPECT_EQ(GameUI::AutoClickTimerText(125), "2m 5s");
  EXPECT_EQ(GameUI::AutoClickTimerText(300), "5m 0s");
}

TEST_F(MainScreenTest, ShowsEveryCounterOfAMidGame) {
  player_.doubleMoneyLevel = 2;
  player_.lingmaiSecondAddExp = Number(1200);
  player_.daoLvSecondAddExp = Number(34);
  SetBalance(Ids::kLevel, 15);
  SetBalance(Ids::kExp, 123456);
  SetBalance(Ids::kLingshi, 45678);
  SetBalance(Ids::kXianyuanshi, 12);
  SetBalance(Ids::kTianfu, 35);
  SetBalance(Ids::kLinggen, 85);
  DataController::Save(Ids::kGameClockKey, Number(3725));
  Start();

  EXPECT_EQ(Text("TopBar/Realm/RealmName"), BreakThroughRules::RealmName(Number(15)));
  EXPECT_EQ(Text("TopBar/Realm/Level"), "Lv 15");
  EXPECT_EQ(Text("TopBar/Balances/Exp"), Number(123456).ToString());
  EXPECT_NE(Text("TopBar/Balances/Exp").find(Number::moneySymbol[0]), std::string::npos) << "a unit suffix";
  EXPECT_EQ(Text("TopBar/Balances/Lingshi"), Number(45678).ToString());
  EXPECT_EQ(Text("TopBar/Balances/Xianyuanshi"), "12");
  // The tap shows exactly what one main click adds: twice the click
  // experience at multiplier 2.
  EXPECT_EQ(Text("TopBar/PerTap/Value"), (DataController::GetClickExp() * 2).ToString());
  EXPECT_EQ(Text("TopBar/PerSecond/Value"), "1234");
  EXPECT_EQ(Text("TopBar/BaseExp"), DataController::GetBaseClickExp().ToString());
  EXPECT_EQ(Text("Pages/MainPage/upgrade/Levels"), "Lv 15  \u2192  Lv 16");
  EXPECT_EQ(Text("Pages/MainPage/upgrade/LingshiCost"), DataController::GetUpgradeCost(Ids::kLingshi).ToString());
  EXPECT_EQ(Text("Pages/MainPage/upgrade/ExpCost"), DataController::GetUpgradeCost(Ids::kExp).ToString());
  EXPECT_EQ(Text("TopBar/Attributes/Tianfu"), "Talent\n<color=#8ee3c8><b>35</b></color>  Fair");
  EXPECT_EQ(Text("TopBar/Attributes/Linggen"), "Spirit Root\n<color=#8ee3c8><b>85</b></color>  Superb");
  EXPECT_EQ(Text("TopBar/Attributes/Meili"), "Charm\n<color=#8ee3c8><b>0</b></color>  Poor");
  EXPECT_EQ(Text("TopBar/Year"), "Year 63");
  EXPECT_EQ(Text("TopBar/MonthRow/Month"), "2 / 12");
}

TEST_F(MainScreenTest, ABalanceChangeRedrawsItsCounterAndTheClockFollowsTheGame) {
  Start();
  DataController::Add(Amount(Ids::kLingshi, 50000), PopupType::None);
  EXPECT_EQ(Text("TopBar/Balances/Lingshi"), DataController::GetAmount(Ids::kLingshi).ToString());
  DataController::SetAmount(Amount(Ids::kQigan, 61));
  EXPECT_EQ(Text("TopBar/Attributes/Qigan"), "Qi Sense\n<color=#8ee3c8><b>61</b></color>  Great");
  DataController::Add(Amount(Ids::kLevel, 1), PopupType::None);
  EXPECT_EQ(Text("TopBar/Realm/Level"), "Lv 2");

  DataController::GameClock = Number(59);
  H().AdvanceSeconds(1.1);
  EXPECT_EQ(Text("TopBar/Year"), "Year 2") << "the clock has passed 60 s";
  EXPECT_EQ(Text("TopBar/MonthRow/Month"), "1 / 12");
}

TEST_F(MainScreenTest, ClosingAPanelRedrawsWhatATapAndASecondEarn) {
  Start();
  const std::string perSecond = Text("TopBar/PerSecond/Value");
  // What a vein, a companion or a talent re-roll changes has no event of its
  // own; the main screen catches up when the panel closes.
  DataController::Player.lingmaiSecondAddExp = Number(250);
  DataController::Player.daoLvSecondAddExp = Number(7);
  DataController::SetAmount(Amount(Ids::kTianfu, 60));
  DataController::PopupClosed.Raise();
  EXPECT_NE(Text("TopBar/PerSecond/Value"), perSecond);
  EXPECT_EQ(Text("TopBar/PerSecond/Value"), "257");
  EXPECT_EQ(Text("TopBar/PerTap/Value"), (DataController::GetClickExp() * DataController::Player.doubleMoneyLevel).ToString());
}

}  // namespace
}  // namespace tolve::test
