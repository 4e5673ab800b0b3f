#include "grid/editors/text/grid_inplace_edit.h"

#include <algorithm>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/core/grid_owner.h"
#include "grid/editors/text/caret_at_click.h"
#include "grid/editors/text/grid_edit_char_filter.h"
#include "grid/editors/text/lookup_completion.h"
#include "grid/editors/text/pasted_text.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/settings/size_while_typing.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_list.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/beep.h"
#include "platform/ui/windowing/clipboard.h"
#include "platform/ui/windowing/keyboard.h"
#include "platform/ui/windowing/message_queue.h"
#include "platform/ui/windowing/window.h"
#include "platform/rtl/scope_exit.h"

namespace {

constexpr char16_t kSelectAllChar = 0x01, kLineFeed = 0x0A, kEnterChar = 0x0D, kBackspaceChar = 0x08,
                   kEscapeChar = 0x1B, kCopyChar = 0x03, kPasteChar = 0x16, kCutChar = 0x18, kUndoChar = 0x1A;
constexpr char16_t kGridPasswordChar = u'*';

// Kinds whose Enter may break the line instead of leaving the cell.
bool TakesLineFeedOnEnter(TEditorType Kind) {
  switch (Kind) {
    case edNormal:
    case edCapital:
    case edMixedCase:
    case edLowerCase:
    case edUpperCase:
    case edValidChars: return true;
    default: return false;
  }
}

}  // namespace

TDazInplaceEdit::TDazInplaceEdit(TComponent* AOwner) : TInplaceEdit(AOwner), FGrid(GridOfOwner(AOwner)) {}

void TDazInplaceEdit::SetVAlign(bool value) {
  if (FValign == value) return;
  FValign = value;
  if (HandleAllocated()) RecreateWnd();
}

void TDazInplaceEdit::SetCentred(bool value) {
  if (FCentred == value) return;
  FCentred = value;
  if (HandleAllocated()) RecreateWnd();
}

void TDazInplaceEdit::SetWordWrap(bool value) {
  if (FWordWrap == value) return;
  FWordWrap = value;
  if (HandleAllocated()) RecreateWnd();
}

void TDazInplaceEdit::CreateParams(TCreateParams& Params) {
  TInplaceEdit::CreateParams(Params);
  FWordWrap = FGrid->WordWrap();
  if (FValign)
    Params.Style |= ES_RIGHT;
  else if (FCentred)
    Params.Style |= ES_CENTER;
  if (FGrid->EditControl() == edPassword) {
    Params.Style |= ES_PASSWORD;
    Params.Style &= ~static_cast<DWORD>(ES_MULTILINE);
  }
  if (FWordWrap) Params.Style &= ~static_cast<DWORD>(ES_AUTOHSCROLL);
  Params.Style |= ES_WANTRETURN;
  Workmode = true;
}

void TDazInplaceEdit::CreateWnd() {
  TInplaceEdit::CreateWnd();
  if (FGrid->EditControl() == edPassword) SetPasswordChar(kGridPasswordChar);
  FLengthLimit = FGrid->MaxEditLength();
}

void TDazInplaceEdit::UpdateContents() {
  FGrid->SetNoEditChange(true);
  TInplaceEdit::UpdateContents();
  FGrid->SetNoEditChange(false);
  // A password cell needs the password style, any other cell its absence.
  const bool password = FGrid->EditControl() == edPassword;
  if (HandleAllocated() && password != (PasswordChar() != 0)) RecreateWnd();
  SetPasswordChar(password ? kGridPasswordChar : 0);
  FLengthLimit = FGrid->MaxEditLength();
  SetMaxLength(FLengthLimit);
  TakeCellLooks();
  FColE = FGrid->Col();
  FRowE = FGrid->Row();
  // The property event names the cell by its storage column, as it does for
  // every special editor, so that a handler finds the same cell beside a
  // hidden column whichever editor the cell uses.
  FGrid->DoGetEditorProp(FGrid->RealColIndex(FColE), FRowE, nullptr);
}

void TDazInplaceEdit::BoundsChanged() {
  if (FPlacing || !FGrid || !HandleAllocated()) {
    TInplaceEdit::BoundsChanged();
    return;
  }
  FPlacing = true;
  TRect cell = FGrid->CellRect(FGrid->Col(), FGrid->Row());
  // Read right to left, the cell's grid line lies at its left edge: the
  // editor starts right of it and keeps the width it has left to right, so
  // that it is the mirror image of that editor (narrowed as well, it left
  // the cell's pixels at its right edge showing beside it).
  if (FGrid->UseRightToLeftReading()) OffsetRect(cell, 1, 0);
  if (!IsRectEmpty(cell)) SetBounds(cell.Left, cell.Top, cell.Width() - 1, cell.Height() - 1);
  TRect format = Rect(3, 3, Width() - 2, Height());
  SendMessage(Handle(), EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format));
  FPlacing = false;
}

