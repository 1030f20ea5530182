#pragma once
// ChallengeUI: a duel against one opponent. It is a race: every tap on the
// duel area (the tap zone with the duel tag, which raises
// DataController::ChallengeTapped) sends a projectile that takes the
// player's tap experience off the opponent, and the opponent sends one
// every clickDelay seconds that takes its attack off the player. Both sides
// start with the opponent's hit points; the side whose bar empties first
// loses, and the result screen opens over the duel.
//
// States: ready after Setup (the cover is up, both bars full, nothing
// fires), running after StartChallenge (the opponent sways, the duel music
// plays, the opponent's task fires), ended at the first hit that empties a
// bar (DataController::ChallengeRunning is cleared, so projectiles still in
// flight land without effect). The result screen closes the duel.
//
// The icons that ride the two bars move along a track 240 units long in
// their own space (-120 .. +120); the template stretches that track to the
// bar's length. The player's icon stands at the right end at full health,
// the opponent's at the left.

#include <cstdint>

#include "core/amount/Number.h"
#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "core/rules/ChallengeRules.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TOLVE {

class ChallengeUI : public Popup, public ChallengePanel {
 public:
  // ---- Set in the template ----------------------------------------------------
  // The cover shown until the duel begins; it holds the start control.
  engine::Ref<engine::SceneObject> lockImage;
  engine::Ref<engine::Image> progressImagePlayer;
  engine::Ref<engine::Image> progressImageMatch;
  engine::Ref<engine::SceneObject> progressIconPlayer;
  engine::Ref<engine::SceneObject> progressIconMatch;
  engine::Ref<engine::Text> capacityTextPlayer;
  engine::Ref<engine::Text> capacityTextMatch;
  engine::Ref<engine::Image> matchImage;
  engine::Ref<engine::SceneObject> playerAttackTarget;
  engine::Ref<engine::SceneObject> bossAttackTarget;
  // The start control (StartChallenge) and the close control of the cover.
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> closeButton;

  // Half the length of the icons' track, and where the opponent's
  // projectiles start above the player.
  static constexpr float kIconTrackHalf = 120.0f;
  static constexpr float kBossBulletHeight = 500.0f;

  // ---- The duel ---------------------------------------------------------------------
  ChallengeData data;
  // The race itself: both sides' hit points and the hits.
  ChallengeRules::Duel fight;

  void Setup(const ChallengeData& opponent) override;
  void StartChallenge();
  // The opponent's timed task: one projectile every clickDelay seconds.
  engine::Task CheckBossAttack();
  void PlayerAttack();
  void BossAttack();
  // A projectile landed on side (0 the player, 1 the opponent).
  void ApplyHit(std::int32_t side, const Number& damage);
  void EndDuel(bool win);

  // Duels ended by this screen (one at most).
  std::int32_t Endings() const { return endings; }

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;
  void OnClosing() override;

 private:
  void SpawnBullet(std::string_view templateName, engine::SceneObject* parent, bool placeAbove,
                   const Number& damage);
  void ShowSide(std::int32_t side, float ratio);

  engine::Subscription tapped_;
  engine::TaskHandle bossTask_;
  std::int32_t endings = 0;
};

}  // namespace TOLVE
