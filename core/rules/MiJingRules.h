#pragma once
// Secret realms. Entering costs the realm's price and one entry ticket; the
// entry succeeds when the realm's chance is greater than a draw from 0 to 1
// (both ends possible) and then pays the realm's rewards times the Spirit
// Root factor (FeatureTimers.h). A failed entry keeps the price and the
// ticket. Either way it counts for the daily mission and the game's run
// count. Tickets come back one at a time through the feature timers.

#include <cstddef>
#include <cstdint>

#include "core/amount/Currency.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::MiJingRules {

// What the realm's row shows.
struct Offer {
  bool found = false;  // the index names a realm (and its record)
  std::int32_t tickets = 0;
  std::int32_t maxCount = 0;
  std::int32_t cooldownSeconds = 0;  // to the next ticket
  Currency price;
  bool affordable = false;
};

// The realm at that row of the secret-realm table.
Offer Query(std::size_t index);

struct EnterResult {
  RuleResult result;  // NotAvailable: no ticket left
  bool succeeded = false;
};

EnterResult Enter(std::size_t index);

}  // namespace TOLVE::MiJingRules
