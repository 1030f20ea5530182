#pragma once
// The renderer: draws every visible graphic in draw order (see UiTree.h) at
// the end of each frame.
//
// With a window (engine::sdl::Window()) it draws with an accelerated SDL
// renderer with vsync, or a software one where there is none; without a
// window (tests, tools) with the software renderer on an offscreen surface of
// the screen's size. Either way the picture can be written to a PNG.
//
// A frame where nothing visual changed (no transform, activity, colour, text
// or sprite change, no resize) draws nothing: the last picture is shown
// again.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The runtime's renderer, added when missing.
  static RenderSystem& Install();
  static RenderSystem* Current();

  // Colour of the letterbox bars and of everything no graphic covers.
  Color BackgroundColor() const;
  void SetBackgroundColor(Color color);

  // Layout, then a draw when anything changed (the frame loop calls it).
  void Render() override;
  void Shutdown() override;

  // Draws the current screen now if anything changed and writes it to a PNG.
  // False (and a log line) when the file cannot be written.
  bool RenderToPng(const std::string& path);
  // A pixel of the current picture (screen pixels, y up from the bottom).
  Color ReadPixel(int x, int y);

  // Forces the next frame to draw.
  void Invalidate();

  // True when drawing to the offscreen surface.
  bool IsHeadless() const;

  struct Stats {
    std::uint64_t framesDrawn = 0;
    std::uint64_t framesSkipped = 0;
    std::uint64_t drawCalls = 0;  // in the last frame drawn
    std::uint64_t textures = 0;   // cached now
  };
  Stats GetStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
