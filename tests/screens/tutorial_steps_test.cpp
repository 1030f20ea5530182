// The tutorial steps of the main screen: what each (plot, step) shows, the
// hooks that move it on, the feature buttons by progress, and the states
// that wait for another screen.

#include <gtest/gtest.h>

#include <string>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/TutorialOverlay.h"
#include "screens/breakthrough/LevelUpSuccessUI.h"
#include "screens/breakthrough/LevelUpUI.h"
#include "screens/main/GameUI.h"
#include "screens/story/DialogUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

class TutorialStepsTest : public FirstHourTest {
 protected:
  GameUI* Main() { return Panel<GameUI>(Screens::kGameUI); }
  engine::SceneObject* Feature(std::string_view name) {
    for (const auto& b : Main()->btns)
      if (b && b->Owner()->Name() == name) return b->Owner();
    return nullptr;
  }
  engine::SceneObject* Tab(std::string_view name) {
    for (const auto& b : Main()->panelBtns)
      if (b && b->Owner()->Name() == name) return b->Owner();
    return nullptr;
  }
  std::size_t VisibleFeatures() {
    std::size_t n = 0;
    for (const auto& b : Main()->btns) n += b && b->Owner()->ActiveSelf();
    return n;
  }
  static bool Highlighted(engine::SceneObject* o) {
    auto* m = o ? o->GetComponent<engine::HighlightMarker>() : nullptr;
    return m && m->Enabled();
  }
  bool TipShown() { return Main()->clickTip->ActiveSelf(); }
  // Taps every line of the dialog in front away (two taps a line: the
  // first finishes it, the second moves on).
  void PassDialog() {
    DialogUI* dialog = Panel<DialogUI>(Screens::kDialogUI);
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 40 && !dialog->IsClosing(); ++i) {
      harness_->StepFrames(2);
      TouchScreen();
    }
    ASSERT_TRUE(dialog->IsClosing());
  }
  void Tap(engine::SceneObject* o) { ASSERT_TRUE(harness_->Tap(o->Path())); }
  void TapZone() { Tap(Main()->Owner()->Find("Pages/MainPage/TapZone")); }
  static std::pair<int, int> State() {
    return {DataController::Player.currentPlot, DataController::Player.currentPlotStep};
  }
};

TEST_F(TutorialStepsTest, ANewPlayerMeetsThePlotOneDialogThenTheTapHintAndTheFifthTapStartsPlotTwo) {
  SaveAndStart(ReturningPlayer(1, 0));
  ASSERT_NE(Main(), nullptr);
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 1u);
  EXPECT_EQ(VisibleFeatures(), 0u);
  EXPECT_FALSE(TipShown());

  PassDialog();
  EXPECT_EQ(State(), std::make_pair(1, 1));
  EXPECT_TRUE(TipShown());
  Seconds(0.6);

  for (int i = 0; i < 4; ++i) TapZone();
  EXPECT_EQ(State(), std::make_pair(1, 1));
  EXPECT_FALSE(TipShown());  // a tap hides the hint
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 0u);
  TapZone();
  EXPECT_EQ(State(), std::make_pair(2, 0));
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 1u);

  PassDialog();
  EXPECT_EQ(State(), std::make_pair(2, 1));
  engine::SceneObject* upgrade = Feature(Buttons::kUpgrade);
  EXPECT_TRUE(upgrade->ActiveSelf());
  EXPECT_TRUE(Highlighted(upgrade));
  EXPECT_EQ(VisibleFeatures(), 1u);
}

// Every closed panel at the upgrade step highlights the button again, but
// it keeps one highlight: the one break-through ends it.
TEST_F(TutorialStepsTest, EveryClosedPanelAtTheUpgradeStepHighlightsTheButtonAgainOnce) {
  DataController::Save(std::string(Ids::kExp), Number(1000));
  SaveAndStart(ReturningPlayer(2, 1));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  DataController::PopupClosed.Raise();
  DataController::PopupClosed.Raise();
  EXPECT_EQ(Controller().TutorialHighlightCount(), 1u);
  EXPECT_TRUE(Highlighted(Feature(Buttons::kUpgrade)));
  Seconds(0.6);
  Tap(Feature(Buttons::kUpgrade));
  EXPECT_EQ(State(), std::make_pair(3, 0));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  EXPECT_FALSE(Highlighted(Feature(Buttons::kUpgrade)));
}

