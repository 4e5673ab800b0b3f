#include "platform/backend/backend.h"

#include <sys/wait.h>
#include <unistd.h>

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
