/*
 * Opens and closes the SDL mixer and owns the single MixerState that both channels work on. Open
 * does its work once, pushes the channels' stored volumes into the mixer and registers a system
 * whose shutdown calls Close. The mixer's callback keeps a running peak, which TakePeakLevel reads
 * and resets.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/MixerState.h"
#include "engine/base/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Atomic because the audio thread raises it while TakePeakLevel swaps it for 0 from another
// thread.
std::atomic<float> gPeak{0.0f};
// The sample format the device actually opened with. Open fills it before installing MeasurePeak,
// which leaves the peak unchanged for formats it does not handle.
Uint16 gFormat = 0;

// Runs on the audio thread after every mix.
void MeasurePeak(void*, Uint8* stream, int len) {
  float peak = 0;
  if (gFormat == AUDIO_S16SYS) {
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    // len counts bytes, so half of it is the number of 16-bit samples. A sample of -16384 gives
    // 0.5, and -32768 gives exactly 1.
    for (int i = 0; i < len / 2; ++i) peak = std::max(peak, std::fabs(static_cast<float>(s[i]) / 32768.0f));
  } else if (gFormat == AUDIO_F32SYS) {
    const auto* s = reinterpret_cast<const float*>(stream);
    for (int i = 0; i < len / 4; ++i) peak = std::max(peak, std::fabs(s[i]));
  }
  float seen = gPeak.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once the stored peak is at least as loud.
  while (peak > seen && !gPeak.compare_exchange_weak(seen, peak, std::memory_order_relaxed)) {
  }
}

// Closes the device when the runtime shuts down or is reset, before SDL
// itself goes.
class AudioShutdown final : public System {
 public:
  void Shutdown() override { AudioDevice::Close(); }
};

}  // namespace

namespace detail {

MixerState& Mixer() {
  static MixerState state;
  return state;
}

void ReportUnknownSound(const char* channel, std::string_view name) {
  static std::unordered_set<std::string> reported;
  std::string key = std::string(channel) + ":" + std::string(name);
  if (!reported.insert(key).second) return;
  Log::Warning(std::string(channel) + ": no sound named '" + std::string(name) + "'");
}

int MixerVolume(float volume) {
  // Written as a negation so that NaN also gives 0. Between the limits the result is rounded: 0.5
  // gives 64 of 128.
  if (!(volume > 0)) return 0;
  if (volume >= 1) return MIX_MAX_VOLUME;
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace detail

bool AudioDevice::Open() {
  detail::MixerState& m = detail::Mixer();
  if (m.open) return true;
  if (m.unavailable) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    m.unavailable = true;
    Log::Warning(std::string("no sound: the audio system did not start (") + SDL_GetError() + "); playing on in silence");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    m.unavailable = true;
    Log::Warning(std::string("no sound: no audio device could be opened (") + Mix_GetError() + "); playing on in silence");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0, channels = 0;
  Mix_QuerySpec(&frequency, &gFormat, &channels);
  Mix_AllocateChannels(kVoices);
  Mix_SetPostMix(MeasurePeak, nullptr);
  // Must be set before the two calls below, which do nothing while the mixer is not open.
  m.open = true;
  detail::ApplyMusicVolume();
  detail::ApplyEffectsVolume();
  // The check keeps a reopening from registering a second system while the first is still there.
  if (!Runtime::Get().GetSystem<AudioShutdown>()) Runtime::Get().AddSystem(std::make_unique<AudioShutdown>());
  return true;
}

void AudioDevice::SetPaused(bool paused) {
  if (!detail::Mixer().open) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

bool AudioDevice::IsOpen() { return detail::Mixer().open; }
bool AudioDevice::Unavailable() { return detail::Mixer().unavailable; }

void AudioDevice::Close() {
  detail::MixerState& m = detail::Mixer();
  if (!m.open) return;
  Mix_HaltMusic();
  if (m.music) Mix_FreeMusic(m.music);
  m.music = nullptr;
  m.musicName.clear();
  Mix_HaltChannel(-1);
  // The voices are halted above because they play straight from these chunks, and the chunks are
  // freed while the mixer is still open.
  for (auto& [name, chunk] : m.chunks) Mix_FreeChunk(chunk);
  m.chunks.clear();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.open = false;
  gPeak = 0;
}

float AudioDevice::TakePeakLevel() { return gPeak.exchange(0.0f); }

}  // namespace engine
