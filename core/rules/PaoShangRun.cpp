/*
 * Holds the steps that change a trade run's state, plus the parsing of the price bands and event
 * conditions they draw on. StartRun resets the run and draws the first market; NextYear lowers the
 * year, redraws the market and may pick an event; buying, selling and capacity steps keep money,
 * cargo and used space in line with each other. Most permission checks are left to the caller:
 * spending, for one, does not look at the balance. Text that does not parse is thrown as
 * TradeDataError.
 */
#include "core/rules/PaoShangRun.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "core/amount/NumberText.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "engine/base/TextFormat.h"

namespace TOLVE::PaoShangRun {

namespace {

template <class T>
bool SplitPair(std::string_view text, char separator, T& first, T& second) {
  // Splits at the first separator: "120-180" gives 120 and 180. When this returns false, the
  // outputs may be partly written and must not be used.
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return false;
  return NumberText::TryParseInteger(text.substr(0, at), first) &&
         NumberText::TryParseInteger(text.substr(at + 1), second);
}

}  // namespace

Band ParseBand(std::string_view text, std::string_view where) {
  Band band;
  if (!SplitPair(text, '-', band.min, band.max))
    throw TradeDataError(engine::Format("{0}: price band \"{1}\" is not min-max", where, text));
  return band;
}

Condition ParseCondition(std::string_view text) {
  Condition condition;
  // The colon is found first, so the dash is searched for only in the range after it and the
  // currency id may contain dashes.
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || !SplitPair(text.substr(colon + 1), '-', condition.min, condition.max))
    throw TradeDataError(engine::Format("event condition \"{0}\" is not currency:min-max", text));
  condition.currency = std::string(text.substr(0, colon));
  return condition;
}

void StartRun(PaoShangInfo& run) {
  run.startYear = kRunYears;
  run.currentYear = kRunYears;
  run.isStart = true;
  run.useQkdCount = 0;
  run.qkdCount = kStartCapacity;
  run.buyQkdCount = 0;
  run.geteds.clear();
  run.filterEvent.clear();
  // The money must be taken before startYuanbao is reset below, or a stake raised by the video
  // bonus would be lost.
  run.yuanbao = run.startYuanbao;
  run.eventIndex = -1;
  run.buyQkdCost = Number(kFirstCapacityCost);
  run.buyQkdAddCount = kFirstCapacityStep;
  run.startYuanbao = Number(kStartStake);
  RefreshMarket(run);
}

// Cargo, years and capacity stay as they are until StartRun resets them. The stake for the next
// run is left alone, so a bonus already granted survives.
void End(PaoShangInfo& run) {
  run.isStart = false;
  run.yuanbao = Number(0);
}

void NextYear(PaoShangInfo& run) {
  // The year moves first because RollEvent counts the years passed from it.
  run.currentYear = run.currentYear - 1;
  RefreshMarket(run);
  RollEvent(run);
}

void RefreshMarket(PaoShangInfo& run) {
  const std::vector<PaoShangItemData>& rows = GlobalConfig::PaoShangItemConfig;

  // A random key per row, rows sorted by key (equal keys keep table order),
  // the first six taken.
  std::vector<std::pair<float, std::size_t>> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order.emplace_back(GameRandom::Value(), i);
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  if (order.size() > kMarketSize) order.resize(kMarketSize);

  // Built aside and put in place at the end, so a bad band leaves the last
  // market as it was.
  std::vector<paoShangItem> market;
  // At most one kind in a market gets an ultra-low or ultra-high price; once one is drawn, the
  // later rows use the narrower draw below.
  bool extremeDrawn = false;
  for (const auto& [key, index] : order) {
    const PaoShangItemData& row = rows[index];
    std::string_view tag;
    const std::string* band = nullptr;
    if (!extremeDrawn) {
      // The five bands share 0.74 with widths 0.02, 0.20, 0.30, 0.20 and 0.02. A draw of 0.60
      // passes the first three limits and lands in the high band.
      const float r = GameRandom::Range(0.74f);
      if (r < 0.02f) {
        tag = PriceTags::kUltraLow, band = &row.ultraLowPrice, extremeDrawn = true;
      } else if (r < 0.22f) {
        tag = PriceTags::kLow, band = &row.lowPrice;
      } else if (r < 0.52f) {
        tag = PriceTags::kNormal, band = &row.normalPrice;
      } else if (r < 0.72f) {
        tag = PriceTags::kHigh, band = &row.highPrice;
      } else {
        tag = PriceTags::kUltraHigh, band = &row.ultraHighPrice, extremeDrawn = true;
      }
    } else {
      // The same widths without the two extremes, 0.20, 0.30 and 0.20, so the ordinary bands keep
      // their proportions to each other.
      const float r = GameRandom::Range(0.7f);
      if (r < 0.2f) {
        tag = PriceTags::kLow, band = &row.lowPrice;
      } else if (r < 0.5f) {
        tag = PriceTags::kNormal, band = &row.normalPrice;
      } else {
        tag = PriceTags::kHigh, band = &row.highPrice;
      }
    }
    const Band range = ParseBand(*band, row.id);
    const std::int32_t price = GameRandom::Range(range.min, range.max);
    market.emplace_back(row.id, row.name, Number(price), std::string(tag));
  }
  run.items = std::move(market);
}

