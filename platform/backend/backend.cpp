#include "platform/backend/backend.h"

#include "platform/backend/offscreen/offscreen_backend.h"

namespace {
std::unique_ptr<TBackend>& Current() {
  static std::unique_ptr<TBackend> backend;
  return backend;
}
}  // namespace

TBackend& Backend() {
  if (!Current()) Current() = std::make_unique<TOffscreenBackend>();
  return *Current();
}

void SetBackend(std::unique_ptr<TBackend> backend) { Current() = std::move(backend); }
