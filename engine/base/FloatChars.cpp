#include "engine/base/FloatChars.h"

#include <bit>  // countl_zero and countr_zero
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include <dragonbox/dragonbox.h>
#include <fast_float/fast_float.h>

namespace engine::FloatChars {

namespace {

// ---- Exact decimal digits ---------------------------------------------------
// Every finite double is m x 2^e, and so has a finite decimal expansion:
// m x 2^e itself when e >= 0, (m x 5^-e) x 10^e when e < 0. Fixed and
// General round that exact expansion, so their rounding is exact too.

// An unsigned integer of any size, for the few values whose digits do not
// fit 64 bits. Little-endian 32-bit limbs.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    limbs_.push_back(static_cast<std::uint32_t>(value >> 32));
    Trim();
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  void ShiftLeft(int bits) {
    const int whole = bits / 32;
    const int rest = bits % 32;
    if (rest != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - rest);
        limb = (limb << rest) | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0u);
  }

  // The decimal digits, most significant first; consumes the value.
  std::string TakeDecimal() {
    constexpr std::uint32_t kChunk = 1'000'000'000;  // nine digits at a time
    std::vector<std::uint32_t> chunks;
    while (!limbs_.empty()) {
      std::uint64_t remainder = 0;
      for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t part = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(part / kChunk);
        remainder = part % kChunk;
      }
      chunks.push_back(static_cast<std::uint32_t>(remainder));
      Trim();
    }
    std::string digits = chunks.empty() ? std::string("0") : std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(chunks[i]);
      digits.append(9 - part.size(), '0');
      digits += part;
    }
    return digits;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// value = digits x 10^exponent, digits without leading zeros.
struct ExactDecimal {
  std::string digits;
  int exponent = 0;
};

struct BinaryParts {
  std::uint64_t mantissa;  // odd unless zero
  int exponent;
};

// |value| = mantissa x 2^exponent with an odd mantissa (finite values).
BinaryParts Decompose(double value) {
  // memcpy rather than std::bit_cast, which the browser build's libc++ lacks.
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof value);
  std::memcpy(&bits, &value, sizeof bits);
  const auto fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  BinaryParts parts = biased == 0 ? BinaryParts{fraction, -1074}
                                  : BinaryParts{fraction | (std::uint64_t{1} << 52), biased - 1075};
  if (parts.mantissa != 0) {
    const int zeros = std::countr_zero(parts.mantissa);
    parts.mantissa >>= zeros;
    parts.exponent += zeros;
  }
  return parts;
}

std::string Digits(std::uint64_t value) { return std::to_string(value); }

// The exact expansion of a finite, nonzero |value|.
ExactDecimal Expand(double value) {
  const BinaryParts parts = Decompose(value);
  if (parts.exponent >= 0) {
    if (parts.exponent < std::countl_zero(parts.mantissa))
      return {Digits(parts.mantissa << parts.exponent), 0};
    BigUnsigned n(parts.mantissa);
    n.ShiftLeft(parts.exponent);
    return {n.TakeDecimal(), 0};
  }
  const int fives = -parts.exponent;
  BigUnsigned n(parts.mantissa);
  int left = fives;
  constexpr std::uint32_t kFivePower13 = 1'220'703'125;  // the largest power of 5 in 32 bits
  for (; left >= 13; left -= 13) n.Multiply(kFivePower13);
  std::uint32_t rest = 1;
  while (left-- > 0) rest *= 5;
  n.Multiply(rest);
  return {n.TakeDecimal(), parts.exponent};
}

// Keeps the first `keep` digits, rounded to nearest by the dropped ones with
// an exact tie going to the even digit (the digit before the first one
// counts as 0). True when rounding carried into a new leading digit
// ("999" -> "1000"); the text then has keep + 1 digits.
bool RoundToDigits(std::string& digits, std::size_t keep) {
  if (keep >= digits.size()) return false;
  const char next = digits[keep];
  bool up = next > '5';
  if (next == '5') {
    const bool beyondHalf = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool lastOdd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    up = beyondHalf || lastOdd;
  }
  digits.resize(keep);
  if (!up) return false;
  std::size_t i = keep;
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits.insert(digits.begin(), '1');
    return true;
  }
  ++digits[i - 1];
  return false;
}

