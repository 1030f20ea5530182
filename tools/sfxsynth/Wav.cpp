/*
 * Serialises a float buffer into a WAV file: a 44-byte header first, then the samples in order.
 * Put16 and Put32 emit the low byte first whatever the host's byte order, as RIFF requires.
 */
#include "tools/sfxsynth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {

namespace {

void Put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(b, 2);
}

void Put32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
  out.write(b, 4);
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts all that follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header.
  // Three samples give 36 + 6 = 42.
  Put32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  Put32(out, 16);                   // PCM format chunk size
  Put16(out, 1);                    // PCM
  Put16(out, 1);                    // mono
  Put32(out, kRate);                // sample rate
  Put32(out, kRate * 2);            // bytes per second
  Put16(out, 2);                    // block align
  Put16(out, 16);                   // bits per sample
  out.write("data", 4);
  Put32(out, dataBytes);
  for (float v : samples) {
    // Clamping first keeps the rounded value within int16; -1.0 becomes -32767, stored as bytes 01
    // 80.
    const double s = std::clamp(static_cast<double>(v), -1.0, 1.0) * 32767.0;
    Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s))));
  }
  return static_cast<bool>(out);
}

}  // namespace sfx
