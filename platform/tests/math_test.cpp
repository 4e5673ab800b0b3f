/*
 * Checks the rounding, truncating and dividing functions at the edges of their ranges. Inputs are
 * long double, and several cases need its 64-bit mantissa or its wide exponent. Results that
 * cannot be represented raise exceptions, except in the unchecked 32-bit conversion and MulDiv,
 * which return a fixed value instead.
 */
#include "platform/rtl/math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"

namespace {

// A half goes to the even side: 2.5 gives 2 and 3.5 gives 4. The case 1e18 + 0.5 is an exact half
// only in long double; a double would lose the fraction before the call.
TEST(RoundTest, HalvesGoToTheEvenNeighbour) {
  const std::pair<long double, int64_t> cases[] = {
      {2.5L, 2},   {3.5L, 4},   {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0}, {1.5L, 2}, {2.4999999999L, 2},
      {2.5000000001L, 3}, {-0.5L, 0}, {1e18L + 0.5L, 1000000000000000000LL}, {9223372036854775807.0L - 1024, 9223372036854774783LL},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(Round(value), expected) << static_cast<double>(value);
}

TEST(RoundTest, OutOfRangeAndNaNRaiseInvalidOp) {
  // 2^63 is one more than the largest 64-bit integer, while -2^63 below is the smallest and still
  // fits.
  EXPECT_THROW(Round(9223372036854775808.0L), EInvalidOp);
  EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_THROW(Trunc(-1e19L), EInvalidOp);
  EXPECT_EQ(Round(-9223372036854775808.0L), std::numeric_limits<int64_t>::min());
  // 2^63 - 0.5 would round to 2^63; 2^63 - 1 is the largest result.
  EXPECT_THROW(Round(9223372036854775807.5L), EInvalidOp);
  EXPECT_EQ(Round(9223372036854775807.0L), std::numeric_limits<int64_t>::max());
  EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), EInvalidOp);
  EXPECT_THROW(Round(-std::numeric_limits<long double>::infinity()), EInvalidOp);
}

// Up to the edges of the 32-bit range the unchecked conversion gives Round's
// result; beyond them, and for NaN, it gives -2^31.
TEST(RoundTest, RoundWithin32BitsMatchesRoundInsideTheRange) {
  // The first value is a half whose even neighbour is 2^31, just outside the range.
  const long double outside[] = {2147483647.5L,
                                 2147483648.0L,
                                 -2147483648.5L,
                                 1e10L,
                                 -1e300L,
                                 std::numeric_limits<long double>::infinity(),
                                 std::numeric_limits<long double>::quiet_NaN()};
  for (long double value : outside)
    EXPECT_EQ(RoundWithin32Bits(value), std::numeric_limits<int32_t>::min()) << static_cast<double>(value);
  const long double values[] = {0.0L,          -0.0L,          0.5L,           1.5L,           -2.5L,
                                1e-30L,        -0.4999999L,    123456.5L,      -7654321.5L,    2147483646.5L,
                                2147483647.4L, -2147483647.4L, -2147483647.5L, -2147483648.4L, 1073741824.75L};
  // -2147483648.4 rounds properly to -2^31, so that result alone does not tell a caller that the
  // value was out of range.
  for (long double value : values) EXPECT_EQ(RoundWithin32Bits(value), Round(value)) << static_cast<double>(value);
  for (int64_t quarter = -4000; quarter <= 4000; ++quarter)
    ASSERT_EQ(RoundWithin32Bits(quarter / 4.0L), Round(quarter / 4.0L)) << quarter;
}

TEST(RoundTest, AgreesWithRoundingToNearestEvenOverQuartersAndWideMagnitudes) {
  for (int64_t quarter = -40000; quarter <= 40000; ++quarter) {
    const long double value = static_cast<long double>(quarter) / 4;
    ASSERT_EQ(Round(value), static_cast<int64_t>(std::nearbyint(value))) << static_cast<double>(value);
  }
  // Each step multiplies by minus the square root of two, so signs alternate and the size doubles
  // every two steps. After 120 steps it is still below 2^60 and fits the result.
  long double value = 0.7L;
  for (int step = 0; step < 120; ++step, value *= -1.4142135623730950488L)
    ASSERT_EQ(Round(value), static_cast<int64_t>(std::nearbyint(value))) << static_cast<double>(value);
}

TEST(TruncTest, TruncFracAndIntWorkTowardZero) {
  EXPECT_EQ(Trunc(2.9L), 2);
  EXPECT_EQ(Trunc(-2.9L), -2);
  // Multiples of a quarter are exact in binary, so the results can be compared for equality.
  EXPECT_EQ(Frac(-2.75L), -0.75L);
  EXPECT_EQ(Int(-2.75L), -2.0L);
}

// 10 * 3 / 4 is 7.5 and gives 8; -5 / 2 gives -3. The product 100000 * 100000 exceeds 32 bits, so
// it has to be formed in a wider type. A zero denominator or a result that does not fit gives -1.
TEST(MulDivTest, RoundsHalvesAwayFromZero) {
  const std::tuple<int32_t, int32_t, int32_t, int32_t> cases[] = {
      {10, 3, 4, 8},          {5, 1, 2, 3},   {-5, 1, 2, -3},  {5, -1, 2, -3},   {-5, -1, -2, -3},
      {7, 1, 3, 2},           {100000, 100000, 100000, 100000}, {2147483647, 2, 2, 2147483647},
      {5, 1, 0, -1},          {2147483647, 2, 1, -1},           {-2147483647 - 1, 1, 1, -2147483647 - 1},
  };
  for (const auto& [number, numerator, denominator, expected] : cases)
    EXPECT_EQ(MulDiv(number, numerator, denominator), expected) << number << "*" << numerator << "/" << denominator;
}

// Too large raises an overflow and NaN an invalid operation, but too small becomes zero.
TEST(RoundToSingleTest, RoundsAndRaisesBeyondTheSingleRange) {
  EXPECT_EQ(RoundToSingle(0.1L), 0.1f);
  EXPECT_EQ(RoundToSingle(static_cast<long double>(FLT_MAX)), FLT_MAX);
  EXPECT_THROW(RoundToSingle(1e39L), EOverflow);
  EXPECT_THROW(RoundToSingle(-1e39L), EOverflow);
  EXPECT_THROW(RoundToSingle(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
  EXPECT_EQ(RoundToSingle(1e-50L), 0.0f) << "underflow goes to zero quietly";
}

TEST(CheckedArithmeticTest, DivisionErrors) {
  EXPECT_EQ(CheckedDivide(1, 4), 0.25L);
  EXPECT_THROW(CheckedDivide(1, 0), EZeroDivide);
  EXPECT_THROW(CheckedDivide(-1, 0), EZeroDivide);
  // Zero by zero has no value at all, so it is an invalid operation and not a division by zero.
  EXPECT_THROW(CheckedDivide(0, 0), EInvalidOp);
  // Both operands are finite, but the quotient 1e8000 is beyond even long double.
  EXPECT_THROW(CheckedDivide(1e4000L, 1e-4000L), EOverflow);
  try {
    CheckedDivide(1, 0);
  } catch (const EMathError& e) {
    EXPECT_EQ(e.Message(), u"Division durch Null");
  }
  EXPECT_THROW(CheckedResult(std::numeric_limits<long double>::infinity()), EOverflow);
  EXPECT_EQ(CheckedResult(3), 3);
}

}  // namespace