void AppendExponent(std::string& out, int exponent) {
  out += 'e';
  out += exponent < 0 ? '-' : '+';
  const std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < 2) out += '0';
  out += digits;
}

// "inf", "-inf", "nan", "-nan"; false for a finite value.
bool AppendNonFinite(std::string& out, double value) {
  if (std::isfinite(value)) return false;
  if (std::signbit(value)) out += '-';
  out += std::isnan(value) ? "nan" : "inf";
  return true;
}

// `digits` (the integer round(|value| x 10^decimals)) written with the point
// before its last `decimals` digits.
void AppendWithPoint(std::string& out, std::string digits, int decimals) {
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  out.append(digits, 0, digits.size() - places);
  if (decimals > 0) {
    out += '.';
    out.append(digits, digits.size() - places, places);
  }
}

// round(|value| x 10^decimals) for a finite value, when it can be had with
// 64-bit integers: |value| = m x 2^e, so that is m x 10^decimals shifted
// right by -e, rounded by the bits shifted out.
bool FixedDigitsFast(double value, int decimals, std::string& digits) {
  const BinaryParts parts = Decompose(value);
  if (parts.mantissa == 0) {
    digits = "0";
    return true;
  }
  if (decimals > 19) return false;
  std::uint64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  if (parts.mantissa > std::numeric_limits<std::uint64_t>::max() / scale) return false;
  const std::uint64_t scaled = parts.mantissa * scale;
  if (parts.exponent >= 0) {
    if (parts.exponent >= std::countl_zero(scaled)) return false;
    digits = Digits(scaled << parts.exponent);
    return true;
  }
  const int shift = -parts.exponent;
  if (shift >= 64) return false;
  std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  digits = Digits(whole);
  return true;
}

std::string FixedDigitsExact(double value, int decimals) {
  ExactDecimal exact = Expand(value);
  // Digits before the point plus the wanted decimals; what lies beyond is
  // rounded off.
  const long long keep = static_cast<long long>(exact.digits.size()) + exact.exponent + decimals;
  if (keep < 0) return "0";  // below a tenth of the last place: rounds to zero
  if (static_cast<std::size_t>(keep) >= exact.digits.size()) {
    exact.digits.append(static_cast<std::size_t>(keep) - exact.digits.size(), '0');
    return exact.digits;
  }
  RoundToDigits(exact.digits, static_cast<std::size_t>(keep));
  return exact.digits.empty() ? std::string("0") : exact.digits;
}

// Scientific text of significant digits d0 d1 ... and exponent.
void AppendScientific(std::string& out, std::string_view digits, int exponent) {
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out.append(digits.substr(1));
  }
  AppendExponent(out, exponent);
}

// Fixed text of significant digits whose first one stands for 10^exponent,
// with `decimals` places after the point (digits beyond them are zeros).
void AppendPlain(std::string& out, std::string_view digits, int exponent, int decimals) {
  std::string all;
  if (exponent < 0) all.assign(static_cast<std::size_t>(-exponent), '0');  // zeros after "0."
  all.append(digits);
  const std::size_t wholeDigits = exponent < 0 ? 1 : static_cast<std::size_t>(exponent) + 1;
  const std::size_t wanted = wholeDigits + static_cast<std::size_t>(decimals);
  if (all.size() < wanted) all.append(wanted - all.size(), '0');
  all.resize(wanted);
  out.append(all, 0, wholeDigits);
  if (decimals > 0) {
    out += '.';
    out.append(all, wholeDigits, std::string::npos);
  }
}

}  // namespace

