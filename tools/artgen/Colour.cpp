/*
 * Parses, blends and prints RGB colours, keeps the ordered tint list and hashes ids. Channels stay
 * unrounded doubles through Mix, Lighter and Darker, and Str alone rounds them to bytes.
 * GenerateTableIcons takes StableHash modulo the list size to choose a tint, so changing the
 * list's order or the hash changes existing icons.
 */
#include "tools/artgen/Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace artgen {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

}  // namespace

Colour Colour::Hex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  Colour c;
  // Any length but six digits gives black; HexDigit reads a non-hex character as 0.
  if (hex.size() != 6) return c;
  c.r = HexDigit(hex[0]) * 16 + HexDigit(hex[1]);
  c.g = HexDigit(hex[2]) * 16 + HexDigit(hex[3]);
  c.b = HexDigit(hex[4]) * 16 + HexDigit(hex[5]);
  return c;
}

std::string Colour::Str() const {
  // Clamped because Mix with t outside 0 to 1 can leave the byte range.
  auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  // One #, six digits and the terminating null.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", channel(r), channel(g), channel(b));
  return buf;
}

// t = 0 keeps this colour and 1 gives o; from 100 to 200, 0.25 gives 125.
Colour Colour::Mix(const Colour& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}

Colour Colour::Lighter(double t) const { return Mix({255, 252, 240}, t); }

Colour Colour::Darker(double t) const { return Mix(palette::kInk, t); }

const std::vector<Tint>& Tints() {
  static const std::vector<Tint> kTints{
      {"jade", Colour::Hex("#2fae8f")},     {"azure", Colour::Hex("#3a8fd9")},
      {"violet", Colour::Hex("#8a63d2")},   {"rose", Colour::Hex("#d9648f")},
      {"cinnabar", Colour::Hex("#d2483e")}, {"amber", Colour::Hex("#e08a2e")},
      {"gold", Colour::Hex("#e9b949")},     {"moss", Colour::Hex("#7aa83a")},
      {"teal", Colour::Hex("#23a3b3")},     {"orchid", Colour::Hex("#b65bc4")},
  };
  return kTints;
}

bool HasTint(std::string_view name) {
  return std::any_of(Tints().begin(), Tints().end(),
                     [&](const Tint& t) { return t.name == name; });
}

const Tint& TintNamed(std::string_view name) {
  for (const Tint& t : Tints()) {
    if (t.name == name) return t;
  }
  return Tints().front();
}

std::uint32_t StableHash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (char c : text) {
    // Through unsigned char, so bytes above 127 hash alike whether char is signed or not.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // Finish with an avalanche step so that ids that differ only in their last
  // character still pick far-apart looks.
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

}  // namespace artgen
