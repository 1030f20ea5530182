/*
 * Gives an untyped cell the first kind of value that its text fits: a number, a truth value or
 * plain text. Text matching the numeric pattern is cleaned first, then read as floating point or
 * as an integer, depending on the decimal-point pattern.
 */
#include <string>

#include "core/amount/NumberText.h"
#include "core/config/CellConverterTexts.h"
#include "core/config/CellConverters.h"
#include "core/config/StandardCellParsers.h"

namespace TOLVE {

namespace {

template <class T>
bool TryInteger(const std::string& text, CellObject& result) {
  T value{};
  if (!NumberText::TryParseInteger(text, value)) return false;
  result = value;
  return true;
}

}  // namespace

CellObject ObjectCellConverter::Convert(std::string_view text) const {
  std::string value(text);
  const auto& numeric = CellConverterBase::CachedPattern(CellTexts::kNumericTextPattern, Pattern::IgnoreCase);
  if (numeric.IsMatch(value)) {
    value = CellConverterBase::CachedPattern(CellTexts::kNumberCleaningPattern).Replace(value, "");
    CellObject result;
    if (CellConverterBase::CachedPattern(CellTexts::kDecimalPointPattern, Pattern::IgnoreCase).IsMatch(value)) {
      float f = 0.f;
      // Double is tried only when the float parse fails, so whatever float accepts is held in
      // float precision.
      if (NumberText::TryParseFloat(value, f)) return f;
      double d = 0.0;
      if (NumberText::TryParseDouble(value, d)) return d;
    }
    // The order decides the resulting type: narrow before wide, unsigned before signed. So 5
    // becomes a uint16, -5 an int16 and 70000 a uint32.
    if (TryInteger<std::uint16_t>(value, result) || TryInteger<std::int16_t>(value, result) ||
        TryInteger<std::uint32_t>(value, result) || TryInteger<std::int32_t>(value, result) ||
        TryInteger<std::uint64_t>(value, result) || TryInteger<std::int64_t>(value, result))
      return result;
  }
  if (CellConverterBase::CachedPattern(CellTexts::kTruthValuePattern, Pattern::IgnoreCase).IsMatch(value))
    return StandardCellParsers::ParseBool(value);
  return value;
}

}  // namespace TOLVE
