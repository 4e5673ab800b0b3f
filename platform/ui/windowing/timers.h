#pragma once
// Window timers: WM_TIMER comes from the message loop when a timer is due on
// the one clock and nothing else is waiting; at most one is pending per timer,
// and the next period starts when it is taken.
#include "platform/ui/windowing/win_types.h"

using TIMERPROC = void (*)(HWND, UINT, uintptr_t, DWORD);
inline constexpr UINT USER_TIMER_MINIMUM = 10;

// Setting an existing (window, id) timer again replaces it. A null window
// makes a thread timer with a fresh id. Answers the id, 0 on failure.
uintptr_t SetTimer(HWND window, uintptr_t id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND window, uintptr_t id);

// For the message queue: a due timer's WM_TIMER, if any.
bool TakeDueTimer(MSG* msg, HWND filter, bool remove);
// The clock time the earliest timer is due; false when there is no timer.
bool NextTimerDue(uint64_t& due);
void KillAllTimers();
