/*
 * Runs a text edit with a button as a grid's cell editor. A key down either goes to the base edit
 * or ends the edit: the text is committed first where the key calls for it, and a refused text
 * keeps the editor open. Key down also records the caret and the kind of key, which key up then
 * uses to decide whether to walk into a neighbouring cell or complete the text from the lookup
 * list. Pastes and button clicks replace the text through the grid's events.
 */
#include "grid/editors/buttons/grid_edit_btn.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/edit_button_char_filter.h"
#include "grid/editors/text/editor_navigation.h"
#include "grid/editors/text/lookup_completion.h"
#include "grid/editors/text/pasted_text.h"
#include "grid/options/navigation.h"
#include "platform/ui/components/control_messages.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/rtl/streaming/property_table.h"

using namespace grid_editor;

TGridEditBtn::TGridEditBtn(TComponent* AOwner) : TZezEditBtn(AOwner), FGrid(GridOfOwner(AOwner)) {
  OnClickBtn = [this](TObject* Sender) { ButtonClicked(Sender); };
}

void TGridEditBtn::KeyDown(WORD& Key, TShiftState Shift) {
  const bool handled = Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR || Key == VK_NEXT ||
                       Key == VK_UP || Key == VK_DOWN;
  if (!handled && FGrid->OnKeyDown) FGrid->OnKeyDown(FGrid, Key, Shift);
  WorkMode = KeyKeepsWorkMode(Key);
  // Read before the base class moves the caret, so key up can tell where the caret stood when the
  // key was pressed.
  FSelKeyDown = SelStart();
  // With Ctrl held even the keys listed above stay with the edit, and nothing is committed.
  if (!handled || Shift.Contains(ssCtrl)) {
    TZezEditBtn::KeyDown(Key, Shift);
    return;
  }
  // The base KeyDown is skipped on this path, so the editor's own event is fired by hand.
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
  if (Key == VK_TAB || Key == VK_RETURN || Key == VK_UP || Key == VK_DOWN) {
    // The editor takes over the text the validation left, whether accepted or not. On refusal it
    // is selected, and clearing Key keeps the edit open. Escape and the page keys do not pass
    // through this check.
    const bool valid = CommitText(FGrid, Text());
    SetText(FGrid->NewCellText());
    if (!valid) {
      SelectAll();
      Invalidate();
      Key = 0;
      return;
    }
  }
  if (Key == VK_RETURN && FGrid->Navigation()->AdvanceOnEnter()) {
    Key = 0;
    AdvanceFromEdit(FGrid);
    return;
  }
  if (Key == VK_TAB && FGrid->EditorWantsTab() && PassTabToGrid(FGrid)) {
    Key = 0;
    return;
  }
  // The cached text must be back in the editor before the edit is ended below.
  if (Key == VK_ESCAPE) SetText(FGrid->CellCache());
  FGrid->DoneInplaceEdit(Key, Shift);
}

void TGridEditBtn::KeyUp(WORD& Key, TShiftState Shift) {
  if (FGrid->OnKeyUp) FGrid->OnKeyUp(FGrid, Key, Shift);
  const bool plain = !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
  if (plain && SelLength() == 0 && FGrid->Navigation()->CursorWalkEditor()) {
    if (Key == VK_RIGHT && SelStart() == static_cast<int32_t>(Text().size())) {
      Key = 0;
      WalkToNeighbour(true);
      return;
    }
    // Left is judged by the caret before the press: pressed at position 1 the caret is now at 0,
    // but FSelKeyDown is 1, so the edit stays open.
    if (Key == VK_LEFT && FSelKeyDown == 0) {
      Key = 0;
      WalkToNeighbour(false);
      return;
    }
  }
  if (Key != VK_RETURN) TZezEditBtn::KeyUp(Key, Shift);
  // Completion waits for key up, when the typed character is already in the text.
  LookupComplete();
}

void TGridEditBtn::WalkToNeighbour(bool Forward) {
  // A click cell next door is not edited: the edit ends and the cell becomes current.
  const int32_t col = FGrid->Col(), row = FGrid->Row();
  // Going forward skips the columns a merged cell covers: from column 2 with a span x of 1 the
  // neighbour is 2 + 1 + 1 = 4.
  const int32_t neighbour = Forward ? col + TRevUvarorEvurSteps(*FGrid).DisplayedSpan(TPoint{col, row}).x + 1 : col - 1;
  // Fixed columns on the right are out of bounds: with 5 columns and 1 of them fixed there, column
  // 4 is refused.
  const bool inside =
      Forward ? neighbour < FGrid->ColCount() - FGrid->VisibleFixedRightCols() : neighbour >= FGrid->FirstAdvanceCol();
  if (inside && FGrid->IsClickCell(FGrid->RealColIndex(neighbour), row)) {
    // A refused text stops the walk and leaves the editor open.
    if (!CommitText(FGrid, Text())) return;
    FGrid->DoneInplaceEdit(0, TShiftState{});
    FGrid->SetCol(neighbour);
    return;
  }
  TNavigation* navigation = FGrid->Navigation();
  FGrid->DoneInplaceEdit(0, TShiftState{});
  // The advance direction is switched to left-right for this one step and then put back, so the
  // walk stays horizontal whatever the grid is set to.
  const TAdvanceDirection direction = navigation->AdvanceDirection();
  navigation->SetAdvanceDirection(adLeftRight);
  FGrid->AdvanceCell(FGrid->Col(), FGrid->Row(), false, false, Forward, true, true);
  navigation->SetAdvanceDirection(direction);
  if (navigation->CursorWalkAlwaysEdit()) FGrid->ShowInplaceEdit();
}

