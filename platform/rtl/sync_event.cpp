/*
 * Keeps one flag under a mutex and wakes waiting threads through a condition variable.
 */
#include "platform/rtl/sync_event.h"

#include <chrono>

void TEvent::SetEvent() {
  {
    std::lock_guard lock(FMutex);
    FSet = true;
  }
  FCondition.notify_all();
}

void TEvent::ResetEvent() {
  std::lock_guard lock(FMutex);
  FSet = false;
}

TWaitResult TEvent::WaitFor(uint32_t timeoutMs) {
  std::unique_lock lock(FMutex);
  const auto isSet = [this] { return FSet; };
  if (timeoutMs == INFINITE)
    FCondition.wait(lock, isSet);
  else if (!FCondition.wait_for(lock, std::chrono::milliseconds(timeoutMs), isSet))
    return wrTimeout;
  // Still under the lock, so other woken waiters find the flag cleared and keep waiting.
  if (!FManualReset) FSet = false;
  return wrSignaled;
}
