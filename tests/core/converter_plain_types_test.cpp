// The standard texts of plain types and the object form.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/config/CellConverterRegistry.h"
#include "core/config/CellValueTypes.h"

namespace TOLVE {
namespace {

using R = CellConverterRegistry;

// The text may have spaces around it and one leading sign, and the value must fit the exact width
// asked for. Nothing is clamped or wrapped to fit.
TEST(PlainCell, IntegersWithinTheirRange) {
  EXPECT_EQ(R::ConvertTo<std::int32_t>(" -12 "), -12);
  EXPECT_EQ(R::ConvertTo<std::int32_t>("+7"), 7);
  // The digits alone, 9223372036854775808, are one more than INT64_MAX, so a parser that read them
  // as a positive int64 and negated afterwards would fail here. The int8 case "-128" checks the
  // same edge.
  EXPECT_EQ(R::ConvertTo<std::int64_t>("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(R::ConvertTo<std::uint8_t>("255"), 255);
  EXPECT_EQ(R::ConvertTo<std::int8_t>("-128"), -128);
  EXPECT_EQ(R::ConvertTo<std::uint64_t>("18446744073709551615"), UINT64_MAX);
  // A minus sign is not refused for unsigned types as such. "-0" is in range and gives 0, while
  // "-1" below is under the range and throws.
  EXPECT_EQ(R::ConvertTo<std::uint16_t>("-0"), 0);
  // "1.0" and "1e3" are whole in value but still refused, because an integer cell takes digits
  // only.
  for (const char* bad : {"", " ", "1.0", "1e3", "0x10", "1 2", "--1", "twelve"})
    EXPECT_THROW(R::ConvertTo<std::int32_t>(bad), FormatError) << bad;
  EXPECT_THROW(R::ConvertTo<std::uint8_t>("256"), FormatError);
  EXPECT_THROW(R::ConvertTo<std::uint32_t>("-1"), FormatError);
  // An out-of-range value is reported as a format error carrying the overflow.
  try {
    R::ConvertTo<std::int32_t>("2147483648");
    FAIL();
  } catch (const FormatError& e) {
    // The reference cast throws std::bad_cast if the error carries no cause, so this line checks
    // both that a cause is attached and that it is an overflow.
    EXPECT_THROW(dynamic_cast<const std::nested_exception&>(e).rethrow_nested(), std::overflow_error);
  }
}

TEST(PlainCell, FloatsBoolsCharsAndText) {
  EXPECT_EQ(R::ConvertTo<float>("0.05"), 0.05f);
  EXPECT_EQ(R::ConvertTo<float>(" -1.5e2 "), -150.f);
  EXPECT_EQ(R::ConvertTo<float>("5."), 5.f);
  EXPECT_EQ(R::ConvertTo<double>("1e300"), 1e300);
  // Too small and too large are treated differently: 1e-50 lies below the smallest float and
  // becomes 0, while 1e39 in the next list is above the float maximum of about 3.4e38 and throws.
  EXPECT_EQ(R::ConvertTo<float>("1e-50"), 0.f);
  for (const char* bad : {"", "0,5", "1e39", "nan", "inf", "1.2.3", "."})
    EXPECT_THROW(R::ConvertTo<float>(bad), FormatError) << bad;
  EXPECT_TRUE(R::ConvertTo<bool>(" TRUE "));
  EXPECT_FALSE(R::ConvertTo<bool>("false"));
  EXPECT_THROW(R::ConvertTo<bool>("yes"), FormatError);
  EXPECT_EQ(R::ConvertTo<char>("x"), 'x');
  EXPECT_THROW(R::ConvertTo<char>("xy"), FormatError);
  EXPECT_THROW(R::ConvertTo<char>(""), FormatError);
  // Strings pass through untouched: the outer spaces and the quotes stay, unlike the number and
  // bool cells above, which ignore outer spaces.
  EXPECT_EQ(R::ConvertTo<std::string>(" as it stands, \"really\" "), " as it stands, \"really\" ");
  EXPECT_EQ(R::ConvertTo<std::string>(""), "");
}

TEST(PlainCell, DatesAndDecimals) {
  using namespace std::chrono;
  // A date without a time means midnight. The time may follow a "T" or a space, and the seconds
  // and the "Z" may be left out.
  EXPECT_EQ(R::ConvertTo<DateTime>("2026-12-30"), sys_days{2026y / 12 / 30});
  EXPECT_EQ(R::ConvertTo<DateTime>("2026-12-30T04:33:13Z"), sys_days{2026y / 12 / 30} + 4h + 33min + 13s);
  EXPECT_EQ(R::ConvertTo<DateTime>("2024-02-29 23:59"), sys_days{2024y / 2 / 29} + 23h + 59min);
  // The 30th of February has the right shape, so the day must be checked against the calendar too.
  // Hours need their minutes, and 24:00 is not taken as the next midnight.
  for (const char* bad : {"", "2026-02-30", "2026-1-1", "2026-01-01 24:00", "30/12/2026", "2026-01-01T10"})
    EXPECT_THROW(R::ConvertTo<DateTime>(bad), FormatError) << bad;

  // The scale of the text is kept for printing, so the last zero survives, but equality ignores
  // it: 1.5 equals 1.500 two lines down.
  EXPECT_EQ(R::ConvertTo<Decimal>("12.50").ToString(), "12.50");
  EXPECT_EQ(R::ConvertTo<Decimal>("-0.001"), R::ConvertTo<Decimal>("-1e-3"));
  EXPECT_EQ(R::ConvertTo<Decimal>("1.5"), R::ConvertTo<Decimal>("1.500"));
  EXPECT_EQ(R::ConvertTo<Decimal>("79228162514264337593543950335").ToString(), "79228162514264337593543950335");
  // The text has one digit more than the result keeps. Ties go to the even digit: 1.5 units of the
  // last place become 2, and 2.5 units on the next line also become 2, not 3.
  EXPECT_EQ(R::ConvertTo<Decimal>("0.00000000000000000000000000015").ToString(), "0.0000000000000000000000000002");
  EXPECT_EQ(R::ConvertTo<Decimal>("0.00000000000000000000000000025").ToString(), "0.0000000000000000000000000002");
  EXPECT_THROW(R::ConvertTo<Decimal>("79228162514264337593543950336"), FormatError);
  EXPECT_THROW(R::ConvertTo<Decimal>("1e29"), FormatError);
  EXPECT_THROW(R::ConvertTo<Decimal>("abc"), FormatError);
}

TEST(ObjectCell, NarrowestNumberThenTruthValueThenText) {
  struct Case {
    const char* text;
    CellObject value;
  };
  // Whole numbers try 16, 32 and then 64 bits, unsigned unless negative: 70000 exceeds 65535 and
  // takes uint32, -70000 is below -32768 and takes int32. A point or an exponent makes a float, so
  // "1e3" is 1000.f and not an integer, and 1e300 needs a double. Underscores are dropped before
  // parsing and stay dropped if the result is text.
  const Case cases[] = {
      {"1.5", CellObject{1.5f}},
      {"1e3", CellObject{1000.f}},
      {"1e300", CellObject{1e300}},
      {"3", CellObject{std::uint16_t{3}}},
      {"-3", CellObject{std::int16_t{-3}}},
      {"70000", CellObject{std::uint32_t{70000}}},
      {"-70000", CellObject{std::int32_t{-70000}}},
      {"5000000000", CellObject{std::uint64_t{5000000000}}},
      {"-5000000000", CellObject{std::int64_t{-5000000000}}},
      {"1_000", CellObject{std::uint16_t{1000}}},
      {" 42 ", CellObject{std::uint16_t{42}}},
      {"True", CellObject{true}},
      {" false ", CellObject{false}},
      {"hello", CellObject{std::string("hello")}},
      {"", CellObject{std::string("")}},
      {"1.5Wan", CellObject{std::string("1.5Wan")}},
      // Numeric-looking but out of every integer range: the cleaned text.
      {"99999999999999999999_9", CellObject{std::string("999999999999999999999")}},
  };
  for (const Case& c : cases) EXPECT_EQ(R::ConvertTo<CellObject>(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace TOLVE
