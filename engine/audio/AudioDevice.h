#pragma once
// The sound output the two channels play through (SDL2_mixer on SDL's audio
// device). It opens by itself the first time a channel needs it; when no
// device can be opened at all (no sound hardware, a broken driver) that is
// logged once and the game goes on without sound: plays do nothing, mute
// switches still work. Under SDL_AUDIODRIVER=dummy a device opens and mixes
// in real time without a sound card, so tests hear what the player would.
//
// It closes with the runtime (on shutdown and on a reset) and opens again
// when next needed; the channels' settings (mute, volume) stay as they are.

namespace engine {

class AudioDevice {
 public:
  // Opens the device if it is not open; true when it is open.
  static bool Open();
  static bool IsOpen();
  // True once opening has failed; no second attempt is made (and logged).
  static bool Unavailable();
  static void Close();

  // Holds every voice and the music while the application is in the
  // background; they go on where they were when it comes back.
  static void SetPaused(bool paused);

  // The loudest sample the mixer has put out since the last call, 0..1 (a
  // level meter: what the player hears, after every volume and mute).
  static float TakePeakLevel();

  // Voices in the effects pool.
  static constexpr int kVoices = 16;
};

}  // namespace engine
