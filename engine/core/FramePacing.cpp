/*
 * Keeps a single deadline in game time, the earliest one requested, plus a mutex-guarded handler
 * that ends the loop's wait.
 */
#include "engine/core/FramePacing.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Time.h"

namespace engine {
namespace {
double gRequestedAt = FramePacing::kNever;  // game time; main thread only
std::mutex gWakeMutex;
std::function<void()> gWake;
}  // namespace

void FramePacing::RequestFrameIn(double seconds) {
  if (!(seconds >= 0)) seconds = 0;  // also a NaN
  // At game time 10, requests for 2 s and 0.5 s leave 10.5, whatever their order.
  gRequestedAt = std::min(gRequestedAt, Time::GameTime() + seconds);
}

double FramePacing::RequestedIn() {
  if (gRequestedAt == kNever) return kNever;
  return std::max(0.0, gRequestedAt - Time::GameTime());
}

void FramePacing::BeginFrame() {
  // A deadline still ahead survives the frame.
  if (gRequestedAt <= Time::GameTime()) gRequestedAt = kNever;
}

void FramePacing::Reset() { gRequestedAt = kNever; }

void FramePacing::Wake() {
  std::lock_guard lock(gWakeMutex);
  // Called with the mutex held, so the handler must not call Wake or SetWakeHandler itself.
  if (gWake) gWake();
}

void FramePacing::SetWakeHandler(std::function<void()> handler) {
  std::lock_guard lock(gWakeMutex);
  gWake = std::move(handler);
}

}  // namespace engine
