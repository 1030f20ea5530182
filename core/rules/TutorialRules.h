#pragma once
// The tutorial: a first-run narration and five plots, its progress the pair
// (currentPlot, currentPlotStep) of the player record.
//
//   (0, 0) narration          -> (1, 0) when it ends
//   (1, 0) story dialog       -> (1, 1) after its last line
//   (1, 1) tap hint           -> (2, 0) at the fifth main click
//   (2, 0) story dialog       -> (2, 1)
//   (2, 1) upgrade button     -> (3, 0) at a break-through both prices allow
//   (3, 0) story dialog       -> (4, 0)
//   (4, 0) story dialog       -> (4, 1)
//   (4, 1) wandering tab      -> (4, 2) when the first trip row shows
//   (4, 2) its start button   -> (5, 0) when a trip is started and paid
//   (5, 0) buttons and dialog -> (5, 1)
//   (5, 1) trade-run button   -> (5, 2) when the trade-run screen shows
//   (5, 2) its rules button   -> (6, 0) when the rules button is pressed
//   (6, 0) and on: over; the main quest and the idle tap hint show.
//
// The progress never goes back. The screens show what the current state
// asks for (dialogs, hints, highlights) and call the execute of the action
// the state waits for; each execute moves the tutorial on only from its own
// state and says whether it did.

#include <cstdint>
#include <string>

#include "core/config/ConfigRecords.h"

namespace TOLVE::TutorialRules {

// From this plot on the feature buttons show as the main screen's template
// has them; before it they are hidden (the upgrade button aside).
inline constexpr std::int32_t kButtonsPlot = 5;
// From this plot on the tutorial is over.
inline constexpr std::int32_t kOverPlot = 6;
// The main click that ends the tap step.
inline constexpr std::int32_t kTapsToBreakThrough = 5;

// What the main screen's step function does in the current state.
enum class Step : std::uint8_t {
  None,                 // waiting for an action elsewhere, or the tutorial is over
  Dialog,               // the plot's story dialog, then AdvancePlotStep
  DialogThenNextPlot,   // the plot's story dialog, then AdvancePlot
  ShowTapHint,          // the hint that invites the player to tap
  HighlightUpgrade,     // show the upgrade button and highlight it
  HighlightWanderingTab,
  ShowButtonsAndDialog, // every feature button, then the plot's story dialog and AdvancePlotStep
  HighlightTradeRun,
};
Step Current();

// The feature buttons of the main screen while the tutorial runs.
struct FeatureButtons {
  bool asTemplate = false;  // the tutorial no longer hides them
  bool upgrade = false;     // the upgrade button shows (when not asTemplate)
};
FeatureButtons Buttons();

// The tutorial is over: the main quest shows and the idle tap hint is armed.
bool Over();

// The story row of the current plot, or null when the story table has none.
const JuQingData* CurrentStory();
// The narration's opening line (line 0 of row 0), or null.
const std::string* OpeningLine();

// ---- Executes -------------------------------------------------------------
// The narration has ended: the first run is over and plot 1 begins.
void FinishNarration();
// A story dialog's last line has been passed.
void AdvancePlotStep();
void AdvancePlot();
// Counts one main click (taps and auto-clicks alike); the fifth ends the
// tap step. True when the tutorial moved on.
bool CountMainClick();
// A break-through that both prices allow has been pressed.
bool BreakThroughPressed();
// The wandering row at `rowIndex` is shown (only the first row counts).
bool WanderingRowShown(std::int32_t rowIndex);
// A wandering trip has been started and paid.
bool TripStarted();
// The trade-run screen is shown.
bool TradeRunShown();
// The trade run's rules button is pressed.
bool TradeRulesPressed();

}  // namespace TOLVE::TutorialRules
