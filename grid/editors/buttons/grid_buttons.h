#pragma once
// `TGridCheckBox` (edCheckBox) and `TGridButton` (edButton): the grid's
// check-box and button cell editors on the class library's controls. Each
// belongs to its grid, which must be its owner.
//
// The check box toggles on the press of Space or the left button (once per
// press) and leaves the edit on Enter, Escape and the navigation keys. The
// button runs the grid's ellipsis click on its caption when Space or the left
// button is released, and hands Escape and the arrow keys to the grid.
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"

class TRevUvarorEvur;

class TGridCheckBox : public TCheckBox {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridCheckBox(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  void ReCreate() { RecreateWnd(); }
  void Dispatch(TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void DoExit() override;
  // The press toggled the box already.
  void ButtonClicked() override {}

 private:
  TRevUvarorEvur* FGrid;
};

class TGridButton : public TButton {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridButton(TComponent* AOwner);
  const TPropertyTable& PublishedProperties() const override;
  TRevUvarorEvur* Grid() const { return FGrid; }

  void ReCreate() { RecreateWnd(); }
  void Dispatch(TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void DoExit() override;

 private:
  // The caption through the grid's ellipsis click, stored into the cell.
  void RunEllipsisClick();
  // Hides the button and gives the grid the focus, out of edit mode.
  void EndButtonEdit();

  TRevUvarorEvur* FGrid;
};
