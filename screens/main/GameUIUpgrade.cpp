// GameUI: the break-through to the next realm level.
//
// The press asks the break-through rules: a price that falls short shows
// the not-enough toast and nothing changes. A level whose realm row asks
// for it plays the break-through screen and then the realm-reached screen,
// and the break-through is paid only when that one closes.
//
// One break-through at a time: while its screens play, further presses of
// the upgrade button do nothing, so a double tap can never start two
// screens that would each pay (and raise the level) when they close. When
// a break-through screen is not shipped, the step it would play is skipped
// rather than leaving the upgrade waiting for a close that never comes: a
// screen has opened exactly when the count of open panels has risen.

#include <string>
#include <utility>

#include "core/controllers/AudioController.h"
#include "core/controllers/GameController.h"
#include "core/rules/BreakThroughRules.h"
#include "core/state/DataController.h"
#include "screens/common/RuleFeedback.h"
#include "screens/main/GameUI.h"

namespace TOLVE {

void GameUI::OnUpgradeClick() {
  if (upgradePending) return;
  const BreakThroughRules::PressResult pressed = BreakThroughRules::Press();
  if (!pressed.result) {
    ShowRefusal(pressed.result);
    return;
  }
  if (pressed.tutorialMoved) TutorialStep();
  if (!pressed.realmScreens) {
    DoUpgrade();
    return;
  }
  upgradePending = true;
  const std::int32_t open = DataController::OpenPopupCount;
  if (GameController* controller = GameController::Instance()) {
    auto self = engine::Ref<GameUI>(this);
    controller->ShowLevelUp([self, name = *pressed.realmScreens] {
      if (GameUI* ui = self.Get()) ui->ShowRealmReached(name);
    });
  }
  if (DataController::OpenPopupCount <= open) ShowRealmReached(*pressed.realmScreens);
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

// The counters follow through the click-bonus event the break-through
// raises.
void GameUI::DoUpgrade() {
  upgradePending = false;
  const RuleResult done = BreakThroughRules::BreakThrough();
  if (!done) {
    ShowRefusal(done);
    return;
  }
  if (AudioController* audio = AudioController::Instance()) audio->PlaySfx(SfxType::upgrade);
}

}  // namespace TOLVE
