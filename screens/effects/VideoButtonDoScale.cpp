/*
 * Restarts an endless yoyo tween on each show; the kill keeps loops from stacking on one
 * transform.
 */
#include "screens/effects/VideoButtonDoScale.h"

#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"

namespace TOLVE {

void VideoButtonDoScale::OnShow() {
  engine::Transform& t = GetTransform();
  engine::Tweens::Kill(t);
  engine::Tweens::Scale(t, kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace TOLVE
