#pragma once
// Runs the timed tasks and delayed calls of every component.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

struct TaskRecord {
  // Continue: a sub-task finished; its awaiting task resumes in the same turn.
  enum class Wait : std::uint8_t { None, Frame, FixedStep, Seconds, Until, Continue };

  LifeWatch owner;
  const void* ownerKey = nullptr;
  Task::Handle root;
  coro::coroutine_handle<> resumePoint;
  Wait wait = Wait::None;
  Clock clock = Clock::Game;
  double wakeAt = 0;
  std::function<bool()> until;
  std::uint64_t parkedFrame = 0;
  std::uint64_t parkedFixedStep = 0;
  bool finished = false;
};

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a task owned by ownerKey (whose life is watched); the first step
  // runs inside this call.
  TaskHandle Start(LifeWatch owner, const void* ownerKey, Task task);
  void StopOwnedBy(const void* ownerKey);
  DelayedCall CallLater(LifeWatch owner, const void* ownerKey, float seconds, Clock clock,
                        std::function<void()> fn);

  // Resumes the tasks waiting for the fixed step that just ran.
  void RunFixedStep();
  // Resumes the tasks waiting for this frame or for a time that has come,
  // then runs the delayed calls that are due.
  void RunFrame();

  // Seconds until a task or delayed call is due, on whichever clock it
  // waits: 0 when a task waits for the next frame or polls a condition,
  // FramePacing::kNever when nothing waits on time. Tasks of the fixed step
  // are not counted here (see WaitsForFixedStep).
  double NextDueIn() const;
  // Some task waits for the next fixed step.
  bool WaitsForFixedStep() const;

  std::size_t TaskCount() const;
  std::size_t DelayedCallCount() const { return calls_.size(); }
  // Ends every task and drops every delayed call.
  void Clear();

  // Used by the awaitables: parks the running task.
  static void Park(coro::coroutine_handle<> h, TaskRecord::Wait wait, double seconds = 0,
                   Clock clock = Clock::Game, std::function<bool()> until = {});

 private:
  struct Call {
    LifeWatch owner;
    const void* ownerKey;
    Clock clock;
    double dueAt;
    std::uint64_t scheduledFrame;
    std::function<void()> fn;
    std::shared_ptr<bool> cancelled;
  };

  void Resume(const std::shared_ptr<TaskRecord>& record);
  void Finish(TaskRecord& record);
  void Sweep();

  std::vector<std::shared_ptr<TaskRecord>> tasks_;
  std::vector<Call> calls_;
  int busy_ = 0;  // > 0 while tasks or delayed calls are running
};

}  // namespace engine
