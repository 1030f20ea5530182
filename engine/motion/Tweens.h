#pragma once
// The tween manager: a system of the runtime that moves every live tween once
// a frame, in the motion pass after the components' updates and the due
// tasks, on game time. It is added to the runtime on first use. Endless
// loops with a length are idle animations and move on a grid of 30 steps a
// second (see FramePacing.h); their phase still follows game time.
//
// The kinds of tween, each a function that makes and returns one:
//   transforms (local space unless told): move to a position, move x or y
//   only, move along a smooth path through points, scale to a value or by a
//   factor, turn about z, shake the z rotation;
//   any value through a getter and a setter: float, Vec2, Vec3, colour;
//   text: type a text in over the duration (see StringTween.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/motion/Tween.h"

namespace engine {

class Graphic;
class SceneObject;
class Text;
class Transform;

enum class PathSpace { World, Local };

class Tweens final : public System {
 public:
  Tweens() = default;
  ~Tweens() override;

  // The runtime's manager, added when there is none yet.
  static Tweens& Get();
  // The runtime's manager, or null when none has been added.
  static Tweens* Find();

  // ---- any value -------------------------------------------------------------
  static Tween Float(std::function<float()> get, std::function<void(float)> set, float end, float duration);
  static Tween Vector2(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
  static Tween Vector3(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
  static Tween ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
  // Types `end` in over the duration: after a share p of it, the first
  // p x (visible characters of end) characters of end show, followed by what
  // is left of the start text (read through get; empty when get is empty)
  // after as many characters. With richText, tags take no time and never
  // show in half (RichTextCut.h). Give the tween the text component as its
  // target so that it ends with it.
  static Tween String(std::function<std::string()> get, std::function<void(const std::string&)> set, std::string end,
                      float duration, bool richText = true);

  // ---- transforms --------------------------------------------------------------
  // Local position (the pivot in the parent's space).
  static Tween Move(Transform& t, Vec3 end, float duration);
  static Tween MoveX(Transform& t, float x, float duration);
  static Tween MoveY(Transform& t, float y, float duration);
  // From where the transform is, through every point in turn, on a
  // Catmull-Rom curve at an even speed along its length; resolution is the
  // number of pieces per stretch used to measure that length.
  static Tween Path(Transform& t, std::vector<Vec3> points, float duration, PathSpace space = PathSpace::World,
                    int resolution = 10);
  // To an absolute local scale.
  static Tween Scale(Transform& t, Vec3 end, float duration);
  static Tween Scale(Transform& t, float uniform, float duration) { return Scale(t, Vec3{uniform, uniform, uniform}, duration); }
  // To the local scale it has when the tween starts, times factor.
  static Tween ScaleBy(Transform& t, float factor, float duration);
  // Local z rotation in degrees, taken as it stands: 360 from 0 is one full
  // turn (never the "shortest way", which would be none), so incremental
  // endless loops make a steady spin.
  static Tween RotateZ(Transform& t, float degrees, float duration);
  // Shakes the z rotation around the one it has at the start and comes back
  // to it: strength in degrees, vibrato shakes a second, randomness 0..180
  // (how far each swing may stray from a plain back-and-forth), fadeOut
  // makes the swings die down.
  static Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);

  // ---- images and texts (any graphic) --------------------------------------------
  // Colour (alpha included) and alpha alone; the graphic is the target.
  static Tween ColorTo(Graphic& g, Color end, float duration);
  static Tween Fade(Graphic& g, float alpha, float duration);
  // Types the line into the text over the duration (see String); the text
  // component is the target, so killing its tweens stops the typing.
  static Tween Type(Text& text, std::string line, float duration, bool richText = true);

  // ---- killing and queries -------------------------------------------------------
  // Kills every tween of a target; with complete each jumps to its end and
  // runs its completion. Returns how many were killed.
  static int Kill(const void* targetKey, bool complete = false);
  static int Kill(const Transform& t, bool complete = false) { return Kill(static_cast<const void*>(&t), complete); }
  // Components and other objects are keyed by their Object part, so a
  // pointer to any class of the object finds its tweens.
  static int Kill(const Object* target, bool complete = false) {
    return Kill(static_cast<const void*>(target), complete);
  }
  // A scene object: the tweens of its transform and those aimed at the
  // object itself.
  static int Kill(const SceneObject* object, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const void* targetKey);
  static bool IsTweening(const Object* target) { return IsTweening(static_cast<const void*>(target)); }
  static bool IsTweening(const Transform& t) { return IsTweening(static_cast<const void*>(&t)); }
  static std::size_t ActiveCount();

  // The generator behind shakes; tests seed it for repeatable runs.
  static void SeedRandom(std::uint32_t seed);
  static float RandomRange(float low, float high);

  // Makes a tween of the given kind live (kinds outside this file).
  Tween Add(std::shared_ptr<detail::TweenCore> core);

  void AfterUpdate(float dt) override;
  void Shutdown() override;
  // 0 while a tween moves; the next step on the idle grid while only endless
  // loops run; the end of the shortest delay while tweens wait to start.
  double NextFrameIn() const override;

 private:
  void Step(detail::TweenCore& core, double now);
  static void Finish(detail::TweenCore& core, bool complete);
  friend class Tween;

  std::vector<std::shared_ptr<detail::TweenCore>> live_;
  std::vector<std::shared_ptr<detail::TweenCore>> added_;  // made during a pass
  bool updating_ = false;
  long long lastIdleSlot_ = -1;  // the idle grid's step last taken
};

}  // namespace engine
