#pragma once
// `TEvent`: an unnamed event threads wait on; manual-reset events stay set
// until ResetEvent, auto-reset events release one waiter and clear.
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "platform/rtl/object.h"

enum TWaitResult { wrSignaled, wrTimeout };

class TEvent : public TObject {
 public:
  static constexpr uint32_t INFINITE = 0xFFFFFFFF;

  explicit TEvent(bool manualReset = true, bool initialState = false)
      : FManualReset(manualReset), FSet(initialState) {}

  void SetEvent();
  void ResetEvent();
  // Waits until the event is set or timeoutMs passed (INFINITE: no limit).
  TWaitResult WaitFor(uint32_t timeoutMs);

 private:
  std::mutex FMutex;
  std::condition_variable FCondition;
  const bool FManualReset;
  bool FSet;
};
