// Number arithmetic, comparison and float operands.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/amount/Number.h"
#include "tests/core/amount_test_print.h"

namespace TOLVE {
namespace {

using Type = Number::NumberType;
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

enum class Op { Add, Subtract, Multiply, Divide };

// Operands are kept as text so that a case can carry a percent sign. The expected type is listed
// beside the raw figure, because 2 and 2% have the same rawValue.
struct ArithmeticCase {
  const char* left;
  Op op;
  const char* right;
  std::int64_t raw;
  Type type;
};

Number Apply(const Number& a, Op op, const Number& b) {
  switch (op) {
    case Op::Add:
      return a + b;
    case Op::Subtract:
      return a - b;
    case Op::Multiply:
      return a * b;
    case Op::Divide:
      return a / b;
  }
  // Reached only by a value outside the four enumerators, since each of them returns inside the
  // switch.
  return {};
}

class NumberArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(NumberArithmetic, FollowsTheRuleOfItsOperandTypes) {
  const ArithmeticCase& c = GetParam();
  const Number result = Apply(Number(c.left), c.op, Number(c.right));
  EXPECT_EQ(result.rawValue, c.raw);
  EXPECT_EQ(result.type, c.type);
  // The result is what the text constructor makes of its plain digits.
  const Number rebuilt = Number::FromString(std::to_string(c.raw) + (c.type == Type::Percentage ? "%" : ""));
  EXPECT_EQ(result.display, rebuilt.display);
}

constexpr Type A = Type::Absolute;
constexpr Type P = Type::Percentage;

// Single precision explains the odd figures: 1.05 as a float lies just below 1.05, so 100 + 5%
// truncates to 104, and 0.53 likewise makes 100 x 53% give 52. Order matters for division: 1000 /
// 50% is the amount 2000, but 50% / 20 stays a percentage, 2.5 cut to 2%. Subtraction instead
// applies the percentage to the amount from either side, so 30% - 1000 is also 700. Integer
// results wrap while float results clamp, and the smallest value divided by -1 gives itself, a
// division that is undefined for plain C++ integers.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberArithmetic,
    ::testing::Values(
        // Absolute with absolute: exact integers, quotient truncated toward zero.
        ArithmeticCase{"7", Op::Add, "5", 12, A}, ArithmeticCase{"7", Op::Subtract, "12", -5, A},
        ArithmeticCase{"123456", Op::Add, "1", 123457, A}, ArithmeticCase{"-6", Op::Multiply, "7", -42, A},
        ArithmeticCase{"7", Op::Divide, "-2", -3, A}, ArithmeticCase{"-7", Op::Divide, "2", -3, A},
        // A percentage meeting an absolute amount applies to it, on either side;
        // single-precision steps, then truncation.
        ArithmeticCase{"100", Op::Add, "5%", 104, A}, ArithmeticCase{"5%", Op::Add, "100", 104, A},
        ArithmeticCase{"200", Op::Add, "50%", 300, A}, ArithmeticCase{"50%", Op::Add, "200", 300, A},
        ArithmeticCase{"1000", Op::Subtract, "30%", 700, A}, ArithmeticCase{"30%", Op::Subtract, "1000", 700, A},
        ArithmeticCase{"100", Op::Multiply, "53%", 52, A}, ArithmeticCase{"53%", Op::Multiply, "100", 52, A},
        ArithmeticCase{"1000", Op::Divide, "50%", 2000, A}, ArithmeticCase{"50%", Op::Divide, "1000", 0, P},
        ArithmeticCase{"50%", Op::Divide, "20", 2, P},
        // Percentage with percentage.
        ArithmeticCase{"50%", Op::Add, "20%", 70, P}, ArithmeticCase{"50%", Op::Subtract, "70%", -20, P},
        ArithmeticCase{"50%", Op::Multiply, "50%", 25, P}, ArithmeticCase{"50%", Op::Divide, "20%", 2, A},
        // Wrap-around in 64 bits.
        ArithmeticCase{"9223372036854775807", Op::Add, "1", kMin, A},
        ArithmeticCase{"-9223372036854775808", Op::Subtract, "1", kMax, A},
        ArithmeticCase{"4611686018427387904", Op::Multiply, "2", kMin, A},
        ArithmeticCase{"9223372036854775807%", Op::Add, "1%", kMin, P},
        ArithmeticCase{"-9223372036854775808", Op::Divide, "-1", kMin, A},
        // Float results beyond the range saturate.
        ArithmeticCase{"9223372036854775807", Op::Multiply, "300%", kMax, A},
        ArithmeticCase{"-9223372036854775807", Op::Multiply, "300%", kMin, A},
        ArithmeticCase{"9223372036854775807", Op::Add, "9223372036854775807%", kMax, A}));

// The divisor's figure decides, not its type, so 0% raises just as 0 does. A default-constructed
// Number counts as zero too.
TEST(NumberArithmetic, DivisionByZeroRaisesWhateverTheTypes) {
  EXPECT_THROW(Number(5) / Number(0), DivideByZeroError);
  EXPECT_THROW(Number("5%") / Number(0), DivideByZeroError);
  EXPECT_THROW(Number(5) / Number("0%"), DivideByZeroError);
  EXPECT_THROW(Number("5%") / Number("0%"), DivideByZeroError);
  EXPECT_THROW(Number(5) / Number(), DivideByZeroError);
  EXPECT_THROW(Number::DivideInt(Number(5), 0), DivideByZeroError);
  // 0.4 rounds to 0 before dividing.
  EXPECT_THROW(Number::DivideFloat(Number(5), 0.4f), DivideByZeroError);
  EXPECT_THROW(Number::FloatDivide(5.f, Number(0)), DivideByZeroError);
}

TEST(NumberArithmetic, FloatOperandsAreRoundedHalfToEven) {
  struct Case {
    float value;
    std::int64_t rounded;
  };
  // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. 8388607.5 is the largest float
  // that still has a half, and it rounds up to the even 8388608. 1e30 does not fit 64 bits and is
  // clamped.
  const Case cases[] = {{2.5f, 2},   {3.5f, 4},   {-2.5f, -2}, {0.5f, 0},  {1.5f, 2},
                        {-0.5f, 0},  {1.35f, 1},  {1.6f, 2},   {-1.6f, -2}, {8388607.5f, 8388608},
                        {1e30f, kMax}, {-1e30f, kMin}};
  for (const Case& c : cases) EXPECT_EQ(Number::FromFloat(c.value).rawValue, c.rounded) << c.value;
  EXPECT_EQ(Number::FromFloat(std::numeric_limits<float>::infinity()).rawValue, kMax);
  EXPECT_EQ(Number::FromFloat(-std::numeric_limits<float>::infinity()).rawValue, kMin);
  // NaN has no nearest integer, and converting it directly would be undefined in C++, so it is
  // pinned to 0.
  EXPECT_EQ(Number::FromFloat(std::numeric_limits<float>::quiet_NaN()).rawValue, 0);

  // The float is rounded before the operation, not after: 1.35 becomes 1, so the result is 1000
  // and not 1350. In the same way 1.6 becomes 2 and gives 2000, and 3.5 / 2 is worked out as 4 / 2
  // = 2.
  EXPECT_EQ(Number::MultiplyFloat(Number(1000), 1.35f).rawValue, 1000);
  EXPECT_EQ((Number(1000) * 1.6f).rawValue, 2000);
  EXPECT_EQ((Number(1000) * 2.5f).rawValue, 2000);
  EXPECT_EQ((2.5f * Number(1000)).rawValue, 2000);
  EXPECT_EQ((Number(1000) / 2.5f).rawValue, 500);
  EXPECT_EQ((3.5f / Number(2)).rawValue, 2);
  // A float applied to a percentage: 50 % x 3 = 1 (float (0.5) x 3, truncated).
  EXPECT_EQ((Number("50%") * 3.f).rawValue, 1);
}

TEST(NumberArithmetic, IntegerOperandsOnEitherSide) {
  EXPECT_EQ((Number(10) + 5).rawValue, 15);
  EXPECT_EQ((5 - Number(10)).rawValue, -5);
  // The integer acts as an absolute amount, so 3 x 50% is 1.5, cut to 1. Below, 100 / 50% divides
  // by a half and gives 200.
  EXPECT_EQ((3 * Number("50%")).rawValue, 1);
  EXPECT_EQ((100 / Number("50%")).rawValue, 200);
  // 64-bit operands stay 64-bit.
  EXPECT_EQ((Number(1) + (std::int64_t{1} << 40)).rawValue, (std::int64_t{1} << 40) + 1);
  EXPECT_EQ(Number::IntSubtract(1, Number(3)).rawValue, -2);
  EXPECT_EQ(Number::MultiplyInt(Number(-4), 4).rawValue, -16);
}

TEST(NumberCompare, PercentagesCompareByTheirFigure) {
  EXPECT_EQ(Number(5), Number("5%"));
  // Equality ignores the type but the hash includes it, so values that compare equal across types
  // can hash differently. A hashed container mixing amounts and percentages therefore cannot find
  // one by the other.
  EXPECT_NE(Number(5).GetHashCode(), Number("5%").GetHashCode());
  EXPECT_TRUE(Number("5%").Equals(Number(5)));
  EXPECT_LT(Number("3%"), Number(4));
  EXPECT_GT(Number("50%"), Number("20%"));
  EXPECT_GE(Number(7), Number(7));
  EXPECT_LE(Number(-1), Number(0));
  EXPECT_EQ(Number(3).CompareTo(Number(9)), -1);
  EXPECT_EQ(Number(9).CompareTo(Number(3)), 1);
  EXPECT_EQ(Number(9).CompareTo(Number(9)), 0);
  EXPECT_TRUE(Number(10) > 5);
  EXPECT_TRUE(Number(10) == std::int64_t{10});

  // Past 2^24 the single-precision steps lose the figure's low digits:
  // 1677721700 as a float is 1677721728, / 100 gives 16777218.
  const Number big = Number("16777217%");
  // Against an amount, a percentage counts as its ValueOf(100), which is why 5% equals 5. That
  // route goes through floats, so this large figure matches 16777218 and not its own digits.
  EXPECT_EQ(big.ValueOf(100), 16777218);
  EXPECT_EQ(big, Number(16777218));
  EXPECT_NE(big, Number(16777217));
  // Two percentages compare exactly.
  EXPECT_GT(big, Number("16777216%"));
}

// The upper 32 bits are folded onto the lower ones: 1 << 32 has halves 1 and 0 and hashes to 1,
// while the two all-ones halves of -1 cancel to 0. The percentage type turns the hash of zero into
// 1.
TEST(NumberCompare, HashFoldsTheHighHalfAndTheType) {
  EXPECT_EQ(Number(0).GetHashCode(), 0);
  EXPECT_EQ(Number("0%").GetHashCode(), 1);
  EXPECT_EQ(Number(std::int64_t{1} << 32).GetHashCode(), 1);
  EXPECT_EQ(Number(-1).GetHashCode(), 0);
}

TEST(NumberCompare, ValueOfAppliesAPercentageToABase) {
  // An absolute amount ignores the base and returns its own figure. A percentage multiplies before
  // it divides: 5 x 1000 / 100 = 50, and a negative figure keeps its sign.
  EXPECT_EQ(Number(42).ValueOf(1000), 42);
  EXPECT_EQ(Number("5%").ValueOf(1000), 50);
  EXPECT_EQ(Number("53%").ValueOf(100), 53);  // 5300 / 100, unlike 0.53 x 100
  EXPECT_EQ(Number("-5%").ValueOf(1000), -50);
}

}  // namespace
}  // namespace TOLVE
