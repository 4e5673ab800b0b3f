#pragma once
// `TGridSpin`: the grid's spin cell editor (edSpinEdit, edFloatSpinEdit,
// edTimeSpinEdit, edDateSpinEdit). The spin edit's own keys step the value
// and keep the edit open; Alt with the page keys, Home and End step, set the
// limits and report the spin click; Enter, Tab, Escape and Alt with an arrow
// validate and hand the key back to the grid. Made by the grid on first use.
#include "controls/spin/spin_edit.h"

class TRevUvarorEvur;

class TGridSpin : public TZezSpinEdit {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridSpin(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  void ReCreate() { RecreateWnd(); }
  // A spin half steps once, then the spin click of the kind is reported.
  void UpButtonClick(TObject* Sender) override;
  void DownButtonClick(TObject* Sender) override;

  void Dispatch(TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyPress(char16_t& Key) override;
  void DoExit() override;
  void Change() override;

 private:
  // Page Up and Page Down step within the limits, Home and End set them.
  void StepByKey(WORD Key);
  void FireSpinClick(bool Up);
  // Escape: the text the cell had, its value read as far as it converts.
  void RestoreOriginalValue();

  TRevUvarorEvur* FGrid;
};
