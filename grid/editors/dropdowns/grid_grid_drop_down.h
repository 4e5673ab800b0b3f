#pragma once
// `TGridGridDropDown` (edGridDropDown): the cell editor that picks a cell's
// text from the items of a multi-column list. The grid makes it on first use;
// the application fills its columns and items (between BeginUpdate and
// EndUpdate, so that typing completes from them).
#include "controls/dropdown/multicolumn/multi_column_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridGridDropDown : public TGridDropDownEditor<TDazMultiColumnDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

  // Selects the item of a cell's text (item 0 for an empty text) and shows the text.
  void LoadCellText(const String& text);

 protected:
  bool WantsEnterAndEscape() const override { return false; }
};
