/*
 * Turns text into 64-bit integers and floating values, and turns integers and floats back into
 * text. The readers share one path: the blanks and at most one sign are taken off, the whole
 * remainder is checked against a fixed form, and the magnitude is converted before the sign is
 * applied. Output parameters of the public readers are written only on success, so a caller's
 * value survives a failed read.
 */
#include "core/amount/NumberText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "engine/base/FloatChars.h"

namespace TOLVE::NumberText {

// The range from tab to carriage return covers the ASCII control blanks, so no locale is
// consulted.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's characters, which must outlive it; a text of blanks only gives
// an empty view.
std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits "[blanks][sign]rest[blanks]" into the sign and the trimmed rest.
std::string_view TakeSign(std::string_view text, bool& negative) {
  text = Trim(text);
  negative = false;
  // Only one sign is taken and blanks after it stay, so "--5" and "- 5" fail in the digit checks.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return text;
}

// Digits only, at least one; the magnitude must fit 64 unsigned bits.
bool ParseMagnitude(std::string_view digits, std::uint64_t& magnitude) {
  // A lone sign ends here, since nothing is left after it.
  if (digits.empty()) return false;
  for (char c : digits)
    if (!IsDigit(c)) return false;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  return error == std::errc() && end == digits.data() + digits.size();
}

// Checks the decimal form and tells whether its value is at least 1 in
// magnitude (used to tell an overflow from an underflow).
bool IsDecimalForm(std::string_view s, bool& atLeastOne) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  std::size_t intStart = i;
  while (i < n && IsDigit(s[i])) ++i;
  std::size_t intDigits = i - intStart;
  std::size_t fracDigits = 0;
  std::size_t fracStart = i;
  if (i < n && s[i] == '.') {
    ++i;
    fracStart = i;
    while (i < n && IsDigit(s[i])) ++i;
    fracDigits = i - fracStart;
  }
  // "5." and ".5" pass, a lone "." does not; "inf" and "nan" fail here too, having no digits.
  if (intDigits == 0 && fracDigits == 0) return false;
  std::int64_t exponent = 0;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
      negative = s[i] == '-';
      ++i;
    }
    std::size_t expStart = i;
    while (i < n && IsDigit(s[i])) {
      // Growth stops once the exponent reaches 10^9, so a long run of exponent digits is still
      // consumed but cannot overflow.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == expStart) return false;
    if (negative) exponent = -exponent;
  }
  if (i != n) return false;
  // Decimal position of the first significant digit.
  std::int64_t magnitude = std::numeric_limits<std::int32_t>::min();
  for (std::size_t k = 0; k < intDigits; ++k) {
    if (s[intStart + k] != '0') {
      magnitude = static_cast<std::int64_t>(intDigits - k - 1);
      break;
    }
  }
  if (magnitude == std::numeric_limits<std::int32_t>::min()) {
    for (std::size_t k = 0; k < fracDigits; ++k) {
      if (s[fracStart + k] != '0') {
        magnitude = -static_cast<std::int64_t>(k + 1);
        break;
      }
    }
  }
  // For "0.05e2" the first significant digit is at -2, and -2 + 2 = 0 means at least 1 (the value
  // is 5). A zero keeps the marker and never counts, whatever its exponent.
  atLeastOne = magnitude != std::numeric_limits<std::int32_t>::min() && magnitude + exponent >= 0;
  return true;
}

template <class F>
ParseResult ParseFloating(std::string_view text, F& value) {
  bool negative = false;
  std::string_view body = TakeSign(text, negative);
  bool atLeastOne = false;
  if (!IsDecimalForm(body, atLeastOne)) return ParseResult::Invalid;
  F result{};
  auto [end, error] = engine::FloatChars::Parse(body.data(), body.data() + body.size(), result);
  // This error covers both ends of the range: as a float, "1e60" is reported as Overflow, while
  // "1e-60" reads as 0.
  if (error == std::errc::result_out_of_range) {
    if (atLeastOne) return ParseResult::Overflow;
    result = F(0);
  } else if (error != std::errc() || end != body.data() + body.size()) {
    return ParseResult::Invalid;
  }
  value = negative ? -result : result;
  return ParseResult::Ok;
}

}  // namespace

bool TryParseInt64(std::string_view text, std::int64_t& value) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  if (!ParseMagnitude(TakeSign(text, negative), magnitude)) return false;
  // 2^63 is the magnitude of the smallest value and one above the largest, so it is accepted only
  // with a minus sign.
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  if (negative) {
    if (magnitude > kLimit) return false;
    value = static_cast<std::int64_t>(0 - magnitude);  // two's complement, no overflow
  } else {
    if (magnitude >= kLimit) return false;
    value = static_cast<std::int64_t>(magnitude);
  }
  return true;
}

bool TryParseUInt64(std::string_view text, std::uint64_t& value) {
  bool negative = false;
  std::uint64_t magnitude = 0;
  if (!ParseMagnitude(TakeSign(text, negative), magnitude)) return false;
  // "-0" still reads as 0.
  if (negative && magnitude != 0) return false;
  value = magnitude;
  return true;
}

ParseResult ParseFloat(std::string_view text, float& value) { return ParseFloating(text, value); }
ParseResult ParseDouble(std::string_view text, double& value) { return ParseFloating(text, value); }

std::string FormatInteger(std::int64_t value) {
  // The longest result, "-9223372036854775808", takes 20 characters, so the conversion cannot run
  // out of room.
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)error;
  return std::string(buffer, end);
}

std::string FormatFixed(float value, int maxDecimals) {
  std::string out = engine::FloatChars::Fixed(value, maxDecimals);
  // Zeros are stripped only behind a decimal point, otherwise "100" would shrink to "1"; "12.50"
  // becomes "12.5" and "12.00" becomes "12".
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  // A small negative value rounded to "-0.00" has been stripped to "-0" by now, so this test must
  // follow the stripping.
  if (out == "-0") out = "0";
  return out;
}

}  // namespace TOLVE::NumberText
