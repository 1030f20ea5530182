#pragma once
// Artifacts: bought once, then levelled without limit, paid in the currency
// of the base price (each artifact's own material, "<artifact id>_sp", found
// in secret realms).
//
// At level L an owned artifact adds incomeBase + incomeAdd x L to the tap
// bonus; the upgrade from L costs priceBase + priceAdd x (L + 1). The
// player's tap bonus from artifacts (PlayerInfo::shenqiAddClick) grows by
// incomeBase at the purchase and by incomeAdd at each upgrade; the purchase
// also counts the artifact among those owned (PlayerInfo::shenqiCount).
// Each purchase and upgrade raises DataController::ClickBonusChanged.
//
// The percentages the row shows are worked out in single precision and
// floored, as the player's bonus itself is summed in single precision:
// 0.53 shows as 52.

#include <cstdint>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::ShenQiRules {

// What the artifact's row shows.
struct Offer {
  bool owned = false;
  std::int32_t level = 0;  // the saved level (0 right after the purchase and while not owned)
  std::int64_t bonusPercent = 0;      // whole percent now (0 while not owned)
  std::int64_t nextBonusPercent = 0;  // whole percent after the next step
  Currency price;  // the purchase, or the upgrade from the level
  Number balance;  // the material held
  bool affordable = false;
};

Offer Query(const ShenQiData& artifact);

// floor(incomeBase x 100 + (incomeAdd x level) x 100), in single precision.
std::int64_t BonusPercent(const ShenQiData& artifact, std::int32_t level);

struct BuyResult {
  RuleResult result;
  bool firstPurchase = false;  // the artifact was bought now (not upgraded)
};

// Buys the artifact, or upgrades it once owned: raises the level or marks
// it obtained and counts it, adds its bonus, pays and counts the daily
// artifact mission.
BuyResult Buy(const ShenQiData& artifact);

}  // namespace TOLVE::ShenQiRules
