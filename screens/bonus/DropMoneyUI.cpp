/*
 * Shows what the treasure would pay right now and pays it out once. Refresh only asks BonusRules
 * for a quote and blanks both labels when there is none, while Grant makes the real claim. The
 * reward text is built from the amounts the claim returned, not from the labels, so it tells what
 * was paid even if the quote has changed since. Closing the reward popup then closes this panel.
 */
#include "screens/bonus/DropMoneyUI.h"

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/controllers/GameController.h"
#include "core/rules/BonusRules.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "screens/bonus/BonusTexts.h"

namespace TOLVE {

void DropMoneyUI::OnShow() { Refresh(); }

void DropMoneyUI::Refresh() {
  const auto amounts = BonusRules::QueryTreasure();
  if (expText) {
    expText->SetText(amounts ? amounts->exp.ToString() + std::string(BonusTexts::kExpSuffix) : std::string(Texts::kBlank));
  }
  if (lingshiText) {
    lingshiText->SetText(amounts ? amounts->lingshi.ToString() + std::string(BonusTexts::kLingshiSuffix)
                                 : std::string(Texts::kBlank));
  }
}

void DropMoneyUI::Grant() {
  if (granted || IsClosing()) return;
  const BonusRules::TreasureClaim claim = BonusRules::ClaimTreasure();
  if (!claim.result) return;
  // Set only after a successful claim, so a refused claim leaves the panel open for another try.
  granted = true;
  const BonusRules::Treasure& paid = claim.granted;

  std::string content = std::string(BonusTexts::kRewardPrefix) + paid.exp.ToString() +
                        std::string(BonusTexts::kRewardSeparator) + paid.lingshi.ToString() +
                        std::string(BonusTexts::kLingshiSuffix);
  engine::Ref<DropMoneyUI> self(this);
  auto closed = [self] {
    if (DropMoneyUI* panel = self.Get()) panel->Close();
  };
  if (GameController* controller = GameController::Instance()) {
    controller->ShowReward(RewardType::exp, std::string(Ids::kExp), std::move(content), std::move(closed));
  } else {
    engine::Log::Error("flying treasure: no scene controller to show the reward");
    // With no controller there is no popup to call back, so the panel closes itself here.
    closed();
  }
}

}  // namespace TOLVE
