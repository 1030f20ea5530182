/*
 * Prints amounts through PrintTo, which GoogleTest calls when a comparison fails; the Currency
 * overload hands its count to the Number one. A missing display text prints as a placeholder
 * instead of being dereferenced.
 */
#pragma once
// Readable Numbers and Currencies in test failure messages.

#include <ostream>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"

namespace TOLVE {

inline void PrintTo(const Number::DisplayText& d, std::ostream* os) {
  *os << (d ? "\"" + *d + "\"" : std::string("<none>"));
}

inline void PrintTo(const Number& n, std::ostream* os) {
  *os << n.rawValue << (n.type == Number::NumberType::Percentage ? " %" : "") << " \""
      << (n.display ? *n.display : std::string("<none>")) << "\"";
}

inline void PrintTo(const Currency& c, std::ostream* os) {
  *os << "(" << c.currency << ":";
  PrintTo(c.count, os);
  *os << ")";
}

}  // namespace TOLVE
