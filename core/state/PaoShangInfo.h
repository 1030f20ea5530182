#pragma once
// The trade run: the whole state of the current (or last) run and its rules.
// DataController::PaoShang is the one instance; the trade screens call these
// operations and keep no trade state of their own. Trade money lives only in
// `yuanbao`, never in the balance store. The rules are implemented in
// core/rules/PaoShangRules.cpp.
//
// The market entry and cargo lot records sit here beside it:
//   paoShangItem   one entry of this year's market (a value, copied)
//   paoShangGeted  one lot in the cargo: a copy of the market entry at the
//                  time of buying (so item.price is the bought unit price)
//                  and a unit count. A lot is identified by its object: the
//                  cargo rows hold the shared lot and hand it back to Sell.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/state/GameRandom.h"
#include "core/state/RecordFields.h"

namespace TOLVE {

struct paoShangItem {
  std::string id;        // the PaoShangItemData id
  std::string name;      // that row's name
  Number price;          // unit price, an absolute amount
  std::string priceTag;  // one of the PriceTags texts (core/rules/PaoShangRules.h)

  paoShangItem() = default;
  paoShangItem(std::string itemId, std::string itemName, Number unitPrice, std::string tag)
      : id(std::move(itemId)), name(std::move(itemName)), price(std::move(unitPrice)), priceTag(std::move(tag)) {}

  static constexpr auto Fields() {
    return std::tuple{Field("id", &paoShangItem::id), Field("name", &paoShangItem::name),
                      Field("price", &paoShangItem::price), Field("priceTag", &paoShangItem::priceTag)};
  }
};

struct paoShangGeted {
  paoShangItem item;
  std::int32_t count = 0;

  paoShangGeted() = default;
  paoShangGeted(paoShangItem bought, std::int32_t units) : item(std::move(bought)), count(units) {}

  static constexpr auto Fields() {
    return std::tuple{Field("item", &paoShangGeted::item), Field("count", &paoShangGeted::count)};
  }
};

using paoShangLot = std::shared_ptr<paoShangGeted>;

class PaoShangInfo {
 public:
  bool isStart = false;               // a run is in progress
  std::int32_t startYear = 0;         // length of the run in years
  std::int32_t currentYear = 0;       // years left
  std::int32_t areaIndex = 0;         // area button chosen last
  Number startYuanbao;                // the stake the next run starts with
  std::vector<paoShangItem> items;    // this year's market, in display order
  std::vector<paoShangLot> geteds;    // the cargo
  Number yuanbao;                     // trade money in hand
  std::int32_t qkdCount = 0;          // cargo capacity in units
  std::int32_t buyQkdCount = 0;       // capacity purchases made in this run
  std::int32_t useQkdCount = 0;       // units carried
  std::int32_t eventIndex = 0;        // PaoShangEventConfig index of the last event, -1 for none
  std::vector<std::string> filterEvent;  // ids of the events drawn in this run
  Number buyQkdCost;                  // price of the next capacity purchase
  std::int32_t buyQkdAddCount = 0;    // capacity the next purchase adds

  PaoShangInfo() = default;
  explicit PaoShangInfo(Number stake) : startYuanbao(std::move(stake)) {}

  // A new run of 50 years with the stake, an empty cargo of capacity 100 and
  // a fresh market. Whatever an earlier run left is discarded.
  void StartRun();
  // The run is over: not started, no money. Market and cargo stay until the
  // next start.
  void End();
  // One travel: a year less, a new market, maybe an event.
  void NextYear();
  // Six distinct goods (all of them with fewer rows) at random prices, at
  // most one of them at an extreme price.
  void RefreshMarket();
  // Every 6th travel: the first available event, in shuffled order, that
  // passes its chance and has not been drawn in this run.
  void RollEvent();
  // "currency:min-max": whether that balance lies in the range, both ends
  // included.
  bool CheckCondition(const std::string& condition) const;
  bool IsEventAvailable(const PaoShangEventData& event) const;

  // Pays for the lot and puts it in the cargo, merged into a lot of the same
  // kind bought at the same price. A lot of no units buys nothing.
  void Buy(const paoShangLot& lot);
  // Sells n units of a carried lot at the market entry's price. A lot that is
  // not in the cargo, or n below 1, sells nothing; n above the lot's count
  // sells the whole lot.
  void Sell(const paoShangLot& lot, const paoShangItem& marketEntry, std::int32_t n);
  void SpendYuanbao(const Number& amount);
  void AddYuanbao(const Number& amount);

  // Fisher-Yates from the end, with the game's random generator.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n >= 2) {
      const auto k = static_cast<std::size_t>(GameRandom::Range(0, static_cast<std::int32_t>(n)));
      std::swap(list[k], list[n - 1]);
      --n;
    }
  }

  static constexpr auto Fields() {
    return std::tuple{Field("isStart", &PaoShangInfo::isStart),
                      Field("startYear", &PaoShangInfo::startYear),
                      Field("currentYear", &PaoShangInfo::currentYear),
                      Field("areaIndex", &PaoShangInfo::areaIndex),
                      Field("startYuanbao", &PaoShangInfo::startYuanbao),
                      Field("items", &PaoShangInfo::items),
                      Field("geteds", &PaoShangInfo::geteds),
                      Field("yuanbao", &PaoShangInfo::yuanbao),
                      Field("qkdCount", &PaoShangInfo::qkdCount),
                      Field("buyQkdCount", &PaoShangInfo::buyQkdCount),
                      Field("useQkdCount", &PaoShangInfo::useQkdCount),
                      Field("eventIndex", &PaoShangInfo::eventIndex),
                      Field("filterEvent", &PaoShangInfo::filterEvent),
                      Field("buyQkdCost", &PaoShangInfo::buyQkdCost),
                      Field("buyQkdAddCount", &PaoShangInfo::buyQkdAddCount)};
  }
};

}  // namespace TOLVE
