// Music and effects over the mixer on SDL's dummy audio driver, listened to
// through the mixer's output level: mute before play, mute across tracks,
// stops with and without a fade, the pool of voices and unknown names.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectsChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/base/Log.h"
#include "tests/support/Harness.h"
#include "tests/support/TempAssets.h"

namespace {

using engine::AudioDevice;
using engine::EffectsChannel;
using engine::MusicChannel;

// A mono 16-bit WAV of a sine tone at half of full scale.
std::string ToneWav(double seconds, double hertz) {
  const int rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::string data;
  for (std::uint32_t i = 0; i < samples; ++i) {
    auto v = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265358979 * hertz * i / rate));
    data.push_back(static_cast<char>(v & 0xff));
    data.push_back(static_cast<char>((v >> 8) & 0xff));
  }
  auto u32 = [](std::uint32_t x) { return std::string{char(x), char(x >> 8), char(x >> 16), char(x >> 24)}; };
  auto u16 = [](std::uint16_t x) { return std::string{char(x), char(x >> 8)}; };
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
         u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<std::uint32_t>(data.size())) + data;
}

// The loudest the mixer put out over the next stretch of real time.
float ListenFor(int milliseconds) {
  AudioDevice::TakePeakLevel();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  return AudioDevice::TakePeakLevel();
}

// Listens until something sounds, for at most two seconds (a busy machine
// may be slow to run the audio thread).
float ListenForSound() {
  AudioDevice::TakePeakLevel();
  float peak = 0;
  for (int i = 0; i < 100 && peak == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    peak = AudioDevice::TakePeakLevel();
  }
  return peak;
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("sounds/tone.wav", ToneWav(1.0, 440));
    assets.Write("sounds/other.wav", ToneWav(1.0, 660));
    assets.Write("sounds/blip.wav", ToneWav(0.4, 880));
    MusicChannel::SetMuted(false);
    EffectsChannel::SetMuted(false);
    logId = engine::Log::AddListener([this](const engine::LogLine& line) { logged += line.text + "\n"; });
  }
  void TearDown() override { engine::Log::RemoveListener(logId); }

  tolve::test::Harness harness;
  tolve::test::TempAssets assets{"audio"};
  std::string logged;
  int logId = 0;
};

TEST_F(AudioTest, MutingBeforeAnythingPlaysKeepsANewTrackSilentAndStaysAcrossTracks) {
  MusicChannel::Mute();
  MusicChannel::Play("sounds/tone");
  ASSERT_TRUE(AudioDevice::IsOpen()) << "the dummy device opens";
  EXPECT_TRUE(MusicChannel::Playing());
  EXPECT_EQ(MusicChannel::CurrentTrack(), "sounds/tone");
  EXPECT_EQ(ListenFor(250), 0.0f) << "a muted channel lets no sample through";

  MusicChannel::Play("sounds/other");  // replaces the track; still muted
  EXPECT_EQ(MusicChannel::CurrentTrack(), "sounds/other");
  EXPECT_EQ(ListenFor(250), 0.0f);

  MusicChannel::Unmute();
  EXPECT_GT(ListenForSound(), 0.2f) << "unmuting brings the sound back";
  MusicChannel::Mute();
  std::this_thread::sleep_for(std::chrono::milliseconds(80));  // the buffer in flight
  EXPECT_EQ(ListenFor(200), 0.0f);
  EXPECT_TRUE(MusicChannel::Playing()) << "a muted track plays on";
}

TEST_F(AudioTest, StopAtOnceOrWithAFade) {
  MusicChannel::Play("sounds/tone");
  EXPECT_GT(ListenForSound(), 0.2f);
  MusicChannel::Stop(0);
  EXPECT_FALSE(MusicChannel::Playing()) << "0 stops at once";
  EXPECT_EQ(MusicChannel::CurrentTrack(), "");

  MusicChannel::Play("sounds/tone");
  MusicChannel::Stop(0.3f);
  EXPECT_TRUE(MusicChannel::Playing()) << "fading out";
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_FALSE(MusicChannel::Playing());
  EXPECT_EQ(ListenFor(150), 0.0f);
  MusicChannel::Play("sounds/tone");  // and a new track starts after a fade
  EXPECT_TRUE(MusicChannel::Playing());
}

TEST_F(AudioTest, EffectsPlayOverAPoolAndMuteNowAndLater) {
  ASSERT_TRUE(EffectsChannel::Play("sounds/blip"));
  EXPECT_EQ(EffectsChannel::PlayingCount(), 1);
  EXPECT_GT(ListenForSound(), 0.2f);
  EffectsChannel::Mute();
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  EXPECT_EQ(ListenFor(100), 0.0f) << "the sound already playing goes silent";
  EXPECT_TRUE(EffectsChannel::Play("sounds/blip"));
  EXPECT_EQ(ListenFor(100), 0.0f) << "and so do later ones";
  EffectsChannel::Unmute();
  EffectsChannel::StopAll();
  EXPECT_TRUE(EffectsChannel::Play("sounds/blip"));
  EXPECT_GT(ListenForSound(), 0.2f);

  // More sounds than voices: each new one still plays, the oldest gives way.
  EffectsChannel::StopAll();
  for (int i = 0; i < AudioDevice::kVoices + 4; ++i) EXPECT_TRUE(EffectsChannel::Play("sounds/blip")) << i;
  EXPECT_EQ(EffectsChannel::PlayingCount(), AudioDevice::kVoices);
}

TEST_F(AudioTest, AnUnknownNameIsLoggedOnceAndPlaysNothing) {
  MusicChannel::Play("sounds/tone");
  MusicChannel::Play("sounds/no_such_track");
  MusicChannel::Play("sounds/no_such_track");
  EXPECT_EQ(MusicChannel::CurrentTrack(), "sounds/tone") << "the current track goes on";
  EXPECT_TRUE(MusicChannel::Playing());
  EXPECT_FALSE(EffectsChannel::Play("sounds/no_such_effect"));
  EXPECT_FALSE(EffectsChannel::Play("../escape"));
  auto count = [this](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = logged.find(what); at != std::string::npos; at = logged.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("no_such_track"), 1u);
  EXPECT_EQ(count("no_such_effect"), 1u);
}

TEST(AudioWithoutDevice, NoDeviceIsLoggedOnceAndTheGameGoesOnSilently) {
  // In a child process: the failure is remembered for the process.
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        tolve::test::TempAssets assets("audio-none");
        assets.Write("sounds/tone.wav", ToneWav(0.2, 440));
        int warnings = 0;
        engine::Log::SetEcho(false);
        engine::Log::AddListener([&](const engine::LogLine& l) {
          if (l.text.find("no sound") != std::string::npos) ++warnings;
        });
        MusicChannel::Mute();
        MusicChannel::Play("sounds/tone");
        MusicChannel::Play("sounds/tone");
        bool effect = EffectsChannel::Play("sounds/tone");
        MusicChannel::Unmute();
        MusicChannel::Stop(0.5f);
        bool ok = warnings == 1 && AudioDevice::Unavailable() && !effect && !MusicChannel::Playing() &&
                  !MusicChannel::Muted();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
