// Reading and displaying Number texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "core/amount/Number.h"
#include "tests/core/amount_test_print.h"

namespace TOLVE {
namespace {

using Type = Number::NumberType;
constexpr Type kAbs = Type::Absolute;
constexpr Type kPct = Type::Percentage;

struct ParseCase {
  const char* text;
  bool ok;
  std::int64_t raw;
  Type type;
};

class NumberParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberParse, ReadsRawValueAndType) {
  const ParseCase& c = GetParam();
  std::int64_t raw = 99;
  Type type = kPct;
  EXPECT_EQ(Number::TryParse(c.text, raw, type), c.ok);
  EXPECT_EQ(raw, c.raw);
  EXPECT_EQ(type, c.type);

  const Number n = Number::FromString(c.text);
  EXPECT_EQ(n.rawValue, c.raw);
  EXPECT_EQ(n.type, c.type);
  ASSERT_TRUE(n.display.has_value());
  EXPECT_EQ(*n.display, c.ok ? Number::Format(c.raw, c.type) : std::string(NumberTexts::kZeroAmount));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberParse,
    ::testing::Values(
        // Failures leave 0, Absolute.
        ParseCase{"", false, 0, kAbs}, ParseCase{"   \t ", false, 0, kAbs}, ParseCase{"%", false, 0, kAbs},
        ParseCase{"%%", false, 0, kAbs}, ParseCase{"abc", false, 0, kAbs}, ParseCase{"1.5", false, 0, kAbs},
        ParseCase{"1,000", false, 0, kAbs}, ParseCase{"1 000", false, 0, kAbs}, ParseCase{"1.5%", false, 0, kAbs},
        ParseCase{"- 5", false, 0, kAbs},
        // A unit suffix whose rest is not a number fails; no fall-back to the integer form.
        ParseCase{"Wan", false, 0, kAbs}, ParseCase{"abcWan", false, 0, kAbs},
        ParseCase{"1.5.5Wan", false, 0, kAbs}, ParseCase{"1,5Wan", false, 0, kAbs},
        ParseCase{"infWan", false, 0, kAbs},
        // Out of the 64-bit range.
        ParseCase{"9223372036854775808", false, 0, kAbs}, ParseCase{"9223372036854775808%", false, 0, kAbs},
        // Plain integers.
        ParseCase{"12", true, 12, kAbs}, ParseCase{"-7", true, -7, kAbs}, ParseCase{"+7", true, 7, kAbs},
        ParseCase{"  42  ", true, 42, kAbs}, ParseCase{"0", true, 0, kAbs}, ParseCase{"007", true, 7, kAbs},
        ParseCase{"9223372036854775807", true, std::numeric_limits<std::int64_t>::max(), kAbs},
        ParseCase{"-9223372036854775808", true, std::numeric_limits<std::int64_t>::min(), kAbs},
        // Percentages: every trailing '%' goes, blanks before it are allowed.
        ParseCase{"15%", true, 15, kPct}, ParseCase{"-3%", true, -3, kPct}, ParseCase{"15%%", true, 15, kPct},
        ParseCase{"15 %", true, 15, kPct}, ParseCase{"0%", true, 0, kPct},
        // Unit suffixes: single-precision mantissa x single-precision factor, truncated.
        ParseCase{"1.5Wan", true, 15000, kAbs}, ParseCase{"12.35Wan", true, 123500, kAbs},
        ParseCase{"1Zhao", true, 999999995904, kAbs}, ParseCase{"50Yi", true, 5000000000, kAbs},
        ParseCase{"-1.5Wan", true, -15000, kAbs}, ParseCase{"1.5 Wan", true, 15000, kAbs},
        ParseCase{".5Wan", true, 5000, kAbs}, ParseCase{"2.Wan", true, 20000, kAbs},
        ParseCase{"1e2Wan", true, 1000000, kAbs}, ParseCase{"0.00001Wan", true, 0, kAbs},
        // Every occurrence of the matched suffix is removed first.
        ParseCase{"1Wan5Wan", true, 150000, kAbs},
        // Beyond the 64-bit range the product saturates.
        ParseCase{"1Jian", true, std::numeric_limits<std::int64_t>::max(), kAbs},
        ParseCase{"-1Jian", true, std::numeric_limits<std::int64_t>::min(), kAbs}));

TEST(NumberDisplay, ShortensFromTenThousandOn) {
  struct Case {
    std::int64_t value;
    const char* display;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {9999, "9999"},
      {-9999, "-9999"},
      {10000, "1Wan"},
      {-10000, "-1Wan"},
      {15000, "1.5Wan"},
      {123456, "12.35Wan"},
      {123449, "12.34Wan"},
      {99999999, "1Yi"},  // rounded to seven digits before shortening
      {5000000000, "50Yi"},
      {999999995904, "1Zhao"},
      // Two decimals, an exact tie going to the even digit.
      {99994, "10Wan"},
      {999949, "99.99Wan"},
      {999950, "100Wan"},
      {11250, "1.12Wan"},
      {13750, "1.38Wan"},
      {-11250, "-1.12Wan"},
      // Around each unit: the single-precision mantissa can show 10000 of the
      // lower unit, and the seven-digit rounding can carry into the next.
      {99999949, "10000Wan"},
      {100000000, "1Yi"},
      {999999949999, "10000Yi"},
      {999999950000, "1Zhao"},
      {1000000000000, "1Zhao"},
      {9999995000000000, "10000Zhao"},
      {10000000000000000, "1Jing"},
      {1000000000000000000, "100Jing"},
      {std::numeric_limits<std::int64_t>::max(), "922.34Jing"},
      {std::numeric_limits<std::int64_t>::min(), "-922.34Jing"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Number::FormatAbsolute(c.value), c.display) << c.value;
    EXPECT_EQ(Number::FromLong(c.value).ToString(), c.display) << c.value;
  }
  EXPECT_EQ(Number::Format(15, Type::Percentage), "15%");
  EXPECT_EQ(Number::Format(-3, Type::Percentage), "-3%");
  EXPECT_EQ(Number::Format(123456, Type::Percentage), "123456%");
}

TEST(NumberDisplay, EveryDisplayReadsBackAsWhatItShows) {
  // A display text keeps only its shown digits; below 10000 it is exact.
  struct Case {
    std::int64_t value;
    std::int64_t readBack;
  };
  const Case cases[] = {{9999, 9999}, {-42, -42}, {123456, 123500}, {123449, 123400}, {10000, 10000},
                        {5000000001, 5000000000}};
  for (const Case& c : cases) {
    const Number shown = Number::FromLong(c.value);
    EXPECT_EQ(Number::FromString(shown.ToString()).rawValue, c.readBack) << c.value;
  }
}

TEST(NumberDisplay, DefaultNumberHasNoDisplayButActsAsZero) {
  const Number none;
  EXPECT_FALSE(none.display.has_value());
  EXPECT_EQ(none.ToString(), "");
  EXPECT_EQ(none, Number(0));
  const Number sum = none + 5;
  EXPECT_EQ(sum.rawValue, 5);
  EXPECT_EQ(sum.ToString(), "5");
}

TEST(NumberDisplay, TheTextIsMadeOnceAndTravelsWithCopies) {
  // Copies taken before and after the text is first made, and assignments
  // over a Number whose text was made, all show their own value.
  const Number big = Number(123456) + 1;
  const Number before = big;
  EXPECT_EQ(big.ToString(), "12.35Wan");
  const Number after = big;
  EXPECT_EQ(before.ToString(), "12.35Wan");
  EXPECT_EQ(after.ToString(), "12.35Wan");
  EXPECT_EQ(*after.display, "12.35Wan");
  Number reused = Number("15%");
  EXPECT_EQ(reused.ToString(), "15%");
  reused = big * 100;
  EXPECT_EQ(reused.ToString(), "1234.57Wan");
  reused = Number("not an amount");
  EXPECT_EQ(reused.ToString(), "0");
  EXPECT_TRUE(reused.display.has_value());
}

TEST(NumberDisplay, TryFromStringGivesNothingForATextThatDoesNotRead) {
  EXPECT_FALSE(Number::TryFromString("twelve").has_value());
  EXPECT_FALSE(Number::TryFromString("").has_value());
  const std::optional<Number> read = Number::TryFromString("-15%");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->rawValue, -15);
  EXPECT_EQ(read->type, Type::Percentage);
  EXPECT_EQ(read->ToString(), "-15%");
}

TEST(NumberDisplay, ConversionsFromIntegersFloatsAndText) {
  EXPECT_EQ(Number(std::int32_t{-12}).ToString(), "-12");
  EXPECT_EQ(Number(std::int64_t{1} << 40).rawValue, std::int64_t{1} << 40);
  EXPECT_EQ(Number("1.5Wan").rawValue, 15000);
  EXPECT_EQ(Number(std::string("3%")).type, Type::Percentage);
  EXPECT_EQ(Number(2.5f).rawValue, 2);
}

// A numpunct that writes ',' as decimal point and groups by three: a process
// locale like this must change nothing in how amounts read and show.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(NumberDisplay, TextsIgnoreTheProcessLocale) {
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(Number::FromString("12.35Wan").rawValue, 123500);
  EXPECT_EQ(Number::FromString("12,35Wan").rawValue, 0);
  EXPECT_EQ(Number::FormatAbsolute(123456), "12.35Wan");
  EXPECT_EQ(Number::FormatAbsolute(1234), "1234");
  std::locale::global(previous);
}

}  // namespace
}  // namespace TOLVE
