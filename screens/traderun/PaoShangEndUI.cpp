/*
 * Offers three ways on from the end of a run: spend the money in the shop, settle, or extend by
 * video. Refresh reads both amounts from one QueryEnd call, on showing and again whenever a trade
 * event is resolved. Settling and a successful extension close the screen, and IsClosing then
 * turns away later taps and late video rewards.
 */
#include "screens/traderun/PaoShangEndUI.h"

#include <string>

#include "core/controllers/AdManager.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/AmountText.h"
#include "screens/holding/XianYuUI.h"

namespace TOLVE {

void PaoShangEndUI::OnCreate() {
  listeners_.Add(DataController::PaoShangEventResolved, [this] { Refresh(); });
  buttons_.Add(buyButton.Get(), [this] { OnBuyClick(); });
  buttons_.Add(settleButton.Get(), [this] { OnJieSuanClick(); });
  buttons_.Add(videoButton.Get(), [this] { OnVideoClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void PaoShangEndUI::OnShow() { Refresh(); }

void PaoShangEndUI::Refresh() {
  const PaoShangRules::EndOffer offer = PaoShangRules::QueryEnd();
  if (engine::Text* text = yuanbaoText.Get()) text->SetText(AmountText(offer.money));
  if (engine::Text* text = lingshiText.Get()) text->SetText(AmountText(offer.stones));
}

void PaoShangEndUI::OnBuyClick() {
  // One shop over this screen at a time.
  if (IsClosing() || shop_) return;
  auto* shop = ResourceManager::Instance().OpenPopup<XianYuUI>(Screens::kXianYuUI);
  // shop_ is set only after a popup really opened, so a failed attempt can be repeated.
  if (!shop) return;
  shop_ = shop;
  // Hands this screen to the shop, which closes it when the shop itself closes.
  shop->SetEndScreen(this);
}

void PaoShangEndUI::OnJieSuanClick() {
  // Without this check a second tap during closing would call Settle again.
  if (IsClosing()) return;
  // The stones float up as a notice over the trade screen.
  PaoShangRules::Settle();
  Close();
}

void PaoShangEndUI::OnVideoClick() {
  if (IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("trade run end: no ad manager for the video");
    return;
  }
  engine::Ref<PaoShangEndUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (PaoShangEndUI* popup = self.Get()) popup->OnVideoWatched();
  });
}

void PaoShangEndUI::OnVideoWatched() {
  // The extension is granted once, and not to a run this screen has
  // already settled.
  if (IsClosing()) return;
  // A refused extension leaves the screen open, so the player can still settle or shop.
  if (PaoShangRules::Extend()) Close();
}

}  // namespace TOLVE
