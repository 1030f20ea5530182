/*
 * Plays one looping track through the shared mixer. MixerState holds the loaded track and its name
 * separately: Stop clears the name at once, while the track itself stays loaded until the next
 * Play or AudioDevice::Close frees it.
 */
#include "engine/audio/MusicChannel.h"

#include <SDL_mixer.h>

#include <cmath>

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
Settings gMusic;

}  // namespace

void detail::ApplyMusicVolume() {
  if (Mixer().open) Mix_VolumeMusic(gMusic.muted ? 0 : MixerVolume(gMusic.volume));
}

void MusicChannel::Play(std::string_view name) {
  auto clip = Assets::LoadAudio(name);
  if (!clip) {
    detail::ReportUnknownSound("music", name);
    return;
  }
  if (!AudioDevice::Open()) return;
  detail::MixerState& m = detail::Mixer();
  // A track that is fading out does not count as playing on, so asking for it again starts it from
  // the beginning.
  if (m.musicName == name && Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT) return;
  // Halted first: freeing a track that is fading out would wait for the fade.
  Mix_HaltMusic();
  if (m.music) Mix_FreeMusic(m.music);
  m.music = Mix_LoadMUS(clip->File().string().c_str());
  // Cleared before the checks, so a track that fails to load or start leaves CurrentTrack empty.
  m.musicName.clear();
  if (!m.music) {
    Log::Error("music: '" + std::string(name) + "' could not be read: " + Mix_GetError());
    return;
  }
  // The volume is set before the first sample is mixed, so a muted channel
  // never lets a note through.
  detail::ApplyMusicVolume();
  if (Mix_PlayMusic(m.music, -1) != 0) {
    Log::Error("music: '" + std::string(name) + "' could not be played: " + Mix_GetError());
    return;
  }
  detail::ApplyMusicVolume();
  m.musicName = std::string(name);
}

void MusicChannel::Stop(float fadeSeconds) {
  detail::MixerState& m = detail::Mixer();
  // Done before the early return, so CurrentTrack is empty after Stop even with no device open or
  // during a fade.
  m.musicName.clear();
  if (!m.open || !Mix_PlayingMusic()) return;
  const int ms = fadeSeconds > 0 ? static_cast<int>(std::lround(fadeSeconds * 1000.0f)) : 0;
  // 1.5 seconds fades over 1500 ms, while 0.0004 rounds to 0 and halts at once. Mix_FadeOutMusic
  // returns 0 when it could not start the fade, and the music is then halted instead.
  if (ms <= 0 || Mix_FadeOutMusic(ms) == 0) Mix_HaltMusic();
}

void MusicChannel::SetMuted(bool muted) {
  gMusic.muted = muted;
  detail::ApplyMusicVolume();
}

bool MusicChannel::Muted() { return gMusic.muted; }

void MusicChannel::SetVolume(float volume) {
  gMusic.volume = volume > 0 ? (volume < 1 ? volume : 1) : 0;
  detail::ApplyMusicVolume();
}

float MusicChannel::Volume() { return gMusic.volume; }

bool MusicChannel::Playing() { return detail::Mixer().open && Mix_PlayingMusic() != 0; }

const std::string& MusicChannel::CurrentTrack() { return detail::Mixer().musicName; }

}  // namespace engine
