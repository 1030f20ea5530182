#pragma once
// Float-to-integer conversions of the amount rules. Every conversion to a
// 64-bit integer saturates: values above the range (and +infinity) give the
// largest value, values below it (and -infinity) the smallest, not-a-number
// gives 0. A plain cast would be undefined behaviour there.

#include <cmath>
#include <cstdint>
#include <limits>

namespace TOLVE {

// Truncates toward zero.
inline std::int64_t SaturatingTruncate(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kTwo63 = 9223372036854775808.0;
  if (value >= kTwo63) return std::numeric_limits<std::int64_t>::max();
  if (value < -kTwo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// Rounds to the nearest integer; a value exactly halfway goes to the even
// neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Independent of the FPU
// rounding mode.
inline double RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double below = std::floor(value);
  const double rest = value - below;  // exact: both are within 1 of each other
  if (rest > 0.5) return below + 1.0;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace TOLVE
