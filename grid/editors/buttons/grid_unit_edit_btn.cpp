/*
 * Edits a cell's value together with its unit and hands the navigation keys back to the grid.
 * KeyDown commits through CommitText, reloads the editor from the cell, and then advances, tabs or
 * ends the edit through DoneInplaceEdit. Dispatch filters typed characters before the base control
 * sees them.
 */
#include "grid/editors/buttons/grid_unit_edit_btn.h"

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/edit_button_char_filter.h"
#include "grid/editors/text/editor_navigation.h"
#include "grid/options/navigation.h"
#include "platform/ui/components/control_messages.h"

using namespace grid_editor;

TGridUnitEditBtn::TGridUnitEditBtn(TComponent* AOwner) : TZezUnitEditBtn(AOwner), FGrid(GridOfOwner(AOwner)) {
  OnClickBtn = [this](TObject* Sender) { ButtonClicked(Sender); };
}

void TGridUnitEditBtn::ShowCellValue(const String& Value) {
  // The unit is cleared first, so a text without a unit does not keep the one shown before.
  SetUnitID(String());
  SetText(Value);
  SetTextAndUnit(Value);
}

void TGridUnitEditBtn::KeyDown(WORD& Key, TShiftState Shift) {
  const bool handled = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR || Key == VK_NEXT ||
                       Key == VK_UP || Key == VK_DOWN;
  if (!handled) {
    TZezUnitEditBtn::KeyDown(Key, Shift);
    return;
  }
  if (Key == VK_TAB || Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN) {
    // A refused value gives way to the cell's text, and the zeroed key with the early return keeps
    // the edit open on the same cell.
    if (!CommitText(FGrid, TextAndUnit())) {
      ShowCellValue(FGrid->CurrentCell());
      Key = 0;
      return;
    }
    ShowCellValue(FGrid->CurrentCell());
  }
  if (Key == VK_RETURN && FGrid->Navigation()->AdvanceOnEnter()) {
    Key = 0;
    AdvanceFromEdit(FGrid);
    return;
  }
  if (Key == VK_TAB && FGrid->Options().Contains(goTabs)) {
    Key = 0;
    TabFromEdit(FGrid);
    return;
  }
  // Escape has skipped CommitText above and puts the cell's text back before the edit ends.
  if (Key == VK_ESCAPE) {
    SetUnitID(String());
    SetText(FGrid->CurrentCell());
  }
  FGrid->DoneInplaceEdit(Key, Shift);
}

void TGridUnitEditBtn::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR: {
      const auto ch = static_cast<char16_t>(Message.WParam);
      // Enter was dealt with in KeyDown, so its character message stops here.
      if (ch == u'\r') {
        Message.Result = 0;
        return;
      }
      if (EditButtonTakesChar(this, FGrid->EditControl(), ch)) TZezUnitEditBtn::Dispatch(Message);
      return;
    }
    case CM_WANTSPECIALKEY:
      TZezUnitEditBtn::Dispatch(Message);
      if (WantsSpecialKey(FGrid, static_cast<WORD>(Message.WParam), true)) Message.Result = 1;
      return;
    default: break;
  }
  TZezUnitEditBtn::Dispatch(Message);
}

void TGridUnitEditBtn::ButtonClicked(TObject* /*Sender*/) {
  SetText(FGrid->DoEllipsClick(FGrid->RealCol(), FGrid->Row(), Text()));
  SelectAll();
  Invalidate();
}

void TGridUnitEditBtn::DoExit() {
  // While the grid is hiding the editor, the focus loss belongs to that hide and must not start
  // another one.
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TZezUnitEditBtn::DoExit();
}
