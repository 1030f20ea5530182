#pragma once
// Holdings: estates bought with the trade money a run has left when its
// years are up, each paying spirit stones every second for good.
//
// A holding is bought once and then upgraded without limit. Bought once it
// is at level 1 (the purchase writes no level); at level L it earns
// incomeBase + incomeAdd x (L - 1) stones a second, and the next upgrade
// costs priceBase + priceAdd x L trade money (the purchase costs
// priceBase). The stones a second of all holdings together
// (PlayerInfo::xianyuSecondAddLingshi) grow by incomeBase at the purchase
// and by incomeAdd at each upgrade; the currency ids of the four cells are
// not read.

#include <cstdint>
#include <string>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::XianYuRules {

// What the holding's rows show.
struct Offer {
  bool owned = false;
  std::int32_t level = 1;  // the saved level (1 until the first upgrade)
  Number income;           // stones a second now; the default amount while not owned
  Number nextIncome;       // stones a second after the next purchase
  Currency price;          // the purchase or the next upgrade, in trade money
  bool affordable = false; // a run is going and its money covers the price
};

Offer Query(const XianYuData& holding);

struct BuyResult {
  RuleResult result;
  bool firstPurchase = false;  // the holding was bought now (not upgraded)
};

// Buys the holding, or upgrades it once owned, with the run's trade money:
// marks it obtained or raises its level, adds its income, pays and raises
// XianYuChanged. Refused without a run going (NotAvailable) and short of
// money (NotEnough, in trade money).
BuyResult Buy(const XianYuData& holding);

// The save key of the holding's level.
std::string LevelKey(const XianYuData& holding);

}  // namespace TOLVE::XianYuRules
