// GameController: the openers of the screens that other parts ask for by
// purpose. Each opens its screen by name and makes one set-up call on it.

#include <string>
#include <utility>

#include "core/controllers/GameController.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/controllers/ScreenSetups.h"
#include "core/rules/OfflineRules.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"

namespace TOLVE {

namespace {

// The panel of the screen with the set-up interface T, or null (logged)
// when the screen cannot be opened or does not offer it.
template <class T>
T* Open(std::string_view screen) {
  engine::SceneObject* panel = ResourceManager::Instance().OpenPopupObject(screen);
  if (!panel) return nullptr;
  T* setup = panel->GetComponent<T>();
  if (!setup) engine::Log::Error("screen '" + std::string(screen) + "' has no set-up for its opener");
  return setup;
}

}  // namespace

void GameController::OpenGameUI() {
  engine::SceneObject* screen = ResourceManager::Instance().OpenPopupObject(Screens::kGameUI);
  mainScreen_ = screen ? screen->GetComponent<Popup>() : nullptr;
}

void GameController::ShowReward(RewardType type, std::string id, std::string content, std::function<void()> onClose) {
  if (auto* panel = Open<RewardPanel>(Screens::kRewardUI)) {
    panel->ShowReward(type, std::move(id), std::move(content), std::move(onClose));
  }
}

void GameController::ShowDialog(std::function<void()> onDone) {
  if (auto* panel = Open<DialogPanel>(Screens::kDialogUI)) panel->Show(std::move(onDone));
}

void GameController::ShowChallenge(const ChallengeData& opponent) {
  if (auto* panel = Open<ChallengePanel>(Screens::kChallengeUI)) panel->Setup(opponent);
}

void GameController::ShowChallengeResult(bool win, const ChallengeData& opponent, Popup* duelPanel) {
  if (auto* panel = Open<ChallengeResultPanel>(Screens::kChallengeResultUI)) panel->Setup(win, opponent, duelPanel);
}

void GameController::ShowDropMoney() { ResourceManager::Instance().OpenPopupObject(Screens::kDropMoneyUI); }

void GameController::ShowLevelUp(std::function<void()> onDone) {
  if (auto* panel = Open<LevelUpPanel>(Screens::kLevelUpUI)) panel->SetOnDone(std::move(onDone));
}

void GameController::ShowLevelUpSuccess(std::string realmName, std::function<void()> onClose) {
  if (auto* panel = Open<LevelUpSuccessPanel>(Screens::kLevelUpSuccessUI)) {
    panel->Setup(std::move(realmName), std::move(onClose));
  }
}

void GameController::CheckOfflineEarnings(std::function<void()> then) {
  // The minutes are taken whether or not there is anything to pay for them.
  const std::int32_t minutes = OfflineRules::TakeMinutes();
  if (minutes > 0 && OfflineRules::Earns()) {
    if (auto* panel = Open<OfflineEarnPanel>(Screens::kOfflineEarnUI)) {
      panel->Show(minutes, std::move(then));
      return;
    }
    // The screen could not take over: the caller's step still runs.
  }
  if (then) then();
}

}  // namespace TOLVE
