#pragma once
// How a GDK key press reaches the layer: as a virtual key whose US-layout
// character (under the Shift state of the press) is what the key typed, so the
// message loop's translation makes the right WM_CHAR; or, for characters no
// such key makes (AltGr, other layouts, composed characters), as the character
// alone. With Ctrl or Alt down a printable key stays a key, for shortcuts.
#include <cstdint>

#include "platform/ui/windowing/win_types.h"

struct TKeyTranslation {
  UINT VirtualKey = 0;          // 0: no key message
  char32_t Character = 0;       // sent as WM_CHAR on its own when not 0
};

TKeyTranslation TranslateKeyval(uint32_t keyval, bool shift, bool ctrlOrAlt);
// Whether the key value starts a composition (a dead key).
bool IsDeadKeyval(uint32_t keyval);
