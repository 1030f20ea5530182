/*
 * Shows the stake and the permits for a new run and offers two ways on: start it, or watch a video
 * to raise the stake first. Refresh reads both figures anew from the rules and the balances, on
 * show and after a watched video, so the popup keeps no totals of its own. Starting closes the
 * popup on success and also when a run is already going.
 */
#include "screens/traderun/PaoShangStartConfimUI.h"

#include <string>

#include "core/GameIds.h"
#include "core/controllers/AdManager.h"
#include "core/rules/PaoShangRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/common/RuleFeedback.h"
#include "screens/traderun/PaoShangTexts.h"

namespace TOLVE {

void PaoShangStartConfimUI::OnCreate() {
  buttons_.Add(startButton.Get(), [this] { OnStartClick(); });
  buttons_.Add(videoButton.Get(), [this] { OnAddYBClick(); });
  for (const auto& close : closeButtons) {
    buttons_.Add(close.Get(), [this] { Close(); });
    AddBackControl(close.Get());
  }
}

void PaoShangStartConfimUI::OnShow() { Refresh(); }

void PaoShangStartConfimUI::Refresh() {
  if (engine::Text* stake = startybText.Get()) {
    stake->SetText(PaoShangRules::QueryStart().stake.ToString() + std::string(PaoShangTexts::kMoneySuffix));
  }
  if (engine::Text* permits = pslText.Get()) {
    permits->SetText(engine::Format(PaoShangTexts::kPermitFormat, DataController::GetAmount(Ids::kTradePermit).ToString()));
  }
}

void PaoShangStartConfimUI::OnStartClick() {
  // One permit per start: a second press while the popup closes pays nothing.
  if (IsClosing()) return;
  const RuleResult started = PaoShangRules::Start();
  // Tested before the general refusal because a run already going leaves nothing to confirm here,
  // while the other refusals keep the popup open.
  if (started.refusal == RuleRefusal::AlreadyDone) {
    DataController::SendToast(std::string(PaoShangTexts::kRunGoingToast));
    Close();
    return;
  }
  if (!started) {
    ShowRefusal(started);
    return;
  }
  Close();
}

void PaoShangStartConfimUI::OnAddYBClick() {
  if (IsClosing()) return;
  AdManager* ads = AdManager::Instance();
  if (!ads) {
    engine::Log::Error("trade run start: no ad manager for the video");
    return;
  }
  // The callback can run after the popup is gone. The captured Ref is checked for null at that
  // point, where a captured raw pointer would dangle.
  engine::Ref<PaoShangStartConfimUI> self(this);
  ads->ShowRewardedVideo(*this, [self] {
    if (PaoShangStartConfimUI* popup = self.Get()) popup->OnVideoWatched();
  });
}

void PaoShangStartConfimUI::OnVideoWatched() {
  // The bonus goes in first, since Refresh reads the stake back from the rules.
  PaoShangRules::AddStakeBonus();
  Refresh();
}

}  // namespace TOLVE
