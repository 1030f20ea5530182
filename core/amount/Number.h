#pragma once
// Number: the amount type of the game. Every balance, price, reward, income,
// hit-point count and the game clock is a Number.
//
// A Number is a signed 64-bit raw value, a type (an absolute amount, or a
// percentage whose raw value is the percent figure) and a display text in
// which amounts of 10000 and more are shortened to a mantissa and a unit
// suffix ("12.35Wan" for 123456). Every constructor and every operation gives
// the Number its display text; only a default-constructed Number has none.
// The text is made when it is first asked for and then kept, so the many
// amounts that are computed and never shown cost no formatting.
//
// Arithmetic follows fixed rules (see Number.cpp): absolute with absolute is
// exact 64-bit integer arithmetic that wraps around on overflow; a percentage
// meeting an absolute amount is applied to it in single-precision steps and
// truncated toward zero. A float operand is first rounded to the nearest
// integer (ties to even). Division by a zero raw value throws
// DivideByZeroError. Float results outside the 64-bit range saturate
// (+infinity gives the largest value, not-a-number gives 0).
//
// Texts are read and written in one fixed culture ('.' decimal point, no
// digit grouping), whatever the process locale.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/amount/NumberTexts.h"

namespace TOLVE {

// Raised by every Number division whose right operand has raw value 0.
class DivideByZeroError : public std::domain_error {
 public:
  DivideByZeroError() : std::domain_error("division of an amount by zero") {}
};

class Number {
 public:
  enum class NumberType : std::int32_t { Absolute = 0, Percentage = 1 };

  // The display text of a Number, read like an optional text: absent only
  // in a default-constructed Number (`if (n.display)`, `has_value()`),
  // otherwise `*n.display` is the text. It is the text of the value the
  // Number was built with, made on first use and kept inside the Number (no
  // heap), like the rest of the game state on the main thread only.
  class DisplayText {
   public:
    DisplayText() {}  // user-provided: the text bytes stay unset until made

    bool has_value() const { return source_ != Source::None; }
    explicit operator bool() const { return has_value(); }
    // The text; empty when absent. Valid while this Number lives unchanged.
    std::string_view View() const;
    std::string operator*() const { return std::string(View()); }
    std::string value() const { return std::string(View()); }

    friend bool operator==(const DisplayText& a, const DisplayText& b) {
      return a.has_value() == b.has_value() && a.View() == b.View();
    }

    // Room for the longest display text: the percentage of the smallest
    // 64-bit value, "-9223372036854775808%".
    static constexpr std::size_t kCapacity = 22;

   private:
    friend class Number;
    enum class Source : std::uint8_t { None, Absolute, Percentage, Unreadable };
    static constexpr std::uint8_t kNotMade = 0xFF;

    DisplayText(std::int64_t rawValue, Source source) : raw_(rawValue), source_(source) {}

    std::int64_t raw_ = 0;
    Source source_ = Source::None;
    mutable std::uint8_t length_ = kNotMade;
    // Written when the text is first made; until then length_ says so and
    // the bytes are never read (left unset so that making a Number costs
    // no more than its raw value).
    mutable std::array<char, kCapacity> text_;
  };

  // For Absolute the amount itself; for Percentage the percent figure.
  std::int64_t rawValue = 0;
  NumberType type = NumberType::Absolute;
  // The display text. Absent only in a default-constructed Number, which
  // otherwise behaves as zero.
  DisplayText display;

  // The unit suffixes: entry i stands for the factor 10^(4i+4).
  static constexpr const std::array<std::string_view, 9>& moneySymbol = NumberTexts::kUnitSuffixes;

  Number() = default;

  // Implicit on purpose: an integer, a float or a text stands wherever a
  // Number is expected.
  Number(std::int32_t value) : Number(FromInt(value)) {}
  Number(std::int64_t value) : Number(FromLong(value)) {}
  Number(float value) : Number(FromFloat(value)) {}
  Number(std::string_view text) : Number(FromString(text)) {}
  Number(const char* text) : Number(FromString(text)) {}
  Number(const std::string& text) : Number(FromString(text)) {}

  // A text that does not read gives 0 with the zero-amount display text.
  static Number FromString(std::string_view text);
  // The Number of a text, or nothing when the text does not read.
  static std::optional<Number> TryFromString(std::string_view text);
  static Number FromInt(std::int32_t value) { return FromLong(value); }
  static Number FromLong(std::int64_t value) { return FromResult(value, NumberType::Absolute); }
  // Rounded to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4).
  static Number FromFloat(float value);

  // Reads a Number text: "12", "-7", "15%", "1.5Wan", "1Zhao". On failure
  // returns false with raw 0 and Absolute.
  static bool TryParse(std::string_view text, std::int64_t& rawValue, NumberType& type);
  static std::string Format(std::int64_t rawValue, NumberType type);
  static std::string FormatAbsolute(std::int64_t rawValue);

  // The display text; the blank text for a default-constructed Number.
  std::string ToString() const;

  // -1, 0 or +1. Two percentages compare by raw value; otherwise a
  // percentage compares by ValueOf(100), i.e. by its percent figure.
  int CompareTo(const Number& other) const;
  bool Equals(const Number& other) const { return CompareTo(other) == 0; }
  // Differs between 5 and 5 % although they compare equal.
  std::int32_t GetHashCode() const;
  // Absolute: the raw value. Percentage: base x raw / 100 in single precision.
  std::int64_t ValueOf(std::int64_t base) const;

