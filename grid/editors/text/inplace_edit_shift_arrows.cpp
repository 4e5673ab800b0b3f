// Shift+Left at the start of the text and Shift+Right at its end take the
// selection out of the editor: with CursorWalkEditor the typed value is
// validated, the edit ends and the grid goes on selecting.
#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/navigation.h"

bool TDazInplaceEdit::LeaveWithShiftArrow(WORD Key, TShiftState Shift) {
  if ((Key != VK_LEFT && Key != VK_RIGHT) || !Shift.Contains(ssShift) || Shift.Contains(ssCtrl)) return false;
  if (!FGrid->Navigation()->CursorWalkEditor()) return false;
  const int32_t length = static_cast<int32_t>(Text().size());
  const bool atStart = SelStart() == 0, atEnd = SelStart() + SelLength() >= length;
  if ((Key == VK_LEFT && !atStart) || (Key == VK_RIGHT && !atEnd)) return false;
  const std::weak_ptr<const bool> life = LifeToken();
  if (!ValidateText()) {
    if (!life.expired()) Invalidate();
    return true;
  }
  // Ends the edit and gives the grid the focus, without a key to replay.
  FGrid->DoneInplaceEdit(0, TShiftState{});
  return true;
}
