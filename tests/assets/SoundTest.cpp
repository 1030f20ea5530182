// Every sound is a WAV file the platform loads, small (mono, 22050 Hz,
// 16-bit), loud enough to hear and never clipping; effects start and end in
// silence (no click), music loops without a seam.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/assets/AssetFiles.h"

namespace assets_test {
namespace {

struct Wav {
  int channels = 0, rate = 0, bits = 0, format = 0;
  std::vector<double> samples;  // -1..1
};

std::uint32_t U32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Reads the chunks of a RIFF/WAVE file; fails the test on a malformed one.
Wav ReadWav(const std::vector<unsigned char>& b) {
  Wav w;
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    ADD_FAILURE() << "not a RIFF/WAVE file";
    return w;
  }
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    const std::uint32_t size = U32(b, at + 4);
    if (at + 8 + size > b.size()) {
      ADD_FAILURE() << "chunk " << id << " runs past the end of the file";
      return w;
    }
    if (id == "fmt ") {
      w.format = U16(b, at + 8);
      w.channels = U16(b, at + 10);
      w.rate = static_cast<int>(U32(b, at + 12));
      w.bits = U16(b, at + 22);
    } else if (id == "data" && w.bits == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(U16(b, at + 8 + i)) / 32768.0);
      }
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

bool IsMusic(const std::string& name) { return name.rfind("bgm", 0) == 0; }

TEST(Sounds, EveryFileIsASmallCleanWav) {
  const auto files = FilesUnder("sounds", ".wav");
  ASSERT_GE(files.size(), 16u) << "expected at least the 14 effects and the 2 music loops";
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  std::uintmax_t total = 0;
  for (const auto& file : files) {
    const std::string name = file.stem().string();
    SCOPED_TRACE(name);
    const auto bytes = ReadBytes(file);
    total += bytes.size();
    const Wav w = ReadWav(bytes);
    EXPECT_EQ(w.format, 1) << "not PCM";
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
    ASSERT_FALSE(w.samples.empty());

    // The platform's own reader accepts it too.
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length), nullptr) << SDL_GetError();
    SDL_FreeWAV(buffer);

    double peak = 0;
    for (double s : w.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.891) << "peak above -1 dBFS: it would clip once mixed";
    EXPECT_GT(peak, 0.1) << "too quiet to hear";
    double sum = 0;
    for (double s : w.samples) sum += s;
    EXPECT_LT(std::fabs(sum / static_cast<double>(w.samples.size())), 0.01)
        << "a DC offset wastes headroom and thumps when the sound starts";

    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    if (IsMusic(name)) {
      EXPECT_GE(seconds, 10.0);
      EXPECT_LE(seconds, 40.0);
    } else {
      EXPECT_LE(seconds, 3.0) << "an effect should be short";
      EXPECT_LT(std::fabs(w.samples.front()), 0.02) << "starts with a click";
      EXPECT_LT(std::fabs(w.samples.back()), 0.02) << "ends with a click";
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::cout << "[ info ] sounds: " << files.size() << " files, " << total / 1024 << " KiB\n";
  EXPECT_LT(total, 4u * 1024 * 1024) << "sounds should stay small";
}

// Played in a loop, the jump from the last sample back to the first is no
// bigger than the ordinary steps inside the track.
TEST(Sounds, MusicLoopsWithoutASeam) {
  for (const char* name : {"bgm", "bgmChallenge"}) {
    SCOPED_TRACE(name);
    const auto file = FindAsset(std::string("sounds/") + name);
    ASSERT_TRUE(file.has_value());
    const Wav w = ReadWav(ReadBytes(*file));
    ASSERT_GT(w.samples.size(), 1000u);
    std::vector<double> steps;
    for (std::size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::fabs(w.samples[i] - w.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    const double typical = steps[steps.size() * 99 / 100];
    const double seam = std::fabs(w.samples.front() - w.samples.back());
    EXPECT_LE(seam, typical) << "the loop jumps at its seam";
    // The tail of the track and its start carry the same sound level, so
    // the seam is not heard as a drop or a swell either.
    auto rms = [&](std::size_t from, std::size_t count) {
      double sum = 0;
      for (std::size_t i = from; i < from + count; ++i) sum += w.samples[i] * w.samples[i];
      return std::sqrt(sum / count);
    };
    const std::size_t window = static_cast<std::size_t>(w.rate / 2);
    const double head = rms(0, window), tail = rms(w.samples.size() - window, window);
    EXPECT_GT(std::min(head, tail) / std::max(head, tail), 0.25) << "head " << head << ", tail " << tail;
  }
}

}  // namespace
}  // namespace assets_test
