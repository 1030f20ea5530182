#include "screens/attribute/AttributeUI.h"

#include <exception>
#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeRoll.h"
#include "screens/attribute/AttributeTexts.h"

namespace TOLVE {

void AttributeUI::OnCreate() {
  if (engine::Button* b = changeButton.Get()) changeListener = b->AddListener([this] { OnChangeAttributeClick(); });
  if (engine::Button* b = closeButton.Get()) closeListener = b->AddListener([this] { Close(); });
  AddBackControl(closeButton.Get());
}

void AttributeUI::OnDestroy() {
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

std::vector<Currency> AttributeUI::GetRerollCost() const {
  std::int32_t locked = 0;
  for (const AttributeData& data : GlobalConfig::AttributeConfig) {
    if (AttributeItem::IsLocked(data.id)) ++locked;
  }
  const std::string pill(Ids::kRerollCurrency);
  if (locked == 0) return {Currency(pill, Number(1))};
  return {Currency(pill, Number(locked)),
          Currency(std::string(Ids::kLingshi), Number(static_cast<std::int64_t>(kLingshiPerLock) * locked))};
}

void AttributeUI::ShowCosts() {
  Number pills(0);
  Number stones(0);
  for (const Currency& entry : GetRerollCost()) {
    if (entry.currency == Ids::kRerollCurrency) pills = pills + entry.count;
    if (entry.currency == Ids::kLingshi) stones = stones + entry.count;
  }
  if (engine::Text* text = qysCostText.Get()) {
    text->SetText(engine::Format(AttributeTexts::kRerollCostFormat, DataController::GetAmount(Ids::kRerollCurrency),
                                 pills));
  }
  const bool stonesDue = stones > Number(0);
  if (engine::Text* text = lingshiCostText.Get()) {
    text->SetText(stonesDue ? engine::Format(AttributeTexts::kLingshiCostFormat, stones) : std::string(Texts::kBlank));
  }
  if (engine::SceneObject* chip = lingshiCostObj.Get()) chip->SetActive(stonesDue);
}

void AttributeUI::OnChangeAttributeClick() {
  const std::vector<Currency> cost = GetRerollCost();
  if (!DataController::CanAffordAll(cost)) return;
  for (const Currency& entry : cost) DataController::Spend(entry, PopupType::Attribute);
  Reroll();
  ShowCosts();
  DataController::AddMissionProgress(MissionType::nitiangaiming);
}

void AttributeUI::Reroll() {
  for (const AttributeData& data : GlobalConfig::AttributeConfig) {
    if (AttributeItem::IsLocked(data.id)) continue;
    if (const auto value = AttributeRoll::DrawValue(data)) {
      DataController::SetAmount(Currency(data.id, Number(*value)));
    }
  }
}

void AttributeUI::OnClosing() { DataController::PopupClosed.Raise(); }

}  // namespace TOLVE
