#pragma once
// Value types that table cells can hold besides the game's own records:
// the bracketed vector, rectangle and colour forms, the "any value" of the
// object form, and the date and decimal standard forms. No shipped table
// uses them yet; they are read the same way as everything else.

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/config/Decimal.h"

namespace TOLVE {

struct Vector2 {
  float x = 0.f, y = 0.f;
  friend bool operator==(const Vector2&, const Vector2&) = default;
};
struct Vector3 {
  float x = 0.f, y = 0.f, z = 0.f;
  friend bool operator==(const Vector3&, const Vector3&) = default;
};
struct Vector4 {
  float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
  friend bool operator==(const Vector4&, const Vector4&) = default;
};
struct Rect {
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
  friend bool operator==(const Rect&, const Rect&) = default;
};
// Channels 0..1, 1 = full.
struct Color {
  float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
  friend bool operator==(const Color&, const Color&) = default;
};
// Channels 0..255, 255 = full.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Color32&, const Color32&) = default;
};

// A list of colours kept as an asset for artists; nothing in the game reads
// one.
struct ColorPalette {
  std::vector<Color> colors;
};

// The value of the object form: a number of the narrowest kind that reads
// the cell, a truth value, or the text itself.
using CellObject = std::variant<float, double, std::uint16_t, std::int16_t, std::uint32_t,
                                std::int32_t, std::uint64_t, std::int64_t, bool, std::string>;

// A date and time of day in UTC, to the second.
using DateTime = std::chrono::sys_seconds;

}  // namespace TOLVE
