#pragma once
// `TGridUnitEditBtn` (edUnitEditBtn, edNumericUnitEditBtn,
// edFloatUnitEditBtn): the grid's value-with-unit cell editor. It validates
// the value with its unit, filters typing like the edit-button editor and
// runs the grid's ellipsis click from its button. It belongs to its grid,
// which must be its owner.
#include "controls/editbutton/unit_edit_btn.h"

class TRevUvarorEvur;

class TGridUnitEditBtn : public TZezUnitEditBtn {
 public:
  // Raises EInvalidCast unless AOwner is a grid.
  explicit TGridUnitEditBtn(TComponent* AOwner);
  TRevUvarorEvur* Grid() const { return FGrid; }

  void ReCreate() { RecreateWnd(); }
  // Value and unit split from a cell text; a text that ends in none of the
  // units is the value as it stands, without a unit.
  void ShowCellValue(const String& Value);
  void ButtonClicked(TObject* Sender);
  void Dispatch(TMessage& Message) override;

 protected:
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void DoExit() override;

 private:
  TRevUvarorEvur* FGrid;
};
