/*
 * Carries callables from other threads to the main thread through one mutex-guarded vector:
 * posting appends and wakes the frame loop, draining runs them in posting order.
 */
#include "engine/core/MainThreadQueue.h"

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/FramePacing.h"

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
  {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(fn));
  }
  // A loop asleep on input runs the completion now, not at its next wake.
  FramePacing::Wake();
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard lock(gMutex);
    // Swapping under the lock and running outside it lets a callable post again without deadlock;
    // what it posts waits for the next drain.
    run.swap(gQueue);
  }
  for (auto& fn : run) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("a main-thread completion failed: ") + e.what());
    }
  }
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(gMutex);
  gQueue.clear();
}

std::size_t MainThreadQueue::Pending() {
  std::lock_guard lock(gMutex);
  return gQueue.size();
}

}  // namespace engine