  static bool GreaterThan(const Number& a, const Number& b) { return a.CompareTo(b) > 0; }
  static bool LessThan(const Number& a, const Number& b) { return a.CompareTo(b) < 0; }
  static bool GreaterOrEqual(const Number& a, const Number& b) { return a.CompareTo(b) >= 0; }
  static bool LessOrEqual(const Number& a, const Number& b) { return a.CompareTo(b) <= 0; }
  static bool IsEqual(const Number& a, const Number& b) { return a.CompareTo(b) == 0; }
  static bool NotEqual(const Number& a, const Number& b) { return a.CompareTo(b) != 0; }

  static Number Add(const Number& a, const Number& b);
  static Number Subtract(const Number& a, const Number& b);
  static Number Multiply(const Number& a, const Number& b);
  static Number Divide(const Number& a, const Number& b);

  static Number AddInt(const Number& a, std::int32_t b) { return Add(a, FromInt(b)); }
  static Number SubtractInt(const Number& a, std::int32_t b) { return Subtract(a, FromInt(b)); }
  static Number MultiplyInt(const Number& a, std::int32_t b) { return Multiply(a, FromInt(b)); }
  static Number DivideInt(const Number& a, std::int32_t b) { return Divide(a, FromInt(b)); }
  static Number IntAdd(std::int32_t a, const Number& b) { return Add(FromInt(a), b); }
  static Number IntSubtract(std::int32_t a, const Number& b) { return Subtract(FromInt(a), b); }
  static Number IntMultiply(std::int32_t a, const Number& b) { return Multiply(FromInt(a), b); }
  static Number IntDivide(std::int32_t a, const Number& b) { return Divide(FromInt(a), b); }
  // A float operand multiplies or divides by its value rounded to an integer:
  // x 1.35 multiplies by 1, x 1.6 by 2, / 0.4 divides by zero.
  static Number MultiplyFloat(const Number& a, float b) { return Multiply(a, FromFloat(b)); }
  static Number DivideFloat(const Number& a, float b) { return Divide(a, FromFloat(b)); }
  static Number FloatMultiply(float a, const Number& b) { return Multiply(FromFloat(a), b); }
  static Number FloatDivide(float a, const Number& b) { return Divide(FromFloat(a), b); }

  // Operators map to the named operations. The 64-bit forms keep a 64-bit
  // integer from narrowing to the 32-bit ones. There is deliberately no
  // + or - with a float (it does not compile).
  friend Number operator+(const Number& a, const Number& b) { return Add(a, b); }
  friend Number operator-(const Number& a, const Number& b) { return Subtract(a, b); }
  friend Number operator*(const Number& a, const Number& b) { return Multiply(a, b); }
  friend Number operator/(const Number& a, const Number& b) { return Divide(a, b); }

  friend Number operator+(const Number& a, std::int32_t b) { return AddInt(a, b); }
  friend Number operator-(const Number& a, std::int32_t b) { return SubtractInt(a, b); }
  friend Number operator*(const Number& a, std::int32_t b) { return MultiplyInt(a, b); }
  friend Number operator/(const Number& a, std::int32_t b) { return DivideInt(a, b); }
  friend Number operator+(std::int32_t a, const Number& b) { return IntAdd(a, b); }
  friend Number operator-(std::int32_t a, const Number& b) { return IntSubtract(a, b); }
  friend Number operator*(std::int32_t a, const Number& b) { return IntMultiply(a, b); }
  friend Number operator/(std::int32_t a, const Number& b) { return IntDivide(a, b); }

  friend Number operator+(const Number& a, std::int64_t b) { return Add(a, FromLong(b)); }
  friend Number operator-(const Number& a, std::int64_t b) { return Subtract(a, FromLong(b)); }
  friend Number operator*(const Number& a, std::int64_t b) { return Multiply(a, FromLong(b)); }
  friend Number operator/(const Number& a, std::int64_t b) { return Divide(a, FromLong(b)); }
  friend Number operator+(std::int64_t a, const Number& b) { return Add(FromLong(a), b); }
  friend Number operator-(std::int64_t a, const Number& b) { return Subtract(FromLong(a), b); }
  friend Number operator*(std::int64_t a, const Number& b) { return Multiply(FromLong(a), b); }
  friend Number operator/(std::int64_t a, const Number& b) { return Divide(FromLong(a), b); }

  friend Number operator*(const Number& a, float b) { return MultiplyFloat(a, b); }
  friend Number operator/(const Number& a, float b) { return DivideFloat(a, b); }
  friend Number operator*(float a, const Number& b) { return FloatMultiply(a, b); }
  friend Number operator/(float a, const Number& b) { return FloatDivide(a, b); }

  friend bool operator>(const Number& a, const Number& b) { return GreaterThan(a, b); }
  friend bool operator<(const Number& a, const Number& b) { return LessThan(a, b); }
  friend bool operator>=(const Number& a, const Number& b) { return GreaterOrEqual(a, b); }
  friend bool operator<=(const Number& a, const Number& b) { return LessOrEqual(a, b); }
  friend bool operator==(const Number& a, const Number& b) { return IsEqual(a, b); }
  friend bool operator!=(const Number& a, const Number& b) { return NotEqual(a, b); }

 private:
  // The Number that the text constructor builds from the plain digits of an
  // integer result (with the percent suffix for a percentage).
  static Number FromResult(std::int64_t rawValue, NumberType type) {
    Number n;
    n.rawValue = rawValue;
    n.type = type;
    n.display = DisplayText(rawValue, type == NumberType::Percentage ? DisplayText::Source::Percentage
                                                                     : DisplayText::Source::Absolute);
    return n;
  }

  // Writes the display text of the value into `out`; gives its length.
  static std::size_t WriteDisplay(std::int64_t rawValue, DisplayText::Source source,
                                  std::array<char, DisplayText::kCapacity>& out);
};

}  // namespace TOLVE
