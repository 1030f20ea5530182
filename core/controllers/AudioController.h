#pragma once
// AudioController: plays the game's sound cues. Effects go to the effects
// channel and music to the music channel, each by the cue's name (see
// SoundCues.h); a name the channels do not hold is logged by them and plays
// nothing. Muting is done on the channels themselves (start-up, settings).

#include "core/controllers/SoundCues.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace TOLVE {

class AudioController : public engine::Component {
 public:
  // The controller of the loaded scenes: the one stored when it was
  // created, or else the first one found (null when there is none).
  static AudioController* Instance();

  // Raised with every effect asked for through PlaySfx, muted or not (the
  // tests listen to it: the channels do not say which sound they play).
  static inline engine::Event<SfxType> SfxRequested;

  // The effect once.
  void PlaySfx(SfxType cue);
  // The track, looping; it replaces the one playing.
  void PlayMusic(BgmType cue);
  // Stops the track, fading it out over the seconds given (0: at once).
  void StopMusic(float fadeSeconds);

 protected:
  void OnCreate() override;

 private:
  static inline engine::Ref<AudioController> SharedInstance;
};

}  // namespace TOLVE
