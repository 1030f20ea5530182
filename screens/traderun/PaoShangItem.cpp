/*
 * Draws one market row and keeps its buy button's look in step with the run. Setup copies the
 * entry and writes its texts in the colour of the price band; after that, five run events
 * re-evaluate the button alone. A press asks the rules again instead of relying on that look, then
 * hands the buy popup a copy of the entry.
 */
#include "screens/traderun/PaoShangItem.h"

#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/PriceButton.h"
#include "screens/traderun/PaoShangBuyItemUI.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangItem::OnCreate() {
  buttons_.Add(buyButton.Get(), [this] { OnBuyClick(); });
  // What the money and the hold take changes with every trade of the run.
  for (engine::Event<>* change : {&DataController::PaoShangStarted, &DataController::PaoShangGoodsChanged,
                                  &DataController::PaoShangEventResolved, &DataController::PaoShangCapacityBought,
                                  &DataController::PaoShangSettled}) {
    runChanges_.Add(*change, [this] { RefreshBuyLook(); });
  }
}

void PaoShangItem::OnDestroy() {
  // The events are static and outlive the row, so the handlers that captured this have to be
  // dropped before the row goes.
  runChanges_.Clear();
  buttons_.Clear();
}

void PaoShangItem::RefreshBuyLook() {
  // Until Setup has stored an entry there is no goods id to ask the rules about.
  if (item.id.empty()) return;
  // One unit is enough for the normal look: a most of 1 passes, a most of 0 does not.
  PriceButton::ApplyLook(buyButton.Get() ? buyButton->Owner() : nullptr, PaoShangTexts::kBuySprite,
                         PaoShangRules::QueryBuy(item).most >= 1);
}

std::string PaoShangItem::TagStyle(const std::string& tag) {
  using namespace PaoShangTexts;
  // Bands are matched by their exact text, so a tag that equals none of the five falls through to
  // the default style.
  if (tag == PriceTags::kUltraLow) return std::string(kStyleUltraLow);
  if (tag == PriceTags::kLow) return std::string(kStyleLow);
  if (tag == PriceTags::kNormal) return std::string(kStyleNormal);
  if (tag == PriceTags::kHigh) return std::string(kStyleHigh);
  if (tag == PriceTags::kUltraHigh) return std::string(kStyleUltraHigh);
  return std::string(kStyleDefault);
}

std::string PaoShangItem::TagStyle() const { return TagStyle(item.priceTag); }

void PaoShangItem::Setup(const paoShangItem& entry) {
  using namespace PaoShangTexts;
  item = entry;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(ResourceManager::Instance().Load<engine::Sprite>(std::string(kMarketIconPrefix) + item.id,
                                                                       ResourceType::Sprite));
  }
  // Looked up once and used for both texts below, so price and tag share a colour: an ultra-low
  // band puts #5ff2b0 on both.
  const std::string style = TagStyle();
  if (engine::Text* text = price.Get()) {
    text->SetText(std::string(kStyleOpening) + style + std::string(kStyleSeparator) + item.price.ToString() +
                  std::string(kPriceClosing));
  }
  if (engine::Text* text = priceTag.Get()) {
    text->SetText(std::string(kStyleOpening) + style + std::string(kStyleSeparator) + item.priceTag +
                  std::string(kTagClosing));
  }
  if (engine::Text* text = nameText.Get()) text->SetText(item.name);
  // Has to follow the copy into item above, because the look is worked out from that copy.
  RefreshBuyLook();
}

void PaoShangItem::OnBuyClick() {
  const PaoShangRules::BuyOffer offer = PaoShangRules::QueryBuy(item);
  if (!offer.running) return;
  // Only a full hold is refused with a toast. Too little money does not stop the popup from
  // opening, even though the button looks unpayable then.
  if (offer.free <= 0) {
    if (GameController* controller = GameController::Instance()) {
      controller->ShowToast(std::string(PaoShangTexts::kNoCapacityToast));
    }
    return;
  }
  if (auto* popup = ResourceManager::Instance().OpenPopup<PaoShangBuyItemUI>(Screens::kPaoShangBuyItemUI)) {
    popup->Setup(paoShangItem(item));
  }
}

}  // namespace TOLVE
