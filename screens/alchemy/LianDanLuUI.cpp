#include "screens/alchemy/LianDanLuUI.h"

#include <algorithm>
#include <string>

#include "core/CommonTexts.h"
#include "core/GameIds.h"
#include "core/amount/NumberText.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "engine/base/TextFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/RowIcons.h"
#include "screens/common/SafeCalls.h"
#include "screens/alchemy/LianDanTexts.h"

namespace TOLVE {

namespace {

Currency OneFire() { return Currency(std::string(Ids::kFurnaceFire), Number(1)); }

// The experience of a pill: multiplier x the experience of a tap now.
Number PillExp(std::int64_t multiplier) { return Number(multiplier) * DataController::GetClickExp(); }

// One brew cost entry: "held/needed", and its currency's icon.
void ShowCost(const std::vector<Currency>& cost, std::size_t index, const engine::Ref<engine::Text>& text,
              const engine::Ref<engine::Image>& icon) {
  if (index >= cost.size()) {
    SetText(text, std::string(Texts::kBlank));
    return;
  }
  const Currency& entry = cost[index];
  SetText(text, engine::Format(LianDanTexts::kCostFormat, DataController::GetAmount(entry.currency), entry.count));
  SetCurrencyIcon(icon, entry.currency);
}

}  // namespace

// ---- Life cycle --------------------------------------------------------------------

void LianDanLuUI::Listen(const engine::Ref<engine::Button>& button, void (LianDanLuUI::*handler)()) {
  if (engine::Button* b = button.Get()) listeners.emplace_back(button, b->AddListener([this, handler] { (this->*handler)(); }));
}

void LianDanLuUI::OnCreate() {
  Listen(brewButton, &LianDanLuUI::OnLianDan);
  Listen(upgradeButton, &LianDanLuUI::OnUpgrade);
  Listen(fireButton, &LianDanLuUI::OnUseFire);
  if (engine::Button* b = closeButton.Get()) listeners.emplace_back(closeButton, b->AddListener([this] { Close(); }));
  AddBackControl(closeButton.Get());
}

void LianDanLuUI::OnDestroy() {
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

bool LianDanLuUI::AtLastLevel() const {
  return DataController::Player.lianDanluLevel >= static_cast<std::int32_t>(GlobalConfig::LianDanLuConfig.size()) - 1;
}

void LianDanLuUI::Refresh() {
  const auto& rows = GlobalConfig::LianDanLuConfig;
  hasData = !rows.empty();
  if (!hasData) return;
  // A level beyond the table (a save from before the table shrank) shows
  // the last furnace.
  const auto level = static_cast<std::size_t>(
      std::clamp<std::int64_t>(DataController::Player.lianDanluLevel, 0, static_cast<std::int64_t>(rows.size()) - 1));
  data = rows[level];

  SetText(nameText, data.name);
  SetText(probailityText, engine::Format(LianDanTexts::kProbailityFormat,
                                         NumberText::FormatFixed(data.probaility * 100.f, LianDanTexts::kPercentDecimals)));
  SetText(bestProbailityText, engine::Format(LianDanTexts::kBestProbailityFormat,
                                             Number::FromFloat(data.bestProbaility * 100.f) +
                                                 DataController::GetAmount(Ids::kQigan)));
  SetText(xtCostText, engine::Format(LianDanTexts::kUpgradeCostFormat, DataController::GetAmount(Ids::kFurnaceMaterial),
                                     data.upgradeCount));
  SetText(danNameText, engine::Format(LianDanTexts::kDanNameFormat, data.danName));
  SetText(danCountText, engine::Format(LianDanTexts::kDanCountFormat, data.danCount));
  ShowCost(data.cost, 0, lingshiCostText, lingshiCostIcon);
  ShowCost(data.cost, 1, lingcaoCostText, lingcaoCostIcon);
  SetText(addExpText, engine::Format(LianDanTexts::kAddExpFormat, data.danName, PillExp(data.danMultExp)));
  SetText(addBestExpText, engine::Format(LianDanTexts::kAddBestExpFormat, data.danName,
                                         PillExp(std::int64_t{3} * data.danMultExp)));
  SetActive(useFireToggle, DataController::Player.useLiandanFire);
  SetText(fireText, engine::Format(LianDanTexts::kFireFormat, DataController::GetAmount(Ids::kFurnaceFire)));

  const bool last = AtLastLevel();
  if (engine::Button* b = upgradeButton.Get()) b->Owner()->SetActive(!last);
  SetActive(maxLevelObj, last);
}

// ---- Brewing ---------------------------------------------------------------------------

void LianDanLuUI::OnLianDan() {
  if (!hasData || IsClosing()) return;
  if (DataController::Player.useLiandanFire && !DataController::CanAfford(OneFire())) return;
  if (!DataController::CanAffordAll(data.cost)) return;
  for (const Currency& entry : data.cost) DataController::Spend(entry, PopupType::LianDanLu);
  lastOutcome = Brew();
  Refresh();
  DataController::AddMissionProgress(MissionType::liandan);
  DataController::Player.lianDanCount += 1;
}

LianDanLuUI::Outcome LianDanLuUI::Brew() {
  const float v = GameRandom::Value();
  const float bestChance =
      data.bestProbaility + static_cast<float>(DataController::GetAmount(Ids::kQigan).rawValue) / 100.f;
  const std::string exp(Ids::kExp);
  if (v < bestChance) {
    DataController::Add(Currency(exp, PillExp(std::int64_t{3} * data.danMultExp)), PopupType::LianDanLu);
    return Outcome::Best;
  }
  if (v < data.probaility) {
    DataController::Add(Currency(exp, PillExp(data.danMultExp)), PopupType::LianDanLu);
    return Outcome::Normal;
  }
  if (DataController::Player.useLiandanFire) {
    // The fire turns the failure into a normal pill and is used up doing
    // so (the brew checked that one is in stock).
    if (DataController::GetAmount(Ids::kFurnaceFire) >= OneFire().count) {
      DataController::Spend(OneFire(), PopupType::LianDanLu);
    }
    DataController::Add(Currency(exp, PillExp(data.danMultExp)), PopupType::LianDanLu);
    return Outcome::Rescued;
  }
  if (GameController* controller = GameController::Instance()) {
    controller->ShowToast(std::string(LianDanTexts::kBrewFailed));
  }
  return Outcome::Failed;
}

// ---- Upgrading and the fire switch ---------------------------------------------------------

void LianDanLuUI::OnUpgrade() {
  if (!hasData || IsClosing()) return;
  // The last level has nothing to upgrade to; nothing is taken for it.
  if (AtLastLevel()) return;
  const Currency cost(std::string(Ids::kFurnaceMaterial), Number(data.upgradeCount));
  if (!DataController::CanAfford(cost)) return;
  DataController::Spend(cost, PopupType::LianDanLu);
  const std::int32_t last = static_cast<std::int32_t>(GlobalConfig::LianDanLuConfig.size()) - 1;
  std::int32_t level = DataController::Player.lianDanluLevel + 1;
  if (level < 1) {
    level = 1;
  } else if (level > last) {
    level = last;
  }
  DataController::Player.lianDanluLevel = level;
  Refresh();
}

void LianDanLuUI::OnUseFire() {
  if (IsClosing()) return;
  DataController::Player.useLiandanFire = !DataController::Player.useLiandanFire;
  SetActive(useFireToggle, DataController::Player.useLiandanFire);
}

}  // namespace TOLVE
