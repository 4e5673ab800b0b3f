#pragma once
// `TGridDetailPickerDropDown` (edDetailDropDown): the detail drop-down as a
// cell editor. It is editable and completes typed text from its captions;
// while its popup is open it keeps Page Up, Page Down and the arrow keys to
// move in its list, and claims only Tab from the dialog keys. With the popup
// closed these keys belong to the grid.
#include "controls/dropdown/detail/daz_detail_drop_down.h"
#include "grid/editors/dropdowns/grid_drop_down_editor.h"

class TGridDetailPickerDropDown : public TGridDropDownEditor<TDazDetailDropDown> {
 public:
  using TGridDropDownEditor::TGridDropDownEditor;

  // Shows the cell's text as it stands and picks the item whose caption it
  // is (none when no caption is), without OnSelect.
  void StartEdit(const String& cellText);

 protected:
  bool WantsEnterAndEscape() const override { return false; }
  // With the popup closed, the arrow and page keys move to another cell and
  // leave the pick as it is.
  bool HandleMovingKey(WORD key) override;
};
