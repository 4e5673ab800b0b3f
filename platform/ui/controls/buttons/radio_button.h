#pragma once
// `TRadioButton`: one choice of a group; the group is the radio buttons with
// the same parent. Checking one unchecks the others; only the checked one is
// a tab stop, so Tab enters a group at its choice and the arrow keys move
// within it. A radio button that gets the focus from the keyboard checks
// itself, as the system's radio buttons do.
#include "platform/ui/controls/buttons/button_control.h"

class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TComponent* AOwner);

  bool Checked() const { return FChecked; }
  void SetChecked(bool value);
  TLeftRight Alignment() const { return FAlignment; }
  void SetAlignment(TLeftRight value);
  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  LRESULT DialogCode() override { return DLGC_BUTTON | DLGC_RADIOBUTTON; }
  void ButtonClicked() override { SetChecked(true); }
  void Paint() override;

 private:
  bool FChecked = false;
  TLeftRight FAlignment = taRightJustify;
};
