#include "platform/backend/offscreen/offscreen_backend.h"

void TOffscreenBackend::WaitForEvents() {
  if (FIdleActions.empty())
    throw EOffscreenWait(u"The message loop waits for input, but no input is scripted");
  auto action = std::move(FIdleActions.front());
  FIdleActions.pop_front();
  action();
}

TOffscreenBackend* OffscreenBackend() { return dynamic_cast<TOffscreenBackend*>(&Backend()); }
