/*
 * Keeps one flag shared by the whole program, false until set.
 */
#include "grid/dragdrop/rtf_drop_switch.h"

namespace {
bool rtfDropEnabled = false;
}

void SetRTFDropEnabled(bool Value) { rtfDropEnabled = Value; }

bool RTFDropEnabled() { return rtfDropEnabled; }
