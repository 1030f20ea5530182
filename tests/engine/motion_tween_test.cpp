// Tweens under virtual time: every kind reaches its end at its duration;
// delay, loops, kill by target, destroyed targets, zero durations, chains.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "tests/support/Harness.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::SceneObject;
using engine::Transform;
using engine::Tween;
using engine::Tweens;
using engine::Vec2;
using engine::Vec3;

// Runs tweens on a scene object or on plain values under a stepped clock, and checks values,
// handles and completion counts at chosen times. The fixture supplies one object at a known
// position and a helper that steps frames up to an absolute game time, so a test that loops over
// cases adds its own start time. Tweens live outside the fixture's object and are found again by
// handle or by target. Callbacks capture test locals by reference, so such tweens must end or be
// killed before those locals go.
class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes random motion, such as the shake, the same on each run.
    Tweens::SeedRandom(7);
    object = SceneObject::Create("o");
    // Nonzero and different in x and y, so a tween that starts from zero or from the wrong axis
    // shows up.
    object->GetTransform().SetLocalPosition({10, 20, 0});
  }
  // Runs frames of 1/60 s until the game clock reaches `seconds`.
  void RunUntil(double seconds) {
    while (engine::Time::GameTime() < seconds - 1e-9) harness.Runner().Frame();
  }
  // Follows the raw pointer on each call, so it must not be used once a test has destroyed the
  // object.
  Transform& T() { return object->GetTransform(); }

  tolve::test::Harness harness;
  SceneObject* object = nullptr;
};

// One tween kind: how to start it and how to read the value it moves.
struct Kind {
  const char* name;
  // The float is a slot for kinds that move a plain value; the transform kinds ignore it.
  std::function<Tween(Transform&, float& value)> start;
  std::function<float(Transform&, const float& value)> read;
  // Start and end belong to the one component that read returns, not to the whole vector or
  // colour.
  float startValue;
  float endValue;
};

