// The trade-run rules: the operations of PaoShangInfo.

#include "core/rules/PaoShangRules.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "core/amount/NumberText.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/PaoShangInfo.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace PaoShangRules {

namespace {

template <class T>
bool SplitPair(std::string_view text, char separator, T& first, T& second) {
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
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || !SplitPair(text.substr(colon + 1), '-', condition.min, condition.max))
    throw TradeDataError(engine::Format("event condition \"{0}\" is not currency:min-max", text));
  condition.currency = std::string(text.substr(0, colon));
  return condition;
}

}  // namespace PaoShangRules

using namespace PaoShangRules;

void PaoShangInfo::StartRun() {
  startYear = kRunYears;
  currentYear = kRunYears;
  isStart = true;
  useQkdCount = 0;
  qkdCount = kStartCapacity;
  buyQkdCount = 0;
  geteds.clear();
  filterEvent.clear();
  yuanbao = startYuanbao;
  eventIndex = -1;
  buyQkdCost = Number(kFirstCapacityCost);
  buyQkdAddCount = kFirstCapacityStep;
  startYuanbao = Number(kStartStake);
  RefreshMarket();
}

void PaoShangInfo::End() {
  isStart = false;
  yuanbao = Number(0);
}

void PaoShangInfo::NextYear() {
  currentYear = currentYear - 1;
  RefreshMarket();
  RollEvent();
}

void PaoShangInfo::RefreshMarket() {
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
  bool extremeDrawn = false;
  for (const auto& [key, index] : order) {
    const PaoShangItemData& row = rows[index];
    std::string_view tag;
    const std::string* band = nullptr;
    if (!extremeDrawn) {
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
  items = std::move(market);
}

void PaoShangInfo::RollEvent() {
  eventIndex = -1;
  if ((startYear - currentYear) % kEventEvery != 0) return;

  const std::vector<PaoShangEventData>& events = GlobalConfig::PaoShangEventConfig;
  std::vector<std::size_t> available;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (IsEventAvailable(events[i])) available.push_back(i);
  }
  Shuffle(available);

  for (std::size_t index : available) {
    const PaoShangEventData& event = events[index];
    const float draw = GameRandom::Value();
    const float chance = std::clamp(event.probability, 0.f, 1.f);
    // A chance of 0 never draws, even on a draw of exactly 0.
    const bool passes = chance > 0.f && draw <= chance;
    if (passes && std::find(filterEvent.begin(), filterEvent.end(), event.id) == filterEvent.end()) {
      filterEvent.push_back(event.id);
      eventIndex = static_cast<std::int32_t>(index);
      return;
    }
  }
}

bool PaoShangInfo::CheckCondition(const std::string& condition) const {
  const Condition parsed = ParseCondition(condition);
  const std::int64_t value = DataController::GetAmount(parsed.currency).rawValue;
  return parsed.min <= value && value <= parsed.max;
}

bool PaoShangInfo::IsEventAvailable(const PaoShangEventData& event) const { return CheckCondition(event.condition); }

void PaoShangInfo::Buy(const paoShangLot& lot) {
  if (!lot || lot->count <= 0) return;
  SpendYuanbao(Number::MultiplyInt(lot->item.price, lot->count));
  useQkdCount = useQkdCount + lot->count;
  for (const paoShangLot& carried : geteds) {
    if (carried && carried->item.id == lot->item.id && carried->item.price.Equals(lot->item.price)) {
      carried->count = carried->count + lot->count;
      return;
    }
  }
  geteds.push_back(lot);
}

void PaoShangInfo::Sell(const paoShangLot& lot, const paoShangItem& marketEntry, std::int32_t n) {
  const auto found = std::find(geteds.begin(), geteds.end(), lot);
  // Only goods that are carried can be sold, and no more of them than the
  // lot holds.
  if (!lot || found == geteds.end() || n <= 0) return;
  n = std::min(n, lot->count);
  if (n < lot->count)
    lot->count = lot->count - n;
  else
    geteds.erase(found);
  useQkdCount = useQkdCount - n;
  AddYuanbao(Number::MultiplyInt(marketEntry.price, n));
}

void PaoShangInfo::SpendYuanbao(const Number& amount) {
  yuanbao = Number::Subtract(yuanbao, amount);
  DataController::SendCurrencyNotice(Currency(std::string(Ids::kTradeMoney), amount), false);
}

void PaoShangInfo::AddYuanbao(const Number& amount) {
  yuanbao = Number::Add(yuanbao, amount);
  DataController::SendCurrencyNotice(Currency(std::string(Ids::kTradeMoney), amount), true);
}

}  // namespace TOLVE
