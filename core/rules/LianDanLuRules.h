#pragma once
// The alchemy furnace: brewing pills for experience, upgrading the furnace
// row by row, and the pill-fire switch.
//
// The furnace in use is the row of the furnace table at
// PlayerInfo::lianDanluLevel (a position; a level beyond the table uses the
// last row). A brew pays every entry of the row's cost and rolls once: below
// the perfect chance (bestProbaility + Qi Sense / 100) a perfect pill gives
// 3 x danMultExp x the experience of a tap; below the success chance
// (probaility) a normal pill gives danMultExp x the experience of a tap;
// anything else fails. Every paid brew counts for the daily missions and
// PlayerInfo::lianDanCount, whatever its outcome.
//
// Pill fire: while the switch is on, a brew needs one pill fire in stock,
// and a roll that would fail gives a normal pill instead; that rescue burns
// the fire. Brews that succeed on their own keep it. The switch turns on
// only with a pill fire in stock; it always turns off. When a rescue burns
// the last fire the switch stays on, so the next brew is refused until more
// fire is bought or the switch is turned off: no brew runs unprotected
// unasked.
//
// The last row offers no upgrade; an upgrade asked for there takes nothing.

#include <cstddef>
#include <cstdint>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::LianDanLuRules {

// A perfect pill's experience, in normal pills.
inline constexpr std::int64_t kPerfectMultiplier = 3;
// Pill fire a brew with the switch on needs in stock (and a rescue burns).
inline constexpr std::int64_t kFirePerBrew = 1;

enum class Outcome : std::uint8_t { Best, Normal, Rescued, Failed };

struct Offer {
  bool hasFurnace = false;  // the furnace table has a row
  LianDanLuData furnace;    // the row in use
  bool atLastLevel = false;
  Number normalExp;       // the experience of a normal pill now
  Number bestExp;         // and of a perfect one
  Number bestPercent;     // the perfect chance in percent, Qi Sense included
  bool fireOn = false;
  Number fireHeld;
  bool brewAffordable = false;  // the costs, and the fire when the switch is on
  Currency upgradeCost;         // the furnace material of the next row
  bool upgradeAffordable = false;
};

Offer Query();

struct BrewResult {
  RuleResult result;
  Outcome outcome = Outcome::Failed;
  Number exp = Number(0);  // the experience gained (0 on a failure)
};

// Pays one brew, rolls it, grants its experience, and counts it.
BrewResult Brew();

// Moves the furnace to the next row for its material. AtMaximum at the
// last row.
RuleResult Upgrade();

// Flips the pill-fire switch; turning it on without a pill fire in stock is
// refused as NotEnough.
RuleResult ToggleFire();

}  // namespace TOLVE::LianDanLuRules
