// The date and date-and-time cell editors: the automatic move to the next
// date part, Escape, the limits a date edit opens within, and a scroll that
// ends the edit.
#include "grid/editors/pickers/grid_date_pickers.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "platform/graphics/colors.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/controls/dates/month_calendar.h"

namespace {

// Drives the grid's date, time and date-and-time editors through real key presses and checks what
// ends up in the editor, the cell and the grid's edit mode. A test opens an editor on a cell text
// with the inherited OpenEditor, changes the value by typing or by SetDateTime, then sends the key
// that should commit, cancel or move on. Date and time cells share the one control that picker()
// returns, so settings made on it before opening still hold when the editor appears. The combined
// date-and-time editor is a separate control, fetched from the grid where it is needed.
class GridDateEditorsTest : public CellEditorTest {
 protected:
  TGridDatePicker* picker() { return grid->DateTimePicker(); }
};

// The day is complete after its second digit, so typing 15 leaves the month as the current field.
// The year is the last field of the format, so typing 2021 changes the value but leaves the field
// where it was and the edit open.
TEST_F(GridDateEditorsTest, ADigitCompletingTheDayMovesOnButOneCompletingTheYearDoesNot) {
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  ASSERT_TRUE(picker()->Visible());
  // Puts the day first, so that Home lands on the day field whatever date order the system uses.
  picker()->SetFormat(u"dd.MM.yyyy");
  picker()->SetDateTime(EncodeDate(2020, 3, 5));
  Press(VK_HOME);
  const int32_t dayField = picker()->CurrentField();
  Type(u"15");
  uint16_t y, m, d;
  DecodeDate(picker()->DateTime(), y, m, d);
  EXPECT_EQ(d, 15);
  const int32_t monthField = picker()->CurrentField();
  EXPECT_NE(monthField, dayField);
  // Steps from the month to the year by hand; the month itself stays untouched.
  Press(VK_RIGHT);
  const int32_t yearField = picker()->CurrentField();
  ASSERT_NE(yearField, monthField);
  Type(u"2021");
  DecodeDate(picker()->DateTime(), y, m, d);
  EXPECT_EQ(y, 2021);
  EXPECT_EQ(picker()->CurrentField(), yearField);
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridDateEditorsTest, ADigitChangingTheHourMovesTheTimeEditorOn) {
  OpenEditor(edTimeEdit, TimeToStr(EncodeTime(8, 30, 0, 0)));
  ASSERT_TRUE(picker()->Visible());
  Press(VK_HOME);
  const int32_t hourField = picker()->CurrentField();
  // From a start of 8:30 the single digit 9 already changes the hour, and that is enough to leave
  // the hour field; no second digit is awaited.
  Type(u"9");
  uint16_t h, n, s, ms;
  DecodeTime(picker()->DateTime(), h, n, s, ms);
  EXPECT_EQ(h, 9);
  EXPECT_NE(picker()->CurrentField(), hourField);
  EXPECT_TRUE(grid->EditMode());
}

// A cell date outside the limits opens at the nearer limit: 1 May 2021 shows as 20 December 2020,
// and 1 May 2019 as 10 January 2020. Dates on a limit or between the two open unchanged, so both
// limits are inclusive.
TEST_F(GridDateEditorsTest, ADateOpensWithinTheLimitsAndABoundaryDateAsItIs) {
  const TDateTime minDate = EncodeDate(2020, 1, 10), maxDate = EncodeDate(2020, 12, 20);
  // The limits are set once on the shared picker, before the first opening, and hold for the five
  // cases.
  picker()->SetMinDate(minDate);
  picker()->SetMaxDate(maxDate);
  struct Case {
    TDateTime cell;
    TDateTime expected;
  };
  for (const Case& c :
       {Case{EncodeDate(2021, 5, 1), maxDate}, Case{EncodeDate(2019, 5, 1), minDate}, Case{maxDate, maxDate},
        Case{minDate, minDate}, Case{EncodeDate(2020, 6, 6), EncodeDate(2020, 6, 6)}}) {
    SCOPED_TRACE(StringToUtf8(DateToStr(c.cell)));
    OpenEditor(edDateEdit, DateToStr(c.cell));
    // The whole part of a TDateTime counts the days, so the cast compares dates and ignores a time
    // of day the picker may carry.
    EXPECT_EQ(static_cast<int>(picker()->Date()), static_cast<int>(c.expected));
    Press(VK_RETURN);
    // The cell text is compared only where opening did not have to change the date; for the two
    // cases outside the limits just the opening value is tested.
    if (c.cell == c.expected) {
      EXPECT_EQ(grid->Cells(1, 1), DateToStr(c.cell));
    }
  }
}

TEST_F(GridDateEditorsTest, TheDateEditorIsFramedInTheWindowColour) {
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  TRect window;
  GetWindowRect(picker()->Handle(), &window);
  // clWindow is a system colour index, so it has to be resolved to its RGB value before it can
  // equal a pixel read from the screen.
  const TColor frame = ColorToRGB(clWindow);
  // The points lie on the outermost pixel and one pixel further in, which makes the expected frame
  // at least two pixels thick there. Right and bottom of a window rectangle are exclusive, hence
  // Width() - 1 for the last column.
  for (TPoint p : {TPoint{0, 0}, TPoint{1, 1}, TPoint{window.Width() - 1, window.Height() - 1},
                   TPoint{window.Width() - 2, window.Height() / 2}})
    EXPECT_EQ(TTestDriver::ScreenPixel({window.Left + p.x, window.Top + p.y}), frame) << p.x << "," << p.y;
}

TEST_F(GridDateEditorsTest, EscapeResetsTheDateEditorFromTheCell) {
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  // Changes the picker alone; Escape must drop this value and leave 5 March 2020 in the cell.
  picker()->SetDateTime(EncodeDate(2022, 8, 9));
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), DateToStr(EncodeDate(2020, 3, 5)));
}

