/*
 * Plays one-shot sounds on the shared mixer voices. Play finds the clip first, so an unknown name
 * never opens the device, then takes the decoded chunk from MixerState or loads and keeps it there
 * until AudioDevice::Close.
 */
#include "engine/audio/EffectsChannel.h"

#include <SDL_mixer.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixerState.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Settings {
  bool muted = false;
  float volume = 1;
};
// Kept apart from MixerState, so mute and volume can be set before the device opens and survive
// its closing.
Settings gEffects;

}  // namespace

void detail::ApplyEffectsVolume() {
  if (Mixer().open) Mix_Volume(-1, gEffects.muted ? 0 : MixerVolume(gEffects.volume));
}

bool EffectsChannel::Play(std::string_view name) {
  auto clip = Assets::LoadAudio(name);
  if (!clip) {
    detail::ReportUnknownSound("effects", name);
    return false;
  }
  if (!AudioDevice::Open()) return false;
  detail::MixerState& m = detail::Mixer();
  std::string key(name);
  auto it = m.chunks.find(key);
  if (it == m.chunks.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(clip->File().string().c_str());
    if (!chunk) {
      Log::Error("effects: '" + key + "' could not be read: " + Mix_GetError());
      // Nothing is stored on failure, so the next Play of this name tries the file again.
      return false;
    }
    it = m.chunks.emplace(key, chunk).first;
  }
  int voice = Mix_PlayChannel(-1, it->second, 0);
  if (voice < 0) {
    // Every voice is busy: the oldest sound gives way.
    int oldest = Mix_GroupOldest(-1);
    if (oldest < 0) return false;
    // Halting frees that voice, and the sound is then started on the same one.
    Mix_HaltChannel(oldest);
    voice = Mix_PlayChannel(oldest, it->second, 0);
  }
  return voice >= 0;
}

void EffectsChannel::StopAll() {
  if (detail::Mixer().open) Mix_HaltChannel(-1);
}

void EffectsChannel::SetMuted(bool muted) {
  gEffects.muted = muted;
  detail::ApplyEffectsVolume();
}

bool EffectsChannel::Muted() { return gEffects.muted; }

void EffectsChannel::SetVolume(float volume) {
  // Clamps to 0..1: 1.5 becomes 1, and -2 or NaN becomes 0 because neither is greater than 0.
  gEffects.volume = volume > 0 ? (volume < 1 ? volume : 1) : 0;
  detail::ApplyEffectsVolume();
}

float EffectsChannel::Volume() { return gEffects.volume; }

int EffectsChannel::PlayingCount() { return detail::Mixer().open ? Mix_Playing(-1) : 0; }

}  // namespace engine
