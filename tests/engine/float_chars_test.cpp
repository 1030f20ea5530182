// The engine's float texts: a few fixed texts everywhere, and where the
// standard library has floating-point to_chars and from_chars, the same
// text (and the same parsed value) as those for a table of hard cases and a
// random sweep, so that every platform writes and reads what this one does.

#include "engine/base/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(FloatChars, WritesTheTextsTheGameReliesOn) {
  EXPECT_EQ(FloatChars::Shortest(0.1), "0.1");
  EXPECT_EQ(FloatChars::Shortest(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(FloatChars::Shortest(1e22), "1e+22");
  EXPECT_EQ(FloatChars::Shortest(123456.0), "123456");
  EXPECT_EQ(FloatChars::Shortest(-0.0), "-0");
  EXPECT_EQ(FloatChars::Fixed(12.3456f, 2), "12.35");
  EXPECT_EQ(FloatChars::Fixed(0.125, 2), "0.12");  // an exact tie goes to even
  EXPECT_EQ(FloatChars::Fixed(2.5, 0), "2");
  EXPECT_EQ(FloatChars::Fixed(-0.001, 2), "-0.00");
  EXPECT_EQ(FloatChars::General(15.000001f, 7), "15");
  EXPECT_EQ(FloatChars::General(1234568.5f, 7), "1234568");
  EXPECT_EQ(FloatChars::General(1e-5, 7), "1e-05");
  EXPECT_EQ(FloatChars::General(std::numeric_limits<double>::infinity(), 7), "inf");

  double d = 7;
  const std::string text = "2.5e-3x";
  const auto read = FloatChars::Parse(text.data(), text.data() + text.size(), d);
  EXPECT_EQ(read.ec, std::errc());
  EXPECT_EQ(read.ptr - text.data(), 6);
  EXPECT_EQ(d, 0.0025);
  const std::string huge = "1e400";
  EXPECT_EQ(FloatChars::Parse(huge.data(), huge.data() + huge.size(), d).ec, std::errc::result_out_of_range);
  EXPECT_EQ(d, 0.0025);  // unchanged
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

// ---- The standard library's texts, for comparison ----------------------------

std::string StdShortest(double v) {
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

template <class F>
std::string StdFormat(F v, std::chars_format format, int precision) {
  std::vector<char> buffer(2000);
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, format, precision);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buffer.data(), r.ptr);
}

// Doubles where shortest printing, rounding and the choice between fixed and
// scientific form are easy to get wrong.
std::vector<double> HardDoubles() {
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
  // Around every switch between fixed and scientific form, and each power of ten.
  for (int k = -12; k <= 25; ++k) {
    const double p = std::pow(10.0, k);
    for (double v : {p, 1.5 * p, 9.5 * p, 9.999999 * p, 1.0000005 * p, std::nextafter(p, 0.0),
                     std::nextafter(p, 1e300), -p})
      values.push_back(v);
  }
  return values;
}

std::vector<double> RandomDoubles(std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<double> values;
  while (values.size() < count) {
    const double v = std::bit_cast<double>(random());
    if (std::isfinite(v)) values.push_back(v);
    // Floats too: the save store writes floats widened to double.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f)) values.push_back(static_cast<double>(f));
    // And values of everyday size, whose texts are mostly fixed.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)));
  }
  return values;
}

TEST(FloatChars, ShortestIsTheStandardText) {
  for (double v : HardDoubles()) EXPECT_EQ(FloatChars::Shortest(v), StdShortest(v)) << StdShortest(v);
  for (double v : RandomDoubles(30000, 1)) ASSERT_EQ(FloatChars::Shortest(v), StdShortest(v)) << StdShortest(v);
}

TEST(FloatChars, FixedIsTheStandardText) {
  for (double v : HardDoubles()) {
    for (int decimals : {0, 1, 2, 3, 6, 17, 30}) {
      EXPECT_EQ(FloatChars::Fixed(v, decimals), StdFormat(v, std::chars_format::fixed, decimals))
          << StdShortest(v) << " with " << decimals;
    }
  }
  // The smallest values show every one of their digits.
  EXPECT_EQ(FloatChars::Fixed(5e-324, 1074), StdFormat(5e-324, std::chars_format::fixed, 1074));
  EXPECT_EQ(FloatChars::Fixed(5e-324, 1073), StdFormat(5e-324, std::chars_format::fixed, 1073));
  for (double v : RandomDoubles(5000, 2)) {
    const int decimals = static_cast<int>(std::bit_cast<std::uint64_t>(v) % 8);
    ASSERT_EQ(FloatChars::Fixed(v, decimals), StdFormat(v, std::chars_format::fixed, decimals)) << StdShortest(v);
  }
  // Floats as the amount display writes them: two decimals, fast and slow paths.
  std::mt19937 random(3);
  for (int i = 0; i < 20000; ++i) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(f)) continue;
    ASSERT_EQ(FloatChars::Fixed(f, 2), StdFormat(f, std::chars_format::fixed, 2)) << StdShortest(f);
    const float everyday = static_cast<float>(random() % 100000000) / 10000.f;
    ASSERT_EQ(FloatChars::Fixed(everyday, 2), StdFormat(everyday, std::chars_format::fixed, 2)) << everyday;
  }
}

