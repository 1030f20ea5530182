#pragma once
// Completions of asynchronous work (services, loaders) are posted here from
// any thread and run on the main thread at the start of the next frame, never
// inside the call that asked.

#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(std::function<void()> fn);
  // Runs everything posted before this call (main thread, start of a frame).
  static void Drain();
  static void Clear();
  static std::size_t Pending();
};

}  // namespace engine
