#pragma once
// The drop-down cell editor whose own drop-down is not there yet: the grid
// list. It stands on the plain drop-down until its drop-down exists and takes
// the grid's key handling already; the grid makes none so far, so its cells
// edit without a control.
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridPendingDropDown : public TGridDropDownEditor<TDazCustomDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

 protected:
  bool WantsEnterAndEscape() const override { return false; }
};

class TGridDazGridDropDown : public TGridPendingDropDown {
 public:
  using TGridPendingDropDown::TGridPendingDropDown;
};
