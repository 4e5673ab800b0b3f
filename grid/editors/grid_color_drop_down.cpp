/*
 * Starts a colour edit without reporting it as a selection and remembers whether Escape ended it.
 */
#include "grid/editors/grid_color_drop_down.h"

#include <utility>

void TGridColorDropDown::StartEdit(TColor color) {
  FEditCancelled = false;
  const TNotifyEvent select = std::exchange(OnSelect, nullptr);
  SetSelectedColor(color);
  OnSelect = select;
  SetText(SelectedColorText());
}

void TGridColorDropDown::KeyDown(WORD& Key, TShiftState Shift) {
  // Set before the base handles the key, because the base ends the edit within that call.
  if (Key == VK_ESCAPE) FEditCancelled = true;
  // Enter and Tab commit the chosen colour's text.
  if (Key == VK_RETURN || Key == VK_TAB) SetText(SelectedColorText());
  TGridDropDownEditor::KeyDown(Key, Shift);
}
