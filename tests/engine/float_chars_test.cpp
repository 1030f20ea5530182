// The engine's float texts: a few fixed texts everywhere, and where the
// standard library has floating-point to_chars and from_chars, the same
// text (and the same parsed value) as those for a table of hard cases and a
// random sweep, so that every platform writes and reads what this one does.

#include "engine/base/FloatChars.h"

#include "tools/floattexts/FloatCases.h"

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
  const std::vector<std::string> texts = HardTexts();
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
