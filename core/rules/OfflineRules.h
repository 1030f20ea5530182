#pragma once
// Offline earnings: what the per-second incomes paid while the game was
// closed, offered once per run when the main screen opens. The minutes away
// (0 to 720) are taken once per run (DataController::GetOfflineMinutes).
//
// The offer is experience a second x minutes x 60 and spirit stones a
// second x minutes x 3: spirit stones pay three seconds of every minute.
// The player takes it as it is, or multiplied by a video factor drawn from
// 3 to 10.

#include <cstdint>

#include "core/amount/Number.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::OfflineRules {

// Seconds of each offline minute that each income pays.
inline constexpr std::int32_t kExpSecondsPerMinute = 60;
inline constexpr float kLingshiSecondsPerMinute = 3.0f;

// The minutes away, taken once: every later call of the run gives 0.
std::int32_t TakeMinutes();
// Some per-second income is above zero (experience, or the holdings' spirit
// stones): only then is there anything to offer.
bool Earns();

struct Offer {
  std::int32_t minutes = 0;
  Number exp;
  Number lingshi;
};
Offer OfferFor(std::int32_t minutes);

struct Collected {
  RuleResult result;
  std::int32_t factor = 1;
  Number exp;      // added (0: nothing of it was offered)
  Number lingshi;  // added (0: nothing of it was offered)
};
// Adds the offer (no floating notice), each amount only when above zero.
Collected Collect(const Offer& offer);
// The same, both amounts multiplied by one video factor.
Collected CollectWithVideo(const Offer& offer);

}  // namespace TOLVE::OfflineRules
