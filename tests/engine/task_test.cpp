// Timed tasks and delayed calls under virtual time.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/Harness.h"

namespace {

using engine::Component;
using engine::SceneObject;
using engine::Task;

// The tests start coroutines on a component, step virtual time through the harness and compare
// what the coroutines wrote with the expected frame. Host adds nothing to Component: it is an
// owner for StartTask and CallLater, and destroying its object ends what it started. The
// coroutines report through pointers to the test's locals, so those must live as long as the task
// can still resume. StartTask runs a task up to its first wait, which is why many counters are
// already 1 before any frame is stepped.
struct Host : Component {};

class TaskTest : public ::testing::Test {
 protected:
  tolve::test::Harness harness;
  // Members initialise in declaration order, so this has to stay below harness: the object is
  // created once the harness is up.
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
  // 29 frames are about 0.483 s, still short of the wait.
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
  // frames is already 1 here, so the condition holds from the start; the test expects the task to
  // be past this wait by the end of its third step.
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
  // The fixed-step wait began during this step, so it is the next step that ends it.
  EXPECT_EQ(fixed, 0);
  harness.StepFixedSteps(1);
  EXPECT_EQ(fixed, 1);
  harness.StepFixedSteps(1);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(engine::Runtime::Get().Tasks().TaskCount(), 0u);
}

// The first count happens inside StartTask, so after n frames the count is n + 1.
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
  // The loop has no end of its own; with its owner alive, the five frames below would bring the
  // count to 9.
  engine::Destroy(other->Owner());
  harness.StepFrames(5);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(engine::Runtime::Get().Tasks().TaskCount(), 0u);
}

Task Throws(int* reached) {
  // This wait moves the throw into a stepped frame, out of the StartTask call.
  co_await engine::NextFrame();
  *reached = 1;
  throw std::runtime_error("task failure");
}

TEST_F(TaskTest, ExceptionEndsOnlyItsTask) {
  engine::Log::SetEcho(false);
  // The log may hold older lines, so only those with a higher sequence number count as this
  // test's.
  auto before = engine::Log::LastSequence();
  int reached = 0, count = 0;
  host->StartTask(Throws(&reached));
  host->StartTask(Forever(&count));
  harness.StepFrames(3);
  engine::Log::SetEcho(true);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(count, 4) << "the other task kept running";
  // The task left is Forever; the one that threw has been removed.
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

// C++ allows no co_await inside a catch handler, so the handler only sets a flag and the next wait
// follows the try block.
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
  // Inner's first step runs inside StartTask too. Frame 1 resumes Inner, which counts to 2 and
  // throws into Outer; frame 2 lets Outer count to 3.
  EXPECT_EQ(steps, 1);
  harness.StepFrames(1);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(caught);
  harness.StepFrames(1);
  EXPECT_EQ(steps, 3);
}

Task Quick(int* runs) {
  ++*runs;
  co_return;
}

Task ManyQuickSubTasks(int count, int* runs, bool* done) {
  for (int i = 0; i < count; ++i) co_await Quick(runs);
  co_await engine::NextFrame();
  *done = true;
}

TEST_F(TaskTest, SubTasksThatFinishAtOnceDoNotGrowTheStack) {
  // Each sub-task finishes inside its co_await; resuming the parent from
  // inside every finished child would nest a million frames deep.
  int runs = 0;
  bool done = false;
  host->StartTask(ManyQuickSubTasks(1'000'000, &runs, &done));
  // No child suspends, so the whole loop runs within StartTask and the parent first parks at its
  // NextFrame.
  EXPECT_EQ(runs, 1'000'000);
  EXPECT_FALSE(done);
  harness.StepFrames(1);
  EXPECT_TRUE(done);
}

// Counts how many of its frames are alive, to show that none is leaked.
struct FrameGuard {
  // As a local of a coroutine the guard lives in the coroutine's frame, so the count drops when
  // the body ends, when it throws and when a parked frame is destroyed.
  explicit FrameGuard(int* alive) : alive(alive) { ++*alive; }
  ~FrameGuard() { --*alive; }
  int* alive;
};

Task Deepest(std::vector<std::uint64_t>* resumed, int* alive, bool fail) {
  FrameGuard guard(alive);
  co_await engine::WaitSeconds(0.1f);
  // Recorded before the throw, so a failing run still leaves this entry.
  resumed->push_back(engine::Time::FrameCount());
  if (fail) throw std::logic_error("deepest");
}

