#pragma once
// The high-resolution counter, read from the program's clock (so that tests
// on the virtual clock see it advance with the clock): counts of one
// microsecond.
#include <cstdint>

int32_t QueryPerformanceFrequency(int64_t* frequency);
int32_t QueryPerformanceCounter(int64_t* count);
