#pragma once
// `TGridColorDropDown` (edColorPickerDropDown): the colour picker as a cell
// editor. It is not editable: without Alt only Enter and Escape reach the
// grid's key handling, the picker moves among its colours with the other
// keys. It claims Enter and Escape from the dialog besides Tab.
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "grid/editors/grid_drop_down_editor.h"

class TGridColorDropDown : public TGridDropDownEditor<TDazColorPickerDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

  // Shows color as the chosen colour, its text as the text; OnSelect does
  // not fire for this start of an edit.
  void StartEdit(TColor color);
  // Whether the edit ended with Escape: the cell then keeps its text and
  // colour.
  bool EditCancelled() const { return FEditCancelled; }

 protected:
  bool WantsEnterAndEscape() const override { return true; }
  void KeyDown(WORD& Key, TShiftState Shift) override;

 private:
  bool FEditCancelled = false;
};
