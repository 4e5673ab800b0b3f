/*
 * Starts a detail edit without reporting the pick, and splits the moving keys between list and
 * grid by whether the popup is open.
 */
#include "grid/editors/dropdowns/grid_detail_drop_down.h"

#include <utility>

void TGridDetailPickerDropDown::StartEdit(const String& cellText) {
  const TNotifyEvent select = std::exchange(OnSelect, nullptr);
  SetItemIndex(Items()->IndexOf(cellText));
  OnSelect = select;
  // The text comes after the item, so the cell's own text is what stays shown.
  ShowTextUncompleted(cellText);
}

bool TGridDetailPickerDropDown::HandleMovingKey(WORD key) {
  const bool gridKey = key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
  if (gridKey && !DroppedDown()) return false;
  return TGridDropDownEditor::HandleMovingKey(key);
}