void TDazInplaceEdit::Dispatch(TMessage& Message) {
  // A grid on its way out leaves the editor the class library's handling.
  if (!FGrid) {
    TInplaceEdit::Dispatch(Message);
    return;
  }
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      FGrid->EditWMKeyDownHook(Message);
      FOldSelStart = SelStart();
      if (HandleNavigationKey(static_cast<WORD>(Message.WParam), KeyboardShiftState())) return;
      break;
    }
    case WM_SYSKEYDOWN:
      if (Message.WParam == VK_BACK) FAltBack = true;
      break;
    case WM_SYSKEYUP:
      if (Message.WParam == VK_BACK) FAltBack = false;
      break;
    case WM_CHAR: HandleChar(Message); return;
    case WM_PASTE:
      if (IsMasked()) break;
      HandlePaste();
      return;
    case WM_COPY:
    case WM_CUT: HandleClipboardOut(Message); return;
    case WM_SETFOCUS: HandleFocusGained(Message); return;
    case WM_KILLFOCUS: HandleFocusLost(Message); return;
    case WM_KEYUP: {
      TInplaceEdit::Dispatch(Message);
      const String text = Text();
      const int32_t caret = SelStart();
      if (caret > 0) {
        const LRESULT point = SendMessage(Handle(), EM_POSFROMCHAR, static_cast<WPARAM>(caret - 1), 0);
        FGrid->EditCaretMoved(text, TPoint{static_cast<int16_t>(point & 0xFFFF), static_cast<int16_t>((point >> 16) & 0xFFFF)},
                              caret);
      }
      FGrid->FormulaEditState(!text.empty() && text[0] == u'=');
      return;
    }
    default: break;
  }
  TInplaceEdit::Dispatch(Message);
}

bool TDazInplaceEdit::HandleNavigationKey(WORD Key, TShiftState Shift) {
  const bool ctrl = Shift.Contains(ssCtrl);
  TNavigation* navigation = FGrid->Navigation();
  const bool lineBreaksAllowed =
      navigation->AllowCtrlEnter() && (FGrid->WordWrap() || FGrid->Multilinecells());
  if (Key == VK_ESCAPE) {
    SetText(FGrid->CellCache());
    FGrid->HideInplaceEdit();
    return true;
  }
  if (ctrl && Key == 'A' && GetKeyState(VK_RMENU) >= 0) {
    SelectAll();
    return true;
  }
  if (ctrl && Key == VK_RETURN && !lineBreaksAllowed) return true;
  if (Key == VK_TAB && FGrid->EditorWantsTab()) {
    if (ValidateText()) LeaveWithTab(Shift);
    return true;
  }
  if (LeaveWithShiftArrow(Key, Shift)) return true;
  const bool leavesUp = Key == VK_UP && CaretOnFirstLine();
  const bool leavesDown = Key == VK_DOWN && CaretOnLastLine();
  const bool leavesByEnter = Key == VK_RETURN && !ctrl && !navigation->LineFeedOnEnter();
  if (leavesUp || leavesDown || leavesByEnter) {
    if (!ValidateText()) return true;
    LeaveWithKey(Key, Shift);
    return true;
  }
  if ((Key == VK_HOME || Key == VK_END) && !ctrl && !Shift.Contains(ssShift)) {
    const int32_t caret = Key == VK_HOME ? 0 : static_cast<int32_t>(EditText().size());
    SetSelStart(caret);
    SetSelLength(0);
    return true;
  }
  return false;
}

bool TDazInplaceEdit::ValidateText() {
  const String oldCellText = FGrid->Priv->FValidation.OldText();
  FGrid->Priv->FValidation.StopValidating();
  // The validation's handler may free the editor: false then, and nothing
  // of it is touched.
  const std::weak_ptr<const bool> life = LifeToken();
  const bool valid = FGrid->ValidateCell(Text());
  if (life.expired()) return false;
  if (!valid) {
    RestoreAfterRefusal(oldCellText);
    return false;
  }
  SetText(FGrid->NewCellText());
  return true;
}

void TDazInplaceEdit::RestoreAfterRefusal(const String& OldCellText) {
  SetText(FGrid->NewCellText());
  if (FGrid->Navigation()->EditSelectAll())
    SelectAll();
  else
    Deselect();
  FGrid->Priv->FValidation.SetOldText(OldCellText);
}

