// Number::TryParse on arbitrary text, then the arithmetic and display of
// whatever it read: nothing may crash or hit undefined behaviour (the build
// runs with the undefined-behaviour sanitizer), and every display text must
// read back.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/amount/Number.h"

namespace {

using TOLVE::Number;

void CheckReadsBack(const Number& n) {
  std::int64_t raw = 0;
  Number::NumberType type = Number::NumberType::Absolute;
  if (!n.display || !Number::TryParse(*n.display, raw, type)) __builtin_trap();
  if (type != n.type) __builtin_trap();
  // The text made on first use is the display of the value.
  if (n.ToString() != Number::Format(n.rawValue, n.type)) __builtin_trap();
  // Percentages and amounts below 10000 show every digit.
  if ((type == Number::NumberType::Percentage || (n.rawValue > -10000 && n.rawValue < 10000)) && raw != n.rawValue)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::int64_t raw = 0;
  Number::NumberType type = Number::NumberType::Absolute;
  const bool ok = Number::TryParse(text, raw, type);
  if (!ok && (raw != 0 || type != Number::NumberType::Absolute)) __builtin_trap();

  const Number n = Number::FromString(text);
  CheckReadsBack(n);
  const Number others[] = {Number(0), Number(1), Number(-1), Number(INT64_MAX), Number(INT64_MIN), Number("50%"),
                           Number("-100%"), Number("9223372036854775807%"), n};
  for (const Number& o : others) {
    CheckReadsBack(n + o);
    CheckReadsBack(o - n);
    CheckReadsBack(n * o);
    try {
      CheckReadsBack(n / o);
    } catch (const TOLVE::DivideByZeroError&) {
      if (o.rawValue != 0) __builtin_trap();
    }
    try {
      CheckReadsBack(o / n);
    } catch (const TOLVE::DivideByZeroError&) {
      if (n.rawValue != 0) __builtin_trap();
    }
    (void)n.CompareTo(o);
    (void)n.ValueOf(o.rawValue);
  }
  return 0;
}
