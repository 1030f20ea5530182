/*
 * Setters write straight into the core shared by every copy of the handle and do nothing on an
 * empty one. Delay and relative are fixed once the tween has started; the other options can still
 * change.
 */
#include "engine/motion/Tween.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"

namespace engine {

TweenTarget TweenTarget::Of(Transform& transform) {
  TweenTarget t;
  t.key = &transform;
  // Without an owner the target stays unwatched: it can be killed by key but does not end the
  // tween.
  if (SceneObject* owner = transform.Owner()) {
    t.life = LifeWatch(*owner);
    t.watched = true;
  }
  return t;
}

TweenTarget TweenTarget::Of(Object& object) {
  return {static_cast<const void*>(static_cast<const Object*>(&object)), LifeWatch(object), true};
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_ && !core_->started) core_->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_) {
    // Any negative count means endless, and 0 plays once.
    core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_ && !core_->started) core_->relative = relative;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::SetTarget(const TweenTarget& target) {
  if (core_) core_->target = target;
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->finished) return;
  Tweens::Finish(*core_, complete);
}

}  // namespace engine
