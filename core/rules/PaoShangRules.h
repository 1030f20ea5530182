#pragma once
// Texts and helpers of the trade-run rules (the rules themselves are the
// operations of PaoShangInfo, core/state/PaoShangInfo.h, implemented in
// PaoShangRules.cpp).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace TOLVE {

// The price band of a market entry, stored in paoShangItem::priceTag and
// compared by text: the market rows' colours and the trade screen's hint use
// these same texts, which the player also sees.
namespace PriceTags {
inline constexpr std::string_view kUltraLow = "Dirt cheap";
inline constexpr std::string_view kLow = "Cheap";
inline constexpr std::string_view kNormal = "Fair";
inline constexpr std::string_view kHigh = "Pricey";
inline constexpr std::string_view kUltraHigh = "Sky-high";
}  // namespace PriceTags

// A price band or event condition in the trade tables that is not of its
// stated form.
class TradeDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace PaoShangRules {

// Years of a new run, the stake a run leaves for the next, the capacity and
// the first capacity purchase.
inline constexpr std::int32_t kRunYears = 50;
inline constexpr std::int32_t kStartStake = 3000;
inline constexpr std::int32_t kStartCapacity = 100;
inline constexpr std::int32_t kFirstCapacityCost = 500000;
inline constexpr std::int32_t kFirstCapacityStep = 50;
// Goods in one market, and an event chance every this many travels.
inline constexpr std::size_t kMarketSize = 6;
inline constexpr std::int32_t kEventEvery = 6;

struct Band {
  std::int32_t min = 0;
  std::int32_t max = 0;  // excluded from the draw
};
// "min-max" of two whole numbers; raises TradeDataError naming `where`.
Band ParseBand(std::string_view text, std::string_view where);

struct Condition {
  std::string currency;
  std::int64_t min = 0;
  std::int64_t max = 0;  // included
};
// "currency:min-max"; raises TradeDataError.
Condition ParseCondition(std::string_view text);

}  // namespace PaoShangRules

}  // namespace TOLVE
