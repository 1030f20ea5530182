/*
 * Runs coroutine tasks and delayed callbacks from one pass per frame and one per fixed step.
 * Resume puts a record in gCurrent and steps its coroutine; the awaitable reached there calls
 * Park, which writes the new wait into that record. RunFrame and RunFixedStep scan the records and
 * resume those whose wait is over. Stopping a task only sets its finished flag, and Sweep frees
 * the coroutine frame once busy_ is back to 0.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The task being resumed; awaitables park it.
thread_local TaskRecord* gCurrent = nullptr;

// Times are compared with a little slack so that waits of whole frame
// multiples resume on the frame they name despite rounding of the sums.
constexpr double kTimeSlack = 1e-6;

double Now(Clock clock) { return clock == Clock::Game ? Time::GameTime() : Time::RealTimeSinceStartup(); }

// An exception_ptr can't be inspected directly, so the exception is rethrown to reach its message.
std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

bool TaskHandle::Running() const {
  auto r = record_.lock();
  return r && !r->finished;
}

// Only sets the flag. A task that stops itself runs on to its next suspension and is not resumed
// after that; a later Sweep frees its frame.
void TaskHandle::Stop() {
  if (auto r = record_.lock()) r->finished = true;
}

void NextFrame::await_suspend(coro::coroutine_handle<> h) { Scheduler::Park(h, TaskRecord::Wait::Frame); }
void NextFixedStep::await_suspend(coro::coroutine_handle<> h) { Scheduler::Park(h, TaskRecord::Wait::FixedStep); }
void WaitSeconds::await_suspend(coro::coroutine_handle<> h) {
  Scheduler::Park(h, TaskRecord::Wait::Seconds, seconds, clock);
}
void WaitUntil::await_suspend(coro::coroutine_handle<> h) {
  Scheduler::Park(h, TaskRecord::Wait::Until, 0, Clock::Game, std::move(condition));
}

// The finished sub-task stays suspended here with its frame intact, so await_resume can still read
// its error and rethrow it in the awaiting task.
void Task::promise_type::FinalAwaiter::await_suspend(Task::Handle h) noexcept {
  const promise_type& p = h.promise();
  // A root task has no one to resume; a sub-task that finished inside the
  // awaiting co_await returns to it there.
  if (!p.continuation || p.insideAwait) return;
  Scheduler::Park(p.continuation, TaskRecord::Wait::Continue);
}

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Park(coro::coroutine_handle<> h, TaskRecord::Wait wait, double seconds, Clock clock,
                     std::function<bool()> until) {
  TaskRecord* r = gCurrent;
  if (!r) {
    // Only tasks started through a component can wait; anything else would
    // never be resumed.
    Log::Error("a timed wait was awaited outside a running task; it will never resume");
    return;
  }
  // The handle is that of the innermost coroutine, which may be a sub-task, so the next resumption
  // goes straight to it and not through the root.
  r->resumePoint = h;
  r->wait = wait;
  r->clock = clock;
  r->wakeAt = Now(clock) + seconds;
  r->until = std::move(until);
  // The passes skip a record parked in the current frame or step, so even a wait of 0 seconds
  // lasts until a later frame.
  r->parkedFrame = Time::FrameCount();
  r->parkedFixedStep = Time::FixedStepCount();
}

TaskHandle Scheduler::Start(LifeWatch owner, const void* ownerKey, Task task) {
  if (!task.Valid()) return {};
  auto record = std::make_shared<TaskRecord>();
  record->owner = std::move(owner);
  record->ownerKey = ownerKey;
  // From here the record owns the coroutine frame, and Finish destroys it. The coroutine has not
  // run yet, as its initial suspend always suspends.
  record->root = task.Release();
  record->resumePoint = record->root;
  // Listed before the first step runs, so that StopOwnedBy called from inside that step finds the
  // task.
  tasks_.push_back(record);
  Resume(record);
  TaskHandle handle{record};
  if (busy_ == 0) Sweep();
  return handle;
}

void Scheduler::Resume(const std::shared_ptr<TaskRecord>& record) {
  TaskRecord& r = *record;
  if (r.finished) return;
  if (!r.owner.Alive()) {
    r.finished = true;
    return;
  }
  // A step may start another task, which nests a second Resume. Restoring the previous record lets
  // the outer task park itself correctly afterwards.
  TaskRecord* previous = gCurrent;
  gCurrent = &r;
  ++busy_;
  // A sub-task that finishes hands its awaiting task back here (a Continue
  // wait), which resumes at once: one loop instead of nested resumptions.
  do {
    // Cleared before the step so that None afterwards means the coroutine did not park. The resume
    // point is copied out first because the step may store a new one.
    r.wait = TaskRecord::Wait::None;
    auto point = r.resumePoint;
    r.resumePoint = {};
    point.resume();
  } while (r.wait == TaskRecord::Wait::Continue && !r.finished);
  --busy_;
  gCurrent = previous;

  if (r.root.done()) {
    // Errors of sub-tasks are rethrown into their awaiting task, so only one that escaped the root
    // arrives here.
    if (auto error = r.root.promise().error) {
      Log::Error("a timed task ended with an exception: " + Describe(error));
    }
    r.finished = true;
  } else if (r.wait == TaskRecord::Wait::None && !r.finished) {
    Log::Error("a timed task suspended on something that is not a timed wait; it is ended");
    r.finished = true;
  }
}

void Scheduler::Finish(TaskRecord& r) {
  if (r.root) {
    // Destroys the frame's locals as well, including an awaited Task held there, whose destructor
    // frees the sub-task's frame in turn.
    r.root.destroy();
    r.root = {};
  }
  r.finished = true;
}

void Scheduler::Sweep() {
  // Only between resumptions: a finished task's frame may still be on the
  // stack while anything is running.
  if (busy_ != 0) return;
  for (auto& r : tasks_) {
    if (r->finished && r->root) Finish(*r);
  }
  std::erase_if(tasks_, [](const std::shared_ptr<TaskRecord>& r) { return r->finished && !r->root; });
}

// The key is only compared, never dereferenced. When called from a running task this just sets
// flags, and the enclosing pass sweeps at its end.
void Scheduler::StopOwnedBy(const void* ownerKey) {
  for (auto& r : tasks_) {
    if (r->ownerKey == ownerKey) r->finished = true;
  }
  for (auto& c : calls_) {
    if (c.ownerKey == ownerKey) *c.cancelled = true;
  }
  Sweep();
}

DelayedCall Scheduler::CallLater(LifeWatch owner, const void* ownerKey, float seconds, Clock clock,
                                 std::function<void()> fn) {
  auto cancelled = std::make_shared<bool>(false);
  // The flag is shared with the returned handle. The frame number keeps a call of 0 seconds made
  // in frame 12 from running before frame 13.
  calls_.push_back({std::move(owner), ownerKey, clock, Now(clock) + seconds, Time::FrameCount(), std::move(fn),
                    cancelled});
  return DelayedCall(cancelled);
}

void Scheduler::RunFixedStep() {
  const std::uint64_t step = Time::FixedStepCount();
  ++busy_;
  // Tasks started during the pass land beyond this count and are not visited. The raised busy_
  // keeps Sweep from erasing records, so the indexes stay valid.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto record = tasks_[i];  // keep alive: the vector may grow
    if (record->finished || record->wait != TaskRecord::Wait::FixedStep) continue;
    // A task parked while the count was 7 resumes once it is 8.
    if (record->parkedFixedStep >= step) continue;
    Resume(record);
  }
  --busy_;
  Sweep();
}

void Scheduler::RunFrame() {
  const std::uint64_t frame = Time::FrameCount();
  ++busy_;
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto record = tasks_[i];
    if (record->finished || record->parkedFrame >= frame) continue;
    bool due = false;
    switch (record->wait) {
      case TaskRecord::Wait::Frame: due = true; break;
      // With a wait of 0.5 s parked at 2.0, wakeAt is 2.5, and a clock reading of 2.4999995
      // already counts as due.
      case TaskRecord::Wait::Seconds: due = Now(record->clock) + kTimeSlack >= record->wakeAt; break;
      case TaskRecord::Wait::Until: {
        try {
          // An empty condition makes WaitUntil suspend, then counts as met on a later frame.
          due = !record->until || record->until();
        } catch (const std::exception& e) {
          Log::Error(std::string("a timed task's wait condition failed: ") + e.what());
          record->finished = true;
        }
        break;
      }
      default: break;
    }
    if (due) Resume(record);
  }

  // Delayed calls that are due, in the order they were scheduled.
  const std::size_t callCount = calls_.size();
  for (std::size_t i = 0; i < callCount; ++i) {
    // Entries are indexed afresh each time because a callback may schedule more calls and
    // reallocate the vector.
    if (*calls_[i].cancelled) continue;
    if (calls_[i].scheduledFrame >= frame) continue;
    if (Now(calls_[i].clock) + kTimeSlack < calls_[i].dueAt) continue;
    *calls_[i].cancelled = true;
    if (!calls_[i].owner.Alive()) continue;
    // Moved to a local so that the running function survives such a reallocation. Its flag is
    // already set, so Pending() is false inside the callback.
    auto fn = std::move(calls_[i].fn);
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("a delayed call failed: ") + e.what());
    }
  }
  std::erase_if(calls_, [](const Call& c) { return *c.cancelled; });
  --busy_;
  Sweep();
}

// With a task due in 0.25 s and a call due in 0.1 s the result is 0.1. Overdue waits give negative
// differences, which the final max turns into 0.
double Scheduler::NextDueIn() const {
  double soonest = FramePacing::kNever;
  for (const auto& r : tasks_) {
    if (r->finished) continue;
    switch (r->wait) {
      case TaskRecord::Wait::Frame:
      case TaskRecord::Wait::Until: return 0;
      case TaskRecord::Wait::Seconds: soonest = std::min(soonest, r->wakeAt - Now(r->clock)); break;
      default: break;
    }
  }
  for (const Call& c : calls_) {
    if (!*c.cancelled) soonest = std::min(soonest, c.dueAt - Now(c.clock));
  }
  return std::max(0.0, soonest);
}

bool Scheduler::WaitsForFixedStep() const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [](const auto& r) { return !r->finished && r->wait == TaskRecord::Wait::FixedStep; });
}

std::size_t Scheduler::TaskCount() const {
  return static_cast<std::size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& r) { return !r->finished; }));
}

void Scheduler::Clear() {
  for (auto& r : tasks_) r->finished = true;
  // Handles may outlive the list, so the shared flags are set before it is emptied; Pending() then
  // reads false.
  for (auto& c : calls_) *c.cancelled = true;
  calls_.clear();
  Sweep();
}

}  // namespace engine
