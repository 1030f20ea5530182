/*
 * Supplies the buying side of QuantityPopup: the range, the texts for a chosen count and the
 * purchase itself.
 */
#include "screens/traderun/PaoShangBuyItemUI.h"

#include <string>

#include "core/rules/PaoShangRules.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangBuyItemUI::Setup(const paoShangItem& entry) {
  // Stored before the range opens, because ShowCount and Deal both read it.
  item = entry;
  const std::int32_t most = PaoShangRules::QueryBuy(item).most;
  // With nothing to buy the slider stays at 0; otherwise it starts at 1.
  OpenRange(most > 0 ? 1 : 0, most, most);
}

void PaoShangBuyItemUI::ShowCount(std::int32_t count) {
  // Keeps the count on screen; at a price of 120, a count of 3 shows a total of 360.
  buyCount = count;
  if (engine::Text* text = buyText.Get()) {
    text->SetText(
        engine::Format(PaoShangTexts::kBuyFormat, item.name, Number::MultiplyInt(item.price, count).ToString()));
  }
  if (engine::Text* text = buyCountText.Get())
    text->SetText(std::to_string(count) + std::string(PaoShangTexts::kCountSuffix));
}

void PaoShangBuyItemUI::Deal(std::int32_t count) { PaoShangRules::BuyGoods(item, count); }

}  // namespace TOLVE
