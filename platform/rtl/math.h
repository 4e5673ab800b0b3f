#pragma once
// Rounding, truncation and checked arithmetic with the class library's semantics.
// Invalid operations, division by zero and overflow raise EInvalidOp, EZeroDivide
// and EOverflow through these helpers instead of yielding NaN or infinities.
#include <cmath>
#include <cstdint>

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseOverflow();

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Raises EInvalidOp for NaN and values whose rounding leaves the 64-bit range.
inline int64_t Round(long double value) {
  // 2^63 does not fit; 2^63 - 0.5 rounds to it (2^63 - 1 is odd). NaN fails both tests.
  constexpr long double kLimit = 9223372036854775808.0L;
  if (!(value >= -kLimit && value < kLimit - 0.5L)) RaiseInvalidOp();
#if defined(__x86_64__) || defined(__i386__)
  // One conversion in the default rounding mode, which takes halves to even.
  int64_t result;
  __asm__("fistpll %0" : "=m"(result) : "t"(value) : "st");
  return result;
#else
  return static_cast<int64_t>(std::nearbyint(value));
#endif
}
// Round into the 32-bit range with one conversion and no check: a value that
// does not round into it, and NaN, give -2^31 (the processor's "integer
// indefinite"), which the caller tells apart from a true -2^31 by the value.
inline int32_t RoundWithin32Bits(long double value) {
#if defined(__x86_64__) || defined(__i386__)
  int32_t result;
  __asm__("fistpl %0" : "=m"(result) : "t"(value) : "st");
  return result;
#else
  const long double rounded = std::nearbyint(value);
  if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
#endif
}
// Drops the fraction. Raises EInvalidOp like Round.
int64_t Trunc(long double value);
long double Frac(long double value);
long double Int(long double value);

// number * numerator / denominator with a 64-bit product, rounded half away from
// zero; -1 when the denominator is 0 or the result does not fit 32 bits.
int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);

// The value rounded to single precision; EOverflow beyond the single range,
// EInvalidOp for NaN.
inline float RoundToSingle(long double value) {
  const float rounded = static_cast<float>(value);
  if (std::isfinite(rounded)) return rounded;
  if (std::isnan(value)) RaiseInvalidOp();
  if (!std::isinf(value)) RaiseOverflow();
  return rounded;
}

// Raises EInvalidOp for NaN and EOverflow for an infinite value; returns it otherwise.
long double CheckedResult(long double value);
// dividend / divisor: EZeroDivide for a zero divisor (EInvalidOp for 0 / 0),
// EOverflow when the quotient is beyond the extended range.
long double CheckedDivide(long double dividend, long double divisor);
