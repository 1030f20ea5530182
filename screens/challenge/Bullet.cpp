/*
 * Carries a hit from one side of a duel to the other. Attack stores the damage and the duel screen
 * and starts two tweens of equal length; the end of the scale tween calls Land, which reports the
 * hit and removes the object.
 */
#include "screens/challenge/Bullet.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/challenge/ChallengeUI.h"

namespace TOLVE {

void Bullet::OnCreate() {
  engine::SceneObject* self = Owner();
  if (self->ChildCount() > 0) hitEffect = self->Child(0);
  if (engine::SceneObject* effect = hitEffect.Get()) effect->SetActive(false);
}

void Bullet::Attack(engine::Vec3 targetPosition, Number hitDamage, ChallengeUI* challengeUI) {
  damage = std::move(hitDamage);
  duel = challengeUI;
  engine::Transform& t = GetTransform();
  engine::Tweens::Move(t, targetPosition, travelDuration);
  engine::Ref<Bullet> self(this);
  // Both tweens last travelDuration, so one completion callback is enough to mark the arrival.
  engine::Tweens::Scale(t, kLandedScale, travelDuration).OnComplete([self] {
    if (Bullet* bullet = self.Get()) bullet->Land();
  });
}

void Bullet::Land() {
  // Keeps the damage from being applied twice.
  if (landed) return;
  landed = true;
  engine::Transform& t = GetTransform();
  if (auto* picture = GetComponent<engine::Image>()) picture->SetEnabled(false);
  // Undoes the shrinking of the flight, since the hit effect is a child and would otherwise appear
  // at 0.8 of its size.
  t.SetLocalScale({1, 1, 1});
  if (target == 0) t.SetLocalRotationZ(0);
  if (engine::SceneObject* effect = hitEffect.Get()) effect->SetActive(true);
  if (ChallengeUI* screen = duel.Get()) screen->ApplyHit(target, damage);
  CallLater(kLingerSeconds, [this] { engine::Destroy(Owner()); });
}

}  // namespace TOLVE