TEST_F(GridDateEditorsTest, EscapeInTheDateAndTimeEditorPutsBackTheStartValueAndEndsTheEdit) {
  const TDateTime start = EncodeDate(2020, 3, 5) + EncodeTime(10, 30, 0, 0);
  OpenEditor(edDateTimeEdit, DateTimeToStr(start));
  TGridDateTimePicker* editor = grid->DateAndTimePicker();
  ASSERT_TRUE(editor->Visible());
  // The value noted by the grid on opening is the one Escape is expected to restore further down.
  ASSERT_EQ(grid->OriginalDateTime(), start);
  editor->SetDateTime(EncodeDate(2024, 1, 2) + EncodeTime(8, 0, 0, 0));
  if (editor->CanFocus()) editor->SetFocus();
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(editor->Visible());
  // The restored value is readable although the editor is already hidden, so cancelling resets the
  // control as well as closing it.
  EXPECT_EQ(editor->DateTime(), start);
  EXPECT_TRUE(grid->Focused());
}

// Enter stores the typed value in both passes. What differs is what follows: without
// AdvanceOnEnter the grid stays in column 1 with no editor, with it the grid goes to column 2 and
// is in edit mode again.
TEST_F(GridDateEditorsTest, EnterEndsTheDateAndTimeEditAndMovesOnOnlyWithAdvanceOnEnter) {
  const TDateTime start = EncodeDate(2020, 3, 5) + EncodeTime(10, 30, 0, 0);
  const TDateTime typed = EncodeDate(2024, 1, 2) + EncodeTime(8, 0, 0, 0);
  for (bool advance : {false, true}) {
    SCOPED_TRACE(advance);
    grid->Navigation()->SetAdvanceOnEnter(advance);
    // Both passes must start in cell (1, 1), since that is the cell read back after Enter.
    grid->SetCol(1);
    grid->SetRow(1);
    OpenEditor(edDateTimeEdit, DateTimeToStr(start));
    TGridDateTimePicker* editor = grid->DateAndTimePicker();
    ASSERT_TRUE(editor->Visible());
    editor->SetDateTime(typed);
    if (editor->CanFocus()) editor->SetFocus();
    Press(VK_RETURN);
    EXPECT_EQ(grid->Cells(1, 1), DateTimeToStr(typed));
    EXPECT_EQ(grid->Col(), advance ? 2 : 1);
    // Moving on opens the editor of the next cell.
    EXPECT_EQ(grid->EditMode(), advance);
    // After the advancing pass the neighbouring cell's editor is open and has to be closed.
    if (grid->EditMode()) Press(VK_ESCAPE);
  }
}

TEST_F(GridDateEditorsTest, TheDateEditorClaimsTabOnlyWhenTheGridKeepsIt) {
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  EXPECT_TRUE(Claims(picker(), VK_RETURN));
  EXPECT_TRUE(Claims(picker(), VK_ESCAPE));
  EXPECT_FALSE(Claims(picker(), VK_TAB));
  // The options are read, extended and set back while the editor stays open, so the answer for Tab
  // follows the grid's current options and not those at opening.
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(picker(), VK_TAB));
}

TEST_F(GridDateEditorsTest, ScrollingEndsADateEditButNotATextEdit) {
  grid->SetRowCount(40);
  // Row 4 stays below the top rows 2 and 3 used here, so the edited row is not scrolled off the
  // top and the scroll itself is what ends the date edit.
  grid->SetRow(4);
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  ASSERT_TRUE(grid->EditMode());
  grid->SetTopRow(2);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(picker()->Visible());
  OpenEditor(edNormal, u"text");
  ASSERT_TRUE(grid->EditMode());
  grid->SetTopRow(3);
  EXPECT_TRUE(grid->EditMode());
}

}  // namespace

