/*
 * Finds a caption's accelerator and compares keys with it, both upper-cased.
 */
#include "platform/ui/components/accelerators.h"

#include "platform/rtl/string_utils.h"

char16_t HotkeyOf(const String& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    // Skips both characters: "A && &b" gives B.
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return WideUpperCase(caption.substr(i + 1, 1))[0];
  }
  return 0;
}

bool IsAccel(WORD VK, const String& Str) {
  char16_t hotkey = HotkeyOf(Str);
  return hotkey != 0 && WideUpperCase(String(1, static_cast<char16_t>(VK)))[0] == hotkey;
}
