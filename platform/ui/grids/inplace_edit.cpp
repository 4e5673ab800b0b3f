/*
 * Runs the edit control laid over a grid's current cell. UpdateContents pulls text, mask and
 * length limit from the grid, and the grid sees typed characters first and takes over the keys
 * that leave the cell. A key set to 0 counts as used up and goes no further. The code calls the
 * grid at nearly every step, so SetGrid has to come before the editor is filled, shown or given
 * input.
 */
#include "platform/ui/grids/inplace_edit.h"

#include "platform/ui/grids/custom_grid.h"
#include "platform/ui/windowing/input.h"

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {
  SetCtl3D(false);
  SetTabStop(false);
  SetBorderStyle(bsNone);
  SetVisible(false);
}

void TInplaceEdit::CreateParams(TCreateParams& Params) {
  TCustomMaskEdit::CreateParams(Params);
  // BoundsChanged depends on ES_MULTILINE: a single-line edit ignores the EM_SETRECTNP it sends.
  Params.Style |= ES_MULTILINE | ES_AUTOHSCROLL;
}

void TInplaceEdit::UpdateContents() {
  // The previous cell's text goes before the mask changes, so the new mask never meets a text that
  // was not written for it.
  SetText(String());
  SetEditMask(FGrid->GetEditMask(FGrid->Col(), FGrid->Row()));
  SetText(FGrid->GetEditText(FGrid->Col(), FGrid->Row()));
  SetMaxLength(FGrid->GetEditLimit());
  // Read back from the control, not kept from GetEditText, so Escape restores the text as mask and
  // control hold it.
  FLoadedText = Text();
}

void TInplaceEdit::InternalMove(const TRect& Loc, bool TakeFocus) {
  if (IsRectEmpty(Loc)) {
    HideEditor();
    return;
  }
  SetBounds(Loc.Left, Loc.Top, Loc.Width(), Loc.Height());
  Show();
  Invalidate();
  if (TakeFocus && FGrid->Focused()) ::SetFocus(Handle());
}

void TInplaceEdit::Move(const TRect& Loc) { InternalMove(Loc, true); }

void TInplaceEdit::UpdateLoc(const TRect& Loc) { InternalMove(Loc, false); }

void TInplaceEdit::HideEditor() {
  if (!Visible()) return;
  // The focus goes to the grid before the editor hides, so it does not go
  // elsewhere; a handler of the focus change may free the editor.
  const std::weak_ptr<const bool> life = LifeToken();
  if (HandleAllocated() && Focused()) ::SetFocus(FGrid->Handle());
  if (!life.expired()) Hide();
}

void TInplaceEdit::Deselect() {
  SetSelStart(static_cast<int32_t>(EditText().size()));
  SetSelLength(0);
}

void TInplaceEdit::BoundsChanged() {
  if (!HandleAllocated()) return;
  TRect r = Rect(2, 2, Width() - 2, Height());
  SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&r));
}

bool TInplaceEdit::EditCanModify() { return FGrid->CanEditModify(); }

void TInplaceEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_SETFOCUS:
      // The grid remains the form's active control while its editor has the focus.
      if (TCustomForm* form = GetParentForm(this); form && !form->SetFocusedControl(FGrid)) return;
      break;
    case WM_GETDLGCODE:
      TCustomMaskEdit::Dispatch(Message);
      if (FGrid->Options().Contains(goTabs)) Message.Result |= DLGC_WANTTAB;
      return;
    default: break;
  }
  TCustomMaskEdit::Dispatch(Message);
}

void TInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
  // Key is cleared once the grid has seen it, so the check after the switch returns and OnKeyDown
  // is not called from here a second time.
  auto sendToGrid = [&] {
    FGrid->KeyDown(Key, Shift);
    Key = 0;
  };
  bool forwardMovement = FGrid->Options().Contains(goAlwaysShowEditor);
  bool ctrl = Shift.Contains(ssCtrl);
  int32_t length = static_cast<int32_t>(EditText().size());
  int32_t start = SelStart(), end = SelStart() + SelLength();
  // At the text's start (end), with nothing or everything selected.
  bool leftSide = start == 0 && (end == 0 || end == length);
  // For a text of 5 characters, a caret at 0 is on the left side only, a caret at 5 on the right
  // side only, everything selected on both, and a selection from 1 to 5 on neither. In an empty
  // text both hold.
  bool rightSide = end == length && (start == 0 || start == end);
  switch (Key) {
    case VK_ESCAPE:
      SetText(FLoadedText);
      sendToGrid();
      break;
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: sendToGrid(); break;
    case VK_INSERT:
      if (Shift.Empty())
        sendToGrid();
      else if (Shift == TShiftState{ssShift} && !FGrid->CanEditModify())
        Key = 0;
      break;
    case VK_LEFT:
    case VK_HOME:
      if (forwardMovement && (ctrl || leftSide)) sendToGrid();
      break;
    case VK_RIGHT:
    case VK_END:
      if (forwardMovement && (ctrl || rightSide)) sendToGrid();
      break;
    case VK_F2:
      // The handler runs before the caret moves, so a handler that sets Key to 0 keeps the
      // selection as it is.
      if (FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
      if (Key == VK_F2) {
        Deselect();
        return;
      }
      break;
    case VK_TAB:
      if (!Shift.Contains(ssAlt)) sendToGrid();
      break;
    case VK_DELETE:
      if (ctrl)
        sendToGrid();
      else if (!FGrid->CanEditModify())
        Key = 0;
      break;
    default: break;
  }
  if (Key == 0) return;
  if (FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
  TCustomMaskEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::KeyPress(char16_t& Key) {
  FGrid->KeyPress(Key);
  // The grid's own KeyPress may already have changed or cleared Key; only what is left is tested
  // as input for the cell.
  if (Key >= u' ' && !FGrid->CanEditAcceptKey(Key)) Key = 0;
  switch (Key) {
    case u'\t':
    // KeyDown deals with these keys, so their characters must not reach the edit as text.
    case 0x1B: Key = 0; break;
    case u'\r':
      // Enter with the editor always shown toggles between all selected and the caret at the end.
      if (SelStart() == 0 && SelLength() == static_cast<int32_t>(EditText().size()))
        Deselect();
      else
        SelectAll();
      Key = 0;
      break;
    default:
      // Backspace, Ctrl+V and Ctrl+X change the text just as a printable character does, so they
      // need the grid's consent too. Ctrl+C (0x03) still passes when the grid forbids changes.
      if ((Key == 0x08 || Key == 0x16 || Key == 0x18 || Key >= u' ') && !FGrid->CanEditModify()) Key = 0;
      break;
  }
  if (Key != 0) TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::KeyUp(WORD& Key, TShiftState Shift) { FGrid->KeyUp(Key, Shift); }

void TInplaceEdit::DblClick() { FGrid->DblClick(); }

bool TInplaceEdit::DoMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint MousePos) {
  return FGrid->DoMouseWheel(Shift, WheelDelta, MousePos);
}