void RollEvent(PaoShangInfo& run) {
  run.eventIndex = -1;
  // Counts years as startYear minus currentYear. Extending a run raises currentYear alone, so this
  // count drops back by the added years.
  if ((run.startYear - run.currentYear) % kEventEvery != 0) return;

  const std::vector<PaoShangEventData>& events = GlobalConfig::PaoShangEventConfig;
  std::vector<std::size_t> available;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (IsEventAvailable(events[i])) available.push_back(i);
  }
  // The first event that passes below wins, so without the shuffle the early rows of the table
  // would be favoured.
  Shuffle(available);

  for (std::size_t index : available) {
    const PaoShangEventData& event = events[index];
    const float draw = GameRandom::Value();
    const float chance = std::clamp(event.probability, 0.f, 1.f);
    // A chance of 0 never draws, even on a draw of exactly 0.
    const bool passes = chance > 0.f && draw <= chance;
    // An event already in filterEvent is passed over, so it comes at most once in a run; StartRun
    // empties the list.
    if (passes && std::find(run.filterEvent.begin(), run.filterEvent.end(), event.id) == run.filterEvent.end()) {
      run.filterEvent.push_back(event.id);
      // Stores the position in the full event table, not in the shuffled list, because
      // PendingEvent looks it up there.
      run.eventIndex = static_cast<std::int32_t>(index);
      return;
    }
  }
}

bool CheckCondition(const std::string& condition) {
  const Condition parsed = ParseCondition(condition);
  // The bounds are compared with the raw value, and both ends count: a range of 10-20 accepts raw
  // 10 and raw 20.
  const std::int64_t value = DataController::GetAmount(parsed.currency).rawValue;
  return parsed.min <= value && value <= parsed.max;
}

bool IsEventAvailable(const PaoShangEventData& event) { return CheckCondition(event.condition); }

void Buy(PaoShangInfo& run, const paoShangLot& lot) {
  if (!lot || lot->count <= 0) return;
  SpendYuanbao(run, Number::MultiplyInt(lot->item.price, lot->count));
  run.useQkdCount = run.useQkdCount + lot->count;
  for (const paoShangLot& carried : run.geteds) {
    // Units join a carried lot only when kind and price both match; the same goods bought at
    // another price stay a separate lot.
    if (carried && carried->item.id == lot->item.id && carried->item.price.Equals(lot->item.price)) {
      carried->count = carried->count + lot->count;
      return;
    }
  }
  // The caller's lot object itself is now shared with the run, so later count changes show through
  // both pointers.
  run.geteds.push_back(lot);
}

void Sell(PaoShangInfo& run, const paoShangLot& lot, const paoShangItem& marketEntry, std::int32_t n) {
  const auto found = std::find(run.geteds.begin(), run.geteds.end(), lot);
  // Only goods that are carried can be sold, and no more of them than the
  // lot holds.
  if (!lot || found == run.geteds.end() || n <= 0) return;
  n = std::min(n, lot->count);
  if (n < lot->count)
    lot->count = lot->count - n;
  else
    run.geteds.erase(found);
  // Uses the reduced n, so space and money follow what was really sold: asking for 8 from a lot of
  // 5 frees 5 units and pays for 5.
  run.useQkdCount = run.useQkdCount - n;
  AddYuanbao(run, Number::MultiplyInt(marketEntry.price, n));
}

void SpendYuanbao(PaoShangInfo& run, const Number& amount) {
  // Nothing stops the balance from going below zero here; BuyGoods and BuyCapacity check the money
  // beforehand.
  run.yuanbao = Number::Subtract(run.yuanbao, amount);
  DataController::SendCurrencyNotice(Currency(std::string(Ids::kTradeMoney), amount), false);
}

void AddYuanbao(PaoShangInfo& run, const Number& amount) {
  run.yuanbao = Number::Add(run.yuanbao, amount);
  DataController::SendCurrencyNotice(Currency(std::string(Ids::kTradeMoney), amount), true);
}

void AddCapacity(PaoShangInfo& run) {
  // The present step is added before it grows. If the step were 10 and grew by 5, two calls would
  // add 10 and then 15.
  run.qkdCount = run.qkdCount + run.buyQkdAddCount;
  run.buyQkdCount = run.buyQkdCount + 1;
  run.buyQkdCost = Number::AddInt(run.buyQkdCost, kCapacityCostStep);
  run.buyQkdAddCount = run.buyQkdAddCount + kCapacityAddStep;
}

}  // namespace TOLVE::PaoShangRun
