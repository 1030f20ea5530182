#pragma once
// When the next frame is needed. A game left open on a still screen should
// cost nothing: after each frame the real-window loop asks the runtime how
// soon there is work (Runtime::NextFrameIn) and sleeps on input until then,
// instead of running frames that change nothing.
//
// The runtime knows most of the work by itself: completions waiting in the
// main-thread queue, components about to start, timed tasks and delayed
// calls (when they are due), tasks of the fixed step (at the quiet rate
// below), and what its systems report (tweens moving, a scene loading).
// A component that animates on its own in OnUpdate (a cross-fade, a glide,
// a blinking caret, a countdown) asks for its next frame here, every frame
// it still has something to show.
//
// Headless runs step frames themselves and never wait; asking is harmless
// there.

#include <functional>
#include <limits>

namespace engine {

class FramePacing {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  // Tasks of the fixed step (the game's one-second tick) are run in batches
  // while nothing else moves: they are late by at most this much.
  static constexpr double kQuietInterval = 0.05;
  // Looped idle animations (a breathing figure, a slow pulse) are moved at
  // this rate; the eye does not tell it from the full one.
  static constexpr double kIdleAnimationRate = 30;

  // Something moves and needs the next frame.
  static void RequestFrame() { RequestFrameIn(0); }
  // Something is due in the given seconds of game time.
  static void RequestFrameIn(double seconds);
  // Seconds of game time until the earliest request (kNever without one).
  static double RequestedIn();

  // Ends a wait of the loop at once. Safe from any thread: the main-thread
  // queue calls it when something is posted.
  static void Wake();
  // The backend's way of ending its wait (the windowed loop posts an
  // event); empty to remove it.
  static void SetWakeHandler(std::function<void()> handler);

 private:
  friend class Runtime;
  // Start of a frame: requests that are due now are met by this frame.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
