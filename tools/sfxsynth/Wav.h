#pragma once
// Writes a mono buffer as a 16-bit PCM WAV file at the synthesiser's rate.

#include <string>

#include "tools/sfxsynth/Dsp.h"

namespace sfx {

// Samples are clamped to [-1, 1] (the recipes keep well below that).
// Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Buffer& samples);

}  // namespace sfx
