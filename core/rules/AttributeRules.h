#pragma once
// Attribute re-roll: every attribute the player has not locked draws a new
// value (AttributeRoll.h), for a price that grows with the locks.
//
// An attribute's value is the balance under its id; its lock is a flag
// saved under the id + the lock suffix. A re-roll costs one marrow pill
// while nothing is locked; with k attributes locked it costs k pills and
// 3000 k spirit stones. Every re-roll counts for the daily missions. With
// every attribute locked there is nothing to draw, and the re-roll is
// refused without taking anything.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::AttributeRules {

// Spirit stones each locked attribute adds to the price of a re-roll.
inline constexpr std::int64_t kLingshiPerLock = 3000;

// The save key of an attribute's lock flag, and the flag itself.
std::string LockKey(std::string_view attributeId);
bool IsLocked(std::string_view attributeId);
// Flips and saves an attribute's lock; Invalid for an id the attribute
// table does not hold.
RuleResult ToggleLock(std::string_view attributeId);

// The price of the next re-roll: the pills, then (with locks) the stones.
std::vector<Currency> RerollCost();

struct Offer {
  std::vector<Currency> cost;
  Number pills;      // marrow pills due
  Number stones;     // spirit stones due (0 without locks)
  Number pillsHeld;
  std::int32_t locked = 0;
  bool anyUnlocked = false;  // there is something to draw
  bool affordable = false;   // the whole price is covered
};

Offer Query();

// Pays the price, draws the unlocked attributes (saving each through
// DataController::SetAmount, which raises CurrencySet) and counts the daily
// re-roll mission. NotAvailable with every attribute locked.
RuleResult Reroll();

}  // namespace TOLVE::AttributeRules
