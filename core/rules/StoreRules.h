#pragma once
// The store sells fixed bundles of one currency, either for another
// currency in a chosen quantity, or for rewarded videos.
//
// Video goods share one count of purchases a day: the first 10 need a
// watched video each, the next 10 are free, and after 20 the store refuses
// until the next local day. The count is read when the bundle is paid, so
// a video watched across midnight counts on the day it pays.
//
// A currency good is bought in units: each unit costs the good's price and
// gives its bundle; the most units are what the balance pays for when the
// purchase is made. One purchase counts once for the daily store mission,
// however many units it buys.

#include <cstdint>
#include <string>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/rules/RuleResult.h"

namespace TOLVE::StoreRules {

// Video-good purchases a day that need a video each, and in all.
inline constexpr std::int32_t kVideoPurchases = 10;
inline constexpr std::int32_t kDailyMaximum = 20;

bool IsVideoGood(const StoreItemData& good);

// Video-good purchases made today, shared by every video good, and the key
// they are saved under.
std::string TodayVideoKey();
std::int32_t TodayVideoCount();

enum class VideoStep : std::uint8_t {
  NeedsVideo,  // fewer than kVideoPurchases today
  Free,        // up to kDailyMaximum
  SoldOut,     // the day's maximum is reached
};

struct VideoOffer {
  std::int32_t today = 0;
  VideoStep step = VideoStep::NeedsVideo;
};

VideoOffer QueryVideo();

// Pays a video good's bundle, counts the store mission and today's
// purchase. `videoWatched` says a rewarded video was watched for it; without
// one only a free purchase is made (NotAvailable while a video is needed).
// AtMaximum once the day's maximum is reached.
RuleResult TakeVideoGood(const StoreItemData& good, bool videoWatched);

// The most units a balance pays for at a unit price: the whole part of
// balance / price, held to 0 .. the largest 32-bit integer (0 for a price
// of 0 or less, which the tables never hold).
std::int32_t MaxAffordable(const Number& balance, const Number& unitPrice);

struct QuantityOffer {
  Currency unitPrice;
  std::int32_t maxUnits = 0;  // what the balance pays for now
  bool affordable = false;    // one unit at least
};

QuantityOffer QueryQuantity(const StoreItemData& good);

// Spends the price of that many units and adds their bundles in one step.
// Invalid for a video good or no units; NotEnough (for the whole price)
// when the balance no longer pays for them.
RuleResult Buy(const StoreItemData& good, std::int32_t units);

}  // namespace TOLVE::StoreRules
