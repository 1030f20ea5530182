/*
 * Shows the alchemy furnace and turns its buttons into calls on LianDanLuRules. OnCreate attaches
 * the button handlers and follows balance changes; the brew, upgrade and fire handlers ask the
 * rules to act, show a refusal if there is one, and otherwise have Refresh read a new offer and
 * rewrite the panel. The flag hasData and the furnace copy in data come from Refresh and gate
 * brewing, upgrading and the balance callback. OnDestroy undoes what OnCreate attached to balances
 * and buttons.
 */
#include "screens/alchemy/LianDanLuUI.h"

#include <algorithm>
#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/NumberText.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/alchemy/LianDanTexts.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowIcons.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"

namespace TOLVE {

namespace {

// One brew cost entry: "held/needed", and its currency's icon.
void ShowCost(const std::vector<Currency>& cost, std::size_t index, const engine::Ref<engine::Text>& text,
              const engine::Ref<engine::Image>& icon) {
  // A furnace with one cost entry leaves the second line blank: index 1 isn't below size 1. The
  // icon isn't touched in that case.
  if (index >= cost.size()) {
    SetText(text, std::string(Texts::kBlank));
    return;
  }
  const Currency& entry = cost[index];
  SetText(text, engine::Format(LianDanTexts::kCostFormat, DataController::GetAmount(entry.currency), entry.count));
  SetCurrencyIcon(icon, entry.currency);
}

// The balances the panel shows or its buttons are paid in.
bool Shown(const LianDanLuData& furnace, const std::string& currency) {
  // These three count whatever the furnace costs; other currencies count only when listed in its
  // cost. A currency that is displayed but not matched here would keep an old amount on screen
  // until the next Refresh.
  if (currency == Ids::kFurnaceFire || currency == Ids::kFurnaceMaterial || currency == Ids::kQigan) return true;
  return std::any_of(furnace.cost.begin(), furnace.cost.end(), [&](const Currency& c) { return c.currency == currency; });
}

}  // namespace

// ---- Life cycle --------------------------------------------------------------------

void LianDanLuUI::Listen(const engine::Ref<engine::Button>& button, void (LianDanLuUI::*handler)()) {
  // A button not set in the template is skipped. The id is kept with the button because
  // RemoveListener needs it, and the callback holds a bare this, so it must be detached before the
  // panel goes away.
  if (engine::Button* b = button.Get()) listeners.emplace_back(button, b->AddListener([this, handler] { (this->*handler)(); }));
}

void LianDanLuUI::OnCreate() {
  Listen(brewButton, &LianDanLuUI::OnLianDan);
  Listen(upgradeButton, &LianDanLuUI::OnUpgrade);
  Listen(fireButton, &LianDanLuUI::OnUseFire);
  if (engine::Button* b = closeButton.Get()) listeners.emplace_back(closeButton, b->AddListener([this] { Close(); }));
  AddBackControl(closeButton.Get());
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    if (hasData && Shown(data, currency)) Refresh();
  });
}

void LianDanLuUI::OnDestroy() {
  // Following stops first, so no balance change calls Refresh during teardown. A button may
  // already be gone, hence the check before its listener is removed.
  balances_.Clear();
  for (auto& [button, id] : listeners) {
    if (engine::Button* b = button.Get()) b->RemoveListener(id);
  }
  listeners.clear();
  Popup::OnDestroy();
}

void LianDanLuUI::OnShow() {
  Refresh();
  DataController::CurrentPopup = PopupType::LianDanLu;
}

void LianDanLuUI::OnClosing() { DataController::PopupClosed.Raise(); }

// ---- Showing the furnace -------------------------------------------------------------

bool LianDanLuUI::AtLastLevel() const { return LianDanLuRules::Query().atLastLevel; }

void LianDanLuUI::Refresh() {
  // One query feeds the panel, so chances, experience and affordability belong to the same moment.
  // Without a furnace row the texts stay as they were.
  const LianDanLuRules::Offer offer = LianDanLuRules::Query();
  hasData = offer.hasFurnace;
  if (!hasData) return;
  data = offer.furnace;

  SetText(nameText, data.name);
  // The chance is stored as a fraction: 0.35 is shown as 35, with the number of decimals set by
  // kPercentDecimals.
  SetText(probailityText, engine::Format(LianDanTexts::kProbailityFormat,
                                         NumberText::FormatFixed(data.probaility * 100.f, LianDanTexts::kPercentDecimals)));
  SetText(bestProbailityText, engine::Format(LianDanTexts::kBestProbailityFormat, offer.bestPercent));
  SetText(xtCostText, engine::Format(LianDanTexts::kUpgradeCostFormat, DataController::GetAmount(Ids::kFurnaceMaterial),
                                     data.upgradeCount));
  SetText(danNameText, engine::Format(LianDanTexts::kDanNameFormat, data.danName));
  SetText(danCountText, engine::Format(LianDanTexts::kDanCountFormat, data.danCount));
  ShowCost(data.cost, 0, lingshiCostText, lingshiCostIcon);
  ShowCost(data.cost, 1, lingcaoCostText, lingcaoCostIcon);
  SetText(addExpText, engine::Format(LianDanTexts::kAddExpFormat, data.danName, offer.normalExp));
  SetText(addBestExpText, engine::Format(LianDanTexts::kAddBestExpFormat, data.danName, offer.bestExp));
  SetActive(useFireToggle, offer.fireOn);
  SetText(fireText, engine::Format(LianDanTexts::kFireFormat, offer.fireHeld));

  if (engine::Button* b = upgradeButton.Get()) {
    b->Owner()->SetActive(!offer.atLastLevel);
    PriceButton::ApplyLook(b->Owner(), LianDanTexts::kUpgradeSprite, offer.upgradeAffordable);
  }
  SetActive(maxLevelObj, offer.atLastLevel);
  if (engine::Button* b = brewButton.Get()) {
    PriceButton::ApplyLook(b->Owner(), LianDanTexts::kBrewSprite, offer.brewAffordable);
  }
}

// ---- Brewing ---------------------------------------------------------------------------

void LianDanLuUI::OnLianDan() {
  if (!hasData || IsClosing()) return;
  const LianDanLuRules::BrewResult brewed = LianDanLuRules::Brew();
  // A refusal leaves lastOutcome at the previous roll's value. A failed roll is not a refusal: it
  // is recorded, gets its own toast and still goes on to Refresh.
  if (!brewed.result) {
    ShowRefusal(brewed.result);
    return;
  }
  lastOutcome = brewed.outcome;
  if (brewed.outcome == Outcome::Failed) {
    if (GameController* controller = GameController::Instance()) {
      controller->ShowToast(std::string(LianDanTexts::kBrewFailed));
    }
  }
  Refresh();
}

// ---- Upgrading and the fire switch ---------------------------------------------------------

void LianDanLuUI::OnUpgrade() {
  if (!hasData || IsClosing()) return;
  const RuleResult result = LianDanLuRules::Upgrade();
  if (!result) {
    ShowRefusal(result);
    return;
  }
  Refresh();
}

void LianDanLuUI::OnUseFire() {
  if (IsClosing()) return;
  const RuleResult result = LianDanLuRules::ToggleFire();
  if (!result) {
    ShowRefusal(result);
    return;
  }
  // The mark is set here too because the switch works without a furnace row, and then Refresh
  // isn't called.
  SetActive(useFireToggle, DataController::Player.useLiandanFire);
  // The fire switch decides whether a brew needs fire.
  if (hasData) Refresh();
}

}  // namespace TOLVE
