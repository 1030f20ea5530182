#pragma once
// Warms the sprite cache ahead of a scene, a slice at a time, so that the
// first screens of the next scene draw at once instead of stopping while
// their pictures are read and rasterised.
//
// The work: each template given (the first screens: the scene's own, the
// screen it opens first, the popups that greet a returning player) is read,
// and every sprite it names is loaded and made at the size its node draws it
// (times the canvas scale): as a texture where a renderer runs (the pixels
// go once the texture holds them), else as pixels. Screens opened later
// make theirs when they first show, so the warm-up holds no picture that
// nothing may draw. Run() does jobs until its time budget is spent; a
// loading screen calls it once a frame. A template that cannot be read is
// logged and skipped: its own screen reports it when it opens.

#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SpriteWarmup {
 public:
  // templates: asset paths ("templates/popups/GameUI").
  SpriteWarmup(float canvasScale, std::vector<std::string> templates);

  // Does jobs until budget is spent (at least one while any is left); true
  // when nothing is left.
  bool Run(std::chrono::microseconds budget);
  bool Done() const { return templates_.empty() && sprites_.empty(); }
  // Jobs done so far and jobs known (reading a template adds its sprites).
  std::size_t JobsDone() const { return done_; }
  std::size_t JobsKnown() const { return done_ + templates_.size() + sprites_.size(); }

 private:
  struct SpriteJob {
    std::string path;
    Vec2 size;  // drawn size in reference units; zero: its own size
  };
  void RunOne();
  void ReadTemplate(const std::string& path);
  void WarmSprite(const SpriteJob& job);

  float canvasScale_;
  std::deque<std::string> templates_;
  std::deque<SpriteJob> sprites_;
  std::size_t done_ = 0;
};

}  // namespace engine