std::string Fixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  std::string out;
  if (AppendNonFinite(out, value)) return out;
  if (std::signbit(value)) out += '-';
  std::string digits;
  if (!FixedDigitsFast(value, decimals, digits)) digits = FixedDigitsExact(value, decimals);
  AppendWithPoint(out, std::move(digits), decimals);
  return out;
}

std::string General(double value, int precision) {
  const std::size_t significant = precision <= 0 ? 1 : static_cast<std::size_t>(precision);
  std::string out;
  if (AppendNonFinite(out, value)) return out;
  if (std::signbit(value)) out += '-';
  if (value == 0) {
    out += '0';
    return out;
  }
  ExactDecimal exact = Expand(value);
  int exponent = static_cast<int>(exact.digits.size()) - 1 + exact.exponent;
  if (RoundToDigits(exact.digits, significant)) {
    ++exponent;
    exact.digits.pop_back();
  }
  // Trailing zeros go, in either style.
  const std::size_t last = exact.digits.find_last_not_of('0');
  exact.digits.resize(last + 1);
  const auto p = static_cast<int>(significant);
  if (exponent < p && exponent >= -4) {
    const int decimals = std::max(0, static_cast<int>(exact.digits.size()) - 1 - exponent);
    AppendPlain(out, exact.digits, exponent, decimals);
  } else {
    AppendScientific(out, exact.digits, exponent);
  }
  return out;
}

std::string Shortest(double value) {
  std::string out;
  if (AppendNonFinite(out, value)) return out;
  if (std::signbit(value)) out += '-';
  if (value == 0) {
    out += '0';
    return out;
  }
  const auto shortest = jkj::dragonbox::to_decimal(value, jkj::dragonbox::policy::sign::ignore);
  const std::string digits = Digits(shortest.significand);
  const int count = static_cast<int>(digits.size());
  const int exponent = shortest.exponent + count - 1;  // of the first digit
  // Characters of either style (without the sign); a tie goes to fixed.
  const int absExponent = exponent < 0 ? -exponent : exponent;
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + (absExponent >= 100 ? 3 : 2);
  int fixedLength = 0;
  if (shortest.exponent >= 0) fixedLength = count + shortest.exponent;
  else if (exponent >= 0) fixedLength = count + 1;
  else fixedLength = 2 - shortest.exponent;
  if (scientificLength < fixedLength) {
    AppendScientific(out, digits, exponent);
  } else if (shortest.exponent > 0) {
    // A whole number in fixed form shows all its digits: every text of that
    // length reads back as the value, and the exact one is closest.
    out += Expand(value).digits;
  } else {
    AppendPlain(out, digits, exponent, std::max(0, -shortest.exponent));
  }
  return out;
}

namespace {

template <class F>
ParseResult ParseAs(const char* first, const char* last, F& value) {
  F result{};
  const fast_float::from_chars_result read =
      fast_float::from_chars(first, last, result, fast_float::chars_format::general);
  if (read.ec != std::errc()) return {first, read.ec};
  // The parser rounds a value beyond the type's range to infinity and one
  // below its smallest step to zero; those are out of range, unless the text
  // said infinity or zero.
  const std::string_view text(first, static_cast<std::size_t>(read.ptr - first));
  if (std::isinf(result)) {
    const std::size_t at = text.find_first_not_of('-');
    if (at == std::string_view::npos || (text[at] != 'i' && text[at] != 'I'))
      return {read.ptr, std::errc::result_out_of_range};
  } else if (result == F(0)) {
    const std::size_t exponentAt = text.find_first_of("eE");
    if (text.substr(0, exponentAt).find_first_of("123456789") != std::string_view::npos)
      return {read.ptr, std::errc::result_out_of_range};
  }
  value = result;
  return {read.ptr, std::errc()};
}

}  // namespace

ParseResult Parse(const char* first, const char* last, double& value) { return ParseAs(first, last, value); }
ParseResult Parse(const char* first, const char* last, float& value) { return ParseAs(first, last, value); }

}  // namespace engine::FloatChars
