#pragma once
// The text constants of Number: unit suffixes, the percent sign and the
// formats of its display texts. Number texts use one fixed culture on every
// device: '.' as decimal point and no digit grouping.

#include <array>
#include <string_view>

namespace TOLVE::NumberTexts {

// Unit suffixes, one per power of 10^4: entry i stands for 10^(4i+4). Only
// the first four can appear in a display text (a 64-bit amount stays below
// 10^19); all nine are read. They are letters only, so none of them can end
// an ordinary number, and none ends with another.
inline constexpr std::array<std::string_view, 9> kUnitSuffixes{
    "Wan", "Yi", "Zhao", "Jing", "Gai", "Zi", "Rang", "Gou", "Jian"};

// Marks a percentage text. Only '%' characters: reading strips every
// trailing '%'.
inline constexpr std::string_view kPercentSuffix = "%";

// Display of a percentage; {0} is the raw percent figure.
inline constexpr std::string_view kPercentFormat = "{0}%";

// The display of an amount of 10000 or more starts from its scientific
// notation with six decimals (123456 -> 1.234560 x 10^5), rounded half away
// from zero: seven significant digits.
inline constexpr int kExponentialDecimals = 6;

// The shortened mantissa shows at most this many decimals, without trailing
// zeros ("12.35", "1.5", "50").
inline constexpr int kMantissaDecimals = 2;

// Written before the digits of a negative absolute amount.
inline constexpr std::string_view kNegativeSign = "-";

// The display of an amount whose text could not be read; also the general
// default balance text of the save store.
inline constexpr std::string_view kZeroAmount = "0";

}  // namespace TOLVE::NumberTexts
