#pragma once
// The effects channel: one-shot sounds by asset path ("sounds/click") over a
// pool of voices (AudioDevice::kVoices). When every voice is busy the oldest
// sound gives way. Mute and unmute act on the sounds playing now and on
// every later one. A name that names no sound is logged (once per name) and
// plays nothing.

#include <string_view>

namespace engine {

class EffectsChannel {
 public:
  // Plays the sound once; false when nothing was started (unknown name, no
  // sound device).
  static bool Play(std::string_view name);
  static void StopAll();

  static void SetMuted(bool muted);
  static void Mute() { SetMuted(true); }
  static void Unmute() { SetMuted(false); }
  static bool Muted();

  // 0..1, the loudness when not muted (1 by default).
  static void SetVolume(float volume);
  static float Volume();

  // Voices sounding now.
  static int PlayingCount();
};

}  // namespace engine
