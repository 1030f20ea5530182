#pragma once
// The game's clocks, advanced by the application loop.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of the current frame (game time).
  static float DeltaTime();
  // Game time since start, in seconds.
  static double GameTime();
  // Real time since the application started, unscaled, in seconds.
  static double RealTimeSinceStartup();
  // The fixed step: 0.02 s.
  static float FixedDeltaTime();
  static std::uint64_t FrameCount();
  static std::uint64_t FixedStepCount();

 private:
  friend class Runtime;
  static void Reset();
  static void BeginFrame(double gameDelta, double realDelta);
  static void CountFixedStep();
};

}  // namespace engine
