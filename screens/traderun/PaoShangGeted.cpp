/*
 * Fills one cargo row from a lot and turns a press of its sell button into a sell popup. Setup
 * keeps the lot and writes the widgets; a later press asks the rules about that same lot, so the
 * answer reflects the market at the moment of the press and not when the row was drawn.
 */
#include "screens/traderun/PaoShangGeted.h"

#include <string>

#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/PaoShangRules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangSellItemUI.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangGeted::OnCreate() {
  buttons_.Add(sellButton.Get(), [this] { OnSellClick(); });
}

void PaoShangGeted::Setup(const paoShangLot& shown) {
  lot = shown;
  // A null lot is stored as well: the widgets keep what they showed, and later presses do nothing.
  if (!lot) return;
  if (engine::Image* image = icon.Get()) {
    image->SetSprite(ResourceManager::Instance().Load<engine::Sprite>(
        std::string(PaoShangTexts::kCargoIconPrefix) + lot->item.id, ResourceType::Sprite));
  }
  if (engine::Text* text = price.Get()) text->SetText(lot->item.price.ToString() + std::string(PaoShangTexts::kMoneySuffix));
  if (engine::Text* text = count.Get()) text->SetText(std::to_string(lot->count));
  if (engine::Text* text = nameText.Get()) text->SetText(lot->item.name);
}

void PaoShangGeted::OnSellClick() {
  const PaoShangRules::SellOffer offer = PaoShangRules::QuerySell(lot);
  if (!offer.running || !lot) return;
  // Without a run or a lot the press ends silently above; only goods that this year's market does
  // not trade get a toast.
  if (!offer.traded) {
    if (GameController* controller = GameController::Instance()) {
      controller->ShowToast(std::string(PaoShangTexts::kNotTradedToast));
    }
    return;
  }
  if (auto* popup = ResourceManager::Instance().OpenPopup<PaoShangSellItemUI>(Screens::kPaoShangSellItemUI)) {
    popup->Setup(lot, offer.marketEntry);
  }
}

}  // namespace TOLVE
