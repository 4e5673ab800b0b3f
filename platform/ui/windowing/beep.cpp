/*
 * Replaces the sound with one process-wide counter; the requested type is ignored.
 */
#include "platform/ui/windowing/beep.h"

namespace {
int32_t& Beeps() {
  static int32_t count = 0;
  return count;
}
}  // namespace

BOOL MessageBeep(UINT) {
  ++Beeps();
  return TRUE;
}

int32_t BeepCount() { return Beeps(); }
void ResetBeepCount() { Beeps() = 0; }
