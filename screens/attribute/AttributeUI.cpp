/*
 * Builds the list of attributes, shows what the next re-roll costs and runs it. OnShow rebuilds
 * the rows and the tip from the attribute table, then ShowCosts puts one AttributeRules offer into
 * the price texts and the button's look. ShowCosts runs again when the pills or stones held
 * change, when a row flips its lock and after a re-roll. Changed values reach the rows through
 * their own CurrencySet subscriptions, not through this panel.
 */
#include "screens/attribute/AttributeUI.h"

#include <cstddef>
#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/rules/AttributeRules.h"
#include "core/state/DataController.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeTexts.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowList.h"
#include "screens/common/RuleFeedback.h"

namespace TOLVE {

void AttributeUI::OnCreate() {
  if (engine::Button* b = changeButton.Get()) changeListener = b->AddListener([this] { OnChangeAttributeClick(); });
  if (engine::Button* b = closeButton.Get()) closeListener = b->AddListener([this] { Close(); });
  AddBackControl(closeButton.Get());
  // The pills and stones held change the price texts and the button's look.
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    if (currency == Ids::kRerollCurrency || currency == Ids::kLingshi) ShowCosts();
  });
}

void AttributeUI::OnDestroy() {
  // Dropped first, so that no balance change calls ShowCosts during the rest of the teardown.
  balances_.Clear();
  if (engine::Button* b = changeButton.Get()) b->RemoveListener(changeListener);
  if (engine::Button* b = closeButton.Get()) b->RemoveListener(closeListener);
  Popup::OnDestroy();
}

void AttributeUI::OnShow() {
  DataController::CurrentPopup = PopupType::Attribute;
  BuildRows();
  std::string tip(Texts::kBlank);
  for (std::size_t i = 0; i < GlobalConfig::AttributeConfig.size(); ++i) {
    // The separator goes before each line but the first: three descriptions get two breaks.
    if (i > 0) tip += AttributeTexts::kTipSeparator;
    tip += GlobalConfig::AttributeConfig[i].desc;
  }
  if (engine::Text* text = tipText.Get()) text->SetText(std::move(tip));
  ShowCosts();
}

void AttributeUI::BuildRows() {
  // The result replaces the row references of the previous showing. Each row is given this panel
  // so that its lock can call ShowCosts.
  items = RowList::Build<AttributeItem>(
      itemParent.Get(), AttributeTexts::kRowTemplate, GlobalConfig::AttributeConfig,
      [this](AttributeItem& row, const AttributeData& data, std::size_t) { row.Setup(data, this); });
}

std::vector<Currency> AttributeUI::GetRerollCost() const { return AttributeRules::RerollCost(); }

void AttributeUI::ShowCosts() {
  const AttributeRules::Offer offer = AttributeRules::Query();
  if (engine::Text* text = qysCostText.Get()) {
    text->SetText(engine::Format(AttributeTexts::kRerollCostFormat, offer.pillsHeld, offer.pills));
  }
  // At zero stones the text goes blank as well, because the chip object is optional and may not be
  // there to hide it.
  const bool stonesDue = offer.stones > Number(0);
  if (engine::Text* text = lingshiCostText.Get()) {
    text->SetText(stonesDue ? engine::Format(AttributeTexts::kLingshiCostFormat, offer.stones) : std::string(Texts::kBlank));
  }
  if (engine::SceneObject* chip = lingshiCostObj.Get()) chip->SetActive(stonesDue);
  if (engine::Button* b = changeButton.Get()) {
    PriceButton::ApplyLook(b->Owner(), AttributeTexts::kRerollSprite, offer.affordable && offer.anyUnlocked);
  }
}

void AttributeUI::OnChangeAttributeClick() {
  const RuleResult result = AttributeRules::Reroll();
  // Checked before the general refusal, so that having everything locked gets its own toast.
  if (result.refusal == RuleRefusal::NotAvailable) {
    DataController::SendToast(std::string(AttributeTexts::kAllLockedToast));
    return;
  }
  if (!result) {
    ShowRefusal(result);
    return;
  }
  ShowCosts();
}

void AttributeUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
