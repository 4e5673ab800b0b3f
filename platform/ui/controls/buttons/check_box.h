#pragma once
// `TCustomCheckBox` / `TCheckBox`: a check box with the unchecked, checked and
// (with AllowGrayed) grayed states. A click or Space toggles it (unchecked →
// grayed when allowed, else checked; checked → unchecked; grayed → checked);
// every change of State fires OnClick, as the class library does.
#include "platform/ui/controls/buttons/button_control.h"

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
 public:
  explicit TCustomCheckBox(TComponent* AOwner);

  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState value);
  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }
  // taRightJustify (default): the caption right of the box.
  TLeftRight Alignment() const { return FAlignment; }
  void SetAlignment(TLeftRight value);
  virtual void Toggle();
  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void ButtonClicked() override { Toggle(); }
  void Paint() override;

 private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
  TLeftRight FAlignment = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
 public:
  using TCustomCheckBox::TCustomCheckBox;
  const TPropertyTable& PublishedProperties() const override;
};
