#include "screens/common/FloatText.h"

#include <charconv>
#include <cmath>

namespace TOLVE::FloatText {

namespace {
constexpr int kSignificantDigits = 7;
}  // namespace

std::string Format(float value) {
  if (std::isnan(value) || value == 0.0f) return "0";
  char buffer[48];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace TOLVE::FloatText
