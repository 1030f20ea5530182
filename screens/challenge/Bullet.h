#pragma once
// Bullet: a projectile of a duel. It flies in its container's space to a
// target position while it shrinks to 0.8 of its size; when it lands it
// hides its own picture, shows its hit effect (the template's first child)
// and hands its damage to the duel screen, then goes 0.05 s later.

#include <cstdint>

#include "core/amount/Number.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace TOLVE {

class ChallengeUI;

class Bullet : public engine::Component {
 public:
  // Seconds of flight.
  float travelDuration = 0.2f;
  // The side it hits: 0 the player, 1 the opponent.
  std::int32_t target = 0;
  // The first child, hidden until the landing.
  engine::Ref<engine::SceneObject> hitEffect;

  static constexpr float kLandedScale = 0.8f;
  static constexpr float kLingerSeconds = 0.05f;

  // Sends the projectile to targetPosition (local, in its container) with
  // the damage it carries.
  void Attack(engine::Vec3 targetPosition, Number damage, ChallengeUI* challengeUI);

  bool Landed() const { return landed; }

 protected:
  void OnCreate() override;

 private:
  void Land();

  Number damage;
  engine::Ref<ChallengeUI> duel;
  bool landed = false;
};

}  // namespace TOLVE
