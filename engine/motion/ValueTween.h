#pragma once
// The tween kind behind most others: a value of type T read through a getter
// and written through a setter, moved in a straight line from its start to
// its end.

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace engine {

// a + (b - a) * t, exactly b at t == 1.
inline float Lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

namespace detail {

template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // endFromStart, when given, makes the end value from the start value (a
  // scale by a factor); otherwise the end is given (or, relative, added).
  ValueTween(Getter get, Setter set, T end, std::function<T(T)> endFromStart = {})
      : get_(std::move(get)), set_(std::move(set)), given_(end), endFromStart_(std::move(endFromStart)) {}

  void Capture() override {
    start_ = get_ ? get_() : T{};
    if (endFromStart_) {
      end_ = endFromStart_(start_);
    } else {
      end_ = relative ? Add(start_, given_) : given_;
    }
  }
  void Apply(float p, int increments) override {
    if (set_) set_(Lerp(start_, end_, p + static_cast<float>(increments)));
  }

 private:
  Getter get_;
  Setter set_;
  T given_;
  std::function<T(T)> endFromStart_;
  T start_{};
  T end_{};
};

}  // namespace detail
}  // namespace engine
