// The time picker drop-down as the editor of time cells: opened on the
// cell's time, picked on the popup's clock, committed and cancelled.
#include "grid/editors/pickers/grid_timepicker_drop_down.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/class_registry.h"
#include "platform/rtl/date_time.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// Tests the drop-down time picker as a cell editor. OpenTimePicker puts it on the current cell
// with a given time text; the time is then changed by a click on the popup's clock face or by
// typing over digits. Enter must carry the picker's text into the cell and Escape must leave the
// cell alone.
class GridTimepickerDropDownTest : public CellEditorTest {
 protected:
  TGridTimepickerDropDown* OpenTimePicker(const String& cellText) {
    OpenEditor(edTimePickerDropDown, cellText);
    TGridTimepickerDropDown* picker = grid->TimePickerDropDown();
    EXPECT_TRUE(picker && picker->Visible());
    return picker;
  }
  String CellText() { return grid->Cells(grid->Col(), grid->Row()); }

  // Times are compared as literal text such as 08:15:30, so the locale is fixed for the lifetime
  // of the test object.
  LocaleScope Locale{kEnglish};
};

TEST_F(GridTimepickerDropDownTest, TheEditorIsMadeOnceEditableWithTheGridsStyle) {
  grid->SetComponentStyle(tsWindows7);
  TGridTimepickerDropDown* picker = grid->TimePickerDropDown();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(grid->DropDownEditor(edTimePickerDropDown), picker);
  EXPECT_EQ(picker->GetComponentStyle(), tsWindows7);
  EXPECT_TRUE(picker->EditorEnabled());
  EXPECT_FALSE(picker->FocusDraw());
  EXPECT_FALSE(picker->Visible());
  EXPECT_TRUE(picker->WorkMode);
  EXPECT_NE(FindClass(u"TGridTimepickerDropDown"), nullptr);
}

TEST_F(GridTimepickerDropDownTest, TheCellsTimeIsReadAndAPickOnTheClockIsCommitted) {
  TGridTimepickerDropDown* picker = OpenTimePicker(u"08:15:30");
  EXPECT_EQ(picker->Text(), u"08:15:30");
  EXPECT_DOUBLE_EQ(picker->Time(), EncodeTime(8, 15, 30, 0));
  picker->ShowDropDown();
  Driver.RunUntilIdle();
  ASSERT_TRUE(picker->DroppedDown());
  TDazWatch* clock = picker->Watch();
  const TPoint center = clock->GetCenter();
  // A point half a radius to the right of the centre lies in the direction of 3 o'clock: with the
  // centre at (100, 100) and a radius of 80 it is (140, 100). The click turns 08:15:30 into
  // 03:15:30, changing the hour and keeping minutes and seconds.
  const TPoint inDial{center.x + static_cast<int32_t>(clock->GetRadius() / 2), center.y};
  Driver.Click(TTestDriver::ScreenPoint(clock->Handle(), inDial));
  Driver.AdvanceClock(5000);
  EXPECT_EQ(picker->Text(), u"03:15:30");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"03:15:30");
}

// Typed digits replace those after the caret instead of being inserted: 09 at position 0 turns
// 08:15:30 into 09:15:30, and 45 at position 3, the first minute digit, gives 08:45:30.
TEST_F(GridTimepickerDropDownTest, TypedTimesAreCommittedAndEscapeKeepsTheCell) {
  TGridTimepickerDropDown* picker = OpenTimePicker(u"08:15:30");
  picker->SetSelStart(0);
  Type(u"09");
  EXPECT_EQ(picker->Text(), u"09:15:30");
  EXPECT_DOUBLE_EQ(picker->Time(), EncodeTime(9, 15, 30, 0));
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"08:15:30");
  picker = OpenTimePicker(u"08:15:30");
  picker->SetSelStart(3);
  Type(u"45");
  Press(VK_RETURN);
  EXPECT_EQ(grid->Cells(1, 1), u"08:45:30");
}

}  // namespace
