#pragma once
// `TGridCalculatorDropDown` (edCalculatorDropDown): the calculator drop-down
// as the grid's cell editor. Enter finishes the pending calculation before
// the text is committed, so that the cell takes the result; of the special
// keys it claims Tab only while the grid keeps it.
#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridCalculatorDropDown : public TGridDropDownEditor<TDazCalculatorDropdown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

 protected:
  bool WantsEnterAndEscape() const override { return false; }
  bool CaretFollowsClick() const override { return true; }

  void KeyDown(WORD& Key, TShiftState Shift) override {
    if (Key == VK_RETURN) CalcResult();
    TGridDropDownEditor::KeyDown(Key, Shift);
  }
};