void TGridEditBtn::LookupComplete() {
  if (WorkMode) CompleteEditFromLookup(this, FGrid);
}

void TGridEditBtn::KeyPress(char16_t& Key) {
  if (FGrid->OnKeyPress) FGrid->OnKeyPress(FGrid, Key);
  if (Key == u'\t') Key = 0;
  TZezEditBtn::KeyPress(Key);
}

void TGridEditBtn::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CHAR: {
      const auto ch = static_cast<char16_t>(Message.WParam);
      // Key down has dealt with Enter and Tab already; their characters must not end up in the
      // text.
      if (ch == u'\r' || ch == u'\t') {
        Message.Result = 1;
        return;
      }
      if (EditButtonTakesChar(this, FGrid->EditControl(), ch)) TZezEditBtn::Dispatch(Message);
      return;
    }
    case WM_PASTE: InsertPastedText(); return;
    case CM_WANTSPECIALKEY:
      TZezEditBtn::Dispatch(Message);
      if (WantsSpecialKey(FGrid, static_cast<WORD>(Message.WParam), false)) Message.Result = 1;
      return;
    default: break;
  }
  TZezEditBtn::Dispatch(Message);
}

void TGridEditBtn::InsertPastedText() {
  bool allow = IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
  String pasted = allow ? ClipboardText() : String();
  // Both handlers can veto the paste through allow; the second can also change the text, and runs
  // only if the first left allow set.
  if (FGrid->OnClipboardPaste) FGrid->OnClipboardPaste(this, allow);
  if (allow && FGrid->OnClipboardBeforePasteCell)
    FGrid->OnClipboardBeforePasteCell(this, FGrid->Col(), FGrid->Row(), pasted, allow);
  if (!allow) return;
  pasted = WithoutFinalLineBreak(pasted);
  const String text = Text();
  // Clamping keeps the replacement inside the text: with 5 characters, a start of 3 and a length
  // of 4, only 2 are replaced.
  const int32_t start = std::clamp<int32_t>(SelStart(), 0, static_cast<int32_t>(text.size()));
  const int32_t selected = std::clamp<int32_t>(SelLength(), 0, static_cast<int32_t>(text.size()) - start);
  String result = text;
  result.replace(static_cast<size_t>(start), static_cast<size_t>(selected), pasted);
  SetText(result);
  FGrid->SetCurrentEditCell(result);
  // Text pasted over a selection stays selected; otherwise the caret goes behind it. Pasting "XYZ"
  // over "bc" in "abcd" selects 3 characters from position 1, while pasting at 1 with no selection
  // puts the caret at 4.
  SetSelStart(selected > 0 ? start : start + static_cast<int32_t>(pasted.size()));
  SetSelLength(selected > 0 ? static_cast<int32_t>(pasted.size()) : 0);
}

void TGridEditBtn::ButtonClicked(TObject* /*Sender*/) {
  SetText(FGrid->DoEllipsClick(FGrid->RealCol(), FGrid->Row(), Text()));
  SelectAll();
  Invalidate();
  if (StopEditAfterClick) ReturnToGrid(FGrid);
}

void TGridEditBtn::DblClick() {
  TZezEditBtn::DblClick();
  if (FGrid->OnDblClickCell) FGrid->OnDblClickCell(FGrid, FGrid->Row(), FGrid->Col());
}

void TGridEditBtn::DoExit() {
  if (!FGrid->HidingEditor()) FGrid->HideInplaceEdit();
  TZezEditBtn::DoExit();
}

void TGridEditBtn::Change() {
  TZezEditBtn::Change();
  // Changes made while the editor is hidden are not reported as edits.
  if (Visible() && FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
}

const TPropertyTable& TGridEditBtn::PublishedProperties() const {
  using P = TPropertyOf<TGridEditBtn>;
  static const TPropertyTable table(
      TZezEditBtn::PublishedProperties(),
      {P::Boolean(
          u"StopEditAfterClick", [](TGridEditBtn& e) { return e.StopEditAfterClick; },
          [](TGridEditBtn& e, bool value) { e.StopEditAfterClick = value; }, {.Default = false})});
  return table;
}
