#pragma once
// The warning sound. There is no sound device here: beeps are counted so that
// tests can see that a refusal was signalled.
#include "platform/ui/windowing/win_types.h"

// type is a message-box icon value (MB_OK, MB_ICONHAND, ...) or 0xFFFFFFFF.
BOOL MessageBeep(UINT type);
// Beeps since the program started (or since ResetBeepCount).
int32_t BeepCount();
void ResetBeepCount();
