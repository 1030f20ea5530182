#pragma once
// Application-wide settings and life-cycle signals.
//
// Backends report pause and quit here (window minimised or sent to the
// background, window closed or the process asked to terminate); every live
// component then gets OnApplicationPause / OnApplicationQuit. Repeated reports
// of the same state are sent once.

namespace engine {

class Application {
 public:
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  // Asks to keep the screen from dimming or locking while the game runs;
  // whether the platform does is its own choice (WindowedApp).
  static void SetScreenNeverSleep(bool never);
  static bool ScreenNeverSleep();

  // Asks the loop to end after the current frame.
  static void Quit();
  static bool QuitRequested();
  static bool Paused();

  // Backends only.
  static void NotifyPause(bool paused);
  static void NotifyQuit();
  static void ResetState();
};

}  // namespace engine
