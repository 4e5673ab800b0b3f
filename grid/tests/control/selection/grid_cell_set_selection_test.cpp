// The disjunct cell selection, IsSelected in every mode, the selection as
// text, the row flags beside the selection and the current-cell moves.
#include <gtest/gtest.h>

#include <cstdint>

#include "grid/model/int_list.h"
#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

using CellSetSelectionTest = GridRowsTest;

// SetSelectedCells takes column, then row, then the state. Adding column 3, row 2 a second time
// adds no entry, so three calls leave two, and SelectedCell reads them back in the order they were
// added.
TEST_F(CellSetSelectionTest, CellsArePackedAsRowAndColumnAndListedOnce) {
  Build(5, 6);
  grid.MouseActions()->SetDisjunctCellSelect(true);
  grid.SetSelectedCells(3, 2, true);
  grid.SetSelectedCells(3, 2, true);
  grid.SetSelectedCells(1, 4, true);
  ASSERT_EQ(grid.SelectedCellsCount(), 2);
  // The row goes into the high 16 bits and the column into the low ones: row 2, column 3 gives 2 *
  // 65536 + 3 = 131075.
  EXPECT_EQ(grid.SelectedCells()->Items(0), 2 * 65536 + 3);
  EXPECT_EQ(grid.SelectedCell(1), (TPoint{1, 4}));
  EXPECT_TRUE(grid.SelectedCells(3, 2));
  EXPECT_TRUE(grid.IsSelected(1, 4));
  EXPECT_FALSE(grid.IsSelected(2, 2));
  grid.SetSelectedCells(3, 2, false);
  EXPECT_EQ(grid.SelectedCellsCount(), 1);
  grid.ClearSelectedCells();
  EXPECT_EQ(grid.SelectedCellsCount(), 0);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
}

// With no disjunct mode on, the cell list mirrors the range selection, so a new range replaces the
// old entries instead of adding to them: one cell after the first range, then 2 columns by 2 rows
// = 4.
TEST_F(CellSetSelectionTest, WithoutTheDisjunctModeTheListIsRebuiltFromTheRange) {
  Build(5, 6);
  grid.SetSelection(TGridRect{2, 3, 2, 3});
  EXPECT_EQ(grid.SelectedCellsCount(), 1);
  EXPECT_EQ(grid.SelectedCell(0), (TPoint{grid.Col(), grid.Row()}));
  grid.SetSelection(TGridRect{1, 1, 2, 2});
  ASSERT_EQ(grid.SelectedCellsCount(), 4);
  // Column by column, top to bottom.
  EXPECT_EQ(grid.SelectedCell(0), (TPoint{1, 1}));
  EXPECT_EQ(grid.SelectedCell(1), (TPoint{1, 2}));
  EXPECT_EQ(grid.SelectedCell(2), (TPoint{2, 1}));
  EXPECT_TRUE(grid.SelectedCells(2, 2));
  EXPECT_FALSE(grid.SelectedCells(3, 2));
}

// Column 0 and row 0 are asked for in every way first: by the range, a listed cell, a column flag
// and a row flag. Each pass then lets a different one of them answer IsSelected.
TEST_F(CellSetSelectionTest, FixedCellsAreNeverSelectedInAnyMode) {
  Build(5, 6);
  grid.SelectCells(0, 0, 4, 5);
  TMouseActions& actions = *grid.MouseActions();
  grid.SetSelectedCells(0, 2, true);
  grid.SetColSelect(0, true);
  grid.SetRowSelect(0, true);
  // Mode 0 leaves all three switches off, so the range answers; modes 1 to 3 turn on exactly one
  // switch each.
  for (int mode = 0; mode < 4; ++mode) {
    actions.SetDisjunctCellSelect(mode == 1);
    actions.SetDisjunctRowSelect(mode == 2);
    actions.SetDisjunctColSelect(mode == 3);
    EXPECT_FALSE(grid.IsSelected(0, 2)) << "mode " << mode;
    EXPECT_FALSE(grid.IsSelected(2, 0)) << "mode " << mode;
  }
  // The loop ends with the column mode still on. Turning it off hands the answer back to the
  // range, and a normal cell inside it is selected, so the refusals above do not come from an
  // empty selection.
  actions.SetDisjunctColSelect(false);
  EXPECT_TRUE(grid.IsSelected(2, 2));
}

// When several disjunct modes are on, only one is consulted, in the order cells, rows, columns;
// the selections are not merged. Cell 2, 4 lies in selected column 2 but not in selected row 3, so
// it counts as unselected while the row mode is on.
TEST_F(CellSetSelectionTest, TheFirstDisjunctModeDecides) {
  Build(5, 6);
  grid.SetRowSelect(3, true);
  grid.SetColSelect(2, true);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.MouseActions()->SetDisjunctColSelect(true);
  EXPECT_TRUE(grid.IsSelected(4, 3)) << "rows come before columns";
  EXPECT_FALSE(grid.IsSelected(2, 4));
  // No cell has been listed, so once the cell mode takes over, even a cell of the flagged row 3 is
  // unselected.
  grid.MouseActions()->SetDisjunctCellSelect(true);
  EXPECT_FALSE(grid.IsSelected(4, 3)) << "cells come first";
}

