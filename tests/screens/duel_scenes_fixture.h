#pragma once

// The duel states that both the duel pictures and the layout check show:
// the duel a few hits into the fight, and each of the three result views.
// A mixin over any first-hour fixture, so each test keeps its own start and
// its own way of looking at the screen.

#include <cstdint>
#include <functional>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/controllers/Popup.h"
#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"
#include "screens/challenge/ChallengeUI.h"

namespace tolve::test {

template <class Base>
class DuelScenes : public Base {
 protected:
  using Base::harness_;

  // The opponent the duel tests fight: third on the ladder.
  static const ChallengeData& Opponent() { return GlobalConfig::ChallengeConfig.at(2); }

  // Opens the duel against `Opponent()`, null if it did not open.
  ChallengeUI* OpenDuel() {
    this->Controller().ShowChallenge(Opponent());
    return this->template Panel<ChallengeUI>(Screens::kChallengeUI);
  }

  // Starts the fight and trades a few hits each way, leaving a projectile
  // of each side in the air and the opponent at two thirds of its health.
  void FightAFewHits(ChallengeUI& duel) {
    duel.StartChallenge();
    for (int i = 0; i < 6; ++i) {
      duel.PlayerAttack();
      this->Seconds(0.3);
    }
    duel.ApplyHit(0, Number(Opponent().hp.rawValue / 3));
    duel.PlayerAttack();
    duel.BossAttack();
    this->Seconds(0.1);
  }

  // Shows each result view over `duel` (a first win, a win again, a loss),
  // lets it settle for `settle` seconds, hands its name to `look`, then
  // takes it down.
  void ForEachResultView(ChallengeUI* duel, double settle, const std::function<void(const char*)>& look) {
    struct View {
      bool win;
      std::int32_t index;
      const char* name;
    };
    for (const View& v : {View{true, 2, "result-first-win"}, View{true, 5, "result-win-again"},
                          View{false, 2, "result-lose"}}) {
      DataController::Player.challengeIndex = v.index;
      this->Controller().ShowChallengeResult(v.win, Opponent(), duel);
      this->Seconds(settle);
      look(v.name);
      auto* result = this->template Panel<Popup>(Screens::kChallengeResultUI);
      ASSERT_NE(result, nullptr);
      engine::Destroy(result->Owner());
      engine::Destroy(result->Overlay());
      harness_->StepFrames(1);
    }
  }
};

}  // namespace tolve::test
