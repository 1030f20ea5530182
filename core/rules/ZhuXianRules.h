#pragma once
// The main quest: the rows of ZhuXianConfig in table order, one goal at a
// time from the end of the tutorial on. PlayerInfo::zhuxianIndex is the row
// in hand; reaching its goal lets the player take its reward, which moves
// the quest to the next row.

#include <string_view>

#include "core/amount/Currency.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::ZhuXianRules {

// What the quest box shows.
struct Quest {
  bool shown = false;                // the tutorial is over
  const ZhuXianData* row = nullptr;  // the row in hand; null once every row is done
  bool met = false;                  // its goal is reached: the reward can be taken
  bool allComplete() const { return shown && row == nullptr; }
};
Quest Query();

// Whether a goal of the given type and target is reached. A number target
// must be a whole 32-bit decimal number; any other text, like a goal type
// that matches nothing, is never met.
bool IsGoalMet(std::string_view type, std::string_view target);

struct ClaimResult {
  RuleResult result;
  Currency reward = Currency();  // what was added
};
// Pays the row in hand (no floating notice) and moves to the next. Refuses
// with NotAvailable before the quest shows or once every row is done, and
// with Locked while the goal is not reached.
ClaimResult Claim();

}  // namespace TOLVE::ZhuXianRules
