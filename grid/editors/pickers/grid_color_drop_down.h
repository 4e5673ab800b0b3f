#pragma once
// `TGridColorDropDown` (edColorPickerDropDown): the colour picker as a cell
// editor. It is not editable: while its popup is open, only Enter, Escape
// and Tab reach the grid's key handling, and the picker moves among its
// colours with the other keys. With the popup closed, Page Up, Page Down,
// Home, Up and Down end the edit without committing the text (the arrows
// then move in the grid); End stays with the picker. It claims Enter and
// Escape from the dialog besides Tab.
#include "controls/dropdown/colorpicker/daz_color_picker_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridColorDropDown : public TGridDropDownEditor<TDazColorPickerDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

  // Shows color as the chosen colour, its text as the text; OnSelect does
  // not fire for this start of an edit.
  void StartEdit(TColor color);
  // Whether the edit ended with Escape: the cell then keeps its text and
  // colour.
  bool EditCancelled() const { return FEditCancelled; }

  void Dispatch(TMessage& Message) override;

 protected:
  bool WantsEnterAndEscape() const override { return true; }
  void KeyDown(WORD& Key, TShiftState Shift) override;

 private:
  // The keys that leave the closed editor for the grid without a commit.
  static bool LeavesClosedEditor(WORD Key);

  bool FEditCancelled = false;
};
