#pragma once
// The music channel: one track at a time, by asset path ("sounds/bgm"),
// looping until stopped or replaced.
//
// Mute and unmute act on the channel as a whole: a muted channel plays on in
// silence, every later track starts silent, and unmuting brings the sound
// back where the track is. Muting works before anything has played. A name
// that names no sound is logged (once per name) and plays nothing; the
// current track, if any, goes on.

#include <string>
#include <string_view>

namespace engine {

class MusicChannel {
 public:
  // Plays the track, looping; replaces the current one. The track that is
  // already playing goes on undisturbed.
  static void Play(std::string_view name);
  // Stops the current track, fading it out over the given seconds (0 or
  // less: at once).
  static void Stop(float fadeSeconds = 0);

  static void SetMuted(bool muted);
  static void Mute() { SetMuted(true); }
  static void Unmute() { SetMuted(false); }
  static bool Muted();

  // 0..1, the loudness when not muted (1 by default).
  static void SetVolume(float volume);
  static float Volume();

  // A track is playing (perhaps muted, perhaps fading out).
  static bool Playing();
  // The name of the track last played and not stopped, or empty.
  static const std::string& CurrentTrack();
};

}  // namespace engine
