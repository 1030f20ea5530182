// The main screen with the most demanding content: a new game, the tutorial
// steps that point at a control, a mid-game with every feature, the main
// quest's three looks, and the notices that float over it.

#include "core/controllers/ScreenNames.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

class MainLayout : public LayoutTest {
 protected:
  void ObtainCompanions(int count) {
    int obtained = 0;
    for (const DaoLvData& row : GlobalConfig::DaoLvConfig) {
      if (obtained++ == count) break;
      DataController::MarkObtained(row.id, RewardType::daolv);
    }
    DataController::DaoLvChanged.Raise();
  }
  engine::SceneObject* TapZone() { return Main()->Owner()->Find("Pages/MainPage/TapZone"); }
};

TEST_P(MainLayout, ANewGameWithTheTapHint) {
  StartDemanding(1, 1, 1);
  CheckScreen("main-new-game");
}

TEST_P(MainLayout, TheTutorialPointsAtTheBreakThrough) {
  StartDemanding(1, 2, 1);
  Seconds(0.6);
  CheckScreen("main-tutorial-upgrade");
}

TEST_P(MainLayout, TheTutorialPointsAtTheWanderingTab) {
  StartDemanding(1, 4, 1);
  Seconds(0.6);
  CheckScreen("main-tutorial-wandering-tab");
}

TEST_P(MainLayout, TheTutorialPointsAtTheFirstTripsStart) {
  StartDemanding(1, 4, 1);
  SelectTab(kWanderingTab);
  Seconds(1.6);
  ASSERT_EQ(DataController::Player.currentPlotStep, 2);
  CheckScreen("main-tutorial-trip-start");
}

TEST_P(MainLayout, TheTutorialPointsAtTheTradeRunAndItsRules) {
  StartDemanding(1, 5, 1);
  Seconds(0.6);
  CheckScreen("main-tutorial-trade-run");
  // The player presses the button the finger points at.
  engine::SceneObject* tradeRun = Main()->Owner()->Find("Pages/MainPage/paoshang");
  ASSERT_NE(tradeRun, nullptr);
  Tap(tradeRun);
  Seconds(0.8);
  ASSERT_NE(Panel<Popup>(Screens::kPaoShangUI), nullptr);
  ASSERT_EQ(DataController::Player.currentPlotStep, 2);
  CheckScreen("paoshang-tutorial-rules");
}

TEST_P(MainLayout, MidGameWithCompanionsAutoTapAndAQuestToClaim) {
  StartDemanding(31, 6, 0, [](PlayerInfo& p) {
    p.autoClickTime = 125;
    p.doubleMoneyLevel = 3;
  });
  ObtainCompanions(static_cast<int>(GlobalConfig::DaoLvConfig.size()));
  Seconds(1.2);
  CheckScreen("main");
}

TEST_P(MainLayout, TheQuestInProgressAndAllDone) {
  StartDemanding(1, 6, 0, [](PlayerInfo& p) { p.zhuxianIndex = 1; });
  CheckScreen("main-quest");
  DataController::Player.zhuxianIndex = static_cast<std::int32_t>(GlobalConfig::ZhuXianConfig.size());
  Main()->RefreshMainQuest();
  harness_->StepFrames(1);
  CheckScreen("main-quest-done");
}

TEST_P(MainLayout, ToastNoticesAndTheTapSplash) {
  StartDemanding(31);
  // The longest toast the game shows: the not-enough message of the
  // currency with the longest name.
  DataController::CanAfford(Currency(std::string(Ids::kFurnaceMaterial), WidestBalance() * 2));
  DataController::CurrentPopup = PopupType::GameUI;
  DataController::Add(Currency(std::string(Ids::kFurnaceMaterial), WidestBalance()), PopupType::GameUI);
  DataController::Spend(Currency(std::string(Ids::kStoreGood), WidestBalance()), PopupType::GameUI);
  Seconds(0.6);
  ASSERT_NE(TapZone(), nullptr);
  harness_->TapAt(TapZone()->GetTransform().WorldBounds().Center());
  CheckScreen("main-notices");
}

LAYOUT_WINDOWS(MainLayout);

}  // namespace
}  // namespace tolve::test
