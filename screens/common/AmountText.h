#pragma once
// The text that shows an amount to the player. An amount that has never
// been set (a per-second income not yet earned, the money of a trade run
// not yet started, a record's field a save has not written) has no display
// text of its own but counts as zero, and reads "0" rather than an empty
// field. What is saved is not touched.

#include <string>

#include "core/amount/Number.h"
#include "core/amount/NumberTexts.h"

namespace TOLVE {

inline std::string AmountText(const Number& amount) {
  return amount.display ? *amount.display : std::string(NumberTexts::kZeroAmount);
}

}  // namespace TOLVE
