#pragma once
// Internal to the engine: lays texts out in lines and rasterises them.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextJob {
  std::string text;
  bool rich = true;
  bool bold = false;
  int pixelSize = 36;
  float lineSpacing = 1;
  int wrapWidth = 0;     // pixels; 0: no wrapping
  float hAlign = 0;      // 0 left, 0.5 centre, 1 right (lines within the block)
  // Untagged text is drawn in baseColor when bakeColor is set, else in white
  // (and tinted when drawn).
  bool bakeColor = false;
  Color baseColor = Color::White();
  bool operator==(const TextJob&) const = default;
};

struct TextPiece {
  std::string text;
  bool bold = false;
  Color color = Color::White();
  int x = 0;     // from the line's left end
  int line = 0;
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  std::vector<int> lineWidths;
  int lineHeight = 0;  // pixels between baselines
  int fontHeight = 0;
  int width = 0;       // widest line
  int height = 0;      // all lines
};

TextLayout LayOutText(const TextJob& job);
// An ARGB picture of the text block (straight alpha), or null for an empty
// text or when no font can be opened.
SDL_Surface* RasterizeText(const TextJob& job);

}  // namespace engine
