#pragma once
// The offscreen backend: top-level windows live only as surfaces in memory and
// input comes from the test driver. When a message loop would wait for input,
// the next scripted idle action runs; with none left the wait is an error,
// since no input will ever come.
#include <deque>
#include <functional>

#include "platform/backend/backend.h"
#include "platform/rtl/exceptions.h"

class EOffscreenWait : public Exception {
 public:
  using Exception::Exception;
};

class TOffscreenBackend : public TBackend {
 public:
  void WaitForEvents() override;
  void WhenIdle(std::function<void()> action) { FIdleActions.push_back(std::move(action)); }
  void ClearIdleActions() { FIdleActions.clear(); }
  size_t PendingIdleActions() const { return FIdleActions.size(); }

 private:
  std::deque<std::function<void()>> FIdleActions;
};

// The offscreen backend in use; nullptr when another backend runs.
TOffscreenBackend* OffscreenBackend();
