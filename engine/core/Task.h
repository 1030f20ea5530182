#pragma once
// Timed tasks as C++20 coroutines.
//
//   engine::Task Blink(Image* img) {
//     while (true) {
//       img->SetAlpha(0);
//       co_await engine::WaitSeconds(0.5f);
//       img->SetAlpha(1);
//       co_await engine::NextFrame();
//     }
//   }
//   component->StartTask(Blink(img));
//
// A task is owned by the component that started it: its first step runs
// synchronously inside StartTask, later steps run on the main thread when its
// wait is over, and it ends (its frame is freed without resuming) when the
// component is destroyed or the task is stopped. An exception that escapes a
// task is logged and ends that task only. A task may co_await another Task,
// which then runs as part of it.
//
// Awaiting a sub-task runs its first step at once, inside the co_await. If the
// sub-task finishes there, the awaiting task carries on without suspending; if
// it parks on a timed wait and finishes later, the scheduler resumes the
// awaiting task in the same turn. No coroutine resumes another from inside its
// own suspension, so a task's stack never grows with the number of sub-tasks
// it has awaited, and this needs no tail calls from the target (the browser
// build's wasm target has them only behind a feature flag).

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's libc++ has the coroutine types only under experimental/.
#include <experimental/coroutine>
#endif
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

struct TaskRecord;

class Task {
 public:
  struct promise_type {
    std::exception_ptr error;
    coro::coroutine_handle<> continuation;  // the task awaiting this one, if any
    bool insideAwait = false;               // the awaiting co_await is still running this task's first step

    Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      // Hands the awaiting task, if any, back to the scheduler to resume next.
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Task() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await on a Task runs it as a sub-task of the awaiting task: its first
  // step runs here, and the awaiting task suspends only if that step parked.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(coro::coroutine_handle<> awaiting) {
    promise_type& p = handle_.promise();
    p.continuation = awaiting;
    p.insideAwait = true;
    handle_.resume();
    p.insideAwait = false;
    return !handle_.done();
  }
  void await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Which clock a wait or a delayed call counts.
enum class Clock : std::uint8_t {
  Game,  // game time (stands still while the game is paused)
  Real,  // real time since start, unscaled
};

// ---- awaitables -------------------------------------------------------------
// Each suspends the running task until its condition holds; they may only be
// awaited inside a task started through Component::StartTask.

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  explicit WaitSeconds(float s, Clock c = Clock::Game) : seconds(s), clock(c) {}
  float seconds;
  Clock clock;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitRealSeconds : WaitSeconds {
  explicit WaitRealSeconds(float s) : WaitSeconds(s, Clock::Real) {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(coro::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

// A started task. Empty handles and handles of finished tasks are harmless.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRecord> r) : record_(std::move(r)) {}
  bool Running() const;
  // Ends the task without resuming it.
  void Stop();

 private:
  std::weak_ptr<TaskRecord> record_;
};

// A call scheduled by Component::CallLater.
class DelayedCall {
 public:
  DelayedCall() = default;
  explicit DelayedCall(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}
  void Cancel() {
    if (cancelled_) *cancelled_ = true;
  }
  bool Pending() const { return cancelled_ && !*cancelled_; }

 private:
  std::shared_ptr<bool> cancelled_;  // also set once the call has run
};

}  // namespace engine
