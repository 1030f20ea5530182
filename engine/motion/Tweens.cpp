#include "engine/motion/Tweens.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/motion/ValueTween.h"

namespace engine {
namespace {

// A tween whose time is within this of its end counts as ended: frame times
// summed in double land a hair short of round figures.
constexpr double kEndSlack = 1e-6;

Tweens* gInstance = nullptr;

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

// Endless loops of some length (a breathing figure, a pulsing button, a
// turning halo) are idle animations: they move on a grid of
// FramePacing::kIdleAnimationRate steps a second of game time, so a screen
// where only they move needs half the frames.
bool IsIdleLoop(const detail::TweenCore& c) { return c.loops < 0 && c.duration > 0; }

long long IdleSlot(double now) { return static_cast<long long>(std::floor(now * FramePacing::kIdleAnimationRate + kEndSlack)); }

// The loop and the progress within it at `active` seconds past the delay.
struct LoopPosition {
  long long loop = 0;
  double fraction = 0;
};

LoopPosition PositionAt(const detail::TweenCore& c, double active) {
  if (c.duration <= 0) return {0, 1.0};
  double cycles = active / c.duration;
  LoopPosition pos;
  pos.loop = static_cast<long long>(std::floor(cycles));
  pos.fraction = cycles - static_cast<double>(pos.loop);
  return pos;
}

void ApplyAt(detail::TweenCore& c, long long loop, double fraction) {
  float t = static_cast<float>(fraction);
  switch (c.loopType) {
    case LoopType::Restart: c.Apply(Evaluate(c.ease, t), 0); break;
    case LoopType::Yoyo:
      // Odd loops play the forward loop backwards in time.
      c.Apply(Evaluate(c.ease, (loop % 2 == 0) ? t : 1.0f - t), 0);
      break;
    case LoopType::Incremental: c.Apply(Evaluate(c.ease, t), static_cast<int>(loop)); break;
  }
}

}  // namespace

Tweens::~Tweens() {
  if (gInstance == this) gInstance = nullptr;
}

Tweens& Tweens::Get() {
  if (!gInstance) {
    auto system = std::make_unique<Tweens>();
    gInstance = system.get();
    Runtime::Get().AddSystem(std::move(system));
  }
  return *gInstance;
}

Tweens* Tweens::Find() { return gInstance; }

void Tweens::Shutdown() {
  live_.clear();
  added_.clear();
  if (gInstance == this) gInstance = nullptr;
}

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core) {
  core->createdAt = Time::GameTime();
  (updating_ ? added_ : live_).push_back(core);
  return Tween(std::move(core));
}

void Tweens::Finish(detail::TweenCore& c, bool complete) {
  if (c.finished) return;
  c.finished = true;
  if (!complete) return;
  c.completed = true;
  if (!c.target.watched || c.target.life.Alive()) {
    if (!c.started) {
      c.started = true;
      c.Capture();
    }
    long long last = c.loops > 0 ? c.loops - 1 : 0;
    if (c.loops < 0) {
      // Endless: the end of the loop it is in.
      double active = Time::GameTime() - c.createdAt - c.delay;
      last = active > 0 ? PositionAt(c, active).loop : 0;
    }
    ApplyAt(c, last, 1.0);
  }
  if (c.onComplete) {
    // Moved out first: the callback may make new tweens or kill this one.
    auto callback = std::move(c.onComplete);
    c.onComplete = nullptr;
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("tween completion failed: ") + e.what());
    }
  }
}

void Tweens::Step(detail::TweenCore& c, double now) {
  if (c.finished) return;
  if (c.target.watched && !c.target.life.Alive()) {
    c.finished = true;  // its target is gone: end without touching it
    return;
  }
  const double active = now - c.createdAt - c.delay;
  if (active < -kEndSlack) return;  // still waiting out the delay
  if (!c.started) {
    c.started = true;
    c.Capture();
  }
  if (c.loops > 0 && (c.duration <= 0 || active >= static_cast<double>(c.duration) * c.loops - kEndSlack)) {
    Finish(c, true);
    return;
  }
  if (c.duration <= 0) {
    // Endless loops of no length: the end of the loop, once a frame.
    ApplyAt(c, 0, 1.0);
    return;
  }
  LoopPosition pos = PositionAt(c, active < 0 ? 0 : active);
  ApplyAt(c, pos.loop, pos.fraction);
}

