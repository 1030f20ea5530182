#include "screens/treasurehunt/XunBaoUI.h"

#include <exception>
#include <string>

#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/treasurehunt/XunBaoItem.h"
#include "screens/treasurehunt/XunBaoTexts.h"

namespace TOLVE {

void XunBaoUI::OnCreate() {
  for (const DrawButton& draw : drawButtons) {
    engine::Button* button = draw.button.Get();
    if (!button) continue;
    const std::int32_t count = draw.count;
    listeners_.emplace_back(draw.button, button->AddListener([this, count] { OnXunBaoClick(count); }));
  }
  if (engine::Button* button = closeButton.Get()) {
    listeners_.emplace_back(closeButton, button->AddListener([this] { Close(); }));
  }
}

void XunBaoUI::OnDestroy() {
  for (auto& [button, id] : listeners_) {
    if (engine::Button* b = button.Get()) b->RemoveListener(id);
  }
  listeners_.clear();
  Popup::OnDestroy();
}

void XunBaoUI::OnShow() {
  RefreshTokens();
  DataController::CurrentPopup = PopupType::XunBao;
}

void XunBaoUI::OnClosing() { DataController::PopupClosed.Raise(); }

void XunBaoUI::RefreshTokens() {
  if (engine::Text* t = xblText.Get()) {
    t->SetText(std::string(XunBaoTexts::kTokenPrefix) + DataController::GetAmount(Ids::kHuntToken).ToString());
  }
}

std::vector<XunBaoData> XunBaoUI::Draw(std::int32_t n) {
  const auto& prizes = GlobalConfig::XunBaoConfig;
  float total = 0;
  for (const XunBaoData& prize : prizes) total += prize.probability;
  std::vector<XunBaoData> drawn;
  for (std::int32_t i = 0; i < n; ++i) {
    const float r = GameRandom::Range(total);
    float sum = 0;
    for (const XunBaoData& prize : prizes) {
      sum += prize.probability;
      if (sum > r) {
        drawn.push_back(prize);
        break;
      }
    }
  }
  return drawn;
}

void XunBaoUI::OnXunBaoClick(std::int32_t count) {
  if (IsClosing()) return;
  const Currency cost{std::string(Ids::kHuntToken), Number(count)};
  if (!DataController::CanAfford(cost)) return;
  DataController::Spend(cost, PopupType::XunBao);
  const std::vector<XunBaoData> drawn = Draw(count);

  engine::SceneObject* parent = itemParent.Get();
  if (parent) {
    for (std::size_t i = parent->ChildCount(); i-- > 0;) {
      parent->Child(i)->SetActive(false);
      engine::Destroy(parent->Child(i));
    }
  } else {
    engine::Log::Error("treasure hunt: no itemParent");
  }
  auto row = ResourceManager::Instance().Load<engine::Template>(XunBaoTexts::kRowTemplate, ResourceType::Prefab);
  if (!row) engine::Log::Error("treasure hunt: no row template " + std::string(XunBaoTexts::kRowTemplate));
  for (const XunBaoData& prize : drawn) {
    if (row && parent) {
      try {
        if (auto* item = row->InstantiateAs<XunBaoItem>(parent, false)) {
          item->Setup(prize);
        } else {
          engine::Log::Error("treasure hunt: the row template has no XunBaoItem");
        }
      } catch (const std::exception& e) {
        engine::Log::Error("treasure hunt row: " + std::string(e.what()));
      }
    }
    // The prize is paid even when its row cannot be shown.
    DataController::Add(prize.reward, PopupType::XunBao);
  }
  DataController::AddMissionProgress(MissionType::xunbao);
  RefreshTokens();
}

}  // namespace TOLVE
