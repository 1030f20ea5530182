#pragma once
// Reading and writing number texts in the game's one fixed culture: '.' as
// decimal point, no digit grouping, '+' and '-' as signs, white space =
// space, tab, line feed, vertical tab, form feed, carriage return. Nothing
// here looks at the process locale.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace TOLVE::NumberText {

bool IsBlank(char c);
std::string_view Trim(std::string_view text);

// [blanks][sign]digits[blanks], within the range of the 64-bit type. For the
// unsigned form a '-' is accepted only before a zero value.
bool TryParseInt64(std::string_view text, std::int64_t& value);
bool TryParseUInt64(std::string_view text, std::uint64_t& value);

// The same form for any integer type; out-of-range values fail.
template <class T>
bool TryParseInteger(std::string_view text, T& value) {
  static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
  if constexpr (std::is_signed_v<T>) {
    std::int64_t v = 0;
    if (!TryParseInt64(text, v)) return false;
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
      return false;
    value = static_cast<T>(v);
  } else {
    std::uint64_t v = 0;
    if (!TryParseUInt64(text, v)) return false;
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(v);
  }
  return true;
}

enum class ParseResult { Ok, Invalid, Overflow };

// [blanks][sign](digits[.[digits]] | .digits)[(e|E)[sign]digits][blanks],
// correctly rounded. A value too large for the type is Overflow (the value is
// left unchanged); one too small for it reads as zero.
ParseResult ParseFloat(std::string_view text, float& value);
ParseResult ParseDouble(std::string_view text, double& value);
inline bool TryParseFloat(std::string_view text, float& value) {
  return ParseFloat(text, value) == ParseResult::Ok;
}
inline bool TryParseDouble(std::string_view text, double& value) {
  return ParseDouble(text, value) == ParseResult::Ok;
}

// Plain decimal digits with a leading '-' when negative.
std::string FormatInteger(std::int64_t value);

// Fixed notation with at most `maxDecimals` decimals, rounded to nearest
// (exact ties to even), trailing zeros and a trailing point dropped:
// 12.3456 -> "12.35", 1.5 -> "1.5", 50 -> "50".
std::string FormatFixed(float value, int maxDecimals);

}  // namespace TOLVE::NumberText
