#pragma once

// Values and texts where printing and reading floating-point numbers are
// easy to get wrong: the engine's float-text tests compare the engine's
// texts for them with the standard library's, and the float-text printer
// lists the engine's texts for them so that two platforms can be compared.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {

// The bits of one value read as another type of the same size (the web
// build's standard library has no std::bit_cast).
template <class To, class From>
To BitCopy(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// Doubles where shortest printing, rounding and the choice between fixed and
// scientific form are easy to get wrong.
inline std::vector<double> HardDoubles() {
  // The list is laid out to be read, a few values a line.
  // clang-format off
  std::vector<double> values = {
      0.0, -0.0, 5e-324, -5e-324, 1e-323, 2.2250738585072009e-308, 2.2250738585072014e-308,
      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
      0.1, 0.2, 0.3, 1.0 / 3.0, 2.0 / 3.0, 0.5, 0.125, 0.375, 2.5, 3.5, 1.005, 1.015, 9.995, 0.0005,
      1e22, 1e23, 9.999999999999999e22, 1e21, 123456789012345680000.0, 9007199254740993.0, 9007199254740992.0,
      4503599627370496.5, 1e15, 1e16, 1e17, 123456.0, 1234567.0, 99999.0, 100000.0, 10000.0, 1e-4, 1e-3,
      1e-5, 1.5e-5, 9.9999e-5, 0.00009999995, 999999.5, 9999995.0, 1e100, 1e-100, 1.7976931348623157e308,
      4.9406564584124654e-324, 1.2345678901234567e-300, 6.02214076e23, 299792458.0, 0.1 + 0.2,
      static_cast<double>(1e20f), static_cast<double>(3e10f), static_cast<double>(16777217.0f),
      static_cast<double>(FLT_MIN), static_cast<double>(FLT_TRUE_MIN), static_cast<double>(FLT_MAX),
      static_cast<double>(0.1f), static_cast<double>(12.3456f), static_cast<double>(9999.995f)};
  // clang-format on
  // Around every switch between fixed and scientific form, and each power of ten.
  for (int k = -12; k <= 25; ++k) {
    const double p = std::pow(10.0, k);
    for (double v :
         {p, 1.5 * p, 9.5 * p, 9.999999 * p, 1.0000005 * p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), -p})
      values.push_back(v);
  }
  return values;
}

inline std::vector<double> RandomDoubles(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<double> values;
  while (values.size() < count) {
    const double v = BitCopy<double>(random());
    if (std::isfinite(v)) values.push_back(v);
    // Floats too: the save store writes floats widened to double.
    const float f = BitCopy<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f)) values.push_back(static_cast<double>(f));
    // And values of everyday size, whose texts are mostly fixed.
    // (Drawn one after the other: the order in which a call's arguments
    // are worked out differs between compilers.)
    const auto mantissa = static_cast<double>(random() >> 11);
    const auto exponent = -static_cast<int>(random() % 80);
    values.push_back(std::ldexp(mantissa, exponent));
  }
  return values;
}

// Texts to read: range limits, ties, long texts' edge cases, words and
// what is not a number.
inline std::vector<std::string> HardTexts() {
  return {"0", "-0", "1", "-1", "0.1", ".5", "5.", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+", "1.5e", "00012",
          "1.000000000000000000000000000001", "0.30000000000000004", "123456789012345678901234567890",
          // Range limits of double: the largest, just beyond, the smallest step,
          // a tie that rounds to zero, just above it.
          "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "1e400", "-1e400",
          "4.9e-324", "5e-324", "3e-324", "2e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-400",
          "-1e-400", "0e999", "0.000e-999", "2.2250738585072011e-308",
          // And of float.
          "3.4028235e38", "3.40282357e38", "3.4028236e38", "1e39", "1.4e-45", "8e-46", "7e-46", "1e-46",
          "1.17549435e-38", "16777217", "0.1",
          // Words and what is not a number.
          "inf", "-inf", "INF", "Infinity", "-infinity", "infinit", "nan", "-nan", "NaN", "nan(abc)", "nan(", "", "-",
          ".", "e5", "+1", " 1", "1 ", "0x10", "1,5", "--1", "-.5", "-.e1", "1.2.3"};
}

}  // namespace engine
