/*
 * Removes a window handle by value, through its first matching index.
 */
#include "rendering/styles/handle_list.h"

void THandleList::DeleteValue(HWND Value) {
  int32_t index = IndexOf(Value);
  if (index >= 0) Delete(index);
}