// With a break-through screen on the next level, the tutorial moves to plot
// 3 first: its dialog waits under the break-through screens and takes none
// of their taps.
TEST_F(TutorialStepsTest, TheUpgradeMovesToPlotThreeBeforeAnyBreakThroughScreenOpens) {
  DataController::Save(std::string(Ids::kExp), Number(1000));
  SaveAndStart(ReturningPlayer(2, 1));
  LevelData realm;
  realm.level = 2;
  realm.name = "Lianqi Second";
  realm.showAni = 1;
  GlobalConfig::LevelConfig.insert(GlobalConfig::LevelConfig.begin() + 1, realm);
  Seconds(0.6);
  Tap(Feature(Buttons::kUpgrade));
  EXPECT_EQ(State(), std::make_pair(3, 0));
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  std::vector<std::string> order;
  for (engine::SceneObject* c : SafeArea()->Children())
    if (c->GetComponent<Popup>()) order.push_back(c->Name());
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[order.size() - 2], Screens::kDialogUI);
  EXPECT_EQ(order.back(), Screens::kLevelUpUI);

  DialogUI* dialog = Panel<DialogUI>(Screens::kDialogUI);
  Seconds(3.5);
  TouchScreen();  // ends the break-through
  EXPECT_EQ(dialog->LineIndex(), 0);
  EXPECT_FALSE(dialog->IsClosing());
  auto* reached = Panel<LevelUpSuccessUI>(Screens::kLevelUpSuccessUI);
  ASSERT_NE(reached, nullptr);
  Seconds(0.6);
  Tap(reached->closeButton->Owner());
  EXPECT_EQ(DataController::GetAmount(Ids::kLevel), Number(2));
  Seconds(0.6);
  PassDialog();
  EXPECT_EQ(State(), std::make_pair(4, 0));
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 1u);
}

TEST_F(TutorialStepsTest, AfterAQuitAtPlotThreeOrFourTheFeatureButtonsStayHiddenUntilPlotFive) {
  for (int plot : {3, 4}) {
    SCOPED_TRACE(plot);
    TearDown();
    SetUp();
    SaveAndStart(ReturningPlayer(plot, 0));
    EXPECT_EQ(VisibleFeatures(), 0u);
    EXPECT_EQ(OpenPanels(Screens::kDialogUI), 1u);
  }
  PassDialog();  // plot 4's dialog: the wandering tab is highlighted
  EXPECT_EQ(State(), std::make_pair(4, 1));
  EXPECT_TRUE(Highlighted(Tab(Buttons::kWanderingTab)));
  EXPECT_EQ(VisibleFeatures(), 0u);
}

// The wandering row moves the tutorial from (4, 2) to (5, 0) when the trip
// starts; the plot-5 dialog waits for the next run of the step function.
TEST_F(TutorialStepsTest, PlotFiveWaitsForTheMainTabOrAClosedPanelThenShowsEveryButton) {
  SaveAndStart(ReturningPlayer(4, 2));
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 0u);
  DataController::Player.currentPlot = 5;
  DataController::Player.currentPlotStep = 0;
  Seconds(2);
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 0u);
  EXPECT_EQ(VisibleFeatures(), 1u);  // the upgrade only

  DataController::PopupClosed.Raise();
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 1u);
  EXPECT_EQ(VisibleFeatures(), Main()->btns.size());
  PassDialog();
  EXPECT_EQ(State(), std::make_pair(5, 1));
  EXPECT_TRUE(Highlighted(Feature(Buttons::kPaoShang)));
}

TEST_F(TutorialStepsTest, FromPlotSixTheStepFunctionDoesNothing) {
  SaveAndStart(ReturningPlayer(6, 0));
  DataController::PopupClosed.Raise();
  EXPECT_EQ(OpenPanels(Screens::kDialogUI), 0u);
  EXPECT_EQ(Controller().TutorialHighlightCount(), 0u);
  EXPECT_EQ(State(), std::make_pair(6, 0));
}

}  // namespace
}  // namespace tolve::test
