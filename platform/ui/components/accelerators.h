#pragma once
// Accelerator characters: the letter after a single "&" in a caption ("&&"
// stands for an ampersand).
#include "platform/rtl/strings.h"
#include "platform/ui/windowing/win_types.h"

// The caption's accelerator, upper-cased; 0 when it has none.
char16_t HotkeyOf(const String& caption);
// Whether a key (virtual key or character code) is the caption's accelerator,
// ignoring case. Controls answer CM_DIALOGCHAR with it.
bool IsAccel(WORD VK, const String& Str);
