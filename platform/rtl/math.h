#pragma once
// Rounding and truncation with the class library's semantics.
#include <cstdint>

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// Raises EInvalidOp for NaN and values outside the 64-bit range.
int64_t Round(long double value);
// Drops the fraction. Raises EInvalidOp like Round.
int64_t Trunc(long double value);
long double Frac(long double value);
long double Int(long double value);