Task Middle(std::vector<std::uint64_t>* resumed, int* alive, bool fail) {
  FrameGuard guard(alive);
  co_await Deepest(resumed, alive, fail);
  resumed->push_back(engine::Time::FrameCount());
  // The second child starts in the frame the first one ended, so its 0.1 s runs from frame 6 to
  // frame 12.
  co_await Deepest(resumed, alive, fail);
  resumed->push_back(engine::Time::FrameCount());
}

Task Top(std::vector<std::uint64_t>* resumed, int* alive, bool fail, bool* caught) {
  FrameGuard guard(alive);
  try {
    co_await Middle(resumed, alive, fail);
  } catch (const std::logic_error&) {
    *caught = true;
  }
  // Reached after a normal end and after a caught failure alike, so it is the last entry in both
  // cases.
  resumed->push_back(engine::Time::FrameCount());
  co_await engine::NextFrame();
}

TEST_F(TaskTest, NestedSubTasksResumeTheirParentsInTheFrameTheyFinish) {
  struct Case {
    bool fail;
    std::vector<std::uint64_t> resumed;  // frames: deepest, middle, deepest, middle, top
  };
  // 0.1 s is 6 frames at 60 a second. In the failing case the two sixes are Deepest, before it
  // throws, and Top, after its catch.
  const Case cases[] = {
      {false, {6, 6, 12, 12, 12}},
      // The first deepest throws: the middle task never goes on, and the top
      // one catches in the same frame.
      {true, {6, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fail ? "failing" : "finishing");
    std::vector<std::uint64_t> resumed;
    int alive = 0;
    bool caught = false;
    // The frame count runs on from one case to the next, so the recorded frames are made relative
    // to this start.
    const std::uint64_t start = engine::Time::FrameCount();
    host->StartTask(Top(&resumed, &alive, c.fail, &caught));
    EXPECT_EQ(alive, 3) << "the first step runs down to the deepest wait";
    // The longest case ends at frame 13: two waits of 6 frames and Top's closing NextFrame.
    harness.StepFrames(20);
    for (auto& frame : resumed) frame -= start;
    EXPECT_EQ(resumed, c.resumed);
    EXPECT_EQ(caught, c.fail);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(engine::Runtime::Get().Tasks().TaskCount(), 0u);
  }
}

TEST_F(TaskTest, StoppingOrLosingTheOwnerFreesEveryParkedSubTask) {
  std::vector<std::uint64_t> resumed;
  int alive = 0;
  bool caught = false;
  auto handle = host->StartTask(Top(&resumed, &alive, false, &caught));
  auto* other = SceneObject::Create("other")->AddComponent<Host>();
  other->StartTask(Top(&resumed, &alive, false, &caught));
  // Two chains of three nested frames each, one to be stopped by its handle and one to lose its
  // owner.
  EXPECT_EQ(alive, 6);
  handle.Stop();
  engine::Destroy(other->Owner());
  // Well past the 0.1 s wait, so a chain still parked would have written to resumed.
  harness.StepFrames(20);
  EXPECT_TRUE(resumed.empty());
  EXPECT_EQ(alive, 0);
}

TEST_F(TaskTest, StoppedTaskAndCancelledCallDoNotRun) {
  int count = 0, calls = 0;
  auto handle = host->StartTask(Forever(&count));
  handle.Stop();
  auto call = host->CallLater(0.1f, [&] { ++calls; });
  call.Cancel();
  harness.AdvanceSeconds(0.5);
  // The one count comes from the step inside StartTask, before Stop.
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
  // Destroyed before the 0.1 s are up, so calls stays at the 1 from the first call.
  engine::Destroy(other->Owner());
  harness.AdvanceSeconds(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(TaskTest, RealTimeWaitCountsRealSeconds) {
  std::uint64_t frame = 0;
  // The pointer is a parameter because parameters are copied into the coroutine frame, while
  // captures would stay in the lambda object.
  auto task = [](std::uint64_t* f) -> Task {
    co_await engine::WaitRealSeconds(1.0f);
    *f = engine::Time::FrameCount();
  };
  host->StartTask(task(&frame));
  harness.StepFrames(60);
  EXPECT_EQ(frame, 60u);
}

}  // namespace
