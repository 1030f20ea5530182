/*
 * Measures each frame against the plan made after the one before.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

namespace engine {

FrameClock::Times FrameClock::Begin(double now) {
  Times t;
  t.real = std::max(0.0, now - lastFrame_);
  const double planned = std::max(0.0, due_ - lastFrame_);
  t.waited = std::min(t.real, planned);
  // With 0.1 s planned and 0.6 s passed, real is 0.6, waited 0.1 and game 0.35.
  t.game = std::min(t.real, planned + kStallLimit);
  lastFrame_ = now;
  return t;
}

void FrameClock::Plan(double nextWorkIn, double interval) {
  earliest_ = lastFrame_ + interval;
  // The frame interval wins over work due sooner.
  due_ = std::max(earliest_, lastFrame_ + std::min(nextWorkIn, kLongestWait));
}

double FrameClock::WaitEnd(bool eventsCame) const { return eventsCame ? earliest_ : due_; }

void FrameClock::Hold(double now) {
  lastFrame_ = now;
  due_ = now;
  earliest_ = now;
}

}  // namespace engine
