// Timed tasks and delayed calls under virtual time.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::Task;

struct Host : Component {};

class TaskTest : public ::testing::Test {
 protected:
  tolve::test::Harness harness;
  Host* host = SceneObject::Create("host")->AddComponent<Host>();
};

Task WaitHalfSecond(std::uint64_t* resumedFrame) {
  co_await engine::WaitSeconds(0.5f);
  *resumedFrame = engine::Time::FrameCount();
}

TEST_F(TaskTest, GameTimeWaitResumesOnTheRightFrame) {
  std::uint64_t resumed = 0;
  host->StartTask(WaitHalfSecond(&resumed));
  // 60 frames a second: 0.5 s is 30 frames after the start.
  harness.StepFrames(29);
  EXPECT_EQ(resumed, 0u);
  harness.StepFrames(1);
  EXPECT_EQ(resumed, 30u);
}

Task CountSteps(int* first, int* frames, int* fixed) {
  *first = 1;  // runs inside StartTask
  co_await engine::NextFrame();
  ++*frames;
  co_await engine::NextFixedStep();
  ++*fixed;
  co_await engine::WaitUntil([frames] { return *frames >= 1; });
  ++*frames;
}

TEST_F(TaskTest, FirstStepRunsSynchronouslyAndWaitsAreOneStepEach) {
  int first = 0, frames = 0, fixed = 0;
  host->StartTask(CountSteps(&first, &frames, &fixed));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(frames, 0) << "a next-frame wait never resumes in the frame it was awaited";
  harness.StepFixedSteps(1);
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(fixed, 0);
  harness.StepFixedSteps(1);
  EXPECT_EQ(fixed, 1);
  harness.StepFixedSteps(1);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(engine::Runtime::Get().Tasks().TaskCount(), 0u);
}

Task Forever(int* count) {
  while (true) {
    ++*count;
    co_await engine::NextFrame();
  }
}

TEST_F(TaskTest, TaskOfDestroyedOwnerNeverResumes) {
  int count = 0;
  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  other->StartTask(Forever(&count));
  harness.StepFrames(3);
  EXPECT_EQ(count, 4);
  engine::Destroy(other->Owner());
  harness.StepFrames(5);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(engine::Runtime::Get().Tasks().TaskCount(), 0u);
}

Task Throws(int* reached) {
  co_await engine::NextFrame();
  *reached = 1;
  throw std::runtime_error("task failure");
}

TEST_F(TaskTest, ExceptionEndsOnlyItsTask) {
  engine::Log::SetEcho(false);
  auto before = engine::Log::LastSequence();
  int reached = 0, count = 0;
  host->StartTask(Throws(&reached));
  host->StartTask(Forever(&count));
  harness.StepFrames(3);
  engine::Log::SetEcho(true);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(count, 4) << "the other task kept running";
  EXPECT_EQ(engine::Runtime::Get().Tasks().TaskCount(), 1u);
  bool logged = false;
  for (const auto& line : engine::Log::Lines())
    if (line.sequence > before && line.text.find("task failure") != std::string::npos) logged = true;
  EXPECT_TRUE(logged);
}

Task Inner(int* steps) {
  ++*steps;
  co_await engine::NextFrame();
  ++*steps;
  throw std::logic_error("inner");
}

Task Outer(int* steps, bool* caught) {
  try {
    co_await Inner(steps);
  } catch (const std::logic_error&) {
    *caught = true;
  }
  co_await engine::NextFrame();
  ++*steps;
}

TEST_F(TaskTest, SubTasksRunInsideTheirParentAndPassExceptionsUp) {
  int steps = 0;
  bool caught = false;
  host->StartTask(Outer(&steps, &caught));
  EXPECT_EQ(steps, 1);
  harness.StepFrames(1);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(caught);
  harness.StepFrames(1);
  EXPECT_EQ(steps, 3);
}

TEST_F(TaskTest, StoppedTaskAndCancelledCallDoNotRun) {
  int count = 0, calls = 0;
  auto handle = host->StartTask(Forever(&count));
  handle.Stop();
  auto call = host->CallLater(0.1f, [&] { ++calls; });
  call.Cancel();
  harness.AdvanceSeconds(0.5);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(handle.Running());
}

TEST_F(TaskTest, DelayedCallRunsOnceWhenDueAndNotAfterItsOwnerIsGone) {
  int calls = 0;
  auto call = host->CallLater(0.2f, [&] { ++calls; });
  harness.AdvanceSeconds(0.18);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(call.Pending());
  harness.AdvanceSeconds(0.05);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call.Pending());

  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  other->CallLater(0.1f, [&] { ++calls; });
  engine::Destroy(other->Owner());
  harness.AdvanceSeconds(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, RealTimeWaitCountsRealSeconds) {
  std::uint64_t frame = 0;
  auto task = [](std::uint64_t* f) -> Task {
    co_await engine::WaitRealSeconds(1.0f);
    *f = engine::Time::FrameCount();
  };
  host->StartTask(task(&frame));
  harness.StepFrames(60);
  EXPECT_EQ(frame, 60u);
}

}  // namespace