// Separators stand only between cells and between rows. The text has no trailing tab or line
// break, and a single cell gives its bare text.
TEST_F(CellSetSelectionTest, SelectedTextJoinsCellsByTabsAndRowsByLineBreaks) {
  Build(4, 5);
  grid.SetCells(1, 1, u"a");
  grid.SetCells(2, 1, u"b");
  grid.SetCells(1, 2, u"c");
  grid.SetCells(2, 2, u"d");
  grid.SelectCells(1, 1, 2, 2);
  EXPECT_EQ(grid.SelectedText(), u"a\tb\r\nc\td");
  grid.SelectCells(2, 2, 2, 2);
  EXPECT_EQ(grid.SelectedText(), u"d");
}

// The rows come from the row flags and the columns from the range, here 1 to 2, so column 3 is
// left out. Rows are written from top to bottom although row 4 was selected before row 2, and the
// unselected row 3 between them leaves no empty line.
TEST_F(CellSetSelectionTest, SelectedTextOfDisjunctRowsTakesTheRangeColumns) {
  Build(4, 6);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  grid.SetRowSelect(4, true);
  grid.SetRowSelect(2, true);
  grid.SelectCells(1, 4, 2, 4);
  EXPECT_EQ(grid.SelectedText(), u"c1r2\tc2r2\r\nc1r4\tc2r4");
}

// The range's bottom row may be any of the selected rows: each row but the
// last is followed by its line break all the same.
TEST_F(CellSetSelectionTest, DisjunctRowsBelowTheRangeStayOnLinesOfTheirOwn) {
  Build(4, 7);
  grid.MouseActions()->SetDisjunctRowSelect(true);
  for (const int32_t r : {2, 4, 5}) grid.SetRowSelect(r, true);
  // The range ends at row 4, the middle one of the three selected rows. A line break decided by
  // comparing with the range's bottom row would be missing after row 4 and run it together with
  // row 5.
  grid.SelectCells(1, 4, 2, 4);
  EXPECT_EQ(grid.SelectedText(), u"c1r2\tc2r2\r\nc1r4\tc2r4\r\nc1r5\tc2r5");
}

// The range stays at the single cell 1, 2 throughout. Switching on entire rows is what widens the
// text to columns 0 to 2, the fixed column included.
TEST_F(CellSetSelectionTest, WholeRowDragsTakeEveryColumnOfTheSelectedRows) {
  Build(3, 4);
  TGridOptions options = grid.Options();
  options.Include(goRowSelect);
  grid.SetOptions(options);
  grid.SelectCells(1, 2, 1, 2);
  EXPECT_EQ(grid.SelectedText(), u"c1r2");
  grid.DragDropSettings()->SetOleEntireRows(true);
  EXPECT_EQ(grid.SelectedText(), u"c0r2\tc1r2\tc2r2");
}

// SelectCells takes displayed columns. The cell texts were written before the column was hidden,
// so they name the real column: displayed column 2 reads c3r1.
TEST_F(CellSetSelectionTest, SelectedTextReadsTheShownColumnsBesideAHiddenOne) {
  Build(5, 3);
  grid.HideColumn(2);
  grid.SelectCells(1, 1, 3, 2);  // real columns 1, 3 and 4
  EXPECT_EQ(grid.SelectedText(), u"c1r1\tc3r1\tc4r1\r\nc1r2\tc3r2\tc4r2");
}

// The control words and braces are dropped and only the visible words are kept, while the plain
// cell beside it passes through unchanged. The windowed test below expects the same words for the
// same rich text.
TEST_F(CellSetSelectionTest, RichTextIsSelectedAsThePlainTextItShows) {
  Build(3, 3);
  grid.SetCells(1, 1, u"{\\rtf1\\ansi {\\b bold} plain}");
  grid.SelectCells(1, 1, 2, 1);
  EXPECT_EQ(grid.SelectedText(), u"bold plain\tc2r1");
}

using WindowedSelectionTest = ControlTest;

TEST_F(WindowedSelectionTest, RichTextIsSelectedThroughTheRichEditOnceTheGridHasAWindow) {
  auto* shown = Add<TRevUvarorEvur>({0, 0, 300, 200});
  shown->SetColCount(3);
  shown->SetRowCount(3);
  shown->SetCells(1, 1, u"{\\rtf1\\ansi {\\b bold} plain}");
  shown->SetCells(2, 1, u"x");
  ShowForm();
  // Without a window handle the test would pass without reaching the case it is named for, so the
  // handle is required before anything is selected.
  ASSERT_TRUE(shown->HandleAllocated());
  shown->SelectCells(1, 1, 2, 1);
  EXPECT_EQ(shown->SelectedText(), u"bold plain\tx");
}

