/*
 * Adapts the shared quantity popup to selling: Setup stores the lot and the market entry before it
 * opens the range, ShowCount previews the total for a count, and Deal passes the count to the
 * rules.
 */
#include "screens/traderun/PaoShangSellItemUI.h"

#include <string>

#include "core/rules/PaoShangRules.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangSellItemUI::Setup(const paoShangLot& carried, const paoShangItem& marketEntry) {
  lot = carried;
  marketItem = marketEntry;
  const std::int32_t units = lot ? lot->count : 0;
  // A lot of 5 units gives the range 1 to 5, opened at 5; a null or used-up lot gives 0 to 0.
  OpenRange(units > 0 ? 1 : 0, units, units);
}

void PaoShangSellItemUI::ShowCount(std::int32_t count) {
  sellCount = count;
  if (engine::Text* text = sellText.Get()) {
    // The total uses this year's market price, not the price paid for the lot: 4 units at 30 show
    // 120.
    text->SetText(engine::Format(PaoShangTexts::kSellFormat, lot ? lot->item.name : marketItem.name,
                                 Number::MultiplyInt(marketItem.price, count).ToString()));
  }
  if (engine::Text* text = sellCountText.Get())
    text->SetText(std::to_string(count) + std::string(PaoShangTexts::kCountSuffix));
}

void PaoShangSellItemUI::Deal(std::int32_t count) { PaoShangRules::SellGoods(lot, count); }

}  // namespace TOLVE
