#include "core/amount/Number.h"

#include <algorithm>
#include <cfloat>

#include "core/amount/FloatConversion.h"
#include "core/amount/NumberText.h"
#include "engine/base/TextFormat.h"

// The percentage rules are written as single-precision steps; they only
// give the intended results when every step is rounded to float (no excess
// precision, no fused multiply-add: the build passes -ffp-contract=off).
static_assert(FLT_EVAL_METHOD == 0, "float steps must be evaluated in float");

namespace TOLVE {

namespace {

using Type = Number::NumberType;

// The unit factors as single-precision powers of ten: 10^12 as a float is
// 999,999,995,904, so "1Zhao" reads as that.
constexpr float kUnitFactors[9] = {1e4f, 1e8f, 1e12f, 1e16f, 1e20f, 1e24f, 1e28f, 1e32f, 1e36f};
constexpr float kSmallPowers[4] = {1.f, 10.f, 100.f, 1000.f};

// The display rounds an amount to the significant digits of a mantissa with
// six decimals before shortening it. Those digits (below 10^7) and the
// power of ten that divides them are exact floats, so the mantissa's float is
// one correctly rounded division.
constexpr int kMantissaDigits = NumberTexts::kExponentialDecimals + 1;
static_assert(kMantissaDigits <= 7, "the mantissa digits must be exact in single precision");

constexpr std::uint64_t kPowersOfTen[20] = {1ull,
                                            10ull,
                                            100ull,
                                            1000ull,
                                            10000ull,
                                            100000ull,
                                            1000000ull,
                                            10000000ull,
                                            100000000ull,
                                            1000000000ull,
                                            10000000000ull,
                                            100000000000ull,
                                            1000000000000ull,
                                            10000000000000ull,
                                            100000000000000ull,
                                            1000000000000000ull,
                                            10000000000000000ull,
                                            100000000000000000ull,
                                            1000000000000000000ull,
                                            10000000000000000000ull};

int DigitCount(std::uint64_t value) {
  int count = 1;
  while (count < 20 && value >= kPowersOfTen[count]) ++count;
  return count;
}

constexpr bool NoUnitEndsWithADigit() {
  for (std::string_view unit : NumberTexts::kUnitSuffixes)
    if (unit.empty() || (unit.back() >= '0' && unit.back() <= '9')) return false;
  return true;
}
static_assert(NoUnitEndsWithADigit(), "reading takes a text ending in a digit as a plain integer");

// Every display text fits the room a Number keeps for it: a sign, the
// mantissa ("9999.99" or "10000") and one of the units a 64-bit amount can
// reach; the percentage format around the longest 64-bit digits; the
// zero-amount text.
constexpr std::size_t kLongestShownUnit = [] {
  std::size_t longest = 0;
  for (std::size_t i = 0; i < 4; ++i) longest = std::max(longest, NumberTexts::kUnitSuffixes[i].size());
  return longest;
}();
static_assert(NumberTexts::kNegativeSign.size() + 5 + 1 + NumberTexts::kMantissaDecimals + kLongestShownUnit <=
              Number::DisplayText::kCapacity);
static_assert(NumberTexts::kPercentFormat.size() - 3 + 20 <= Number::DisplayText::kCapacity);
static_assert(NumberTexts::kZeroAmount.size() <= Number::DisplayText::kCapacity);

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string RemoveAll(std::string_view text, std::string_view part) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, from)) {
    out.append(text, from, at - from);
    from = at + part.size();
  }
  out.append(text, from);
  return out;
}

