#pragma once
// The timing of the real-window loop, in seconds of a steady clock: when
// the next frame is due, how much game time a frame gets, and how much of it
// the loop spent waiting by plan.
//
// After a frame the loop plans the next one: when the runtime's next work is
// due, but no sooner than the frame rate allows. Until then it sleeps on
// input. The time it slept by plan is game time in full (nothing was due in
// it, and a timer or the game's tick must not fall behind); time beyond the
// plan (a dragged window, a breakpoint, a slow frame) counts only up to a
// quarter of a second, so a stall does not become a jump in game time.

namespace engine {

class FrameClock {
 public:
  // Game time a stall may add beyond the planned wait.
  static constexpr double kStallLimit = 0.25;
  // The longest planned wait: even a still screen runs a frame a second,
  // which keeps each frame's catch-up of fixed steps small.
  static constexpr double kLongestWait = 1.0;

  explicit FrameClock(double now) : lastFrame_(now), due_(now) {}

  struct Times {
    double game = 0;    // game time of the frame
    double real = 0;    // real time since the last frame
    double waited = 0;  // of that, slept by plan
  };
  // A frame starts at now.
  Times Begin(double now);
  // After the frame that began last: its next work is due nextWorkIn seconds
  // after that frame's start (FramePacing::kNever: none is known, and the
  // next frame comes after the longest wait); frames come at most every
  // interval seconds.
  void Plan(double nextWorkIn, double interval);
  // When the wait for the next frame ends: when it is due, or as soon as the
  // frame rate allows once events came.
  double WaitEnd(bool eventsCame) const;
  // While paused the clock stands: the frame after it starts afresh.
  void Hold(double now);

 private:
  double lastFrame_;  // start of the last frame
  double due_;        // the next frame's planned start
  double earliest_ = 0;
};

}  // namespace engine
