#pragma once
// Runs the engine without a window, on virtual time: each frame advances the
// game and real clocks by exactly the frame time given, as fast as the CPU
// allows. Tests and tools use it; SDL's offscreen video driver and dummy audio
// driver are selected for whatever system opens SDL later (renderer, audio).

namespace engine {

class HeadlessRunner {
 public:
  // Resets the runtime to an empty state with a screen of the given size.
  explicit HeadlessRunner(int screenWidth = 1080, int screenHeight = 1920, double frameSeconds = 1.0 / 60.0);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  double FrameSeconds() const { return frameSeconds_; }
  void SetFrameSeconds(double s) { frameSeconds_ = s; }

  // One frame of FrameSeconds (or of the given seconds).
  void Frame();
  void Frame(double seconds);
  void StepFrames(int frames);
  // Frames of exactly one fixed step (0.02 s) each, so that each runs one.
  void StepFixedSteps(int steps);
  // Frames of FrameSeconds until at least the given game time has passed.
  void AdvanceSeconds(double seconds);

 private:
  double frameSeconds_;
};

}  // namespace engine
