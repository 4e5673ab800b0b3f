/*
 * Keeps the live start-up tokens and the next token number in one function-local static.
 * GdiplusStartup adds a token, GdiplusShutdown takes it out, and the interface counts as running
 * while at least one is left, which is what GdipAlloc checks.
 */
#include "platform/graphics/gdiplus/startup.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct Tokens {
  std::vector<ULONG_PTR> live;
  ULONG_PTR next = 1;
};

Tokens& StartupTokens() {
  static Tokens tokens;
  return tokens;
}

// No background thread runs here, so the hook only hands out a token.
Status NotificationHook(ULONG_PTR* token) {
  // The number comes from the start-up counter but is not put in live, so it does not keep the
  // interface running.
  if (!token) return InvalidParameter;
  *token = StartupTokens().next++;
  return Ok;
}

void NotificationUnhook(ULONG_PTR) {}

}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
  if (!token || !input) return InvalidParameter;
  if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
  if (input->SuppressBackgroundThread && !output) return InvalidParameter;
  if (output) {
    output->NotificationHook = NotificationHook;
    output->NotificationUnhook = NotificationUnhook;
  }
  Tokens& tokens = StartupTokens();
  *token = tokens.next++;
  tokens.live.push_back(*token);
  return Ok;
}

void GdiplusShutdown(ULONG_PTR token) {
  auto& live = StartupTokens().live;
  auto it = std::find(live.begin(), live.end(), token);
  if (it != live.end()) live.erase(it);
}

bool GdiplusRunning() { return !StartupTokens().live.empty(); }

// A size of 0 becomes 1, so while running a nullptr means that malloc failed.
void* GdipAlloc(size_t size) { return GdiplusRunning() ? std::malloc(std::max<size_t>(size, 1)) : nullptr; }

void GdipFree(void* pointer) { std::free(pointer); }
