#pragma once
// The program's one clock: Now, Date, Time, GetTickCount and the timers all read
// it. By default it is the machine's clock; tests and the offscreen backend switch
// to a virtual clock that moves only when advanced.
#include <cstdint>

#include "platform/rtl/date_time_type.h"

// Local date and time (days since 30 December 1899).
TDateTime ClockNow();
// Milliseconds since the clock started; never goes back.
uint64_t GetTickCount64();
// GetTickCount64 modulo 2^32, as the 32-bit tick count wraps.
uint32_t GetTickCount();

// From now on the clock shows `start` and the tick count `ticks`, and moves only
// through AdvanceClock.
void UseVirtualClock(TDateTime start, uint64_t ticks = 0);
// Moves the virtual clock (date-time and tick count) forward; no effect on the real clock.
void AdvanceClock(uint64_t milliseconds);
// Back to the machine's clock.
void UseRealClock();
bool IsVirtualClock();
