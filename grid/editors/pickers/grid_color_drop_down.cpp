#include "grid/editors/pickers/grid_color_drop_down.h"

#include <utility>

#include "platform/ui/windowing/keyboard.h"

void TGridColorDropDown::StartEdit(TColor color) {
  FEditCancelled = false;
  const TNotifyEvent select = std::exchange(OnSelect, nullptr);
  SetSelectedColor(color);
  OnSelect = select;
  SetText(SelectedColorText());
}

bool TGridColorDropDown::LeavesClosedEditor(WORD Key) {
  switch (Key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN: return true;
    default: return false;
  }
}

void TGridColorDropDown::Dispatch(TMessage& Message) {
  // The picker would step through its colours with these keys: with the
  // popup closed they reach the editor's key handling instead.
  if (Message.Msg == WM_KEYDOWN && !DroppedDown() && Enabled() &&
      LeavesClosedEditor(static_cast<WORD>(Message.WParam)) && GetKeyState(VK_MENU) >= 0) {
    TCustomMaskEdit::Dispatch(Message);
    return;
  }
  TGridDropDownEditor::Dispatch(Message);
}

void TGridColorDropDown::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_ESCAPE) FEditCancelled = true;
  // Enter and Tab commit the chosen colour's text.
  if (Key == VK_RETURN || Key == VK_TAB) SetText(SelectedColorText());
  if (DroppedDown() || Shift.Contains(ssAlt) || !LeavesClosedEditor(Key)) {
    TGridDropDownEditor::KeyDown(Key, Shift);
    return;
  }
  Forced = false;
  WorkMode = true;
  grid_editor::LeaveWithKey(Grid(), Key, Shift);
  Key = 0;
  TDazColorPickerDropDown::KeyDown(Key, Shift);
}