TEST_F(MotionTest, EveryKindReachesItsEndAtItsDurationAndNotBefore) {
  const std::vector<Kind> kinds = {
      {"move", [](Transform& t, float&) { return Tweens::Move(t, {300, -40, 0}, 1.0f); },
       [](Transform& t, const float&) { return t.LocalPosition().x; }, 10, 300},
      {"move x", [](Transform& t, float&) { return Tweens::MoveX(t, -50, 1.0f); },
       [](Transform& t, const float&) { return t.LocalPosition().x; }, 10, -50},
      {"move y", [](Transform& t, float&) { return Tweens::MoveY(t, 500, 1.0f); },
       [](Transform& t, const float&) { return t.LocalPosition().y; }, 20, 500},
      {"path", [](Transform& t, float&) { return Tweens::Path(t, {{100, 100, 0}, {200, 0, 0}}, 1.0f, engine::PathSpace::Local); },
       [](Transform& t, const float&) { return t.LocalPosition().x; }, 10, 200},
      {"scale", [](Transform& t, float&) { return Tweens::Scale(t, 1.1f, 1.0f); },
       [](Transform& t, const float&) { return t.LocalScale().y; }, 1, 1.1f},
      {"scale by", [](Transform& t, float&) {
         // Replaces the scale of 1 set by the loop, so that multiplying differs from scaling to a
         // value: 2 * 1.01 = 2.02, not 1.01.
         t.SetLocalScale({2, 2, 2});
         return Tweens::ScaleBy(t, 1.01f, 1.0f);
       },
       [](Transform& t, const float&) { return t.LocalScale().x; }, 2, 2.02f},
      {"rotate z", [](Transform& t, float&) { return Tweens::RotateZ(t, 180, 1.0f); },
       [](Transform& t, const float&) { return t.LocalRotationZ(); }, 0, 180},
      {"float", [](Transform&, float& v) {
         return Tweens::Float([] { return 0.6f; }, [&v](float x) { v = x; }, 0.02f, 1.0f);
       },
       [](Transform&, const float& v) { return v; }, 0.6f, 0.02f},
      {"colour", [](Transform&, float& v) {
         return Tweens::ColorTo([] { return Color{1, 1, 1, 1}; }, [&v](Color c) { v = c.a; }, Color{0, 0, 0, 0.5f}, 1.0f);
       },
       [](Transform&, const float& v) { return v; }, 1, 0.5f},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    harness.Runner().Frame();  // start each kind on a fresh frame
    // The clock runs on from kind to kind, so the times below are counted from here.
    const double t0 = engine::Time::GameTime();
    object->GetTransform().SetLocalPosition({10, 20, 0});
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->GetTransform().SetLocalRotationZ(0);
    float value = 0;
    int completions = 0;
    Tween tween = kind.start(T(), value).SetEase(Ease::Linear).OnComplete([&] { ++completions; });

    // A frame of zero length runs the tween without moving time. The plain value is 0 until then,
    // so reading 0.6 for "float" shows that the start was fetched and written.
    harness.Runner().Frame(0);  // the first step reads the start
    EXPECT_FLOAT_EQ(kind.read(T(), value), kind.startValue);
    RunUntil(t0 + 0.5);
    float half = kind.read(T(), value);
    // Linear motion has gone about half way, and a fifth is asked for. For "move" that is 145
    // covered against a limit of 58.
    EXPECT_GT(std::fabs(half - kind.startValue), std::fabs(kind.endValue - kind.startValue) * 0.2f) << "moves on the way";
    // One frame short of the end: the tween must still be active, so ending a frame early fails as
    // well.
    RunUntil(t0 + 1.0 - 1.0 / 60);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(completions, 0);
    RunUntil(t0 + 1.0);
    EXPECT_FLOAT_EQ(kind.read(T(), value), kind.endValue);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(completions, 1);
    // Half a second more, to catch a completion that fires again after the end.
    RunUntil(t0 + 1.5);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(MotionTest, PathGoesThroughItsPointsAtAnEvenSpeed) {
  // Points on one line: even speed means half the time is half the length.
  Tweens::Path(T(), {{110, 20, 0}, {410, 20, 0}}, 2.0f, engine::PathSpace::Local).SetEase(Ease::Linear);
  // From x = 10 the path is 100 + 300 = 400 long, so half the time gives 10 + 200 = 210. Sharing
  // time equally between the segments would give 110.
  RunUntil(1.0);
  EXPECT_NEAR(T().LocalPosition().x, 210, 2.0);
  EXPECT_NEAR(T().LocalPosition().y, 20, 0.01);

  // A bend: the curve passes through the middle point.
  SceneObject* other = SceneObject::Create("p");
  other->GetTransform().SetWorldPosition({0, 0, 0});
  float closest = 1e9f;
  Tweens::Path(other->GetTransform(), {{100, 100, 0}, {200, 0, 0}}, 1.0f).SetEase(Ease::Linear);
  // 70 frames outlast the 60 of the one-second path, so the end position can be checked
  // afterwards.
  for (int i = 0; i < 70; ++i) {
    harness.Runner().Frame();
    Vec3 p = other->GetTransform().WorldPosition();
    closest = std::min(closest, std::hypot(p.x - 100, p.y - 100));
  }
  // The path is at least 283 long over 60 frames, about 5 units a frame, so the nearest frame can
  // miss the point by some 2.5.
  EXPECT_LT(closest, 3.0f);
  EXPECT_FLOAT_EQ(other->GetTransform().WorldPosition().x, 200);
  EXPECT_FLOAT_EQ(other->GetTransform().WorldPosition().y, 0);
}

TEST_F(MotionTest, ShakeStaysWithinItsStrengthDiesDownAndComesBack) {
  // A nonzero rest angle shows that the shake swings around the angle it found and returns there,
  // not to 0.
  T().SetLocalRotationZ(30);
  Tweens::ShakeRotation(T(), 1.0f, 20, 10, 90, true);
  float early = 0, late = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    harness.Runner().Frame();
    float offset = std::fabs(T().LocalRotationZ() - 30);
    EXPECT_LE(offset, 20.001f);
    // The largest swing of the first third is compared with that of the last, as single frames may
    // lie anywhere in a swing.
    if (frame <= 20) early = std::max(early, offset);
    if (frame > 40) late = std::max(late, offset);
  }
  EXPECT_GT(early, 5.0f) << "it shakes";
  EXPECT_LT(late, early) << "the swings die down";
  EXPECT_FLOAT_EQ(T().LocalRotationZ(), 30);
}

TEST_F(MotionTest, DelayWaitsAndStartValueIsReadWhenItStarts) {
  Tween t = Tweens::MoveY(T(), 500, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
  RunUntil(0.9);
  EXPECT_FLOAT_EQ(T().LocalPosition().y, 20) << "untouched during the delay";
  // A waiting tween is not playing, though it is still due to run.
  EXPECT_FALSE(t.IsPlaying());
  T().SetLocalPosition({10, 300, 0});  // moved by something else meanwhile
  RunUntil(1.5);
  // Half way from 300 to 500 is 400. With the start value read at creation it would be half way
  // from 20, which is 260.
  EXPECT_NEAR(T().LocalPosition().y, 400, 2.0) << "from where it was when the delay ended";
  RunUntil(2.0 - 1.0 / 60);
  EXPECT_TRUE(t.IsActive());
  RunUntil(2.0);
  EXPECT_FLOAT_EQ(T().LocalPosition().y, 500);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(MotionTest, LoopsRestartYoyoAndIncremental) {
  struct Case {
    LoopType type;
    // Minus one means endless.
    int loops;
    // Seconds since the tween began; with loops of 1 s, the whole part is also the number of loops
    // finished.
    double at;
    // At 1.5 s, Restart is half through 1 to 2 again, giving 1.5, while Incremental goes on from 2
    // to 3, giving 2.5. Yoyo at 1.25 s is a quarter of the way back: 1.75.
    float expected;
  };
  // Scale x from 1 to 2 over 1 s, linear.
  const std::vector<Case> cases = {
      {LoopType::Restart, 3, 1.5, 1.5f},  {LoopType::Restart, 3, 3.0, 2.0f},   {LoopType::Yoyo, 2, 1.0, 2.0f},
      {LoopType::Yoyo, 2, 1.25, 1.75f},   {LoopType::Yoyo, 2, 2.0, 1.0f},      {LoopType::Yoyo, 3, 3.0, 2.0f},
      {LoopType::Incremental, 3, 1.5, 2.5f}, {LoopType::Incremental, 3, 3.0, 4.0f}, {LoopType::Yoyo, -1, 4.5, 1.5f},
      {LoopType::Incremental, -1, 10.5, 11.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "loops " << c.loops << " type " << static_cast<int>(c.type) << " at " << c.at);
    harness.Runner().Frame();
    const double t0 = engine::Time::GameTime();
    T().SetLocalScale({1, 1, 1});
    int completions = 0;
    Tween t = Tweens::Scale(T(), 2, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    RunUntil(t0 + c.at);
    // Endless loops are idle animations: they move 30 times a second, so
    // they may show the value of up to a thirtieth of a second before.
    const double tolerance = c.loops < 0 ? 1.0 / 30 + 1e-3 : 1e-3;
    EXPECT_NEAR(T().LocalScale().x, c.expected, tolerance);
    // A finite tween runs for as many seconds as it has loops and is already over at exactly that
    // time.
    EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < c.loops * 1.0);
    EXPECT_EQ(completions, t.IsActive() ? 0 : 1);
    // An endless tween would otherwise go on writing the scale during the next case.
    t.Kill();
  }
}

TEST_F(MotionTest, EndlessIncrementalTurnIsASteadySpin) {
  // 180 degrees in 3 s, endless incremental: 60 degrees a second for ever.
  Tween spin = Tweens::RotateZ(T(), 180, 3.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  for (double at : {1.0, 3.0, 4.5, 9.0, 20.0}) {
    RunUntil(at);
    // The angle is not wrapped at 360: after 20 s it reads 1200. A tolerance of 0.05 degrees is
    // less than a millisecond of turning.
    EXPECT_NEAR(T().LocalRotationZ(), 60.0 * at, 0.05) << "at " << at;
  }
  EXPECT_TRUE(spin.IsActive());
}

TEST_F(MotionTest, KillByTargetWithAndWithoutCompleting) {
  SceneObject* other = SceneObject::Create("other");
  int done = 0, otherDone = 0;
  Tweens::MoveX(T(), 110, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Tweens::Scale(T(), 3, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Tween untouched = Tweens::MoveX(other->GetTransform(), 50, 1.0f).OnComplete([&] { ++otherDone; });
  RunUntil(0.5);
  // The result counts the tweens ended, here the move and the scale; the tween on the other
  // transform is not among them.
  EXPECT_EQ(Tweens::Kill(T()), 2);
  const float x = T().LocalPosition().x;
  RunUntil(0.75);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, x) << "a killed tween stops where it is";
  EXPECT_EQ(done, 0) << "and does not complete";
  EXPECT_FALSE(Tweens::IsTweening(&T()));
  EXPECT_TRUE(untouched.IsActive()) << "other targets go on";

  Tweens::MoveX(T(), 110, 1.0f).OnComplete([&] { ++done; });
  Tweens::Scale(T(), 3, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  RunUntil(0.9);
  // Even an endless yoyo can be completed: it stops at its far value, 3, and its callback runs.
  // Both callbacks have run by the time the call returns.
  EXPECT_EQ(Tweens::Kill(T(), true), 2);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 110) << "completing jumps to the end";
  EXPECT_FLOAT_EQ(T().LocalScale().x, 3);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Tweens::Kill(T(), true), 0) << "nothing left to kill";
  EXPECT_EQ(done, 2);

  // By the object: its transform's tweens and those aimed at the object.
  Tweens::MoveX(T(), 0, 1.0f);
  Tweens::Float([] { return 0.0f; }, [](float) {}, 1, 1.0f).SetTarget(*object);
  // One tween targets the transform and the other the object itself; killing by object finds both.
  EXPECT_EQ(Tweens::Kill(object), 2);
}

TEST_F(MotionTest, DestroyingTheTargetMidTweenStopsItSafely) {
  int done = 0;
  SceneObject* child = SceneObject::Create("child", object);
  // Left alone, this would complete at 1 s, so a count of 0 at 2 s shows that destroying the
  // parent ended it without completing.
  Tween a = Tweens::MoveY(child->GetTransform(), 500, 1.0f).OnComplete([&] { ++done; });
  Tween b = Tweens::Scale(T(), 2, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  float value = 0;
  // A generic tween whose target is the object: it must not call its setter
  // once the object is gone.
  Tween c = Tweens::Float([] { return 0.0f; }, [&value, this](float v) { value = v + object->GetTransform().LocalScale().x; }, 1, 1.0f)
                .SetTarget(*object);
  RunUntil(0.3);
  // From here on neither the raw pointers nor T() may be used; the checks below go through handles
  // and counters.
  engine::Destroy(object);  // the child goes with it
  RunUntil(2.0);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(done, 0);
  // The count covers tweens of all targets, so nothing may linger for the destroyed objects.
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  a.Kill(true);  // handles of ended tweens are harmless
  EXPECT_EQ(done, 0);
}

TEST_F(MotionTest, ZeroDurationIsSafe) {
  int done = 0;
  Tweens::MoveX(T(), 99, 0.0f).OnComplete([&] { ++done; });
  Tweens::Scale(T(), 5, 0.0f).SetLoops(2, LoopType::Yoyo);
  // With no duration, its loops could repeat without end inside one frame, so each frame may run
  // just one.
  Tween endless = Tweens::RotateZ(T(), 45, 0.0f).SetLoops(-1, LoopType::Restart);
  Tween typed = Tweens::String({}, [](const std::string&) {}, "abc", 0.0f);
  harness.Runner().Frame();
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 99);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(T().LocalScale().x, 1) << "yoyo of two loops ends where it began";
  // Restart shows its end value here, not the 0 it starts each loop from.
  EXPECT_FLOAT_EQ(T().LocalRotationZ(), 45);
  EXPECT_TRUE(endless.IsActive()) << "endless stays endless, one loop a frame, no hang";
  EXPECT_FALSE(typed.IsActive());
  harness.Runner().Frame();
  EXPECT_EQ(done, 1);
  // NaN and negative durations count as zero.
  Tween nan = Tweens::MoveX(T(), 7, std::nanf("")).SetDelay(-3);
  // NaN compares false with everything, so a test such as "duration <= 0" alone would let it
  // through. The delay of -3 must not hold the tween back either.
  harness.Runner().Frame();
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 7);
  EXPECT_FALSE(nan.IsActive());
}

TEST_F(MotionTest, ATweenThatThrowsEndsAloneAndTheOthersGoOn) {
  // The exception is expected, so the log's echo is silenced. The setting is global and is put
  // back at the end; EXPECT checks don't leave the function, so a failed one doesn't skip that.
  engine::Log::SetEcho(false);
  Tween bad = Tweens::Float([] { return 0.0f; }, [](float v) {
    // The linear value passes 0.5 just after half a second, while the other tween has most of its
    // 2 s left.
    if (v > 0.5f) throw std::runtime_error("setter gave up");
  }, 1, 1.0f).SetEase(Ease::Linear);
  Tween good = Tweens::MoveX(T(), 110, 2.0f).SetEase(Ease::Linear);
  RunUntil(1.0);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsActive());
  RunUntil(2.0);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 110) << "the others kept moving";
  Tween later = Tweens::MoveY(T(), 0, 0.1f);
  RunUntil(2.2);
  EXPECT_FALSE(later.IsActive()) << "new tweens still run";
  engine::Log::SetEcho(true);
}

TEST_F(MotionTest, CompletionChainsRunBackToBackWithinAFrame) {
  // A toast: slide in over 0.2 s, then rise over 2 s, then fade over 2 s.
  T().SetLocalPosition({-1000, 0, 0});
  float alpha = 1;
  double endedAt = -1;
  // Each tween is created inside the completion callback of the one before, so the engine must
  // accept new tweens while it is finishing old ones.
  Tweens::MoveX(T(), 0, 0.2f).OnComplete([&] {
    Tweens::MoveY(T(), 200, 2.0f).OnComplete([&] {
      Tweens::Float([&] { return alpha; }, [&](float a) { alpha = a; }, 0, 2.0f).OnComplete([&] {
        endedAt = engine::Time::GameTime();
      });
    });
  });
  RunUntil(1.0);
  EXPECT_FLOAT_EQ(T().LocalPosition().x, 0);
  RunUntil(5.0);
  EXPECT_FLOAT_EQ(T().LocalPosition().y, 200);
  EXPECT_FLOAT_EQ(alpha, 0);
  // 0.2 + 2 + 2 = 4.2 s, and three links at one frame each allow 0.05 s more.
  EXPECT_NEAR(endedAt, 4.2, 3.0 / 60) << "each link loses at most a frame";
}

TEST_F(MotionTest, EasesStartAtZeroEndAtOneAndAreNamed) {
  // Goes by the numeric values from 0 to OutBounce, so an ease declared after OutBounce would not
  // be checked here.
  for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_EQ(engine::Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(engine::Evaluate(e, 1.0f), 1.0f);
    EXPECT_EQ(engine::Evaluate(e, std::nanf("")), 0.0f);
  }
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.25f), 0.25f);
  // OutQuad at one half: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f) << "back overshoots";
  EXPECT_EQ(engine::EaseFromName("InOutSine"), Ease::InOutSine);
  // An unknown name gives an empty optional, not some default ease.
  EXPECT_FALSE(engine::EaseFromName("Wobble").has_value());
}

}  // namespace
