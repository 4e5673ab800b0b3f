#pragma once
// The arrow key by the way it moves through the columns: read right to left,
// Left steps towards the later columns and Right towards the earlier ones, as
// the class library turns them.
#include "platform/ui/components/control.h"
#include "platform/ui/windowing/keyboard.h"

inline WORD ShownArrowKey(const TControl& Control, WORD Key) {
  if (!Control.UseRightToLeftAlignment() || (Key != VK_LEFT && Key != VK_RIGHT)) return Key;
  return Key == VK_LEFT ? VK_RIGHT : VK_LEFT;
}
