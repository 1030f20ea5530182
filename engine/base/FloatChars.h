#pragma once
// Floating-point numbers to text and back, the same on every platform.
//
// Each function gives exactly the text (or value) of the standard library's
// floating-point to_chars / from_chars in the same form, but none of them
// relies on it: some standard libraries have no floating-point to_chars or
// from_chars at all. The texts use the "C" conventions whatever the process
// locale: '.' as decimal point, no digit grouping, "inf", "nan".
//
//   Shortest(v)       the shortest text that reads back as v exactly, fixed
//                     or scientific, whichever is shorter (a tie goes to
//                     fixed): 0.1, 1e+22, 123456, 1e-07
//   Fixed(v, n)       n digits after the point, rounded to nearest, an exact
//                     tie to even: Fixed(0.125, 2) = "0.12", Fixed(2.5, 0) = "2"
//   General(v, p)     p significant digits, as printf's %.*g: fixed while the
//                     exponent is from -4 to p-1, scientific otherwise;
//                     trailing zeros dropped: General(1234567.5f, 7) = "1234568"
//   Parse(...)        [-](digits[.digits] | .digits)[(e|E)[sign]digits], or
//                     inf / infinity / nan / nan(chars) in any letter case,
//                     correctly rounded; no leading '+' and no blanks.
//
// A float given to Fixed or General is widened to double, which keeps its
// value exactly, so the text is the float's own.

#include <string>
#include <system_error>

namespace engine::FloatChars {

std::string Shortest(double value);
std::string Fixed(double value, int decimals);
std::string General(double value, int precision);

// Where parsing stopped and how it ended: ec is std::errc() when a number
// was read, std::errc::invalid_argument when the text does not start with
// one (ptr is then `first`), std::errc::result_out_of_range when its value
// is too large or too small in magnitude to be represented (a nonzero text
// that would round to zero). Only a successful parse changes `value`.
struct ParseResult {
  const char* ptr;
  std::errc ec;
};
ParseResult Parse(const char* first, const char* last, double& value);
ParseResult Parse(const char* first, const char* last, float& value);

}  // namespace engine::FloatChars
