// How soon the next frame is needed: every kind of work the runtime knows of
// asks for its frame in time (a still screen asks for none), the window
// loop's clock counts planned waits as game time, a planned wait's fixed
// steps all run, and endless loops move on a grid of 30 steps a second.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FramePacing.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/FrameClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystems.h"
#include "tests/support/Harness.h"

namespace {

using engine::FramePacing;
using engine::SceneObject;

constexpr double kNever = FramePacing::kNever;

struct Host : engine::Component {};

engine::Task WaitGameSeconds(float s) { co_await engine::WaitSeconds(s); }
engine::Task WaitRealSeconds(float s) { co_await engine::WaitRealSeconds(s); }
engine::Task WaitFrames() {
  for (;;) co_await engine::NextFrame();
}
engine::Task WaitCondition(const bool* flag) {
  co_await engine::WaitUntil([flag] { return *flag; });
}
engine::Task CountFixedSteps(int* steps) {
  for (;;) {
    co_await engine::NextFixedStep();
    ++*steps;
  }
}

class FramePacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Tweens::Get();
    harness.StepFrames(2);
  }
  double Next() const { return engine::Runtime::Get().NextFrameIn(); }

  tolve::test::Harness harness;
  Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(FramePacingTest, EachKindOfWorkAsksForItsFrameAndAStillScreenForNone) {
  EXPECT_EQ(Next(), kNever) << "nothing moves, nothing is due";

  struct Case {
    const char* what;
    std::function<void()> start;
    double expected;  // seconds from now; kNever: none
  };
  bool never = false;
  int fixedSteps = 0;
  std::shared_ptr<engine::SceneLoad> load;
  const Case cases[] = {
      {"a component made this frame starts in the next",
       [] { SceneObject::Create("new")->AddComponent<Host>(); }, 0},
      {"a tween that moves", [this] { engine::Tweens::MoveX(host->GetTransform(), 50, 1.0f); }, 0},
      {"a tween waiting out its delay",
       [this] { engine::Tweens::MoveX(host->GetTransform(), 50, 1.0f).SetDelay(2.0f); }, 2.0},
      {"a task waiting game seconds", [this] { host->StartTask(WaitGameSeconds(3.0f)); }, 3.0},
      {"a task waiting real seconds", [this] { host->StartTask(WaitRealSeconds(1.5f)); }, 1.5},
      {"a task waiting for frames", [this] { host->StartTask(WaitFrames()); }, 0},
      {"a task polling a condition", [&] { host->StartTask(WaitCondition(&never)); }, 0},
      {"a delayed call", [this] { host->CallLater(0.75f, [] {}); }, 0.75},
      {"a task of the fixed step", [&] { host->StartTask(CountFixedSteps(&fixedSteps)); }, FramePacing::kQuietInterval},
      {"a completion posted for the main thread", [] { engine::MainThreadQueue::Post([] {}); }, 0},
      {"a component's own request", [] { FramePacing::RequestFrameIn(0.4); }, 0.4},
      {"a cross-fade in an update",
       [this] {
         auto* image = SceneObject::Create("fade")->AddComponent<engine::Image>();
         harness.StepFrames(1);
         image->CrossFadeAlpha(0, 1.0f);
         harness.StepFrames(1);
       },
       0},
      {"a forced redraw", [] { engine::RenderSystem::Current()->Invalidate(); }, 0},
      {"a window that lost its picture", [] { engine::RenderSystem::Current()->PresentAgain(); }, 0},
      {"a scene loading", [&] {
         engine::SceneLoader::Register("pacing-next", [] {}, {{engine::AssetKind::Text, "missing/file"}});
         load = engine::SceneLoader::LoadAsync("pacing-next", false);
       }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Runtime::Get().Reset();
    engine::InstallUiSystems();
    engine::Tweens::Get();
    host = SceneObject::Create("host")->AddComponent<Host>();
    harness.StepFrames(2);
    ASSERT_EQ(Next(), kNever);
    c.start();
    if (c.expected == kNever) {
      EXPECT_EQ(Next(), kNever);
    } else {
      EXPECT_NEAR(Next(), c.expected, 1e-6);
    }
  }

  // A load held back at 0.9 waits for its caller's word: it needs no frames.
  harness.StepFrames(3);
  ASSERT_TRUE(load);
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(Next(), kNever);
}

TEST_F(FramePacingTest, WorkAsksAgainUntilItIsDoneAndThenTheScreenIsStill) {
  engine::Tweens::MoveX(host->GetTransform(), 50, 0.5f);
  host->CallLater(1.0f, [] {});
  FramePacing::RequestFrameIn(0.2);
  EXPECT_EQ(Next(), 0);
  harness.AdvanceSeconds(0.5);
  EXPECT_NEAR(Next(), 0.5, 0.02) << "the tween is done; the call is still due";
  harness.AdvanceSeconds(0.6);
  EXPECT_EQ(Next(), kNever) << "a request that was met is gone";
}

TEST_F(FramePacingTest, APostFromAnyThreadWakesTheLoop) {
  int wakes = 0;
  FramePacing::SetWakeHandler([&wakes] { ++wakes; });
  engine::MainThreadQueue::Post([] {});
  FramePacing::SetWakeHandler({});
  EXPECT_EQ(wakes, 1);
  harness.StepFrames(1);
  EXPECT_EQ(Next(), kNever);
}

TEST_F(FramePacingTest, EndlessLoopsMoveThirtyTimesASecondAndOthersEveryFrame) {
  SceneObject* other = SceneObject::Create("other");
  engine::Tweens::ScaleBy(host->GetTransform(), 2.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
  engine::Tweens::MoveX(other->GetTransform(), 1000, 10.0f).SetEase(engine::Ease::Linear);
  harness.StepFrames(1);
  int loopSteps = 0, moveSteps = 0;
  float scale = host->GetTransform().LocalScale().x, x = other->GetTransform().LocalPosition().x;
  // Two seconds at 60 frames a second.
  for (int i = 0; i < 120; ++i) {
    harness.StepFrames(1);
    loopSteps += host->GetTransform().LocalScale().x != scale;
    moveSteps += other->GetTransform().LocalPosition().x != x;
    scale = host->GetTransform().LocalScale().x;
    x = other->GetTransform().LocalPosition().x;
  }
  EXPECT_EQ(moveSteps, 120);
  EXPECT_EQ(loopSteps, 60);
  // With only the loop left the next frame is the next step of its grid.
  engine::Tweens::Kill(other->GetTransform());
  harness.StepFrames(1);
  const double next = Next();
  EXPECT_GT(next, 0);
  EXPECT_LE(next, 1.0 / FramePacing::kIdleAnimationRate + 1e-9);
  const double due = engine::Time::GameTime() + next;
  EXPECT_NEAR(std::round(due * FramePacing::kIdleAnimationRate), due * FramePacing::kIdleAnimationRate, 1e-6);
}

TEST_F(FramePacingTest, APlannedWaitRunsAllItsFixedStepsAndAStallOnlyTheCap) {
  int steps = 0;
  host->StartTask(CountFixedSteps(&steps));
  // One second slept by plan: fifty fixed steps, none lost.
  engine::Runtime::Get().Frame(1.0, 1.0, 1.0);
  EXPECT_EQ(steps, 50);
  // One second of stall: the cap, the rest dropped.
  steps = 0;
  engine::Runtime::Get().Frame(1.0, 1.0, 0.0);
  EXPECT_EQ(steps, engine::Runtime::kMaxFixedStepsPerFrame);
}

TEST(FrameClock, PlannedWaitsAreGameTimeInFullAndStallsAreCut) {
  struct Case {
    const char* what;
    double nextWorkIn;  // after a frame at t = 10
    double nextFrameAt;
    double game, waited;  // of the frame at nextFrameAt
  };
  const double rate = 1.0 / 60;
  const Case cases[] = {
      {"work at once: the frame rate", 0, 10 + rate, rate, rate},
      {"work in half a second, on time", 0.5, 10.5, 0.5, 0.5},
      {"woken early by input", 0.5, 10.2, 0.2, 0.2},
      {"a frame a second on a still screen", kNever, 11.0, 1.0, 1.0},
      {"a stall past the plan is cut", 0.5, 12.0, 0.5 + engine::FrameClock::kStallLimit, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::FrameClock clock(9.9);
    clock.Begin(10.0);
    clock.Plan(c.nextWorkIn, rate);
    const engine::FrameClock::Times t = clock.Begin(c.nextFrameAt);
    EXPECT_NEAR(t.real, c.nextFrameAt - 10.0, 1e-9);
    EXPECT_NEAR(t.game, c.game, 1e-9);
    EXPECT_NEAR(t.waited, c.waited, 1e-9);
  }
  // The wait: until the work is due, or the frame rate's next step once
  // input came; never sooner than the rate.
  engine::FrameClock clock(0);
  clock.Begin(10.0);
  clock.Plan(0.5, rate);
  EXPECT_DOUBLE_EQ(clock.WaitEnd(false), 10.5);
  EXPECT_DOUBLE_EQ(clock.WaitEnd(true), 10 + rate);
  clock.Plan(0.0, rate);
  EXPECT_DOUBLE_EQ(clock.WaitEnd(false), 10 + rate);
  clock.Plan(kNever, rate);
  EXPECT_DOUBLE_EQ(clock.WaitEnd(false), 10 + engine::FrameClock::kLongestWait);
  // A pause holds the clock: the first frame after it is a short one.
  clock.Hold(100.0);
  const engine::FrameClock::Times after = clock.Begin(100.0 + rate);
  EXPECT_NEAR(after.game, rate, 1e-9);
}

}  // namespace
