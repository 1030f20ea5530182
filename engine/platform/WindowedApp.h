#pragma once
// The application loop on a real SDL2 window: portrait, resizable, at most
// the target frame rate, with window and phone life-cycle events mapped to
// application pause and quit.
//
// Whether the game may keep the screen awake (Application::
// SetScreenNeverSleep) is a choice of the platform, made here only: a phone
// keeps its screen on while the game is in front; a desktop keeps the
// screen saver the user set, so a game left open lets the computer lock and
// sleep.
//
// One frame is one call of Step: it takes the events that have come, runs
// the game's frame and shows the picture when something was drawn. Between
// frames WaitForNextFrame sleeps on input until the runtime's next work is
// due (at once while something moves, a frame-rate step later at the
// earliest, not at all on a still screen until input or a timer comes), so
// a game left open costs almost nothing. Run puts the two together; a
// platform whose host calls one frame at a time (a browser's animation
// callback) calls Step alone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WindowConfig {
  std::string title = "Tolve";
  int width = 540;
  int height = 960;
  // The window's icon: an asset path with its extension (an SVG is drawn at
  // its own size); none when empty or missing.
  std::string icon;
  // Quit after this many frames, played at the full frame rate (a still
  // screen does not slow them); 0 runs until the application quits.
  int maxFrames = 0;
  // The smallest the player can make the window: a quarter of the canvas's
  // reference size on each side. The layout checks lay every screen out at
  // this size too, so nothing overflows or overlaps there either.
  int minWidth = 270;
  int minHeight = 480;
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

  WindowedApp();
  ~WindowedApp();
  WindowedApp(const WindowedApp&) = delete;
  WindowedApp& operator=(const WindowedApp&) = delete;

  // Opens the window and runs boot; false (and a log line) when there is no
  // window to be had.
  bool Open(const WindowConfig& config, const std::function<void()>& boot);
  // One frame: the events that came, the game's frame, the picture. False
  // once the application quits.
  bool Step();
  // Sleeps on events until the next frame is due; returns early for input.
  void WaitForNextFrame();
  // Closes the window and shuts the engine down.
  void Close();

  // Counts since the window opened, for the frame log (TOLVE_FRAME_LOG=1,
  // engine/base/EngineVariables.h, writes them to the log every five
  // seconds).
  struct Counts {
    std::uint64_t frames = 0;     // frames run
    std::uint64_t presented = 0;  // pictures shown
    std::uint64_t waits = 0;      // sleeps on events between frames
  };
  Counts GetCounts() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
