#pragma once
// An exact decimal number: a 96-bit coefficient scaled by a power of ten
// (0 to 28 decimals), the standard "decimal" cell form. Read in the fixed
// culture; digits beyond the 28th decimal (or beyond 29 significant digits)
// are rounded half to even.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/amount/NumberText.h"

namespace TOLVE {

struct Decimal {
  unsigned __int128 coefficient = 0;  // below 2^96
  std::uint8_t scale = 0;             // value = coefficient / 10^scale
  bool negative = false;

  static constexpr int kMaxScale = 28;

  // Ok, Invalid (not a decimal number) or Overflow (magnitude 2^96 or more).
  static NumberText::ParseResult Parse(std::string_view text, Decimal& value);

  // Plain digits with the point where the scale puts it ("-12.50").
  std::string ToString() const;

  // Equal by value: 1.50 == 1.5, -0 == 0.
  friend bool operator==(const Decimal& a, const Decimal& b);
};

}  // namespace TOLVE
