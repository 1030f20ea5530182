/*
 * Fits the shared quantity popup to one store good: Setup opens the range, ShowCount draws a
 * chosen quantity and Deal passes it to StoreRules::Buy, whose result goes to ShowRefusal.
 */
#include "screens/store/StoreBuyItemUI.h"

#include <string>

#include "core/amount/Currency.h"
#include "core/rules/StoreRules.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "screens/common/RuleFeedback.h"
#include "screens/store/StoreTexts.h"

namespace TOLVE {

void StoreBuyItemUI::Setup(const StoreItemData& good) {
  // The copy comes before OpenRange because ShowCount and Deal read the good from data.
  data = good;
  // A price of zero or less is only logged; the popup still opens.
  if (data.price.count.rawValue <= 0) {
    engine::Log::Error("store row " + data.id + ": a unit price of " + data.price.count.ToString());
  }
  OpenRange(0, StoreRules::QueryQuantity(data).maxUnits, 0);
}

void StoreBuyItemUI::ShowCount(std::int32_t chosen) {
  count = chosen;
  // A unit price of 30 with 3 chosen gives a total of 90 and the count text "3 pcs".
  const Number total = Number::MultiplyInt(data.price.count, chosen);
  if (engine::Text* t = buyText.Get()) {
    t->SetText(engine::Format(StoreTexts::kBuyFormat, data.name, total.ToString(), data.price.GetDisplayName()));
  }
  if (engine::Text* t = buyCountText.Get()) t->SetText(std::to_string(chosen) + std::string(StoreTexts::kCountSuffix));
}

void StoreBuyItemUI::Deal(std::int32_t chosen) { ShowRefusal(StoreRules::Buy(data, chosen)); }

}  // namespace TOLVE
