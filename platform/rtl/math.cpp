/*
 * Implements the truncating, scaling and checking helpers, which test values explicitly and throw
 * where plain floating-point arithmetic would carry on with NaN or infinity.
 */
#include "platform/rtl/math.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {
void CheckIntegerRange(long double value) {
  // 2^63 is the first value that no longer fits a signed 64-bit integer.
  constexpr long double kLimit = 9223372036854775808.0L;
  // The lower bound itself is allowed because -2^63 fits. NaN needs its own test, as it fails both
  // comparisons.
  if (std::isnan(value) || value >= kLimit || value < -kLimit) throw EInvalidOp(Messages::SInvalidOp);
}
}  // namespace

void RaiseInvalidOp() { throw EInvalidOp(Messages::SInvalidOp); }
void RaiseOverflow() { throw EOverflow(Messages::SOverflow); }

int64_t Trunc(long double value) {
  CheckIntegerRange(value);
  return static_cast<int64_t>(std::trunc(value));
}

// The sign stays with the fraction: -2.75 gives -0.75.
long double Frac(long double value) { return value - std::trunc(value); }

long double Int(long double value) { return std::trunc(value); }

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
  if (denominator == 0) return -1;
  const int64_t product = static_cast<int64_t>(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  const uint64_t magnitude = static_cast<uint64_t>(std::llabs(product));
  // Widened before taking the absolute value, because that of -2^31 does not fit 32 bits.
  const uint64_t divisor = static_cast<uint64_t>(std::llabs(static_cast<int64_t>(denominator)));
  // Adding half the divisor rounds halves up on the magnitude: 5 / 2 becomes (5 + 1) / 2 = 3, and
  // -5 / 2 gives -3.
  const uint64_t quotient = (magnitude + divisor / 2) / divisor;
  // A negative result may reach 2^31, one more than a positive one.
  if (quotient > (negative ? 2147483648ull : 2147483647ull)) return -1;
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(quotient)) : static_cast<int32_t>(quotient);
}

long double CheckedResult(long double value) {
  if (std::isnan(value)) throw EInvalidOp(Messages::SInvalidOp);
  if (std::isinf(value)) throw EOverflow(Messages::SOverflow);
  return value;
}

long double CheckedDivide(long double dividend, long double divisor) {
  // Tested before dividing, since the infinity from 1 / 0 would otherwise be reported as an
  // overflow.
  if (divisor == 0) {
    if (dividend == 0 || std::isnan(dividend)) throw EInvalidOp(Messages::SInvalidOp);
    throw EZeroDivide(Messages::SZeroDivide);
  }
  return CheckedResult(dividend / divisor);
}
