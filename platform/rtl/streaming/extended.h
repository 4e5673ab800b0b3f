#pragma once
// The 80-bit extended-precision layout of floating values in form data:
// 64-bit mantissa with an explicit integer bit, 15-bit biased exponent, sign;
// little-endian, 10 bytes.
#include <array>
#include <cstdint>

using TExtended80 = std::array<uint8_t, 10>;

TExtended80 EncodeExtended(long double value);
long double DecodeExtended(const TExtended80& bytes);
