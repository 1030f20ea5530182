#include "screens/effects/HumanEffect.h"

#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"

namespace TOLVE {

void HumanEffect::OnCreate() { StartTask(Effect()); }

engine::Task HumanEffect::Effect() {
  // The tween library's own generator: a figure's breathing must not draw
  // from the game's random sequence.
  co_await engine::WaitSeconds(engine::Tweens::RandomRange(0.0f, kMaxPauseSeconds));
  engine::Transform& t = GetTransform();
  engine::Tweens::Kill(t);
  const engine::Vec3 s = t.LocalScale();
  engine::Tweens::Scale(t, engine::Vec3{s.x * kPulseFactor, s.y * kPulseFactor, s.z * kPulseFactor}, kPulseSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void HumanEffect::OnDestroy() { engine::Tweens::Kill(GetTransform()); }

}  // namespace TOLVE
