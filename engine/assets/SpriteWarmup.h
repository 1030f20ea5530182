#pragma once
// Warms the sprite cache ahead of a scene, a slice at a time, so that the
// first opening of a panel does not stop the game while its pictures are
// read and rasterised.
//
// The work: every template under the templates folder is read, and every
// sprite it names is loaded and rasterised at the size its node draws it
// (times the canvas scale); every other sprite file under the sprites
// folder (icons the code picks from the tables) is loaded and rasterised at
// its own size times the canvas scale. Run() does jobs until its time
// budget is spent; a loading screen calls it once a frame. A template that
// cannot be read is logged and skipped: its own screen reports it when it
// opens.

#include <chrono>
#include <cstddef>
#include <deque>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SpriteWarmup {
 public:
  explicit SpriteWarmup(float canvasScale, std::string templatesFolder = "templates",
                        std::string spritesFolder = "sprites");

  // Does jobs until budget is spent (at least one while any is left); true
  // when nothing is left.
  bool Run(std::chrono::microseconds budget);
  bool Done() const { return templates_.empty() && sprites_.empty() && spritesListed_; }
  // Jobs done so far and jobs known (reading a template adds its sprites).
  std::size_t JobsDone() const { return done_; }
  std::size_t JobsKnown() const { return done_ + templates_.size() + sprites_.size() + (spritesListed_ ? 0 : 1); }

 private:
  struct SpriteJob {
    std::string path;
    Vec2 size;  // drawn size in reference units; zero: its own size
  };
  void RunOne();
  void ReadTemplate(const std::string& path);
  void ListOtherSprites();
  void WarmSprite(const SpriteJob& job);

  float canvasScale_;
  std::string spritesFolder_;
  std::deque<std::string> templates_;
  std::deque<SpriteJob> sprites_;
  bool spritesListed_ = false;
  std::set<std::string> named_;  // sprites some template names
  std::size_t done_ = 0;
};

}  // namespace engine
