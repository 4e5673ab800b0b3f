#pragma once
// `TGridDazGridDropDown` (edDazGridDropDown): the cell editor that picks a
// cell's text from a full grid in its popup. The grid makes it on first use;
// the application fills its items (or, without UseItems, the cells of the
// hosted grid) and its columns.
#include "grid/dropdown/custom_grid_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridDazGridDropDown : public TGridDropDownEditor<TCustomDazGridDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

  // The grid the drop-down hosts (the editing grid is its owner).
  TRevUvarorEvur* Grid() const { return DazColGrid(); }

  // Shows a cell's text; the list keeps its header row when narrowed empty.
  void LoadCellText(const String& text);

 protected:
  bool WantsEnterAndEscape() const override { return false; }
};
