/*
 * Opens an edit by picking the matching item with OnSelect detached, then shows the cell's text.
 */
#include "grid/editors/grid_detail_drop_down.h"

#include <utility>

void TGridDetailPickerDropDown::StartEdit(const String& cellText) {
  const TNotifyEvent select = std::exchange(OnSelect, nullptr);
  SetItemIndex(Items()->IndexOf(cellText));
  OnSelect = select;
  ShowTextUncompleted(cellText);
}