void TDazInplaceEdit::LeaveWithKey(WORD Key, TShiftState Shift) {
  TRevUvarorEvur* grid = FGrid;
  grid->DoneInplaceEdit(Key, Shift);
  // The row the key left to becomes the disjunct row selection.
  if (grid->MouseActions()->DisjunctRowSelect()) {
    grid->ClearRowSelect();
    grid->SetRowSelect(TRevUvarorEvurSteps(*grid).RowSelectIndex(grid->Row()), true);
  }
}

void TDazInplaceEdit::LeaveWithTab(TShiftState Shift) {
  TRevUvarorEvur* grid = FGrid;
  grid->Priv->FEditing = false;
  grid->HideInplaceEdit();
  if (grid->Options().Contains(goTabs)) {
    if (grid->CanFocus()) grid->SetFocus();
    grid->TabAdvance(Shift.Contains(ssShift));
  } else if (grid->HandleAllocated()) {
    PostMessage(grid->Handle(), WM_KEYDOWN, VK_TAB, 0);
  }
}

bool TDazInplaceEdit::CaretOnFirstLine() {
  const String text = EditText();
  const size_t caret = std::min<size_t>(static_cast<size_t>(SelStart()), text.size());
  return text.find(u'\n') >= caret || text.find(u'\n') == String::npos;
}

bool TDazInplaceEdit::CaretOnLastLine() {
  const String text = EditText();
  const size_t caret = std::min<size_t>(static_cast<size_t>(SelStart()), text.size());
  return text.find(u'\n', caret) == String::npos;
}

void TDazInplaceEdit::HandleChar(TMessage& Message) {
  // An Enter that ended the edit arrives after the editor has gone.
  if (!Visible()) return;
  TNavigation* navigation = FGrid->Navigation();
  char16_t ch = FGrid->TypedChar(static_cast<char16_t>(Message.WParam), Message.LParam);
  const bool lineBreaksAllowed =
      navigation->AllowCtrlEnter() && (FGrid->WordWrap() || FGrid->Multilinecells());
  if (ch == kSelectAllChar || (ch == kLineFeed && !lineBreaksAllowed)) return;
  const String text = Text();
  if (FLengthLimit > 0 && static_cast<int32_t>(text.size()) >= FLengthLimit && SelLength() == 0 &&
      ch != kBackspaceChar && ch != kEscapeChar && ch != kEnterChar)
    return;
  const TEditorType kind = FGrid->EditControl();
  // The clipboard and undo shortcuts work in every kind; a paste is filtered itself.
  const bool editShortcut = ch == kCopyChar || ch == kPasteChar || ch == kCutChar || ch == kUndoChar;
  if (editShortcut || (ch == kEnterChar && navigation->LineFeedOnEnter() && TakesLineFeedOnEnter(kind))) {
    TInplaceEdit::Dispatch(Message);
    return;
  }
  // Enter was handled as it went down: it left the cell or its refused
  // value stays in the editor.
  if (ch == kEnterChar) return;
  TEditCharContext context{
      text, SelStart(), SelLength(), GetKeyState(VK_CONTROL) < 0, FGrid->ValidChars(), FGrid->ValidCharSet()};
  const char16_t accepted = FilterEditChar(kind, ch, context);
  if (accepted == 0) {
    MessageBeep(0);
    return;
  }
  Message.WParam = accepted;
  TInplaceEdit::Dispatch(Message);
  if (kind == edMixedCase && accepted >= u' ') {
    const int32_t caret = SelStart();
    SetText(ApplyCaseOfKind(edMixedCase, Text()));
    SetSelStart(caret);
  }
  AdvanceWhenEntryComplete();
}

void TDazInplaceEdit::AdvanceWhenEntryComplete() {
  TNavigation* navigation = FGrid->Navigation();
  if (!navigation->AdvanceAuto()) return;
  const String text = Text();
  const int32_t length = static_cast<int32_t>(text.size());
  const bool caretAtEnd = SelLength() == 0 && SelStart() == length;
  // A masked entry is complete once no blank is left; a plain one at MaxEditLength.
  const bool maskFilled = IsMasked() && text.find(u' ') == String::npos;
  const bool lengthReached =
      navigation->AdvanceOnEnter() && FGrid->MaxEditLength() > 0 && length >= FGrid->MaxEditLength();
  if (!caretAtEnd || (!maskFilled && !lengthReached)) return;
  if (ValidateText()) LeaveWithKey(VK_RETURN, TShiftState{});
}

