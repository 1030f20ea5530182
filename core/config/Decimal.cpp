/*
 * Turns decimal text into a 96-bit coefficient with a scale, turns it back into text, and compares
 * such numbers by value. Parse gathers the digits without the point, derives the scale from the
 * fraction digits and the exponent, then has DropDigits shorten the digit string until the
 * coefficient fits. ToString and the comparison need only the stored fields.
 */
#include "core/config/Decimal.h"

#include <algorithm>

namespace TOLVE {

namespace {

using U128 = unsigned __int128;
constexpr U128 kLimit = U128{1} << 96;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Drops the last `count` digits of a digit string, rounding half to even.
std::string DropDigits(const std::string& digits, std::size_t count) {
  if (count == 0) return digits;
  // Here even the first dropped digit is an implied zero, so the value rounds to 0. When count
  // equals the size, the first digit still decides: "7" gives "1", while "5" is a tie and gives
  // "0".
  if (count > digits.size()) return "0";
  std::string kept = digits.substr(0, digits.size() - count);
  const char next = digits[digits.size() - count];
  // A nonzero digit behind the first dropped one means the rest is more than half, so it is no
  // tie. Dropping two digits, "250" gives "2", "350" gives "4" and "251" gives "3".
  const bool sticky = std::any_of(digits.end() - static_cast<std::ptrdiff_t>(count) + 1, digits.end(),
                                  [](char c) { return c != '0'; });
  const bool lastOdd = !kept.empty() && ((kept.back() - '0') % 2 == 1);
  const bool up = next > '5' || (next == '5' && (sticky || lastOdd));
  if (kept.empty()) kept = "0";
  if (up) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    // The carry ran through nothing but nines: "99" has become "00" and now becomes "100".
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  return kept;
}

}  // namespace

NumberText::ParseResult Decimal::Parse(std::string_view text, Decimal& value) {
  using NumberText::ParseResult;
  std::string_view s = NumberText::Trim(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  std::string digits;
  std::size_t i = 0;
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && IsDigit(s[i])) digits += s[i++], ++intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) digits += s[i++], ++fracDigits;
  }
  if (intDigits + fracDigits == 0) return ParseResult::Invalid;
  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) {
      // Further exponent digits are read but not added, which keeps the value below ten billion
      // and the arithmetic within 64 bits.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == start) return ParseResult::Invalid;
    if (expNegative) exponent = -exponent;
  }
  if (i != s.size()) return ParseResult::Invalid;

  // value = digits / 10^scale
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  // "12.5e1" has digits 125, one fraction digit and exponent 1, so scale 0; "1.5e-3" has digits 15
  // and scale 4.
  std::int64_t scale = static_cast<std::int64_t>(fracDigits) - exponent;
  // Zero is settled before the size check, as "0e999" would otherwise count as an overflow.
  if (digits.empty()) {
    value = Decimal{};
    value.negative = negative;
    return ParseResult::Ok;
  }
  const std::int64_t integerDigits = static_cast<std::int64_t>(digits.size()) - scale;
  // 2^96 has 29 digits, so a longer integer part cannot fit. Checking this first also bounds the
  // zeros appended below, however large the exponent is.
  if (integerDigits > 29) return ParseResult::Overflow;
  if (scale < 0) {
    digits.append(static_cast<std::size_t>(-scale), '0');
    scale = 0;
  }
  // Never more than scale, because at most 29 digits stand before the point; scale - drop
  // therefore stays at 0 or above.
  std::int64_t drop = std::max<std::int64_t>({0, scale - kMaxScale,
                                              static_cast<std::int64_t>(digits.size()) - 29});
  for (;;) {
    // Each pass rounds the full digit string again, not the last result, so no digit is rounded
    // twice.
    const std::string kept = DropDigits(digits, static_cast<std::size_t>(std::min<std::int64_t>(
                                                    drop, static_cast<std::int64_t>(digits.size()) + 1)));
    U128 c = 0;
    bool fits = kept.size() <= 30;
    for (char d : kept) {
      if (!fits) break;
      c = c * 10 + static_cast<unsigned>(d - '0');
      if (c >= kLimit) fits = false;
    }
    if (fits) {
      value.coefficient = c;
      value.scale = static_cast<std::uint8_t>(scale - drop);
      value.negative = negative;
      return ParseResult::Ok;
    }
    // No decimals are left to give up, so the integer part itself is too large.
    if (drop >= scale) return ParseResult::Overflow;
    ++drop;
  }
}

std::string Decimal::ToString() const {
  std::string digits;
  U128 c = coefficient;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
    c /= 10;
  } while (c != 0);
  // Leaves at least one digit before the point: coefficient 5 with scale 2 is padded to "005" and
  // printed as "0.05".
  if (digits.size() <= scale) digits.insert(0, scale - digits.size() + 1, '0');
  if (scale > 0) digits.insert(digits.size() - scale, ".");
  if (negative && coefficient != 0) digits.insert(digits.begin(), '-');
  return digits;
}

bool operator==(const Decimal& a, const Decimal& b) {
  auto normal = [](Decimal d) {
    // Brings equal values to one form: 150 with scale 2 becomes 15 with scale 1, and zero ends at
    // scale 0.
    while (d.scale > 0 && d.coefficient % 10 == 0) {
      d.coefficient /= 10;
      --d.scale;
    }
    if (d.coefficient == 0) d.negative = false;
    return d;
  };
  const Decimal x = normal(a);
  const Decimal y = normal(b);
  return x.coefficient == y.coefficient && x.scale == y.scale && x.negative == y.negative;
}

}  // namespace TOLVE
