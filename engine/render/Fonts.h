#pragma once
// Internal to the engine: the game's two fonts (regular and bold) opened at
// the pixel sizes texts ask for. The fonts are fonts/regular.ttf and
// fonts/bold.ttf under the asset folder; while a build has none, the system's
// DejaVu Sans stands in.

#include <SDL_ttf.h>

namespace engine {

class Fonts {
 public:
  // The font at a pixel size, or null when no font file can be opened (logged
  // once).
  static TTF_Font* Get(bool bold, int pixelSize);
  // Closes every open font (at shutdown of the process's last renderer).
  static void CloseAll();
};

}  // namespace engine
