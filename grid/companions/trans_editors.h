#pragma once
// `TGridTransEdit` and `TGridTransCombo`: the transparent edit and combo that
// edit a fixed cell in place. Each knows the fixed cell it edits and its grid.
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/controls/lists/combo_box.h"

class TRevUvarorEvur;

class TGridTransEdit : public TCustomEdit {
 public:
  using TCustomEdit::TCustomEdit;
  int32_t Col = -1;
  int32_t Row = -1;
  TRevUvarorEvur* Grid = nullptr;
};

class TGridTransCombo : public TCustomComboBox {
 public:
  using TCustomComboBox::TCustomComboBox;
  int32_t Col = -1;
  int32_t Row = -1;
  TRevUvarorEvur* Grid = nullptr;
};
