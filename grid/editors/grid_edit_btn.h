#pragma once
// `TGridEditBtn` (edEditBtn, edNumericEditBtn, edFloatEditBtn) and
// `TGridUnitEditBtn` (the unit kinds): the grid's edit-with-button cell
// editors. Each belongs to its grid, which must be its owner.
#include "controls/editbutton/unit_edit_btn.h"

class TRevUvarorEvur;

class TGridEditBtn : public TZezEditBtn {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridEditBtn(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  bool WorkMode = true;
  bool StopEditAfterClick = false;
  // The caret position at the last key down.
  int32_t FSelKeyDown = 0;

 private:
  TRevUvarorEvur* FGrid;
};

class TGridUnitEditBtn : public TZezUnitEditBtn {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridUnitEditBtn(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

 private:
  TRevUvarorEvur* FGrid;
};
