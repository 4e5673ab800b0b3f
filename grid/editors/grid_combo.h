#pragma once
// `TGridCombo`: the grid's combo cell editor (edComboEdit, edComboList) on the
// styled combo box. It belongs to its grid, which must be its owner.
#include "controls/combo/custom_combo.h"

class TRevUvarorEvur;

class TGridCombo : public TZezComboBox {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridCombo(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  bool Forced = false;
  bool WorkMode = true;
  int32_t ItemIdx = -1;
  bool ItemChange = false;
  TNotifyEvent OnReturnKey;

 private:
  TRevUvarorEvur* FGrid;
};
