// Prints the engine's float texts for the hard cases and a seeded sweep of
// random values: each value's shortest, fixed and general texts and the bits
// read back from its shortest text, then what reading each hard text gives.
// The web build's browser test runs the wasm build of this printer under
// node and compares its output with the native build's, line by line: the
// save and the tables must read and write the same bytes on every platform.
//
// usage: tolve_floattexts > texts.txt

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/base/FloatChars.h"
#include "tools/floattexts/FloatCases.h"

namespace {

template <class F>
std::string ReadBack(const std::string& text) {
  F value = F(42);
  const auto r = engine::FloatChars::Parse(text.data(), text.data() + text.size(), value);
  const char* how = r.ec == std::errc() ? "ok" : r.ec == std::errc::result_out_of_range ? "range" : "invalid";
  char line[96];
  if constexpr (sizeof(F) == 8) {
    std::snprintf(line, sizeof line, "%s %td %016" PRIx64, how, r.ptr - text.data(),
                  engine::BitCopy<std::uint64_t>(value));
  } else {
    std::snprintf(line, sizeof line, "%s %td %08" PRIx32, how, r.ptr - text.data(),
                  engine::BitCopy<std::uint32_t>(value));
  }
  return line;
}

void PrintValue(double v) {
  namespace FloatChars = engine::FloatChars;
  const std::string shortest = FloatChars::Shortest(v);
  const auto f = static_cast<float>(v);
  std::printf("%016" PRIx64 " %s | %s | %s | %s | %s | %s | %s | %s\n", engine::BitCopy<std::uint64_t>(v),
              shortest.c_str(), FloatChars::Fixed(v, 0).c_str(), FloatChars::Fixed(v, 2).c_str(),
              FloatChars::Fixed(v, 6).c_str(), FloatChars::General(v, 7).c_str(), FloatChars::General(f, 7).c_str(),
              FloatChars::Fixed(f, 2).c_str(), ReadBack<double>(shortest).c_str());
}

}  // namespace

int main() {
  for (double v : engine::HardDoubles()) PrintValue(v);
  for (double v : engine::RandomDoubles(20000, 11)) PrintValue(v);
  for (const std::string& text : engine::HardTexts()) {
    std::printf("\"%s\" %s | %s\n", text.c_str(), ReadBack<double>(text).c_str(), ReadBack<float>(text).c_str());
  }
  return 0;
}
