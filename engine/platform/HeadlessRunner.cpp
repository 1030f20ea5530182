/*
 * Drives the shared Runtime without a visible window, passing each frame a chosen length instead
 * of measured time.
 */
#include "engine/platform/HeadlessRunner.h"

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

HeadlessRunner::HeadlessRunner(int screenWidth, int screenHeight, double frameSeconds)
    : frameSeconds_(frameSeconds) {
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Runtime::Get().Reset();
  Screen::SetSize(screenWidth, screenHeight);
}

HeadlessRunner::~HeadlessRunner() { Runtime::Get().Reset(); }

void HeadlessRunner::Frame() { Runtime::Get().Frame(frameSeconds_, frameSeconds_); }
void HeadlessRunner::Frame(double seconds) { Runtime::Get().Frame(seconds, seconds); }

void HeadlessRunner::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void HeadlessRunner::StepFixedSteps(int steps) {
  const double fixed = Time::FixedDeltaTime();
  for (int i = 0; i < steps; ++i) Frame(fixed);
}

void HeadlessRunner::AdvanceSeconds(double seconds) {
  // The small slack absorbs rounding: ten frames of 0.1 may sum to just under 1, which would
  // otherwise cost an eleventh.
  const double end = Time::GameTime() + seconds - 1e-9;
  while (Time::GameTime() < end) Frame();
}

}  // namespace engine
