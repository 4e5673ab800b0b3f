// The special cell editors end their edit when the focus goes elsewhere: a
// move to another control writes the edited value into the cell. (The rich
// editor ends its edit only when the focus goes to the grid.)
#include <functional>
#include <vector>

#include "grid/editors/buttons/grid_buttons.h"
#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/editors/dropdowns/grid_drop_downs.h"
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/date_time.h"

namespace {

class GridEditorFocusLossTest : public CellEditorTest {};

// Each case opens its editor on a cell holding "1", changes the value through the editor and then
// gives the focus to another control. No key commits anything, so the new text in the cell can
// come only from the loss of focus.
TEST_F(GridEditorFocusLossTest, AClickOnAnotherControlEndsTheEditWithTheEditedValue) {
  // Formatted at run time rather than spelled out, so the expected text follows the date format in
  // force.
  const String date = DateToStr(EncodeDate(2021, 7, 9));
  struct Case {
    TEditorType kind;
    // Called once the edit has begun, so the grid is asked for an editor when its case runs, not
    // while the table is built.
    std::function<TWinControl*()> editor;
    std::function<void()> edit;
    String expected;
  };
  const std::vector<Case> cases = {
      {edComboEdit, [&] { return grid->Combobox(); }, [&] { grid->Combobox()->SetText(u"typed"); }, u"typed"},
      {edSpinEdit, [&] { return grid->SpinEdit(); }, [&] { grid->SpinEdit()->SetValue(42); }, u"42"},
      {edEditBtn, [&] { return grid->EditBtn(); }, [&] { grid->EditBtn()->SetText(u"typed"); }, u"typed"},
      {edUnitEditBtn, [&] { return grid->UnitEditBtn(); }, [&] { grid->UnitEditBtn()->SetText(u"typed"); }, u"typed"},
      {edDateEdit, [&] { return grid->DateTimePicker(); },
       [&] { grid->DateTimePicker()->SetDateTime(EncodeDate(2021, 7, 9)); }, date},
      {edTrackbarDropDown, [&] { return grid->TrackbarDropDown(); }, [&] { grid->TrackbarDropDown()->SetText(u"8"); },
       u"8"},
      {edMemoDropDown, [&] { return grid->MemoDropDown(); }, [&] { grid->MemoDropDown()->SetText(u"typed"); },
       u"typed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The start text differs from every expected one, so a cell that was never written fails the
    // check on its text.
    OpenEditor(c.kind, u"1");
    TWinControl* editor = c.editor();
    ASSERT_TRUE(editor->Visible());
    c.edit();
    other->SetFocus();
    Driver.RunUntilIdle();
    EXPECT_FALSE(grid->EditMode());
    EXPECT_FALSE(editor->Visible());
    EXPECT_EQ(grid->Cells(1, 1), c.expected);
    // Hands the focus back, so the next case again starts from the grid.
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
}

}  // namespace
