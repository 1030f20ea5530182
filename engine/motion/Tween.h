#pragma once
// One running tween: a value moving from where it is to where it should be
// over a duration, and the handle that game code keeps to steer it.
//
//   engine::Tween t = engine::Tweens::MoveY(notice, 500, 2.0f)
//                         .SetEase(engine::Ease::Linear)
//                         .OnComplete([] { ... });
//
// Options are set right after the tween is made (every setter returns the
// tween, so they chain); the tween takes its first step in the motion pass of
// the frame it was made in. Start values are read when the tween starts, that
// is after its delay. Loops: a count (1 = play once, -1 = endless) and a kind
// (restart from the start, yoyo back and forth, or incremental, where each
// loop goes on from where the last one ended by the same change).
//
// A tween has a target: the transform or component whose value it moves. It
// ends by itself, silently, once its target has been destroyed, and all the
// tweens of a target can be killed at once (Tweens::Kill). A tween of zero
// duration is complete at its first step. Handles are cheap to copy; an empty
// handle and the handle of an ended tween are harmless.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/motion/Ease.h"

namespace engine {

class Transform;

enum class LoopType { Restart, Yoyo, Incremental };

// What a tween moves, for killing by target and for ending with it.
struct TweenTarget {
  const void* key = nullptr;
  LifeWatch life;
  bool watched = false;  // true: the tween ends when life is over

  static TweenTarget Of(Transform& transform);
  static TweenTarget Of(Object& object);
  static TweenTarget Key(const void* key) { return {key, {}, false}; }
};

namespace detail {

// The shared part of every tween kind: timing, loops, options and state.
// Kinds derive and supply Capture (read start values) and Apply.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Reads the start values; runs once, when the delay is over.
  virtual void Capture() = 0;
  // Puts the value at eased progress p (0 = start, 1 = end) of the loop; for
  // incremental loops, increments counts the whole changes already made.
  virtual void Apply(float p, int increments) = 0;

  float duration = 0;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool relative = false;  // end value is start + the value given
  std::function<void()> onComplete;
  TweenTarget target;

  double createdAt = 0;  // game time
  bool started = false;
  bool finished = false;  // completed or killed
  bool completed = false;
};

}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // Not yet completed nor killed.
  bool IsActive() const { return core_ && !core_->finished; }
  // Active and past its delay.
  bool IsPlaying() const { return IsActive() && core_->started; }
  bool IsComplete() const { return core_ && core_->completed; }
  float Duration() const { return core_ ? core_->duration : 0.0f; }

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // count: 1 plays once, -1 loops without end.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value is taken as a change from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& OnComplete(std::function<void()> callback);
  Tween& SetTarget(const TweenTarget& target);
  Tween& SetTarget(Transform& transform) { return SetTarget(TweenTarget::Of(transform)); }
  Tween& SetTarget(Object& object) { return SetTarget(TweenTarget::Of(object)); }

  // Ends the tween. With complete, its value jumps to the end (of its last
  // loop; for endless loops, of the current one) and its completion runs.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

 private:
  std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace engine
