#include "screens/attribute/AttributeUI.h"

#include <exception>
#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/rules/AttributeRules.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeTexts.h"
#include "screens/common/PriceButton.h"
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
    if (i > 0) tip += AttributeTexts::kTipSeparator;
    tip += GlobalConfig::AttributeConfig[i].desc;
  }
  if (engine::Text* text = tipText.Get()) text->SetText(std::move(tip));
  ShowCosts();
}

// Rows of an earlier showing are replaced, so a panel shown again never
// lists an attribute twice.
void AttributeUI::BuildRows() {
  items.clear();
  engine::SceneObject* parent = itemParent.Get();
  if (!parent) return;
  engine::DestroyChildren(parent);
  auto row = ResourceManager::Instance().Load<engine::Template>(AttributeTexts::kRowTemplate, ResourceType::Prefab);
  if (!row) {
    engine::Log::Error("attribute panel: no row template " + std::string(AttributeTexts::kRowTemplate));
    return;
  }
  for (const AttributeData& data : GlobalConfig::AttributeConfig) {
    try {
      engine::SceneObject* node = row->Instantiate(parent, false);
      auto* item = node->GetComponent<AttributeItem>();
      if (!item) {
        engine::Log::Error("attribute panel: the row template has no AttributeItem");
        engine::Destroy(node);
        return;
      }
      node->SetName(data.id);
      item->Setup(data, this);
      items.emplace_back(item);
    } catch (const std::exception& e) {
      engine::Log::Error("attribute panel: row " + data.id + ": " + e.what());
      return;
    }
  }
}

std::vector<Currency> AttributeUI::GetRerollCost() const { return AttributeRules::RerollCost(); }

void AttributeUI::ShowCosts() {
  const AttributeRules::Offer offer = AttributeRules::Query();
  if (engine::Text* text = qysCostText.Get()) {
    text->SetText(engine::Format(AttributeTexts::kRerollCostFormat, offer.pillsHeld, offer.pills));
  }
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
