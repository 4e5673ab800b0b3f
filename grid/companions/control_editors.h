#pragma once
// `TControlEdit` and `TControlCombo`: the edit and combo that open over form
// controls inside mark-up cells. They add nothing to their bases.
#include "controls/combo/custom_combo.h"
#include "platform/ui/controls/edits/mask_edit.h"

class TControlEdit : public TCustomMaskEdit {
 public:
  using TCustomMaskEdit::TCustomMaskEdit;
};

class TControlCombo : public TZezComboBox {
 public:
  using TZezComboBox::TZezComboBox;
};
