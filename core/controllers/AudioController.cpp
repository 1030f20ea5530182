/*
 * Maps sound cues to asset paths and passes them to the static effects and music channels, holding
 * no playback state of its own.
 */
#include "core/controllers/AudioController.h"

#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Runtime.h"

namespace TOLVE {

AudioController* AudioController::Instance() {
  if (!SharedInstance) SharedInstance = engine::Runtime::Get().FindObjectOfType<AudioController>();
  return SharedInstance.Get();
}

void AudioController::OnCreate() { SharedInstance = this; }

void AudioController::PlaySfx(SfxType cue) {
  // Raised before the channel is called, so listeners hear of the request whatever the channel
  // does with it.
  SfxRequested.Raise(cue);
  engine::EffectsChannel::Play(SoundCues::AssetPathOf(cue));
}

void AudioController::PlayMusic(BgmType cue) { engine::MusicChannel::Play(SoundCues::AssetPathOf(cue)); }

void AudioController::StopMusic(float fadeSeconds) { engine::MusicChannel::Stop(fadeSeconds); }

}  // namespace TOLVE
