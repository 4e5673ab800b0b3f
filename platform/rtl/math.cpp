#include "platform/rtl/math.h"

#include <cmath>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {
void CheckIntegerRange(long double value) {
  // 2^63 is the first value that no longer fits a signed 64-bit integer.
  constexpr long double kLimit = 9223372036854775808.0L;
  if (std::isnan(value) || value >= kLimit || value < -kLimit) throw EInvalidOp(Messages::SInvalidOp);
}
}  // namespace

int64_t Round(long double value) {
  CheckIntegerRange(value);
  const long double rounded = std::nearbyint(value);  // default rounding mode: halves to even
  CheckIntegerRange(rounded);
  return static_cast<int64_t>(rounded);
}

int64_t Trunc(long double value) {
  CheckIntegerRange(value);
  return static_cast<int64_t>(std::trunc(value));
}

long double Frac(long double value) { return value - std::trunc(value); }

long double Int(long double value) { return std::trunc(value); }
