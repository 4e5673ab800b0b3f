#pragma once
// `TDazInplaceEdit`: the grid's text editor for every text kind. On top of the
// class library's in-place editor it filters typed and pasted characters by
// the cell's editor kind, completes from the lookup list, validates when it is
// left by Enter, Tab or an arrow key, advances when a fixed-length entry is
// complete, and reports the end of the edit when it loses the focus.
#include "platform/ui/grids/inplace_edit.h"

class TRevUvarorEvur;

class TDazInplaceEdit : public TInplaceEdit {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TDazInplaceEdit(TComponent* AOwner);

  TRevUvarorEvur* Grid() const { return FGrid; }
  // The grid is being destroyed: focus messages still arriving are no edit's end.
  void DetachFromGrid() { FGrid = nullptr; }
  // Right-aligned text; centred text (when not right-aligned); wrapped
  // text. Each recreates the window.
  bool VAlign() const { return FValign; }
  void SetVAlign(bool value);
  bool Centred() const { return FCentred; }
  void SetCentred(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);

  void UpdateContents() override;
  void Dispatch(TMessage& Message) override;
  // Also reports the double-clicked cell through the grid's OnDblClickCell.
  void DblClick() override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void Change() override;
  // Covers the current cell, a merged area whole, one pixel inside its
  // right and bottom edge, the text three pixels in from the left and top.
  void BoundsChanged() override;

 private:
  // WM_KEYDOWN before the class library sees it; true when the key was used.
  bool HandleNavigationKey(WORD Key, TShiftState Shift);
  void HandleChar(TMessage& Message);
  void HandlePaste();
  void HandleClipboardOut(TMessage& Message);
  void HandleFocusGained(TMessage& Message);
  void HandleFocusLost(TMessage& Message);
  // Validates the text; a refusal puts the validated text back in the editor.
  bool ValidateText();
  void RestoreAfterRefusal(const String& OldCellText);
  // Ends the edit for a navigation key and lets the grid move on.
  void LeaveWithKey(WORD Key, TShiftState Shift);
  void LeaveWithTab(TShiftState Shift);
  // Shift+Left at the text's start, Shift+Right at its end: the edit ends
  // with the text validated and the grid takes the focus.
  bool LeaveWithShiftArrow(WORD Key, TShiftState Shift);
  // Leaves the cell by the caret walking past the text's start (end) into
  // the cell to the left (right).
  void WalkToNeighbour(bool Forward);
  void CompleteFromLookup();
  // SizeWhileTyping.Width: the column grows to the typed text (never shrinks
  // under the other cells' content while typing).
  void GrowColumnToText();
  void AdvanceWhenEntryComplete();
  // The looks the cell is painted with: colour, font, right alignment.
  void TakeCellLooks();
  // SizeWhileTyping.Height: Ctrl+Enter or Shift+Enter in a multi-line cell
  // makes room for the new line; typing in a wrapped cell grows the row to
  // the wrapped text.
  void GrowRowForNewLine();
  void FitRowToText();
  bool CaretOnFirstLine();
  bool CaretOnLastLine();

  TRevUvarorEvur* FGrid;
  int32_t FSelKeyDown = 0;
  int32_t FOldSelStart = 0;
  int32_t FLengthLimit = 0;
  bool FValign = false;
  bool FCentred = false;
  bool FWordWrap = false;
  bool FGotFocus = false;
  bool FPlacing = false;
  bool Workmode = true;
  int32_t FColE = -1, FRowE = -1;
  bool FAltBack = false;
};
