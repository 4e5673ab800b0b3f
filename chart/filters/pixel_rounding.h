#pragma once
// Rounding in the filters' inner loops: the processor's conversion in its
// default mode (halves to even, like Round) without Round's range checks,
// for values known to be finite and well within the 32-bit range.
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline int32_t RoundPixel(double value) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(value));
#else
  return static_cast<int32_t>(std::lrint(value));
#endif
}

inline int32_t RoundPixel(float value) {
#if defined(__SSE2__)
  return _mm_cvtss_si32(_mm_set_ss(value));
#else
  return static_cast<int32_t>(std::lrintf(value));
#endif
}
