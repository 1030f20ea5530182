#pragma once
// Internal to the audio channels: what the open mixer holds.

#include <string>
#include <unordered_map>
#include <unordered_set>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine::detail {

struct MixerState {
  bool open = false;
  bool unavailable = false;
  _Mix_Music* music = nullptr;  // the current or last track, freed on the next
  std::string musicName;        // empty once stopped
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // decoded effects by name
};

MixerState& Mixer();

// Logs a name that names no sound, once per name and channel.
void ReportUnknownSound(const char* channel, std::string_view name);

// 0..128 mixer volume for a 0..1 loudness.
int MixerVolume(float volume);

// Applies the channels' settings to the mixer (after it opens).
void ApplyMusicVolume();
void ApplyEffectsVolume();

}  // namespace engine::detail