namespace {

TEST_F(GridDateEditorsTest, TheCalendarTakesTheEditorsLooksAndClosingItCanEndTheEdit) {
  int droppedDown = 0, closedUp = 0;
  grid->OnDatePickerDropDown = [&](TObject*, int32_t, int32_t) { ++droppedDown; };
  grid->OnDatePickerCloseUp = [&](TObject*, int32_t, int32_t) { ++closedUp; };
  // With this option, closing the calendar also ends the edit, which the last check of the test
  // relies on.
  grid->MouseActions()->SetDirectDateClose(true);
  picker()->ShowToday = false;
  picker()->Weeknumbers = true;
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  Press(VK_F4);
  ASSERT_TRUE(picker()->DroppedDown());
  EXPECT_EQ(droppedDown, 1);
  TMonthCalendar* calendar = picker()->Calendar();
  const auto style = static_cast<DWORD>(GetWindowLong(calendar->Handle(), GWL_STYLE));
  // The mask includes MCS_NOTODAYCIRCLE to prove that bit is clear: ShowToday = false removes the
  // today line but not the circle around today's date.
  EXPECT_EQ(style & (MCS_NOTODAY | MCS_WEEKNUMBERS | MCS_NOTODAYCIRCLE), DWORD(MCS_NOTODAY | MCS_WEEKNUMBERS));
  TRect required;
  SendMessage(calendar->Handle(), MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&required));
  // The calendar is given its minimum size plus two pixels in width and in height.
  EXPECT_EQ(calendar->Width(), required.Width() + 2);
  EXPECT_EQ(calendar->Height(), required.Height() + 2);
  Press(VK_RETURN);
  EXPECT_EQ(closedUp, 1);
  EXPECT_FALSE(grid->EditMode());
}

// The calendar drops below the editor on the screen, also on a form away
// from the screen's origin: sizing it to its content leaves it where it is.
TEST_F(GridDateEditorsTest, TheSizedCalendarStaysBelowTheEditorOnTheScreen) {
  // Away from the origin, form and screen coordinates differ, so a position taken in the wrong
  // system would show up.
  Form->SetBounds(300, 200, 400, 300);
  Driver.RunUntilIdle();
  OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
  const TPoint editor = picker()->ClientToScreen(TPoint{0, 0});
  Press(VK_F4);
  ASSERT_TRUE(picker()->DroppedDown());
  TMonthCalendar* calendar = picker()->Calendar();
  TRect required;
  SendMessage(calendar->Handle(), MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&required));
  // The calendar overlaps the editor by two pixels at the left and at the bottom. With the
  // editor's client origin at (310, 240) and a height of 22, it starts at (308, 260).
  EXPECT_EQ(calendar->BoundsRect(),
            (TRect{editor.x - 2, editor.y + picker()->Height() - 2, editor.x - 2 + required.Width() + 2,
                   editor.y + picker()->Height() - 2 + required.Height() + 2}));
  Press(VK_ESCAPE);
}

// Escape on a cell whose text is no date or time leaves the cell as it was:
// the editor opened at today only because the text gave it nothing to show.
TEST_F(GridDateEditorsTest, EscapeLeavesACellThatHoldsNoDateAsItWas) {
  for (const TEditorType kind : {edDateEdit, edTimeEdit, edDateTimeEdit}) {
    SCOPED_TRACE(static_cast<int>(kind));
    OpenEditor(kind, u"not measured");
    ASSERT_TRUE(grid->EditMode());
    // Date and time edits use the shared picker, the combined edit its own control; both are cast
    // to the common base so that the focus code serves the three kinds.
    TWinControl* editor = kind == edDateTimeEdit ? static_cast<TWinControl*>(grid->DateAndTimePicker())
                                                 : static_cast<TWinControl*>(picker());
    if (editor->CanFocus()) editor->SetFocus();
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), u"not measured");
  }
}

// Page Up, Page Down and End do not move inside the picker here: they close the editor, and the
// value it holds is stored just as on a commit.
TEST_F(GridDateEditorsTest, PageKeysAndEndFinishTheDateEditWithItsValue) {
  for (const WORD key : {VK_PRIOR, VK_NEXT, VK_END}) {
    SCOPED_TRACE(key);
    OpenEditor(edDateEdit, DateToStr(EncodeDate(2020, 3, 5)));
    picker()->SetDateTime(EncodeDate(2022, 8, 9));
    Press(key);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), DateToStr(EncodeDate(2022, 8, 9)));
  }
}

}  // namespace
