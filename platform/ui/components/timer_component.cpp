/*
 * Turns the WM_TIMER messages of a hidden window into OnTimer calls; both setters and the
 * destructor go through UpdateTimer, and an exception from a handler ends at the application.
 */
#include "platform/ui/components/timer_component.h"

#include "platform/ui/components/application.h"
#include "platform/ui/components/utility_window.h"
#include "platform/ui/windowing/timers.h"

namespace {
constexpr uintptr_t kTimerId = 1;
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  FWindow = AllocateHWnd([this](TMessage& m) {
    if (m.Msg != WM_TIMER) return;
    try {
      Timer();
    } catch (...) {
      Application()->HandleException(this);
    }
  });
}

TTimer::~TTimer() {
  FEnabled = false;
  UpdateTimer();
  DeallocateHWnd(FWindow);
}

void TTimer::UpdateTimer() {
  // The old timer goes first, so changing 1000 to 250 leaves just the 250 ms one; an interval of 0
  // leaves none.
  if (FRunning) KillTimer(FWindow, kTimerId);
  FRunning = FEnabled && FInterval != 0 && SetTimer(FWindow, kTimerId, FInterval, nullptr) != 0;
}

void TTimer::SetEnabled(bool value) {
  if (FEnabled == value) return;
  FEnabled = value;
  UpdateTimer();
}

void TTimer::SetInterval(uint32_t value) {
  if (FInterval == value) return;
  FInterval = value;
  UpdateTimer();
}

void TTimer::Timer() {
  if (FEnabled && OnTimer) OnTimer(this);
}
