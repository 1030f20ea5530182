#pragma once
// The renderer: draws every visible graphic in draw order (see UiTree.h) at
// the end of each frame.
//
// With a window (engine::sdl::Window()) it draws with an accelerated SDL
// renderer with vsync, or a software one where there is none; without a
// window (tests, tools) with the software renderer on an offscreen surface of
// the screen's size. Either way the picture can be written to a PNG.
//
// The picture is kept between frames and only what changed is drawn again:
// the renderer remembers, for every graphic, what its picture depended on
// (its own visual version, the transforms from it up to its root, the
// groups and masks above it) and where it landed. A frame redraws the parts
// of the screen where a graphic appeared, went, moved or changed, each part
// with every graphic that touches it in draw order; a change of draw order,
// a resize or changes over most of the screen draw it whole. A frame where
// nothing visual changed draws nothing and shows nothing new.
//
// Textures of what is on screen stay; the others (closed panels) are let
// go, least recently used first, beyond a budget of a few screens' worth.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

class Sprite;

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

  // Layout, then a draw when anything changed, shown in the window when
  // something was drawn (the frame loop calls it).
  void Render() override;
  void Shutdown() override;
  // 0 when a draw is forced or the window wants its picture again.
  double NextFrameIn() const override;

  // The window lost its picture (uncovered, shown again): the next frame
  // shows the last one again, drawn or not.
  void PresentAgain();
  // Makes the sprite's texture for drawing at pixelSize (screen pixels) now,
  // so that its first draw costs nothing (a loading screen warms the next
  // scene's pictures).
  void PrepareSprite(const Sprite& sprite, Vec2 pixelSize);
  // A texture for drawing the sprite at pixelSize is made.
  bool HasSpriteTexture(const Sprite& sprite, Vec2 pixelSize) const;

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
    std::uint64_t framesDrawn = 0;      // wholly or in part
    std::uint64_t framesSkipped = 0;    // nothing to draw
    std::uint64_t framesPresented = 0;  // shown in the window
    std::uint64_t drawCalls = 0;        // in the last frame drawn
    double lastDrawnShare = 0;          // of the screen, in the last frame drawn
    std::uint64_t textures = 0;         // cached now
    std::uint64_t textureBytes = 0;     // their pixels
  };
  Stats GetStats() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
