#pragma once
// The drop-down cell editors whose own drop-downs are not there yet: the
// grid list and colour picker. Each stands on the plain drop-down until its
// drop-down exists and takes the grid's key handling already; the grid makes
// none of them so far, so their cells edit without a control.
#include "grid/editors/grid_drop_down_editor.h"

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

class TGridColorDropDown : public TGridPendingDropDown {
 public:
  using TGridPendingDropDown::TGridPendingDropDown;

 protected:
  bool WantsEnterAndEscape() const override { return true; }
};
