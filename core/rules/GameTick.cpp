#include "core/rules/GameTick.h"

#include <climits>
#include <string>

#include "core/GameIds.h"
#include "core/rules/FeatureTimers.h"
#include "core/state/DataController.h"

namespace TOLVE::GameTick {

void OneSecond() {
  PlayerInfo& player = DataController::Player;
  DataController::GameClock = DataController::GameClock + 1;
  if (player.autoClickTime > 0) DataController::MainClicked.Raise();
  // Counted down at every tick, below zero too; readers take 0 or less as
  // no auto-click. It stops at the smallest value instead of wrapping.
  if (player.autoClickTime > INT32_MIN) player.autoClickTime -= 1;

  const Number expPerSecond = DataController::GetExpPerSecond();
  if (expPerSecond > Number(0)) DataController::Add(Currency(std::string(Ids::kExp), expPerSecond), PopupType::None);
  if (player.xianyuSecondAddLingshi > Number(0)) {
    DataController::Add(Currency(std::string(Ids::kLingshi), player.xianyuSecondAddLingshi), PopupType::None);
  }

  TickYunYou();
  TickLiLian();
  TickMiJing();
}

Number ClickExp() { return DataController::GetClickExp() * DataController::Player.doubleMoneyLevel; }

void Click() { DataController::Add(Currency(std::string(Ids::kExp), ClickExp()), PopupType::GameUI); }

}  // namespace TOLVE::GameTick
