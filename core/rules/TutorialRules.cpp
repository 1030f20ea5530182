/*
 * Runs the tutorial as a state machine over the plot and step in the player record. Current and
 * Buttons translate that pair into what the screen shows, and the executes move it forward. Those
 * that wait for a player action test the exact pair first, so an early or repeated call returns
 * false and moves nothing. FinishNarration, AdvancePlotStep and AdvancePlot test no state, so the
 * caller must invoke them once, at the right moment.
 */
#include "core/rules/TutorialRules.h"

#include <climits>

#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"

namespace TOLVE::TutorialRules {

namespace {

bool At(std::int32_t plot, std::int32_t step) {
  const PlayerInfo& player = DataController::Player;
  return player.currentPlot == plot && player.currentPlotStep == step;
}

// Returns true so that callers can chain it after At with &&, where the move runs only if the
// state matched.
bool MoveTo(std::int32_t plot, std::int32_t step) {
  PlayerInfo& player = DataController::Player;
  player.currentPlot = plot;
  player.currentPlotStep = step;
  return true;
}

}  // namespace

Step Current() {
  const PlayerInfo& player = DataController::Player;
  const std::int32_t step = player.currentPlotStep;
  switch (player.currentPlot) {
    case 1:
      return step == 0 ? Step::Dialog : step == 1 ? Step::ShowTapHint : Step::None;
    case 2:
      return step == 0 ? Step::Dialog : step == 1 ? Step::HighlightUpgrade : Step::None;
    case 3:
      return step == 0 ? Step::DialogThenNextPlot : Step::None;
    case 4:
      return step == 0 ? Step::Dialog : step == 1 ? Step::HighlightWanderingTab : Step::None;
    case 5:
      return step == 0 ? Step::ShowButtonsAndDialog : step == 1 ? Step::HighlightTradeRun : Step::None;
    default:
      return Step::None;
  }
}

FeatureButtons Buttons() {
  const PlayerInfo& player = DataController::Player;
  if (player.currentPlot >= kButtonsPlot) return {true, true};
  return {false, player.currentPlot >= 2 && player.currentPlotStep >= 1};
}

bool Over() { return DataController::Player.currentPlot >= kOverPlot; }

const JuQingData* CurrentStory() {
  const std::int32_t plot = DataController::Player.currentPlot;
  const auto& rows = GlobalConfig::JuQingConfig;
  // The sign is tested before the cast, which would turn -1 into a huge index. With six rows, plot
  // 5 reads the last one and plot 6 gives null.
  if (plot < 0 || static_cast<std::size_t>(plot) >= rows.size()) return nullptr;
  return &rows[static_cast<std::size_t>(plot)];
}

const std::string* OpeningLine() {
  const auto& rows = GlobalConfig::JuQingConfig;
  if (rows.empty() || rows.front().dialogs.empty()) return nullptr;
  return &rows.front().dialogs.front();
}

void FinishNarration() {
  PlayerInfo& player = DataController::Player;
  player.firstGame = false;
  player.currentPlot += 1;
}

void AdvancePlotStep() { DataController::Player.currentPlotStep += 1; }

// The step is kept: plot 3 is left at step 0, which is why plot 4 opens at step 0.
void AdvancePlot() { DataController::Player.currentPlot += 1; }

bool CountMainClick() {
  PlayerInfo& player = DataController::Player;
  // Stops at the largest count instead of wrapping into the negative.
  if (player.xiulianClickCount < INT32_MAX) player.xiulianClickCount += 1;
  // At (1, 1) with four clicks counted, this one makes five and moves to (2, 0).
  if (At(1, 1) && player.xiulianClickCount == kTapsToBreakThrough) return MoveTo(2, 0);
  return false;
}

bool BreakThroughPressed() { return At(2, 1) && MoveTo(3, 0); }

bool WanderingRowShown(std::int32_t rowIndex) { return rowIndex == 0 && At(4, 1) && MoveTo(4, 2); }

bool TripStarted() { return At(4, 2) && MoveTo(5, 0); }

bool TradeRunShown() { return At(5, 1) && MoveTo(5, 2); }

bool TradeRulesPressed() { return At(5, 2) && MoveTo(kOverPlot, 0); }

}  // namespace TOLVE::TutorialRules
