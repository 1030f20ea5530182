/*
 * Shows the next capacity offer and grants it for trade money or after a video. Both ways end by
 * closing the popup, so the offer is read once in OnShow and not redrawn after a grant.
 */
#include "screens/traderun/PaoShangBuyQkdUI.h"

#include <string>

#include "core/controllers/AdManager.h"
#include "core/controllers/GameController.h"
#include "core/rules/PaoShangRules.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/PriceButton.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangBuyQkdUI::OnCreate() {
  buttons_.Add(buyButton.Get(), [this] { OnBuyClick(); });
  buttons_.Add(videoButton.Get(), [this] { OnVideoClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    // Each close button is also registered as a back control.
    AddBackControl(close.Get());
  }
}

void PaoShangBuyQkdUI::OnShow() { Refresh(); }

// Step, price and affordability come from one query, so they describe the same grant: for g = 2,
// 70 units at 900000.
void PaoShangBuyQkdUI::Refresh() {
  const PaoShangRules::CapacityOffer offer = PaoShangRules::QueryCapacity();
  if (engine::Text* step = buyCountText.Get()) {
    step->SetText(engine::Format(PaoShangTexts::kCapacityStepFormat, offer.step));
  }
  if (engine::Text* cost = costText.Get()) cost->SetText(offer.price.count.ToString());
  if (engine::Button* buy = buyButton.Get()) PriceButton::ApplyLook(buy->Owner(), PaoShangTexts::kBuySprite, offer.affordable);
}

void PaoShangBuyQkdUI::OnBuyClick() {
  if (IsClosing()) return;
  const RuleResult bought = PaoShangRules::BuyCapacity();
  if (bought) {
    // Success closes the popup, which also blocks a second purchase through the IsClosing check. A
    // refusal other than NotEnough leaves it open without a toast.
    Close();
  } else if (bought.refusal == RuleRefusal::NotEnough) {
    if (GameController* controller = GameController::Instance()) {
      controller->ShowToast(std::string(PaoShangTexts::kNotEnoughMoneyToast));
    }
  }
}

void PaoShangBuyQkdUI::OnVideoClick() {
  if (IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("hold purchase: no ad manager for the video");
    return;
  }
  // The popup can close while the video plays, so the callback looks it up again before using it.
  engine::Ref<PaoShangBuyQkdUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (PaoShangBuyQkdUI* popup = self.Get()) popup->OnVideoWatched();
  });
}

void PaoShangBuyQkdUI::OnVideoWatched() {
  // One grant per popup: a reward arriving after a paid grant closed it
  // gives nothing more.
  if (IsClosing()) return;
  PaoShangRules::GrantCapacity();
  Close();
}

}  // namespace TOLVE
