#pragma once
// Decimal digits of unsigned integers, two at a time from a table of the pairs
// "00" to "99".
#include <cstdint>

namespace decimal_digits_detail {
inline constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
}  // namespace decimal_digits_detail

// Writes the `count` lowest decimal digits of `value`, leading zeros included,
// so that the last one stands just before `end`; returns where the first one stands.
template <class Char, class UInt>
Char* WriteDecimalDigits(UInt value, int count, Char* end) {
  using decimal_digits_detail::kPairs;
  for (; count >= 2; count -= 2) {
    const unsigned pair = static_cast<unsigned>(value % 100) * 2;
    value /= 100;
    *--end = static_cast<Char>(kPairs[pair + 1]);
    *--end = static_cast<Char>(kPairs[pair]);
  }
  if (count == 1) *--end = static_cast<Char>('0' + value % 10);
  return end;
}

// The number of decimal digits of `value` (1 for 0).
inline int DecimalDigitCount(uint64_t value) {
  int count = 1;
  for (; value >= 100; value /= 100) count += 2;
  return value >= 10 ? count + 1 : count;
}
