/*
 * Lets a check box and a push button serve as cell editors inside a grid. Both find their grid
 * through the owner at construction and end the edit through it when a leaving key arrives or the
 * focus is lost. The button's mouse click and its Space key share one routine, which passes the
 * caption through the grid and stores the answer in the cell.
 */
#include "grid/editors/buttons/grid_buttons.h"

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/editor_navigation.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"
#include "platform/ui/components/control_properties.h"
#include "platform/rtl/streaming/property_table.h"

using namespace grid_editor;

namespace {

// Relies on the four arrow codes being consecutive: Left, Up, Right, Down.
bool IsArrowKey(WORD Key) { return Key >= VK_LEFT && Key <= VK_DOWN; }

}  // namespace

TGridCheckBox::TGridCheckBox(TComponent* AOwner) : TCheckBox(AOwner), FGrid(GridOfOwner(AOwner)) {}

void TGridCheckBox::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_SPACE) {
    Toggle();
    return;
  }
  const bool leaves =
      Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END || IsArrowKey(Key);
  if (!leaves) {
    TCheckBox::KeyDown(Key, Shift);
    return;
  }
  // Escape resets the caption from the cell, and does so before the edit ends.
  if (Key == VK_ESCAPE) SetCaption(FGrid->CurrentCell());
  ReturnToGrid(FGrid);
  if (Key == VK_RETURN) FGrid->AdvanceCell(FGrid->Col(), FGrid->Row(), true, false, true, true, false);
  if (Key == VK_UP || Key == VK_DOWN) {
    // The grid works on a copy, so nothing it does to the key shows here.
    WORD gridKey = Key;
    FGrid->KeyDown(gridKey, Shift);
  }
  Key = 0;
}

void TGridCheckBox::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    // The message still goes on to the base class after the toggle; the click it leads to changes
    // nothing, because ButtonClicked is empty.
    case WM_LBUTTONDOWN: Toggle(); break;
    // The keys that leave the edit must reach it rather than move the dialog's focus.
    case CM_WANTSPECIALKEY:
      TCheckBox::Dispatch(Message);
      if (Message.WParam == VK_RETURN || Message.WParam == VK_ESCAPE || IsArrowKey(static_cast<WORD>(Message.WParam)))
        Message.Result = 1;
      return;
    default: break;
  }
  TCheckBox::Dispatch(Message);
}

void TGridCheckBox::DoExit() {
  // When the grid itself is hiding the editor, the resulting loss of focus must not start the
  // hiding again.
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TCheckBox::DoExit();
}

TGridButton::TGridButton(TComponent* AOwner) : TButton(AOwner), FGrid(GridOfOwner(AOwner)) {}

void TGridButton::EndButtonEdit() { ReturnToGrid(FGrid); }

void TGridButton::KeyDown(WORD& Key, TShiftState Shift) {
  if (IsArrowKey(Key)) {
    // The code is saved because Key is cleared before the grid gets it as messages: the key down
    // goes out before the edit ends, the key up after.
    const WORD key = Key;
    Key = 0;
    SendMessage(FGrid->Handle(), WM_KEYDOWN, key, 0);
    EndButtonEdit();
    SendMessage(FGrid->Handle(), WM_KEYUP, key, 0);
    return;
  }
  if (Key == VK_ESCAPE) {
    Key = 0;
    // Ending the edit makes the cell's present text the cached one.
    FGrid->RestoreCellCache();
    EndButtonEdit();
    SendMessage(FGrid->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    return;
  }
  TButton::KeyDown(Key, Shift);
}

void TGridButton::KeyUp(WORD& Key, TShiftState Shift) {
  if (Key == VK_SPACE) {
    RunEllipsisClick();
    // The click handler may have taken the focus elsewhere, so the button takes it back if it
    // still can.
    if (CanFocus()) SetFocus();
    Invalidate();
  }
  TButton::KeyUp(Key, Shift);
}

void TGridButton::RunEllipsisClick() {
  const String value = FGrid->DoEllipsClick(FGrid->RealCol(), FGrid->Row(), Caption());
  // The returned text goes to both the caption and the cell, which keeps the two in step.
  SetCaption(value);
  FGrid->SetCurrentCell(value);
}

void TGridButton::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONUP:
      if (Parent() == FGrid) RunEllipsisClick();
      break;
    case CM_WANTSPECIALKEY:
      // The base class is not asked here, so a key other than Escape and the arrows, such as Tab,
      // answers 0.
      Message.Result = Message.WParam == VK_ESCAPE || IsArrowKey(static_cast<WORD>(Message.WParam)) ? 1 : 0;
      return;
    default: break;
  }
  TButton::Dispatch(Message);
}

void TGridButton::DoExit() {
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TButton::DoExit();
}

// Text is the caption.
const TPropertyTable& TGridButton::PublishedProperties() const {
  static const TPropertyTable table(TButton::PublishedProperties(), {control_properties::Text()});
  return table;
}