void TDazInplaceEdit::HandlePaste() {
  // The clipboard makes its Unicode text from a plain text offer, so one
  // read takes either without narrowing.
  bool allow = IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
  String pasted = allow ? ClipboardText() : String();
  if (FGrid->OnClipboardPaste) FGrid->OnClipboardPaste(this, allow);
  if (FGrid->OnClipboardBeforePasteCell) FGrid->OnClipboardBeforePasteCell(this, FGrid->Col(), FGrid->Row(), pasted, allow);
  if (!allow) return;
  if (FLengthLimit > 0 && static_cast<int32_t>(pasted.size()) > FLengthLimit) return;
  pasted = WithoutFinalLineBreak(pasted);
  const String text = Text();
  const int32_t start = std::min<int32_t>(SelStart(), static_cast<int32_t>(text.size()));
  const int32_t selected = std::min<int32_t>(SelLength(), static_cast<int32_t>(text.size()) - start);
  String result = text;
  result.replace(static_cast<size_t>(start), static_cast<size_t>(selected), pasted);
  if (FLengthLimit > 0 && static_cast<int32_t>(result.size()) > FLengthLimit) return;
  const TEditorType kind = FGrid->EditControl();
  if (!PastedTextSuitsKind(kind, result, FGrid->ValidChars(), FGrid->ValidCharSet())) {
    MessageBeep(0);
    return;
  }
  SetText(ApplyCaseOfKind(kind, result));
  // The cell shows the pasted text while the edit goes on.
  FGrid->SetCurrentEditCell(Text());
  if (selected > 0) {
    SetSelStart(start);
    SetSelLength(static_cast<int32_t>(pasted.size()));
  } else {
    SetSelStart(start + static_cast<int32_t>(pasted.size()));
    SetSelLength(0);
  }
  if (FGrid->OnClipboardAfterPasteCell) FGrid->OnClipboardAfterPasteCell(this, FGrid->Col(), FGrid->Row(), Text());
}

void TDazInplaceEdit::HandleClipboardOut(TMessage& Message) {
  bool allow = true;
  const auto& event = Message.Msg == WM_COPY ? FGrid->OnClipboardCopy : FGrid->OnClipboardCut;
  if (event) event(this, allow);
  if (allow) TInplaceEdit::Dispatch(Message);
}

void TDazInplaceEdit::HandleFocusGained(TMessage& Message) {
  TInplaceEdit::Dispatch(Message);
  FGotFocus = true;
  FGrid->SetNoEditChange(false);
  FLengthLimit = FGrid->MaxEditLength();
  SetMaxLength(FLengthLimit);
  if (IsMasked() && !FGrid->LButFlg() && FGrid->Navigation()->ImproveMaskSel()) {
    SetSelStart(0);
    SetSelLength(1);
    return;
  }
  if (!FGrid->Navigation()->EditSelectAll()) Deselect();
  // An edit a click opened puts the caret under the mouse.
  grid_editor::PlaceCaretAtClick(FGrid, this, Handle());
}

void TDazInplaceEdit::HandleFocusLost(TMessage& Message) {
  TRevUvarorEvur* grid = FGrid;
  grid->SetStartEditChar(0);
  if (grid->LookupHistory() && grid->LookupItems()->IndexOf(Text()) < 0) grid->LookupItems()->Add(Text());
  grid->FormulaEditState(false);
  TInplaceEdit::Dispatch(Message);
  if (!FAltBack) {
    const HWND target = reinterpret_cast<HWND>(Message.WParam);
    // Ends the edit also when validation raises.
    auto endEdit = [&] {
      // The grid may be hiding this editor itself; then it ends the edit.
      // The focus is on its way elsewhere: hiding must not call it back.
      if (grid->EditorMode()) {
        if (!grid->HandleAllocated() || target != grid->Handle()) SetVisible(false);
        grid->HideInplaceEdit();
      }
      grid->Priv->FEditing = false;
      grid->Priv->FEditMode = false;
    };
    {
      TScopeExit ending(endEdit);
      if (grid->HandleAllocated() && target != grid->Handle() && grid->Editing()) {
        grid->ValidateCell(Text());
        SetText(grid->CurrentCell());
      }
    }
    if (FColE >= 0 && FRowE >= 0) grid->CanSelectCell(FColE, FRowE);
  }
  grid->SetNoEditChange(true);
  SetText(grid->CurrentCell());
  grid->SetNoEditChange(false);
  grid->EditCaretMoved(Text(), TPoint{-1, -1}, -1);
  if (FGotFocus) {
    FGotFocus = false;
    grid->EditingDone(grid->RealColIndex(FColE), FRowE);
  }
}

void TDazInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
  FSelKeyDown = SelStart();
  if (Key == VK_BACK || Key == VK_DELETE)
    Workmode = false;
  else if (Key != VK_RETURN && Key != VK_UP && Key != VK_DOWN)
    Workmode = true;
  if (Key == VK_RETURN && !FGrid->Navigation()->AllowCtrlEnter() && (FGrid->WordWrap() || FGrid->Multilinecells()))
    FGrid->Priv->FEditing = false;
  if (Key == VK_RETURN && (Shift.Contains(ssCtrl) || Shift.Contains(ssShift)) && FGrid->SizeWhileTyping()->Height() &&
      FGrid->Multilinecells())
    GrowRowForNewLine();
  // Up and Down move between the lines of a multi-line text.
  if ((Key == VK_UP && !CaretOnFirstLine()) || (Key == VK_DOWN && !CaretOnLastLine())) {
    FGrid->EditKeyDownHook(Key, Shift);
    return;
  }
  FGrid->EditKeyDownHook(Key, Shift);
  TInplaceEdit::KeyDown(Key, Shift);
}

void TDazInplaceEdit::KeyUp(WORD& Key, TShiftState Shift) {
  const bool walks = FGrid->Navigation()->CursorWalkEditor() && SelLength() == 0 && !Shift.Contains(ssShift);
  const int32_t length = static_cast<int32_t>(Text().size());
  if (walks && Key == VK_LEFT && FSelKeyDown == 0 && SelStart() == 0) {
    Key = 0;
    WalkToNeighbour(false);
    return;
  }
  if (walks && Key == VK_RIGHT && FOldSelStart == length && SelStart() == length) {
    Key = 0;
    WalkToNeighbour(true);
    return;
  }
  TInplaceEdit::KeyUp(Key, Shift);
  CompleteFromLookup();
  GrowColumnToText();
  if (FGrid->SizeWhileTyping()->Height() && FGrid->WordWrap()) FitRowToText();
}

void TDazInplaceEdit::GrowColumnToText() {
  if (!FGrid->SizeWhileTyping()->Width()) return;
  TCanvas* canvas = FGrid->Canvas();
  canvas->Font()->Assign(Font());
  // The text, the cell's offsets, its lines and the caret.
  const int32_t needed = canvas->TextWidth(Text()) + FGrid->TotalXOffset() + 2 * FGrid->GridLineWidth() + 4;
  const int32_t col = FGrid->Col();
  if (needed > FGrid->ColWidths(col)) FGrid->SetColWidths(col, needed);
}

void TDazInplaceEdit::WalkToNeighbour(bool Forward) {
  if (!ValidateText()) return;
  TRevUvarorEvur* grid = FGrid;
  // Ends the edit and gives the grid the focus, without a key to replay.
  grid->DoneInplaceEdit(0, TShiftState{});
  // A check box, radio or button beside the cell is stepped onto, not edited.
  const int32_t col = grid->Col(), row = grid->Row();
  const int32_t neighbour = Forward ? col + TRevUvarorEvurSteps(*grid).DisplayedSpan(TPoint{col, row}).x + 1 : col - 1;
  const bool inside = Forward ? neighbour < grid->ColCount() - grid->FixedRightCols() : neighbour >= grid->FixedCols();
  if (inside && grid->IsClickCell(grid->RealColIndex(neighbour), row)) {
    grid->SetCol(neighbour);
    return;
  }
  // The walk follows the row whatever the advance direction is.
  TNavigation* navigation = grid->Navigation();
  const TAdvanceDirection direction = navigation->AdvanceDirection();
  navigation->SetAdvanceDirection(adLeftRight);
  grid->AdvanceCell(grid->Col(), grid->Row(), false, false, Forward, true, true);
  navigation->SetAdvanceDirection(direction);
  if (navigation->CursorWalkAlwaysEdit() && grid->IsEditable(grid->Col(), grid->Row())) grid->ShowInplaceEdit();
}

void TDazInplaceEdit::CompleteFromLookup() {
  if (Workmode) CompleteEditFromLookup(this, FGrid);
}

void TDazInplaceEdit::DblClick() {
  TInplaceEdit::DblClick();
  if (FGrid->OnDblClickCell) FGrid->OnDblClickCell(FGrid, FGrid->Row(), FGrid->Col());
}

void TDazInplaceEdit::Change() {
  TInplaceEdit::Change();
  if (!FGrid->NoEditChange() && FGrid->OnEditChange) FGrid->OnEditChange(FGrid, FGrid->Col(), FGrid->Row(), Text());
}
