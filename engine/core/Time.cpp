/*
 * Keeps the clocks and counters as file-level values that only BeginFrame, CountFixedStep and
 * Reset change.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
float gDelta = 0;
double gGameTime = 0;
double gRealTime = 0;
std::uint64_t gFrame = 0;
std::uint64_t gFixedSteps = 0;
}  // namespace

float Time::DeltaTime() { return gDelta; }
double Time::GameTime() { return gGameTime; }
double Time::RealTimeSinceStartup() { return gRealTime; }
float Time::FixedDeltaTime() { return 0.02f; }
std::uint64_t Time::FrameCount() { return gFrame; }
std::uint64_t Time::FixedStepCount() { return gFixedSteps; }

void Time::Reset() {
  gDelta = 0;
  gGameTime = 0;
  gRealTime = 0;
  gFrame = 0;
  gFixedSteps = 0;
}

// After Reset the first frame is number 1. A gameDelta of 0 holds GameTime still while real time
// moves on.
void Time::BeginFrame(double gameDelta, double realDelta) {
  ++gFrame;
  gDelta = static_cast<float>(gameDelta);
  gGameTime += gameDelta;
  gRealTime += realDelta;
}

void Time::CountFixedStep() { ++gFixedSteps; }

}  // namespace engine
