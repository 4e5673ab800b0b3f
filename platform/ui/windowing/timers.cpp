/*
 * Keeps one list of timers with their due times on the GetTickCount64 clock. Nothing here fires by
 * itself: TakeDueTimer has to be called to turn the earliest due timer into a WM_TIMER message,
 * and NextTimerDue tells a caller how long it may wait before that.
 */
#include "platform/ui/windowing/timers.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/clock.h"
#include "platform/system/live_resources.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/windowing/window_events.h"

namespace {

struct Timer {
  HWND Window;
  uintptr_t Id;
  UINT Elapse;
  TIMERPROC Proc;
  uint64_t Due;
  uint64_t Order;  // creation order breaks ties among timers due together
};

std::vector<Timer>& Timers() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const timers = new std::vector<Timer>;
  return *timers;
}

uint64_t gOrder = 0;
// Raised before use, so the first thread timer gets 0x7FF1.
uintptr_t gNextThreadTimer = 0x7FF0;

}  // namespace

size_t LiveTimers() { return Timers().size(); }

uintptr_t SetTimer(HWND window, uintptr_t id, UINT elapse, TIMERPROC proc) {
  if (window && !IsWindow(window)) return 0;
  elapse = std::max(elapse, USER_TIMER_MINIMUM);
  if (!window) id = ++gNextThreadTimer;
  uint64_t due = GetTickCount64() + elapse;
  // Setting a timer again restarts its period but keeps its Order, and so its place among timers
  // due together.
  for (Timer& t : Timers())
    if (t.Window == window && t.Id == id) {
      t.Elapse = elapse, t.Proc = proc, t.Due = due;
      // A window timer may have id 0 and is stored under it; the answer is then 1, because 0 means
      // failure.
      return window ? (id ? id : 1) : id;
    }
  Timers().push_back(Timer{window, id, elapse, proc, due, ++gOrder});
  return window ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND window, uintptr_t id) {
  auto& timers = Timers();
  auto it = std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.Window == window && t.Id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}

bool TakeDueTimer(MSG* msg, HWND filter, bool remove) {
  uint64_t now = GetTickCount64();
  Timer* best = nullptr;
  for (Timer& t : Timers()) {
    if (t.Due > now) continue;
    // With a filter, the window and its descendants qualify; thread timers, having no window, are
    // passed over.
    if (filter && t.Window != filter && !IsChild(filter, t.Window)) continue;
    if (!best || t.Due < best->Due || (t.Due == best->Due && t.Order < best->Order)) best = &t;
  }
  if (!best) return false;
  *msg = MSG{best->Window, WM_TIMER, best->Id, reinterpret_cast<LPARAM>(best->Proc), static_cast<DWORD>(now), {}};
  // The next period counts from now, not from the old due time, so missed periods are dropped: a
  // 100 ms timer due at 1000 and taken at 1350 is next due at 1450.
  if (remove) best->Due = now + best->Elapse;
  return true;
}

bool NextTimerDue(uint64_t& due) {
  if (Timers().empty()) return false;
  due = std::min_element(Timers().begin(), Timers().end(), [](const Timer& a, const Timer& b) { return a.Due < b.Due; })->Due;
  return true;
}

void KillAllTimers() { Timers().clear(); }

void ForgetWindowTimers(HWND window) {
  auto& timers = Timers();
  timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.Window == window; }), timers.end());
}
