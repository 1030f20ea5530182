// The tween kinds that move, scale and turn transforms.

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/motion/CatmullRomPath.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/ValueTween.h"

namespace engine {
namespace {

float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }

template <class T>
Tween Make(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration,
           std::function<T(T)> endFromStart = {}) {
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(get), std::move(set), end, std::move(endFromStart));
  core->duration = NonNegative(duration);
  core->target = TweenTarget::Of(t);
  return Tweens::Get().Add(std::move(core));
}

// Along a Catmull-Rom curve from where the transform stands through the
// points. Incremental loops shift the whole curve by its start-to-end change.
class PathTween final : public detail::TweenCore {
 public:
  PathTween(Transform& t, std::vector<Vec3> points, PathSpace space, int resolution)
      : transform_(&t), points_(std::move(points)), space_(space), resolution_(resolution) {}

  void Capture() override {
    std::vector<Vec3> all;
    all.reserve(points_.size() + 1);
    all.push_back(Position());
    all.insert(all.end(), points_.begin(), points_.end());
    change_ = all.back() - all.front();
    path_ = CatmullRomPath(std::move(all), resolution_);
  }
  void Apply(float p, int increments) override {
    Vec3 at = path_.PointAt(p) + change_ * static_cast<float>(increments);
    if (space_ == PathSpace::World) {
      transform_->SetWorldPosition(at);
    } else {
      transform_->SetLocalPosition(at);
    }
  }

 private:
  Vec3 Position() const { return space_ == PathSpace::World ? transform_->WorldPosition() : transform_->LocalPosition(); }

  Transform* transform_;
  std::vector<Vec3> points_;
  PathSpace space_;
  int resolution_;
  CatmullRomPath path_;
  Vec3 change_;
};

// Swings of the z rotation about its start. The swings are drawn when the
// tween starts: n = vibrato x duration of them (at least two), evenly spaced,
// each pointing the other way from the last unless randomness turns it (by up
// to `randomness` degrees of a half turn), shrinking to nothing with fadeOut,
// and the last one back at the start.
class ShakeTween final : public detail::TweenCore {
 public:
  ShakeTween(Transform& t, float strength, int vibrato, float randomness, bool fadeOut)
      : transform_(&t), strength_(strength), vibrato_(vibrato), randomness_(randomness), fadeOut_(fadeOut) {}

  void Capture() override {
    start_ = transform_->LocalRotationZ();
    int n = static_cast<int>(static_cast<float>(vibrato_) * duration);
    if (n < 2) n = 2;
    swings_.assign(static_cast<std::size_t>(n) + 1, 0.0f);  // swings_[0] is the start
    const float spread = std::fabs(randomness_) > 180 ? 180 : std::fabs(randomness_);
    for (int i = 1; i < n; ++i) {
      float amplitude = fadeOut_ ? strength_ * (1.0f - static_cast<float>(i - 1) / static_cast<float>(n)) : strength_;
      float angle = (i % 2 == 1 ? 0.0f : 180.0f) + Tweens::RandomRange(-spread, spread);
      swings_[static_cast<std::size_t>(i)] = amplitude * std::cos(angle * std::numbers::pi_v<float> / 180.0f);
    }
  }
  void Apply(float p, int /*increments*/) override {
    const std::size_t pieces = swings_.size() - 1;
    float at = p * static_cast<float>(pieces);
    std::size_t i = static_cast<std::size_t>(at);
    if (i >= pieces) {
      transform_->SetLocalRotationZ(start_);
      return;
    }
    float offset = Lerp(swings_[i], swings_[i + 1], at - static_cast<float>(i));
    transform_->SetLocalRotationZ(start_ + offset);
  }

 private:
  Transform* transform_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  float start_ = 0;
  std::vector<float> swings_;
};

}  // namespace

Tween Tweens::Move(Transform& t, Vec3 end, float duration) {
  Transform* tr = &t;
  return Make<Vec3>(t, [tr] { return tr->LocalPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); }, end, duration);
}

Tween Tweens::MoveX(Transform& t, float x, float duration) {
  Transform* tr = &t;
  return Make<float>(
      t, [tr] { return tr->LocalPosition().x; },
      [tr](float v) {
        Vec3 p = tr->LocalPosition();
        p.x = v;
        tr->SetLocalPosition(p);
      },
      x, duration);
}

Tween Tweens::MoveY(Transform& t, float y, float duration) {
  Transform* tr = &t;
  return Make<float>(
      t, [tr] { return tr->LocalPosition().y; },
      [tr](float v) {
        Vec3 p = tr->LocalPosition();
        p.y = v;
        tr->SetLocalPosition(p);
      },
      y, duration);
}

Tween Tweens::Path(Transform& t, std::vector<Vec3> points, float duration, PathSpace space, int resolution) {
  auto core = std::make_shared<PathTween>(t, std::move(points), space, resolution);
  core->duration = NonNegative(duration);
  core->target = TweenTarget::Of(t);
  return Get().Add(std::move(core));
}

Tween Tweens::Scale(Transform& t, Vec3 end, float duration) {
  Transform* tr = &t;
  return Make<Vec3>(t, [tr] { return tr->LocalScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, end, duration);
}

Tween Tweens::ScaleBy(Transform& t, float factor, float duration) {
  Transform* tr = &t;
  return Make<Vec3>(
      t, [tr] { return tr->LocalScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, Vec3{}, duration,
      [factor](Vec3 start) { return start * factor; });
}

Tween Tweens::RotateZ(Transform& t, float degrees, float duration) {
  Transform* tr = &t;
  return Make<float>(
      t, [tr] { return tr->LocalRotationZ(); }, [tr](float v) { tr->SetLocalRotationZ(v); }, degrees, duration);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  auto core = std::make_shared<ShakeTween>(t, strength, vibrato, randomness, fadeOut);
  core->duration = NonNegative(duration);
  core->target = TweenTarget::Of(t);
  // The swings are spread evenly in time; an ease would bunch them up.
  core->ease = Ease::Linear;
  return Get().Add(std::move(core));
}

}  // namespace engine
