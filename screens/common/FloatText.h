#pragma once
// A single-precision value written for the player: the default float text
// of seven significant digits, without trailing zeros, so a sum of table
// fractions reads "15" rather than "15.000001" ("12.5", "0.3", "20").

#include <string>

namespace TOLVE::FloatText {

// Not-a-number is written as 0.
std::string Format(float value);

}  // namespace TOLVE::FloatText
