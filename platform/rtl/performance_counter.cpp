/*
 * Scales the clock's millisecond ticks to microseconds, so counts are multiples of 1000; a null
 * pointer yields 0.
 */
#include "platform/rtl/performance_counter.h"

#include "platform/rtl/clock.h"

int32_t QueryPerformanceFrequency(int64_t* frequency) {
  if (!frequency) return 0;
  *frequency = 1000000;
  return 1;
}

int32_t QueryPerformanceCounter(int64_t* count) {
  if (!count) return 0;
  *count = static_cast<int64_t>(GetTickCount64()) * 1000;
  return 1;
}
