#include "platform/backend/backend.h"

#include <cstdlib>

#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/rtl/exceptions.h"

namespace {
std::unique_ptr<TBackend>& Current() {
  static std::unique_ptr<TBackend> backend;
  return backend;
}
}  // namespace

String ChooseBackendName(const String& requested) {
  if (requested.empty() || requested == u"offscreen") return u"offscreen";
  throw Exception(u"Display backend \"%s\" is not available", {requested});
}

TBackend& Backend() {
  if (!Current()) {
    const char* value = std::getenv("VELMORA_BACKEND");
    ChooseBackendName(value ? Utf8ToString(value) : String());
    Current() = std::make_unique<TOffscreenBackend>();
  }
  return *Current();
}

void SetBackend(std::unique_ptr<TBackend> backend) { Current() = std::move(backend); }
