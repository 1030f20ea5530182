#pragma once
// The trade run: the whole state of the current (or last) run, saved whole
// under the trade-run key. DataController::PaoShang is the one instance.
// Trade money lives only in `yuanbao`, never in the balance store. The run's
// steps (market, events, lots, money) are core/rules/PaoShangRun.h; what the
// player does with a run (start, travel, trade, settle) is
// core/rules/PaoShangRules.h. The trade screens read this record and keep
// no trade state of their own.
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
#include "core/state/RecordFields.h"

namespace TOLVE {

struct paoShangItem {
  std::string id;        // the PaoShangItemData id
  std::string name;      // that row's name
  Number price;          // unit price, an absolute amount
  std::string priceTag;  // one of the PriceTags texts (core/rules/PaoShangRun.h)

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
  // PaoShangEventConfig index of the event the last travel drew and the
  // player has not answered yet; -1 for none.
  std::int32_t eventIndex = 0;
  std::vector<std::string> filterEvent;  // ids of the events drawn in this run
  Number buyQkdCost;                  // price of the next capacity purchase
  std::int32_t buyQkdAddCount = 0;    // capacity the next purchase adds

  PaoShangInfo() = default;
  explicit PaoShangInfo(Number stake) : startYuanbao(std::move(stake)) {}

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