// 64-bit wrap-around through unsigned arithmetic (no signed overflow).
std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
std::int64_t WrapSubtract(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
std::int64_t WrapMultiply(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
// Integer quotient truncated toward zero; the one overflowing case
// (smallest value / -1) wraps like the other operations.
std::int64_t Quotient(std::int64_t a, std::int64_t b) {
  if (b == -1) return WrapSubtract(0, a);
  return a / b;
}

float ToFloat(std::int64_t v) { return static_cast<float>(v); }
std::int64_t Truncate(float v) { return SaturatingTruncate(static_cast<double>(v)); }

bool IsPercent(const Number& n) { return n.type == Type::Percentage; }

}  // namespace

std::optional<Number> Number::TryFromString(std::string_view text) {
  std::int64_t raw = 0;
  NumberType type = NumberType::Absolute;
  if (!TryParse(text, raw, type)) return std::nullopt;
  return FromResult(raw, type);
}

Number Number::FromString(std::string_view text) {
  std::int64_t raw = 0;
  NumberType type = NumberType::Absolute;
  if (TryParse(text, raw, type)) return FromResult(raw, type);
  Number zero;
  zero.display = DisplayText(0, DisplayText::Source::Unreadable);
  return zero;
}

Number Number::FromFloat(float value) {
  return FromLong(SaturatingTruncate(RoundHalfToEven(static_cast<double>(value))));
}

bool Number::TryParse(std::string_view text, std::int64_t& rawValue, NumberType& type) {
  rawValue = 0;
  type = NumberType::Absolute;
  std::string_view trimmed = NumberText::Trim(text);
  if (trimmed.empty()) return false;

  if (EndsWith(trimmed, NumberTexts::kPercentSuffix)) {
    while (!trimmed.empty() && trimmed.back() == '%') trimmed.remove_suffix(1);
    std::int64_t value = 0;
    if (!NumberText::TryParseInt64(trimmed, value)) return false;
    rawValue = value;
    type = NumberType::Percentage;
    return true;
  }

  // No unit suffix ends with a digit, so a text that does is a plain integer.
  const bool mayHaveUnit = !(trimmed.back() >= '0' && trimmed.back() <= '9');
  for (std::size_t unit = 0; mayHaveUnit && unit < moneySymbol.size(); ++unit) {
    if (!EndsWith(trimmed, moneySymbol[unit])) continue;
    // The first matching suffix decides; a text that then does not read as a
    // number fails rather than falling back to the integer form.
    float mantissa = 0.f;
    if (!NumberText::TryParseFloat(RemoveAll(trimmed, moneySymbol[unit]), mantissa)) return false;
    const float product = mantissa * kUnitFactors[unit];
    rawValue = Truncate(product);
    return true;
  }

  std::int64_t value = 0;
  if (!NumberText::TryParseInt64(trimmed, value)) return false;
  rawValue = value;
  return true;
}

std::string Number::Format(std::int64_t rawValue, NumberType type) {
  if (type == NumberType::Percentage) {
    const std::string digits = NumberText::FormatInteger(rawValue);
    const std::string_view args[] = {digits};
    return engine::FormatText(NumberTexts::kPercentFormat, args);
  }
  return FormatAbsolute(rawValue);
}

std::string Number::FormatAbsolute(std::int64_t rawValue) {
  // The magnitude in unsigned arithmetic, so the smallest 64-bit value (which
  // has no positive counterpart) is displayed too.
  const std::uint64_t magnitude =
      rawValue < 0 ? 0 - static_cast<std::uint64_t>(rawValue) : static_cast<std::uint64_t>(rawValue);
  std::string out;
  if (rawValue < 0) out = NumberTexts::kNegativeSign;
  if (magnitude <= 9999) {
    out += NumberText::FormatInteger(static_cast<std::int64_t>(magnitude));
    return out;
  }

  // The magnitude in scientific notation, d.dddddd x 10^e: its digits
  // rounded half away from zero to the mantissa's significant digits.
  int e = DigitCount(magnitude) - 1;
  std::uint64_t digits = 0;
  if (e >= kMantissaDigits - 1) {
    const std::uint64_t step = kPowersOfTen[e - (kMantissaDigits - 1)];
    digits = magnitude / step;
    if (step > 1 && magnitude % step >= step / 2) ++digits;
    if (digits == kPowersOfTen[kMantissaDigits]) {  // 9999999.5 -> 10000000
      digits = kPowersOfTen[kMantissaDigits - 1];
      ++e;
    }
  } else {
    digits = magnitude * kPowersOfTen[(kMantissaDigits - 1) - e];
  }
  // m is the mantissa read as a float: both operands are exact and the
  // quotient is rounded once, to the float nearest d.dddddd, which is what
  // reading that text gives.
  const float m = static_cast<float>(digits) / static_cast<float>(kPowersOfTen[kMantissaDigits - 1]);
  // x is the value divided by the factor of its unit: 1 <= x < 10000.
  const float x = m * kSmallPowers[e % 4];
  const int unit = std::min(e / 4 - 1, 8);
  out += NumberText::FormatFixed(x, NumberTexts::kMantissaDecimals);
  out += moneySymbol[static_cast<std::size_t>(unit)];
  return out;
}

std::string Number::ToString() const { return std::string(display.View()); }

std::size_t Number::WriteDisplay(std::int64_t rawValue, DisplayText::Source source,
                                 std::array<char, DisplayText::kCapacity>& out) {
  std::string text;
  switch (source) {
    case DisplayText::Source::None:
      return 0;
    case DisplayText::Source::Absolute:
      text = FormatAbsolute(rawValue);
      break;
    case DisplayText::Source::Percentage:
      text = Format(rawValue, NumberType::Percentage);
      break;
    case DisplayText::Source::Unreadable:
      text = NumberTexts::kZeroAmount;
      break;
  }
  // The capacity is checked against the text constants above.
  const std::size_t length = std::min(text.size(), out.size());
  text.copy(out.data(), length);
  return length;
}

std::string_view Number::DisplayText::View() const {
  if (source_ == Source::None) return {};
  if (length_ == kNotMade) length_ = static_cast<std::uint8_t>(WriteDisplay(raw_, source_, text_));
  return std::string_view(text_.data(), length_);
}

std::int64_t Number::ValueOf(std::int64_t base) const {
  if (type == NumberType::Absolute) return rawValue;
  const float product = ToFloat(WrapMultiply(base, rawValue));
  return Truncate(product / 100.f);
}

int Number::CompareTo(const Number& other) const {
  std::int64_t left = rawValue;
  std::int64_t right = other.rawValue;
  if (!(IsPercent(*this) && IsPercent(other))) {
    if (IsPercent(*this)) left = ValueOf(100);
    if (IsPercent(other)) right = other.ValueOf(100);
  }
  return left < right ? -1 : (left > right ? 1 : 0);
}

std::int32_t Number::GetHashCode() const {
  // The 64-bit hash folds the high half onto the low half; the type's hash is
  // its number.
  const auto bits = static_cast<std::uint64_t>(rawValue);
  const auto folded = static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32);
  return static_cast<std::int32_t>(folded ^ static_cast<std::uint32_t>(type));
}

