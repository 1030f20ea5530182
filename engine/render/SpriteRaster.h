#pragma once
// Internal to the engine: a sprite's pixels, rasterised per size step.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct Sprite::Raster {
  ~Raster();

  // The picture for drawing the whole sprite scale times its native size.
  // Raster sprites always give their one picture; vector sprites give the
  // picture of the size step at or just above the scale. step identifies the
  // picture for texture caching (0 for raster sprites).
  SDL_Surface* ForScale(float scale, int& step);
  // The size step a vector sprite draws at for scale, kept within the
  // largest texture side; whether its picture is made.
  int StepFor(float scale) const;
  bool Has(int step) const;
  // The renderer made a texture of the step's picture: a vector sprite lets
  // the pixels go (its source makes them again when needed); a raster
  // sprite keeps its one picture, which it could not make again.
  void Uploaded(int step);

  Vec2 native{1, 1};
  std::vector<unsigned char> svg;  // the source of a vector sprite
  SDL_Surface* base = nullptr;     // raster pixels, or the SVG at native size (made
                                   // when first drawn at that size)
  struct Step {
    int step = 0;
    SDL_Surface* surface = nullptr;
    std::uint64_t lastUse = 0;
  };
  std::vector<Step> steps;
  std::uint64_t useClock = 0;
};

// Size steps are a quarter octave apart (about 19 %): step n draws at
// 2^(n/4) times the native size.
int SpriteStepFor(float scale);
float SpriteStepScale(int step);

}  // namespace engine
