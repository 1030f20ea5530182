#pragma once
// Spirit veins: bought once, then levelled without limit, all in the
// currency of the base price.
//
// At level L an owned vein gives incomeBase + incomeAdd x L experience a
// second; the upgrade from L costs priceBase + priceAdd x (L + 1). The
// player's experience a second from veins (PlayerInfo::lingmaiSecondAddExp)
// grows by incomeBase at the purchase and by incomeAdd at each upgrade. A
// vein opens at the realm level of its unlock (the currency id inside the
// lock is not read).

#include <cstdint>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::LingMaiRules {

// What the vein's row shows.
struct Offer {
  bool locked = false;
  bool owned = false;
  std::int32_t level = 0;  // the saved level (0 right after the purchase and while not owned)
  Number income;           // experience a second now (0 while not owned)
  Number nextIncome;       // experience a second after the next step
  Currency price;          // the purchase, or the upgrade from the level
  bool affordable = false;
};

Offer Query(const LingMaiData& vein);

struct BuyResult {
  RuleResult result;
  bool firstPurchase = false;  // the vein was bought now (not upgraded)
};

// Buys the vein, or upgrades it once owned: pays, raises the level or marks
// it obtained, adds its income and counts the daily vein mission.
BuyResult Buy(const LingMaiData& vein);

}  // namespace TOLVE::LingMaiRules
