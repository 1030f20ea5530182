/*
 * Turns a float into text for the player, settling the zero cases before the general format.
 */
#include "screens/common/FloatText.h"

#include <cmath>

#include "engine/base/FloatChars.h"

namespace TOLVE::FloatText {

namespace {
constexpr int kSignificantDigits = 7;
}  // namespace

std::string Format(float value) {
  // Negative zero equals 0.0f as well, so it reads "0" without a sign.
  if (std::isnan(value) || value == 0.0f) return "0";
  return engine::FloatChars::General(value, kSignificantDigits);
}

}  // namespace TOLVE::FloatText
