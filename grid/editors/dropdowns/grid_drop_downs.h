#pragma once
// The drop-down cell editors: `TGridTrackbarDropDown` (edTrackbarDropDown)
// and `TGridMemoDropDown` (edMemoDropDown), made by the grid on first use.
#include "controls/dropdown/editors/memo_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridTrackbarDropDown : public TGridDropDownEditor<TDazTrackBarDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

 protected:
  bool WantsEnterAndEscape() const override { return true; }
  bool CaretFollowsClick() const override { return true; }
};

class TGridMemoDropDown : public TGridDropDownEditor<TDazMemoDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

 protected:
  bool WantsEnterAndEscape() const override { return false; }
  bool CaretFollowsClick() const override { return true; }
};
