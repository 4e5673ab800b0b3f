#pragma once
// Rounding, truncation and checked arithmetic with the class library's semantics.
// Invalid operations, division by zero and overflow raise EInvalidOp, EZeroDivide
// and EOverflow through these helpers instead of yielding NaN or infinities.
#include <cstdint>

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Raises EInvalidOp for NaN and values outside the 64-bit range.
int64_t Round(long double value);
// Drops the fraction. Raises EInvalidOp like Round.
int64_t Trunc(long double value);
long double Frac(long double value);
long double Int(long double value);

// number * numerator / denominator with a 64-bit product, rounded half away from
// zero; -1 when the denominator is 0 or the result does not fit 32 bits.
int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);

// The value rounded to single precision; EOverflow beyond the single range,
// EInvalidOp for NaN.
float RoundToSingle(long double value);

// Raises EInvalidOp for NaN and EOverflow for an infinite value; returns it otherwise.
long double CheckedResult(long double value);
// dividend / divisor: EZeroDivide for a zero divisor (EInvalidOp for 0 / 0),
// EOverflow when the quotient is beyond the extended range.
long double CheckedDivide(long double dividend, long double divisor);