TEST(FloatChars, GeneralIsTheStandardText) {
  for (double v : HardDoubles()) {
    for (int precision : {1, 2, 3, 6, 7, 15, 17}) {
      EXPECT_EQ(FloatChars::General(v, precision), StdFormat(v, std::chars_format::general, precision))
          << StdShortest(v) << " to " << precision;
      const auto f = static_cast<float>(v);
      EXPECT_EQ(FloatChars::General(f, precision), StdFormat(f, std::chars_format::general, precision))
          << StdShortest(f) << " to " << precision;
    }
  }
  // Seven digits round to a new power of ten and so switch to the other form.
  for (float f : {9999999.5f, 999999.94f, 0.000099999996f, 1234567.5f, 1234568.5f, 8388607.5f})
    EXPECT_EQ(FloatChars::General(f, 7), StdFormat(f, std::chars_format::general, 7)) << f;
  for (double v : RandomDoubles(5000, 4)) {
    const int precision = 1 + static_cast<int>(std::bit_cast<std::uint64_t>(v) % 17);
    ASSERT_EQ(FloatChars::General(v, precision), StdFormat(v, std::chars_format::general, precision))
        << StdShortest(v) << " to " << precision;
  }
}

template <class F>
void ExpectSameParse(const std::string& text) {
  F mine = F(42), theirs = F(42);
  const char* first = text.data();
  const char* last = first + text.size();
  const auto a = FloatChars::Parse(first, last, mine);
  const auto b = std::from_chars(first, last, theirs, std::chars_format::general);
  EXPECT_EQ(a.ec, b.ec) << text;
  EXPECT_EQ(a.ptr - first, b.ptr - first) << text;
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(mine)) << text;
    EXPECT_EQ(std::signbit(mine), std::signbit(theirs)) << text;
  } else {
    // Bit for bit: the sign of zero counts.
    EXPECT_EQ(std::memcmp(&mine, &theirs, sizeof(F)), 0) << text << ": " << mine << " and " << theirs;
  }
}

TEST(FloatChars, ParseReadsWhatTheStandardReads) {
  const std::vector<std::string> texts = {
      "0", "-0", "1", "-1", "0.1", ".5", "5.", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+", "1.5e", "00012",
      "1.000000000000000000000000000001", "0.30000000000000004", "123456789012345678901234567890",
      // Range limits of double: the largest, just beyond, the smallest step,
      // a tie that rounds to zero, just above it.
      "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309", "1e400",
      "-1e400", "4.9e-324", "5e-324", "3e-324", "2e-324", "2.4703282292062327e-324",
      "2.4703282292062328e-324", "1e-400", "-1e-400", "0e999", "0.000e-999", "2.2250738585072011e-308",
      // And of float.
      "3.4028235e38", "3.40282357e38", "3.4028236e38", "1e39", "1.4e-45", "8e-46", "7e-46", "1e-46",
      "1.17549435e-38", "16777217", "0.1",
      // Words and what is not a number.
      "inf", "-inf", "INF", "Infinity", "-infinity", "infinit", "nan", "-nan", "NaN", "nan(abc)", "nan(",
      "", "-", ".", "e5", "+1", " 1", "1 ", "0x10", "1,5", "--1", "-.5", "-.e1", "1.2.3"};
  for (const std::string& text : texts) {
    ExpectSameParse<double>(text);
    ExpectSameParse<float>(text);
  }
  // A long text, and the shortest and full texts of random values.
  ExpectSameParse<double>("0." + std::string(800, '0') + "1e800");
  ExpectSameParse<double>(std::string(400, '9'));
  for (double v : RandomDoubles(10000, 5)) {
    ExpectSameParse<double>(StdShortest(v));
    ExpectSameParse<float>(StdShortest(v));
    ExpectSameParse<double>(StdFormat(v, std::chars_format::scientific, 25));
  }
}

#endif

}  // namespace
}  // namespace engine
