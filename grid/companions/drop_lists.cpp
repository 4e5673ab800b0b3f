/*
 * Turns list input into OnSelect calls and closes the lists when the user presses elsewhere. Both
 * lists pass each message through CancelOutside before their inherited dispatch, which still
 * receives it.
 */
#include "grid/companions/drop_lists.h"

#include "grid/control/core/grid_control.h"
#include "platform/ui/windowing/input.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

constexpr char16_t kEnter = 13;

// A press somewhere else (CM_CANCELMODE) with the mouse outside the list:
// the grid's filter selection ends and the list hides.
void CancelOutside(TCustomListBox& List, const TMessage& Message) {
  if (Message.Msg != CM_CANCELMODE) return;
  const TPoint at = List.ScreenToClient(GetCursorPosition());
  if (PtInRect(List.ClientRect(), at)) return;
  // The column -1 stands for no filter column.
  if (auto* grid = dynamic_cast<TRevUvarorEvur*>(List.Parent())) grid->SetFilterColumn(-1);
  List.Hide();
}

}  // namespace

void TDropList::Dispatch(TMessage& Message) {
  CancelOutside(*this, Message);
  TListBox::Dispatch(Message);
}

void TDropList::KeyPress(char16_t& Key) {
  // Read before the inherited call, which gets Key by reference and may change it.
  const bool enter = Key == kEnter;
  TListBox::KeyPress(Key);
  if (enter) Select();
}

void TDropList::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) {
  TListBox::MouseUp(Button, Shift, X, Y);
  Select();
}

void TDropList::Select() {
  // Hidden first, so the handler runs with the list already closed.
  Hide();
  if (OnSelect) OnSelect(this, ItemIndex());
}

void TDropCheckList::Dispatch(TMessage& Message) {
  CancelOutside(*this, Message);
  TCheckListBox::Dispatch(Message);
}

void TDropCheckList::ClickCheck() {
  TCheckListBox::ClickCheck();
  // The list stays open, so several boxes can be toggled in a row.
  if (OnSelect) OnSelect(this, -1);
}
