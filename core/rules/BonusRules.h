#pragma once
// The bonus offers, each granted after a watched rewarded video: a stretch
// of auto-cultivation, one more step of the tap multiplier, and the flying
// treasure's experience and spirit stones. Every grant that changes what a
// tap is worth, or that starts the auto-click, raises
// DataController::ClickBonusChanged so the main screen's counters follow at
// once.

#include <cstdint>
#include <optional>

#include "core/amount/Number.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::BonusRules {

// ---- Auto-cultivation ----------------------------------------------------------
// Seconds granted per video (the AutoClickSeconds setting; 0 when missing).
std::int32_t AutoClickSeconds();
// Auto-click time remains: the main screen offers no more.
bool AutoClickRunning();
// Sets the time left to the seconds granted (replacing what is left, also a
// count fallen below zero) and counts the daily auto-click mission.
RuleResult GrantAutoClick();

// ---- Tap multiplier -------------------------------------------------------------
struct Multiplier {
  std::int32_t level = 1;    // PlayerInfo::doubleMoneyLevel
  std::int32_t highest = 0;  // the MaxClickMultiplier setting; 0 when missing
  bool atHighest = false;    // no more steps: the offer is gone
  // The multiplier after one more video, or the highest once there.
  std::int32_t shown = 0;
};
Multiplier QueryMultiplier();
// One more step; refuses with AtMaximum at the highest.
RuleResult RaiseMultiplier();

// ---- Flying treasure --------------------------------------------------------------
// Seconds between two flying treasures (the DropInterval setting; 0 when
// missing).
std::int32_t TreasureInterval();
struct Treasure {
  Number exp;      // the click experience (without the multiplier) x the experience factor
  Number lingshi;  // the base + the step x today's claims
};
// What a claim pays now; nothing (and an error line naming the setting)
// when one of the three treasure settings is missing.
std::optional<Treasure> QueryTreasure();
std::int32_t TreasureClaimsToday();
struct TreasureClaim {
  RuleResult result;  // NotAvailable when the settings are missing
  Treasure granted = Treasure();
};
// Adds both amounts (no floating notice) and counts today's claim.
TreasureClaim ClaimTreasure();

}  // namespace TOLVE::BonusRules
