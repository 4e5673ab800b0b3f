#pragma once
// `TGridCheckBox` (edCheckBox) and `TGridButton` (edButton): the grid's
// check-box and button cell editors on the class library's controls. Each
// belongs to its grid, which must be its owner.
#include "platform/ui/controls/buttons/button.h"
#include "platform/ui/controls/buttons/check_box.h"

class TRevUvarorEvur;

class TGridCheckBox : public TCheckBox {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridCheckBox(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

 private:
  TRevUvarorEvur* FGrid;
};

class TGridButton : public TButton {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridButton(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

 private:
  TRevUvarorEvur* FGrid;
};
