#include "screens/traderun/PaoShangBuyQkdUI.h"

#include <string>

#include "core/controllers/AdManager.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangBuyQkdUI::OnCreate() {
  buttons_.Add(buyButton.Get(), [this] { OnBuyClick(); });
  buttons_.Add(videoButton.Get(), [this] { OnVideoClick(); });
  for (const auto& close : closeButtons) buttons_.Add(close.Get(), [this] { Close(); });
}

void PaoShangBuyQkdUI::OnShow() { Refresh(); }

void PaoShangBuyQkdUI::Refresh() {
  const PaoShangInfo& run = DataController::PaoShang;
  if (engine::Text* step = buyCountText.Get()) {
    step->SetText(engine::Format(PaoShangTexts::kCapacityStepFormat, run.buyQkdAddCount));
  }
  if (engine::Text* cost = costText.Get()) cost->SetText(run.buyQkdCost.ToString());
}

void PaoShangBuyQkdUI::OnBuyClick() {
  if (IsClosing()) return;
  PaoShangInfo& run = DataController::PaoShang;
  if (run.yuanbao >= run.buyQkdCost) {
    run.SpendYuanbao(run.buyQkdCost);
    Grant();
    Close();
  } else if (GameController* controller = GameController::Instance()) {
    controller->ShowToast(std::string(PaoShangTexts::kNotEnoughMoneyToast));
  }
}

void PaoShangBuyQkdUI::OnVideoClick() {
  if (IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("hold purchase: no ad manager for the video");
    return;
  }
  engine::Ref<PaoShangBuyQkdUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (PaoShangBuyQkdUI* popup = self.Get()) popup->OnVideoWatched();
  });
}

void PaoShangBuyQkdUI::OnVideoWatched() {
  // One grant per popup: a reward arriving after a paid grant closed it
  // gives nothing more.
  if (IsClosing()) return;
  Grant();
  Close();
}

void PaoShangBuyQkdUI::Grant() {
  PaoShangInfo& run = DataController::PaoShang;
  run.qkdCount = run.qkdCount + run.buyQkdAddCount;
  run.buyQkdCount = run.buyQkdCount + 1;
  run.buyQkdCost = Number::AddInt(run.buyQkdCost, PaoShangTexts::kCapacityCostStep);
  run.buyQkdAddCount = run.buyQkdAddCount + PaoShangTexts::kCapacityAddStep;
  DataController::PaoShangCapacityBought.Raise();
}

}  // namespace TOLVE
