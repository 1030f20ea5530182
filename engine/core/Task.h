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

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct TaskRecord;

class Task {
 public:
  struct promise_type {
    std::exception_ptr error;
    std::coroutine_handle<> continuation;  // the task awaiting this one, if any

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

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

  // co_await on a Task runs it as a sub-task of the awaiting task.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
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
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct NextFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  explicit WaitSeconds(float s, Clock c = Clock::Game) : seconds(s), clock(c) {}
  float seconds;
  Clock clock;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

struct WaitRealSeconds : WaitSeconds {
  explicit WaitRealSeconds(float s) : WaitSeconds(s, Clock::Real) {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(std::coroutine_handle<> h);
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
