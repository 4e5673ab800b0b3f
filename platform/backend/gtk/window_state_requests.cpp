#include "platform/backend/gtk/window_state_requests.h"

#include <algorithm>

namespace {
// A window manager that never answers must not make the list grow for ever.
constexpr size_t kMaxUnanswered = 32;
}  // namespace

bool TWindowStateRequests::Ask(bool value) {
  if (value == Wanted()) return false;
  if (FRequested.size() >= kMaxUnanswered) FRequested.erase(FRequested.begin());
  FRequested.push_back(value);
  return true;
}

bool TWindowStateRequests::Answer(bool value) {
  // The window manager answers in order, and may answer several requests at
  // once with the last of them.
  auto answered = std::find(FRequested.begin(), FRequested.end(), value);
  bool own = answered == FRequested.end() && value != Wanted();
  FRequested.erase(FRequested.begin(), own ? FRequested.end() : answered + 1);
  FKnown = value;
  return own;
}
