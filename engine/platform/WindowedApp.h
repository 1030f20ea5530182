#pragma once
// The application loop on a real SDL2 window: portrait, resizable, capped at
// the target frame rate, with window and phone life-cycle events mapped to
// application pause and quit.

#include <functional>
#include <string>

namespace engine {

struct WindowConfig {
  std::string title = "Tolve";
  int width = 540;
  int height = 960;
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
};

}  // namespace engine
