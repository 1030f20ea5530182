// Tutorial rules: what each state asks the main screen for, the one action
// that moves each waiting state on (and nothing else), the fifth click, the
// feature buttons by progress and the story rows.

#include "core/rules/TutorialRules.h"

#include <functional>

#include "tests/core/main_rules_fixture.h"

namespace tolve::test {
namespace {

using TutorialRules::Step;

// Places the tutorial at a chosen plot and step, makes one call, and reads back both the answer
// and the new position. That pair is the state the rules share: Current(), Buttons() and Over()
// read it, while the action calls may move it. An action returns true when it moved the tutorial,
// so the tests check the return value and the position together. Clicks also keep a count on the
// player, which goes on whether or not the tutorial moves.
class TutorialRulesTest : public MainRulesTest {};

TEST_F(TutorialRulesTest, EachStateAsksForItsStep) {
  struct Case {
    std::int32_t plot, step;
    Step asks;
  };
  // None does not mean that nothing is awaited: (4, 2) and (5, 2) ask the screen for nothing, yet
  // each still waits for an action, as the next test shows. A step that a plot does not use, such
  // as (1, 2), also gives None.
  for (const Case& c : {Case{0, 0, Step::None}, Case{1, 0, Step::Dialog}, Case{1, 1, Step::ShowTapHint},
                        Case{2, 0, Step::Dialog}, Case{2, 1, Step::HighlightUpgrade},
                        Case{3, 0, Step::DialogThenNextPlot}, Case{4, 0, Step::Dialog},
                        Case{4, 1, Step::HighlightWanderingTab}, Case{4, 2, Step::None},
                        Case{5, 0, Step::ShowButtonsAndDialog}, Case{5, 1, Step::HighlightTradeRun},
                        Case{5, 2, Step::None}, Case{6, 0, Step::None}, Case{1, 2, Step::None}}) {
    SetPlot(c.plot, c.step);
    EXPECT_EQ(TutorialRules::Current(), c.asks) << c.plot << "," << c.step;
  }
}

// Each waiting state and the action it waits for; every other action leaves
// it where it is.
TEST_F(TutorialRulesTest, EachWaitingStateMovesOnlyOnItsOwnAction) {
  struct Action {
    const char* name;
    std::function<bool()> run;
  };
  const std::vector<Action> actions{
      {"break-through", [] { return TutorialRules::BreakThroughPressed(); }},
      {"first trip row", [] { return TutorialRules::WanderingRowShown(0); }},
      {"trip started", [] { return TutorialRules::TripStarted(); }},
      {"trade run shown", [] { return TutorialRules::TradeRunShown(); }},
      {"trade rules", [] { return TutorialRules::TradeRulesPressed(); }},
  };
  struct Case {
    std::int32_t plot, step;
    const char* movedBy;
    std::int32_t toPlot, toStep;
  };
  // Each of the five states is tried with all five actions, 25 pairs in all, and just one action
  // per state may return true.
  for (const Case& c : {Case{2, 1, "break-through", 3, 0}, Case{4, 1, "first trip row", 4, 2},
                        Case{4, 2, "trip started", 5, 0}, Case{5, 1, "trade run shown", 5, 2},
                        Case{5, 2, "trade rules", 6, 0}}) {
    for (const Action& action : actions) {
      // Set again for every action, because the state's own action moves it. Without this, the
      // first trip row would take (4, 1) to (4, 2), and the trip started next would then move it
      // as well.
      SetPlot(c.plot, c.step);
      // Made a std::string so that the text is compared; two plain char pointers would be compared
      // by address.
      const bool own = std::string(action.name) == c.movedBy;
      EXPECT_EQ(action.run(), own) << action.name << " at " << c.plot << "," << c.step;
      EXPECT_EQ(Plot(), own ? std::make_pair(c.toPlot, c.toStep) : std::make_pair(c.plot, c.step)) << action.name;
    }
  }
  SetPlot(4, 1);
  EXPECT_FALSE(TutorialRules::WanderingRowShown(1)) << "only the first trip row counts";
  EXPECT_EQ(Plot(), std::make_pair(4, 1));
}

TEST_F(TutorialRulesTest, TheFifthMainClickEndsTheTapStep) {
  SetPlot(1, 1);
  // The count is not set here, so the test relies on the started state having no clicks yet.
  for (int click = 1; click <= 4; ++click) EXPECT_FALSE(TutorialRules::CountMainClick()) << click;
  EXPECT_TRUE(TutorialRules::CountMainClick());
  EXPECT_EQ(Plot(), std::make_pair(2, 0));
  EXPECT_EQ(DataController::Player.xiulianClickCount, 5);
  // Counted on afterwards, without moving the tutorial again.
  EXPECT_FALSE(TutorialRules::CountMainClick());
  EXPECT_EQ(DataController::Player.xiulianClickCount, 6);
  EXPECT_EQ(Plot(), std::make_pair(2, 0));

  // Clicks before the tap step count, but the fifth only ends it at (1, 1).
  DataController::Player.xiulianClickCount = 0;
  SetPlot(1, 0);
  for (int click = 1; click <= 5; ++click) EXPECT_FALSE(TutorialRules::CountMainClick());
  EXPECT_EQ(Plot(), std::make_pair(1, 0));

  // One more than this would overflow a signed 32-bit integer, which is undefined in C++, so the
  // click must leave the count alone.
  DataController::Player.xiulianClickCount = INT32_MAX;
  TutorialRules::CountMainClick();
  EXPECT_EQ(DataController::Player.xiulianClickCount, INT32_MAX) << "the count stops at its largest value";
}

TEST_F(TutorialRulesTest, TheNarrationAndTheDialogsMoveThroughThePlots) {
  ASSERT_TRUE(DataController::Player.firstGame);
  // Checked with ASSERT because the next line reads through the pointer.
  ASSERT_NE(TutorialRules::OpeningLine(), nullptr);
  EXPECT_EQ(*TutorialRules::OpeningLine(), "line of plot 0");
  // Ending the narration does two things at once: it clears firstGame and moves the tutorial from
  // plot 0 to (1, 0).
  TutorialRules::FinishNarration();
  EXPECT_FALSE(DataController::Player.firstGame);
  EXPECT_EQ(Plot(), std::make_pair(1, 0));
  EXPECT_EQ(TutorialRules::CurrentStory()->id, "plot1");
  // Moves the step within the plot, from (1, 0) to (1, 1), while AdvancePlot() below goes to the
  // next plot and starts it at step 0.
  TutorialRules::AdvancePlotStep();
  EXPECT_EQ(Plot(), std::make_pair(1, 1));
  SetPlot(3, 0);
  TutorialRules::AdvancePlot();
  EXPECT_EQ(Plot(), std::make_pair(4, 0));

  SetPlot(9, 0);
  EXPECT_EQ(TutorialRules::CurrentStory(), nullptr) << "no story row for the plot";
  // Emptied last, since the checks above need the story rows.
  GlobalConfig::JuQingConfig.clear();
  EXPECT_EQ(TutorialRules::OpeningLine(), nullptr);
}

TEST_F(TutorialRulesTest, FeatureButtonsAndTheEndOfTheTutorial) {
  struct Case {
    std::int32_t plot, step;
    bool asTemplate, upgrade, over;
  };
  // The upgrade button does not simply stay on once shown: it is on at (2, 1), off again at (3, 0)
  // and on at (4, 2). From plot 5 the buttons follow the template, and the tutorial is over at
  // plot 6.
  for (const Case& c : {Case{0, 0, false, false, false}, Case{2, 0, false, false, false},
                        Case{2, 1, false, true, false}, Case{3, 0, false, false, false},
                        Case{4, 2, false, true, false}, Case{5, 0, true, true, false},
                        Case{6, 0, true, true, true}}) {
    SetPlot(c.plot, c.step);
    const TutorialRules::FeatureButtons shown = TutorialRules::Buttons();
    EXPECT_EQ(shown.asTemplate, c.asTemplate) << c.plot << "," << c.step;
    // With asTemplate set, the upgrade flag is not compared, so its value in those rows has no
    // effect.
    if (!c.asTemplate) {
      EXPECT_EQ(shown.upgrade, c.upgrade) << c.plot << "," << c.step;
    }
    EXPECT_EQ(TutorialRules::Over(), c.over) << c.plot << "," << c.step;
  }
}

}  // namespace
}  // namespace tolve::test
