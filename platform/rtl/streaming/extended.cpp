/*
 * Converts by arithmetic on sign, exponent and mantissa, so the byte layout does not depend on how
 * the compiler stores a long double. Encoding sorts out NaN, infinity and zero before scaling
 * finite values.
 */
#include "platform/rtl/streaming/extended.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kBias = 16383;
constexpr uint16_t kMaxExponent = 0x7FFF;
}  // namespace

TExtended80 EncodeExtended(long double value) {
  uint64_t mantissa = 0;
  uint16_t exponent = 0;
  // signbit also sees the sign of -0.0, which a comparison with 0 would lose.
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    exponent = kMaxExponent;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    exponent = kMaxExponent;
    mantissa = 0x8000000000000000ull;
  } else if (value != 0) {
    int power = 0;
    const long double fraction = std::frexp(std::fabs(value), &power);  // in [0.5, 1)
    // frexp's fraction is half the format's 1.x form, hence the - 1: 1.0 is 0.5 * 2^1, giving
    // exponent 16383 and mantissa 0x8000000000000000.
    int biased = power - 1 + kBias;
    if (biased > 0) {
      mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64));
    } else {  // below the normal range: a denormal with exponent field 0
      // At biased 0 the scale is 2^63, which leaves the integer bit clear; each step lower costs
      // one more bit.
      mantissa = static_cast<uint64_t>(std::ldexp(fraction, 64 + biased - 1));
      biased = 0;
    }
    exponent = static_cast<uint16_t>(biased);
  }
  TExtended80 bytes{};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  const uint16_t signAndExponent = static_cast<uint16_t>(exponent | (negative ? 0x8000 : 0));
  bytes[8] = static_cast<uint8_t>(signAndExponent);
  bytes[9] = static_cast<uint8_t>(signAndExponent >> 8);
  return bytes;
}

long double DecodeExtended(const TExtended80& bytes) {
  uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= uint64_t(bytes[i]) << (8 * i);
  const uint16_t signAndExponent = static_cast<uint16_t>(bytes[8] | (bytes[9] << 8));
  const int exponent = signAndExponent & kMaxExponent;
  const bool negative = (signAndExponent & 0x8000) != 0;
  long double magnitude;
  if (exponent == kMaxExponent) {
    // The shift drops the explicit integer bit; any fraction bit left means NaN.
    magnitude = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                     : std::numeric_limits<long double>::quiet_NaN();
  } else {
    // The mantissa is read as an integer, hence the - 63. Exponent field 0 scales like field 1,
    // matching the encoder's denormals.
    magnitude = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - kBias - 63);
  }
  return negative ? -magnitude : magnitude;
}