// The float forms below: every operand converted to float, every step
// rounded to float in the written order, the result truncated toward zero.

Number Number::Add(const Number& a, const Number& b) {
  const std::int64_t x = a.rawValue;
  const std::int64_t y = b.rawValue;
  if (IsPercent(a) && IsPercent(b)) return FromResult(WrapAdd(x, y), NumberType::Percentage);
  if (IsPercent(b)) {
    float f = ToFloat(y) / 100.f;
    f = f + 1.f;
    f = f * ToFloat(x);
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  if (IsPercent(a)) {
    float f = ToFloat(x) / 100.f;
    f = f + 1.f;
    f = f * ToFloat(y);
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  return FromResult(WrapAdd(x, y), NumberType::Absolute);
}

Number Number::Subtract(const Number& a, const Number& b) {
  const std::int64_t x = a.rawValue;
  const std::int64_t y = b.rawValue;
  if (IsPercent(a) && IsPercent(b)) return FromResult(WrapSubtract(x, y), NumberType::Percentage);
  if (IsPercent(b)) {
    float f = ToFloat(y) / -100.f;
    f = f + 1.f;
    f = f * ToFloat(x);
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  if (IsPercent(a)) {
    float f = ToFloat(x) / -100.f;
    f = f + 1.f;
    f = f * ToFloat(y);
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  return FromResult(WrapSubtract(x, y), NumberType::Absolute);
}

Number Number::Multiply(const Number& a, const Number& b) {
  const std::int64_t x = a.rawValue;
  const std::int64_t y = b.rawValue;
  if (IsPercent(a) && IsPercent(b))
    return FromResult(WrapMultiply(x, y) / 100, NumberType::Percentage);
  if (IsPercent(b)) {
    float f = ToFloat(y) / 100.f;
    f = f * ToFloat(x);
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  if (IsPercent(a)) {
    float f = ToFloat(x) / 100.f;
    f = f * ToFloat(y);
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  return FromResult(WrapMultiply(x, y), NumberType::Absolute);
}

Number Number::Divide(const Number& a, const Number& b) {
  const std::int64_t x = a.rawValue;
  const std::int64_t y = b.rawValue;
  if (y == 0) throw DivideByZeroError();
  if (IsPercent(a) && IsPercent(b)) return FromResult(Quotient(x, y), NumberType::Absolute);
  if (IsPercent(a)) return FromResult(Quotient(x, y), NumberType::Percentage);
  if (IsPercent(b)) {
    float f = ToFloat(y) / 100.f;
    f = ToFloat(x) / f;
    return FromResult(Truncate(f), NumberType::Absolute);
  }
  return FromResult(Quotient(x, y), NumberType::Absolute);
}

}  // namespace TOLVE
