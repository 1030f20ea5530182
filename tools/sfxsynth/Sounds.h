#pragma once
// The game's sounds by name: the fourteen effects and the two music loops.
// The names are the cue names the audio controller plays them by.

#include <string_view>
#include <vector>

#include "tools/sfxsynth/Dsp.h"

namespace sfx {

struct SoundRecipe {
  std::string_view name;
  Buffer (*render)();
};

// Effects in cue order, then the music.
const std::vector<SoundRecipe>& AllSounds();

// Music loops (Music.cpp): whole bars, their tails folded onto the start.
Buffer RenderCalmTheme();
Buffer RenderDuelTheme();

}  // namespace sfx
