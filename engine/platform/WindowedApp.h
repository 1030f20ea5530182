#pragma once
// The application loop on a real SDL2 window: portrait, resizable, capped at
// the target frame rate, with window and phone life-cycle events mapped to
// application pause and quit.
//
// Whether the game may keep the screen awake (Application::
// SetScreenNeverSleep) is a choice of the platform, made here only: a phone
// keeps its screen on while the game is in front; a desktop keeps the
// screen saver the user set, so a game left open lets the computer lock and
// sleep.

#include <functional>
#include <string>

namespace engine {

struct WindowConfig {
  std::string title = "Tolve";
  int width = 540;
  int height = 960;
  // The window's icon: an asset path with its extension (an SVG is drawn at
  // its own size); none when empty or missing.
  std::string icon;
  // Quit after this many frames; 0 runs until the application quits.
  int maxFrames = 0;
};

class WindowedApp {
 public:
  // Opens the window, runs boot (which sets up the systems and loads the first
  // scene) and then frames until the application quits. Returns the process
  // exit code.
  static int Run(const WindowConfig& config, const std::function<void()>& boot);
  // A message box with one button, shown before (or without) the window; it
  // shows nothing where there is no display.
  static void ShowMessage(const std::string& title, const std::string& text);
  // Whether the system's screen saver may start now (while a window is open).
  static bool ScreenSaverEnabled();
};

}  // namespace engine