void Tweens::AfterUpdate(float /*dt*/) {
  const double now = Time::GameTime();
  const long long slot = IdleSlot(now);
  const bool idleStep = slot != lastIdleSlot_;
  lastIdleSlot_ = slot;
  updating_ = true;
  // A tween whose getter or setter throws is logged and ended; the others
  // go on.
  auto guardedStep = [this, now, idleStep](const std::shared_ptr<detail::TweenCore>& core) {
    // An idle loop that is under way waits for its step on the grid; its
    // place in the loop still follows game time.
    if (!idleStep && core->started && IsIdleLoop(*core)) return;
    try {
      Step(*core, now);
    } catch (const std::exception& e) {
      core->finished = true;
      Log::Error(std::string("tween stopped: ") + e.what());
    }
  };
  for (std::size_t i = 0; i < live_.size(); ++i) {
    std::shared_ptr<detail::TweenCore> keep = live_[i];  // a callback may end the manager's hold
    guardedStep(keep);
  }
  // Tweens made by completions in this pass take their first step now.
  for (std::size_t i = 0; i < added_.size(); ++i) {
    std::shared_ptr<detail::TweenCore> keep = added_[i];
    guardedStep(keep);
  }
  updating_ = false;
  std::erase_if(live_, [](const auto& c) { return c->finished; });
  for (auto& c : added_)
    if (!c->finished) live_.push_back(std::move(c));
  added_.clear();
}

double Tweens::NextFrameIn() const {
  const double now = Time::GameTime();
  double next = FramePacing::kNever;
  for (const auto* list : {&live_, &added_}) {
    for (const auto& c : *list) {
      if (c->finished) continue;
      const double wait = c->createdAt + c->delay - now;
      if (wait > kEndSlack) {
        next = std::min(next, wait);  // still waiting out its delay
      } else if (c->started && IsIdleLoop(*c)) {
        next = std::min(next, static_cast<double>(lastIdleSlot_ + 1) / FramePacing::kIdleAnimationRate - now);
      } else {
        return 0;
      }
    }
  }
  return std::max(0.0, next);
}

int Tweens::Kill(const void* targetKey, bool complete) {
  Tweens* self = Find();
  if (!self || !targetKey) return 0;
  int killed = 0;
  // Only tweens that exist now: a completion may start new ones.
  const std::size_t liveCount = self->live_.size();
  const std::size_t addedCount = self->added_.size();
  auto killIn = [&](std::vector<std::shared_ptr<detail::TweenCore>>& list, std::size_t count) {
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
      std::shared_ptr<detail::TweenCore> c = list[i];
      if (c->finished || c->target.key != targetKey) continue;
      Finish(*c, complete);
      ++killed;
    }
  };
  killIn(self->live_, liveCount);
  killIn(self->added_, addedCount);
  return killed;
}

int Tweens::Kill(const SceneObject* object, bool complete) {
  if (!object) return 0;
  return Kill(&object->GetTransform(), complete) + Kill(static_cast<const Object*>(object), complete);
}

int Tweens::KillAll(bool complete) {
  Tweens* self = Find();
  if (!self) return 0;
  int killed = 0;
  const std::size_t liveCount = self->live_.size();
  for (std::size_t i = 0; i < liveCount && i < self->live_.size(); ++i) {
    std::shared_ptr<detail::TweenCore> c = self->live_[i];
    if (c->finished) continue;
    Finish(*c, complete);
    ++killed;
  }
  return killed;
}

bool Tweens::IsTweening(const void* targetKey) {
  Tweens* self = Find();
  if (!self) return false;
  for (const auto* list : {&self->live_, &self->added_})
    for (const auto& c : *list)
      if (!c->finished && c->target.key == targetKey) return true;
  return false;
}

std::size_t Tweens::ActiveCount() {
  Tweens* self = Find();
  if (!self) return 0;
  std::size_t n = 0;
  for (const auto* list : {&self->live_, &self->added_})
    for (const auto& c : *list)
      if (!c->finished) ++n;
  return n;
}

void Tweens::SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

float Tweens::RandomRange(float low, float high) {
  if (!(high > low)) return low;
  std::uniform_real_distribution<float> d(low, high);
  return d(Generator());
}

// ---- any value ------------------------------------------------------------------

Tween Tweens::Float(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  auto core = std::make_shared<detail::ValueTween<float>>(std::move(get), std::move(set), end);
  core->duration = duration > 0 ? duration : 0;
  return Get().Add(std::move(core));
}

Tween Tweens::Vector2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  auto core = std::make_shared<detail::ValueTween<Vec2>>(std::move(get), std::move(set), end);
  core->duration = duration > 0 ? duration : 0;
  return Get().Add(std::move(core));
}

Tween Tweens::Vector3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  auto core = std::make_shared<detail::ValueTween<Vec3>>(std::move(get), std::move(set), end);
  core->duration = duration > 0 ? duration : 0;
  return Get().Add(std::move(core));
}

Tween Tweens::ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  auto core = std::make_shared<detail::ValueTween<Color>>(std::move(get), std::move(set), end);
  core->duration = duration > 0 ? duration : 0;
  return Get().Add(std::move(core));
}

}  // namespace engine
