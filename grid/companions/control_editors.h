#pragma once
// `TControlEdit` and `TControlCombo`: the edit and combo that open over form
// controls inside mark-up cells. Enter ends the form edit and gives the grid
// the focus; Tab ends it and moves on to the next form control of the cell
// (or, with Navigation.AdvanceAuto, to the next cell).
#include "controls/combo/custom_combo.h"
#include "platform/ui/controls/edits/mask_edit.h"

class TControlEdit : public TCustomMaskEdit {
 public:
  using TCustomMaskEdit::TCustomMaskEdit;
  const TPropertyTable& PublishedProperties() const override;
  void KeyPress(char16_t& Key) override;

 protected:
  void Dispatch(TMessage& Message) override;
};

class TControlCombo : public TZezComboBox {
 public:
  using TZezComboBox::TZezComboBox;
  void KeyPress(char16_t& Key) override;

 protected:
  void Dispatch(TMessage& Message) override;
};
