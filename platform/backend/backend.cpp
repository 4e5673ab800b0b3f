#include "platform/backend/backend.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/backend/gtk/gtk_backend.h"
#include "platform/backend/offscreen/offscreen_backend.h"
#include "platform/graphics/printing/printer.h"
#include "platform/rtl/exceptions.h"

namespace {
std::unique_ptr<TBackend>& Current() {
  // A backend may hook into the printer and unhook at its end: made first, the
  // printer outlives the backend even when the backend goes at program exit.
  [[maybe_unused]] static TPrinter* const printer = Printer();
  static std::unique_ptr<TBackend> backend;
  return backend;
}

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}
}  // namespace

String ChooseBackendName(const String& requested, bool displayAvailable) {
  if (requested == u"offscreen" || requested == u"gtk") return requested;
  if (requested.empty()) return displayAvailable ? u"gtk" : u"offscreen";
  throw Exception(u"Display backend \"%s\" is not available", {requested});
}

TBackend& Backend() {
  if (!Current()) {
    const char* value = std::getenv("VELMORA_BACKEND");
    String requested = value ? Utf8ToString(value) : String();
    if (ChooseBackendName(requested, DisplayAvailable()) == u"gtk") {
      // Asked for by name, a display that cannot be opened is an error; chosen
      // only because a display seemed to be there, the program runs offscreen.
      if (requested == u"gtk") Current() = std::make_unique<TGtkBackend>();
      else Current() = TGtkBackend::TryCreate();
    }
    if (!Current()) Current() = std::make_unique<TOffscreenBackend>();
  }
  return *Current();
}

void SetBackend(std::unique_ptr<TBackend> backend) { Current() = std::move(backend); }

bool TBackend::OpenDocument(const String& target) {
  std::string argument = StringToUtf8(target);
  // Started from a grandchild, so that nobody has to wait for the program.
  pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      execlp("xdg-open", "xdg-open", argument.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