// In the plain format a break inside a cell is written as it is and looks just like a break
// between rows. The spreadsheet format puts the cell in quotes and turns its inner break into a
// single vertical tab, which keeps the two apart.
TEST_F(CellSetSelectionTest, MultiLineCellsAreQuotedOnlyInTheSpreadsheetFormat) {
  Build(3, 3);
  grid.SetMultilinecells(true);
  grid.SetCells(1, 1, u"one\r\ntwo");
  grid.SelectCells(1, 1, 1, 1);
  EXPECT_EQ(grid.SelectedText(), u"one\r\ntwo");
  grid.SetExcelClipboardFormat(true);
  EXPECT_EQ(grid.SelectedText(), u"\"one\vtwo\"");
}

TEST_F(CellSetSelectionTest, RowFlagsDefaultToUnmodifiedAndEnabled) {
  Build(3, 8);
  EXPECT_FALSE(grid.RowModified(5));
  EXPECT_TRUE(grid.RowEnabled(5));
  grid.SetRowModified(5, true);
  grid.SetRowModified(2, true);
  grid.SetRowModified(2, false);
  // Row 2 was marked and unmarked again, so only row 5 counts.
  EXPECT_EQ(grid.ModifiedRowCount(), 1);
  grid.ClearModifiedRows();
  EXPECT_EQ(grid.ModifiedRowCount(), 0);
  grid.SetRowEnabled(6, false);
  EXPECT_FALSE(grid.RowEnabled(6));
  EXPECT_TRUE(grid.UseEnabledRows());
  // The list reaches only as far as the highest row written: row 6 needs the entries 0 to 6, which
  // makes 7, although the grid has 8 rows.
  EXPECT_EQ(grid.EnabledRows()->Count(), 7);
}

// The flags are kept by real row: a hidden row's flag is written, but a
// flag for a row the grid does not have (a wild index) leaves the lists alone
// instead of growing them to that index.
TEST_F(CellSetSelectionTest, RowFlagsOfRowsTheGridDoesNotHaveAreNotStored) {
  Build(3, 8);
  // Hiding row 7 leaves 7 displayed rows, so index 7 is past the displayed ones but still names a
  // real row.
  grid.HideRow(7);
  grid.SetRowModified(7, true);
  grid.SetRowEnabled(7, false);
  EXPECT_TRUE(grid.RowModified(7));
  EXPECT_FALSE(grid.RowEnabled(7));
  // The counts are taken after the last real row has been written, so any growth seen below comes
  // from a wild index.
  const int32_t modified = grid.ModifiedRows()->Count(), enabled = grid.EnabledRows()->Count();
  // Index 8 is the first one past real rows 0 to 7. INT32_MAX is the case where adding one to get
  // a list size would overflow.
  for (const int32_t wild : {8, 50'000'000, INT32_MAX}) {
    SCOPED_TRACE(wild);
    grid.SetRowModified(wild, true);
    grid.SetRowEnabled(wild, false);
    ASSERT_EQ(grid.ModifiedRows()->Count(), modified);
    ASSERT_EQ(grid.EnabledRows()->Count(), enabled);
    EXPECT_FALSE(grid.RowModified(wild));
    EXPECT_TRUE(grid.RowEnabled(wild));
  }
  EXPECT_EQ(grid.ModifiedRowCount(), 1);
}

TEST_F(CellSetSelectionTest, DisablingTheCurrentRowMovesToTheFirstOtherEnabledRow) {
  Build(3, 8);
  grid.SetRowEnabled(1, false);
  grid.GotoCell(2, 4);
  ASSERT_EQ(grid.Row(), 4);
  // The search starts at the top, not at the row being left: row 1 is already disabled, so row 2
  // is taken rather than row 5. The column stays the same.
  grid.SetRowEnabled(4, false);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_FALSE(grid.RowEnabled(4));
}

TEST_F(CellSetSelectionTest, RangeHelpersMoveTheCurrentCellAndSelection) {
  Build(6, 8);
  // The arguments are both columns, then both rows: columns 1 to 3 and rows 2 to 5. A TGridRect is
  // left, top, right, bottom, so the same range reads 1, 2, 3, 5, and the current cell lands on
  // its bottom right corner.
  grid.SelectRange(1, 3, 2, 5);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 5}));
  // FocusCell and MoveCurrentCell take column, then row, and shrink the selection to that one
  // cell.
  grid.FocusCell(4, 6);
  EXPECT_EQ(grid.Selection(), (TGridRect{4, 6, 4, 6}));
  grid.MoveCurrentCell(2, 3);
  EXPECT_EQ(grid.Selection(), (TGridRect{2, 3, 2, 3}));
}

}  // namespace
