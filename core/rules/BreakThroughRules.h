#pragma once
// The break-through to the next realm level, paid in spirit stones and
// experience at the prices of the level now (DataController::GetUpgradeCost).
//
// Pressing the upgrade button checks both prices, spirit stones first, and
// moves the tutorial on at its break-through step. A level whose realm row
// asks for it then plays the break-through screens, and the price is paid
// only when the last of them closes; any other level is paid at once. The
// payment checks the prices again, so a balance spent in between refuses
// the rise instead of going below zero.

#include <optional>
#include <string>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::BreakThroughRules {

// What the upgrade box shows.
struct Offer {
  Number level;
  Number nextLevel;
  Currency stonePrice;
  Currency expPrice;
  // Done when both prices are covered; else NotEnough for the first short
  // one, spirit stones first.
  RuleResult check;
};
Offer Query();

struct PressResult {
  RuleResult result;
  bool tutorialMoved = false;  // the tutorial left its break-through step
  // The realm reached with the next level, when its row plays the
  // break-through screens (pay with BreakThrough when they are done).
  std::optional<std::string> realmScreens = std::nullopt;
};
// The press of the upgrade button. Pays nothing.
PressResult Press();

// Pays both prices of the level now and raises the level by one. Raises
// DataController::ClickBonusChanged: a tap's worth follows the level.
RuleResult BreakThrough();

// The realm of a level: the name of the last realm row before the first
// row above the level (the blank text when the first row is already above).
std::string RealmName(const Number& level);

}  // namespace TOLVE::BreakThroughRules
