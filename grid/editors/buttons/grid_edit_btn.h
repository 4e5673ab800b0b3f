#pragma once
// `TGridEditBtn` (edEditBtn, edNumericEditBtn, edFloatEditBtn): the grid's
// edit-with-button cell editor. Typing is filtered by the cell's kind and
// completed from the grid's lookup list; pastes drop a final line break; the
// button runs the grid's ellipsis click on the text; Enter, Tab, Escape, the
// page keys and Up and Down validate and hand the key back to the grid. It
// belongs to its grid, which must be its owner.
#include "controls/editbutton/edit_btn.h"

class TRevUvarorEvur;

class TGridEditBtn : public TZezEditBtn {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridEditBtn(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TRevUvarorEvur* Grid() const { return FGrid; }

  void ReCreate() { RecreateWnd(); }
  // The text through the grid's ellipsis click and back, all selected; with
  // StopEditAfterClick the edit then ends.
  void ButtonClicked(TObject* Sender);
  void Dispatch(TMessage& Message) override;
  void DblClick() override;

  // Set at every key down but Backspace and Delete: completion follows typing.
  bool WorkMode = true;
  bool StopEditAfterClick = false;
  // The caret position at the last key down.
  int32_t FSelKeyDown = 0;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void DoExit() override;
  void Change() override;

 private:
  void LookupComplete();
  void InsertPastedText();
  // The caret walks past the text's end (start) into the next (previous) cell.
  void WalkToNeighbour(bool Forward);

  TRevUvarorEvur* FGrid;
};
