// GameUI: the break-through to the next realm level.
//
// Both prices (spirit stones, then experience) are tested first; the first
// that falls short shows the not-enough toast and nothing changes. A level
// whose realm row asks for it plays the break-through screen and then the
// realm-reached screen, and the prices are paid only when that one closes.
//
// One break-through at a time: while its screens play, further presses of
// the upgrade button do nothing, so a double tap can never start two
// screens that would each pay (and raise the level) when they close. When
// a break-through screen is not shipped, the step it would play is skipped
// rather than leaving the upgrade waiting for a close that never comes: a
// screen has opened exactly when the count of open panels has risen.

#include <string>
#include <utility>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/state/DataController.h"
#include "screens/main/GameUI.h"

namespace TOLVE {

void GameUI::OnUpgradeClick() {
  if (upgradePending) return;
  if (!DataController::CanAfford(Currency(std::string(Ids::kLingshi), DataController::GetUpgradeCost(Ids::kLingshi))))
    return;
  if (!DataController::CanAfford(Currency(std::string(Ids::kExp), DataController::GetUpgradeCost(Ids::kExp)))) return;

  PlayerInfo& player = DataController::Player;
  if (player.currentPlot == 2 && player.currentPlotStep == 1) {
    player.currentPlot = 3;
    player.currentPlotStep = 0;
    TutorialStep();
  }

  const Number next = DataController::GetAmount(Ids::kLevel) + 1;
  for (const LevelData& row : GlobalConfig::LevelConfig) {
    if (Number(row.level) == next && row.showAni == 1) {
      upgradePending = true;
      const std::int32_t open = DataController::OpenPopupCount;
      if (GameController* controller = GameController::Instance()) {
        auto self = engine::Ref<GameUI>(this);
        controller->ShowLevelUp([self, name = row.name] {
          if (GameUI* ui = self.Get()) ui->ShowRealmReached(name);
        });
      }
      if (DataController::OpenPopupCount <= open) ShowRealmReached(row.name);
      return;
    }
  }
  DoUpgrade();
}

void GameUI::ShowRealmReached(std::string realmName) {
  GameController* controller = GameController::Instance();
  const std::int32_t open = DataController::OpenPopupCount;
  if (controller) {
    auto self = engine::Ref<GameUI>(this);
    controller->ShowLevelUpSuccess(std::move(realmName), [self] {
      if (GameUI* ui = self.Get()) ui->DoUpgrade();
    });
  }
  if (DataController::OpenPopupCount <= open) DoUpgrade();
}

void GameUI::DoUpgrade() {
  upgradePending = false;
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::upgrade);
  // The prices of the level before the rise.
  const Number stones = DataController::GetUpgradeCost(Ids::kLingshi);
  const Number exp = DataController::GetUpgradeCost(Ids::kExp);
  DataController::Spend(Currency(std::string(Ids::kLingshi), stones), PopupType::GameUI);
  DataController::Spend(Currency(std::string(Ids::kExp), exp), PopupType::GameUI);
  DataController::Add(Currency(std::string(Ids::kLevel), Number(1)), PopupType::GameUI);
  Refresh();
}

}  // namespace TOLVE
