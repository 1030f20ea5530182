#pragma once
// The steps of a trade run on its record (PaoShangInfo): starting and ending
// it, a year's travel with its market and event, lots bought into and sold
// out of the cargo, the trade money and the hold's ladder. They check
// nothing beyond what each says: the player's actions in
// core/rules/PaoShangRules.h check first and are built from these.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/state/GameRandom.h"
#include "core/state/PaoShangInfo.h"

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

namespace PaoShangRun {

// Years of a new run, and the stake a run leaves for the next.
inline constexpr std::int32_t kRunYears = 50;
inline constexpr std::int32_t kStartStake = 3000;
// The hold of a new run, and its ladder: the g-th capacity purchase of a run
// (paid or watched, g from 0) adds kFirstCapacityStep + kCapacityAddStep x g
// units and, paid, costs kFirstCapacityCost + kCapacityCostStep x g.
inline constexpr std::int32_t kStartCapacity = 100;
inline constexpr std::int32_t kFirstCapacityCost = 500000;
inline constexpr std::int32_t kFirstCapacityStep = 50;
inline constexpr std::int32_t kCapacityCostStep = 200000;
inline constexpr std::int32_t kCapacityAddStep = 10;
// Goods in one market, and an event chance every this many travels.
inline constexpr std::size_t kMarketSize = 6;
inline constexpr std::int32_t kEventEvery = 6;

// A new run of 50 years with the stake, an empty cargo of capacity 100, the
// first step of the hold's ladder and a fresh market; the stake for the next
// run is back at 3000. Whatever an earlier run left is discarded; the area
// chosen last stays.
void StartRun(PaoShangInfo& run);
// The run is over: not started, no money. Market and cargo stay until the
// next start.
void End(PaoShangInfo& run);
// One travel: a year less, a new market, maybe an event. Years are not
// tested.
void NextYear(PaoShangInfo& run);
// Six distinct goods (all of them with fewer rows) at random prices, at most
// one of them at an extreme price. A band that is not "min-max" raises
// TradeDataError naming the goods and leaves the last market as it was.
void RefreshMarket(PaoShangInfo& run);
// Every 6th travel: the first available event, in shuffled order, that
// passes its chance and has not been drawn in this run; eventIndex -1 when
// none is.
void RollEvent(PaoShangInfo& run);
// "currency:min-max": whether that balance lies in the range, both ends
// included. Another form raises TradeDataError.
bool CheckCondition(const std::string& condition);
bool IsEventAvailable(const PaoShangEventData& event);

// Pays for the lot and puts it in the cargo, merged into a lot of the same
// kind bought at the same price. Neither money nor room is tested; a lot of
// no units buys nothing.
void Buy(PaoShangInfo& run, const paoShangLot& lot);
// Sells n units of a carried lot at the market entry's price. A lot that is
// not in the cargo, or n below 1, sells nothing; n above the lot's count
// sells the whole lot.
void Sell(PaoShangInfo& run, const paoShangLot& lot, const paoShangItem& marketEntry, std::int32_t n);
// The trade money, with a floating notice whatever panel is in front.
// Neither tests the balance.
void SpendYuanbao(PaoShangInfo& run, const Number& amount);
void AddYuanbao(PaoShangInfo& run, const Number& amount);
// One step up the hold's ladder: the capacity it adds now, the next step's
// price and size.
void AddCapacity(PaoShangInfo& run);

// Fisher-Yates from the end, with the game's random generator.
template <class T>
void Shuffle(std::vector<T>& list) {
  std::size_t n = list.size();
  while (n >= 2) {
    const auto k = static_cast<std::size_t>(GameRandom::Range(0, static_cast<std::int32_t>(n)));
    std::swap(list[k], list[n - 1]);
    --n;
  }
}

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

}  // namespace PaoShangRun

}  // namespace TOLVE
