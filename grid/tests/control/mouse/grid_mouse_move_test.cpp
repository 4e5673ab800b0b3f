// Mouse moves with the button held: the drag threshold of a press on a
// selected cell, a header press's row and column ranges, the select modes a
// move sets for the next press, range select and edit, the kept left column
// and the selection-changed report.
#include <gtest/gtest.h>

#include <vector>

#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"

namespace {

// Plays presses, moves and releases on a test grid and compares what the grid did with fixed
// expectations: its gesture record, grid state, selection and select mode. Order matters in the
// header tests: a move with the button up sets the select mode, the press acts on that mode, and
// later moves stretch the range from the pressed row or column. PressSelectedCell prepares the
// drag tests and returns with the button still down, so its caller has to move and then release.
// Its handler leaves the outcome in oleDrags and dragCell.
class MouseMoveTest : public MouseGridTest {
 protected:
  // Presses on the selected cell (2, 3) with OLE dragging on; OnOleDrag
  // counts and refuses, so no drag loop runs.
  void PressSelectedCell() {
    grid->DragDropSettings()->SetOleDropSource(true);
    // The event passes the row before the column, while dragCell keeps the column as x. A drag
    // from column 2, row 3 therefore compares equal to TPoint{2, 3}.
    grid->OnOleDrag = [this](TObject*, int32_t ARow, int32_t ACol, const String&, bool& Allow) {
      ++oleDrags;
      dragCell = {ACol, ARow};
      Allow = false;
    };
    // The click makes (2, 3) the selection. The press after it then lands on a selected cell,
    // which is what sets SelectionClick.
    ClickCell(2, 3);
    PressAt(InCell(2, 3, 20, 8));
    // A failed ASSERT leaves this helper but not the test that called it, which runs on with the
    // failure recorded.
    ASSERT_TRUE(grid->MouseGesture().SelectionClick);
  }
  int32_t oleDrags = 0;
  TPoint dragCell{-1, -1};
};

TEST_F(MouseMoveTest, ADragStartsOnlyBeyondThreePixelsFromThePress) {
  struct Case {
    int32_t dx, dy;
    bool drags;
  };
  // The axes are measured separately: (-3, -3) is over four pixels away in a straight line, yet
  // starts no drag, while four pixels along one axis do.
  const Case cases[] = {{3, 0, false}, {0, 3, false}, {-3, -3, false}, {4, 0, true}, {0, 4, true}, {0, -4, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "moved by " << c.dx << ", " << c.dy);
    // The count starts afresh in each case. dragCell keeps the cell of the last drag, so it is
    // checked just where a drag is expected.
    oleDrags = 0;
    PressSelectedCell();
    MoveTo(InCell(2, 3, 20 + c.dx, 8 + c.dy));
    EXPECT_EQ(oleDrags, c.drags ? 1 : 0);
    EXPECT_EQ(grid->MouseGesture().SelectionClick, !c.drags) << "a started drag ends the selection click";
    if (c.drags) {
      EXPECT_EQ(dragCell, (TPoint{2, 3}));
    }
    ReleaseAt(InCell(2, 3, 20 + c.dx, 8 + c.dy));
  }
}

TEST_F(MouseMoveTest, ARefusedDragGoesOnAsARangeSelection) {
  PressSelectedCell();
  // Ten pixels to the right is past the threshold, so the handler is asked and refuses. The same
  // move then puts the grid into gsSelecting.
  MoveTo(InCell(2, 3, 30, 8));
  EXPECT_EQ(oleDrags, 1);
  EXPECT_EQ(grid->GridState(), gsSelecting);
  MoveTo(InCell(3, 5));
  // The range is anchored at the pressed cell (2, 3), not at the cell where the drag was refused
  // or the pointer moved next.
  EXPECT_EQ(grid->Selection(), (TGridRect{2, 3, 3, 5}));
  ReleaseAt(InCell(3, 5));
}

TEST_F(MouseMoveTest, ColumnsOnlyRefusesACellDragWithoutAsking) {
  PressSelectedCell();
  // Set after the press, so SelectionClick is already on and it is the move that has to heed the
  // option.
  grid->DragDropSettings()->SetOleColumnsOnly(true);
  MoveTo(InCell(2, 3, 30, 8));
  EXPECT_EQ(oleDrags, 0);
  // The selection click ends although the handler was not asked. Otherwise the release could still
  // treat the press as a plain click on the selection.
  EXPECT_FALSE(grid->MouseGesture().SelectionClick);
  EXPECT_EQ(grid->GridState(), gsSelecting);
  ReleaseAt(InCell(2, 3, 30, 8));
}

TEST_F(MouseMoveTest, MovesOverTheHeadersSetTheSelectModeOfTheNextPress) {
  grid->MouseActions()->SetAllSelect(true);
  grid->MouseActions()->SetColSelect(true);
  grid->MouseActions()->SetRowSelect(true);
  AddOptions({goColSizing});
  const TRect header = grid->CellRect(2, 0);
  struct Case {
    const char* where;
    TPoint at;
    TMouseSelectMode mode;
  };
  // The cases share one grid and run in this order, so a mode left by the previous case has to be
  // replaced. The point two pixels inside the right border, for example, must turn msColumn back
  // into msNormal.
  const Case cases[] = {
      {"top-left corner", InCell(0, 0), msAll},
      {"column header", InCell(2, 0, 20, 8), msColumn},
      {"column header near its sizing border", {header.Right - 2, header.Top + 8}, msNormal},
      {"row header", InCell(0, 4, 20, 8), msRow},
      {"normal cell", InCell(2, 4), msNormal},
  };
  for (const Case& c : cases) {
    MoveTo(c.at);
    EXPECT_EQ(grid->MouseSelectMode(), c.mode) << c.where;
  }
}

// A header selects its column or row only when that is a normal one: the
// headers of the fixed right columns and of the footer rows select nothing.
TEST_F(MouseMoveTest, TheHeadersOfFixedRightColumnsAndFooterRowsSetNoSelectMode) {
  grid->MouseActions()->SetColSelect(true);
  grid->MouseActions()->SetRowSelect(true);
  // Normal cells otherwise span columns 1 to 4 and rows 1 to 9. One fixed right column makes 3 the
  // last normal column, and one footer makes 8 the last normal row.
  grid->SetFixedRightCols(1);
  grid->SetFixedFooters(1);
  Driver.RunUntilIdle();
  struct Case {
    const char* where;
    TPoint at;
    TMouseSelectMode mode;
  };
  const Case cases[] = {
      {"header of the last normal column", InCell(3, 0, 20, 8), msColumn},
      {"header of the fixed right column", InCell(4, 0, 20, 8), msNormal},
      {"header of the last normal row", InCell(0, 8, 20, 8), msRow},
      {"header of the footer row", InCell(0, 9, 20, 8), msNormal},
  };
  for (const Case& c : cases) {
    MoveTo(c.at);
    EXPECT_EQ(grid->MouseSelectMode(), c.mode) << c.where;
  }
}

TEST_F(MouseMoveTest, ASelectModeNeedsItsMouseAction) {
  // No select action is switched on here, so the corner, a column header and a row header all
  // leave the mode normal.
  MoveTo(InCell(0, 0));
  EXPECT_EQ(grid->MouseSelectMode(), msNormal);
  MoveTo(InCell(2, 0, 20, 8));
  EXPECT_EQ(grid->MouseSelectMode(), msNormal);
  MoveTo(InCell(0, 4, 20, 8));
  EXPECT_EQ(grid->MouseSelectMode(), msNormal);
}

TEST_F(MouseMoveTest, DraggingDownTheRowHeadersExtendsTheRowRange) {
  grid->MouseActions()->SetRowSelect(true);
  AddOptions({goRowSelect});
  // The move has to come before the press, because it is what sets msRow.
  MoveTo(InCell(0, 2, 20, 8));
  ASSERT_EQ(grid->MouseSelectMode(), msRow);
  PressAt(InCell(0, 2, 20, 8));
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 4, 2}));
  MoveTo(InCell(0, 5, 20, 8));
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 4, 5}));
  // Row 2 stays the anchor: going from row 5 up to row 1 drops rows 3 to 5 and leaves rows 1 to 2.
  MoveTo(InCell(0, 1, 20, 8));
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 4, 2})) << "upwards from the anchor";
  ReleaseAt(InCell(0, 1, 20, 8));
  MoveTo(InCell(0, 6, 20, 8));
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 4, 2})) << "the release ends the range";
}

TEST_F(MouseMoveTest, DraggingAlongTheColumnHeadersExtendsTheColumnRange) {
  grid->MouseActions()->SetColSelect(true);
  AddOptions({goRangeSelect});
  MoveTo(InCell(3, 0, 20, 8));
  ASSERT_EQ(grid->MouseSelectMode(), msColumn);
  PressAt(InCell(3, 0, 20, 8));
  EXPECT_EQ(grid->Selection(), (TGridRect{3, 1, 3, 9}));
  MoveTo(InCell(1, 0, 20, 8));
  // The anchor column 3 becomes the right edge once the pointer is left of it.
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 9}));
  ReleaseAt(InCell(1, 0, 20, 8));
}

// Dragged over the headers, a range covers the normal cells only: a row
// range stops before the fixed right columns, a column range above the
// footer rows.
TEST_F(MouseMoveTest, ADraggedRowRangeLeavesOutTheFixedRightColumns) {
  grid->SetFixedRightCols(1);
  grid->MouseActions()->SetRowSelect(true);
  AddOptions({goRowSelect});
  MoveTo(InCell(0, 2, 20, 8));
  PressAt(InCell(0, 2, 20, 8));
  MoveTo(InCell(0, 5, 20, 8));
  // The right edge is 3 and not 4, as column 4 is the fixed right one.
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 2, 3, 5}));
  ReleaseAt(InCell(0, 5, 20, 8));
}

TEST_F(MouseMoveTest, ADraggedColumnRangeLeavesOutTheFooterRows) {
  grid->SetFixedFooters(2);
  grid->MouseActions()->SetColSelect(true);
  AddOptions({goRangeSelect});
  MoveTo(InCell(3, 0, 20, 8));
  PressAt(InCell(3, 0, 20, 8));
  MoveTo(InCell(1, 0, 20, 8));
  // Two footers take rows 8 and 9, so the range ends at row 7.
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 7}));
  MoveTo(InCell(4, 0, 20, 8));
  // Crossing the anchor turns the range round: columns 1 to 3 become 3 to 4, and column 3 stays in
  // both.
  EXPECT_EQ(grid->Selection(), (TGridRect{3, 1, 4, 7}));
  ReleaseAt(InCell(4, 0, 20, 8));
}

TEST_F(MouseMoveTest, ARowRangeScrollsUpOverTheHeaderRow) {
  grid->SetRowCount(40);
  grid->MouseActions()->SetRowSelect(true);
  AddOptions({goRowSelect});
  grid->SetTopRow(10);
  Driver.RunUntilIdle();
  MoveTo(InCell(0, 12, 20, 8));
  ASSERT_EQ(grid->MouseSelectMode(), msRow);
  PressAt(InCell(0, 12, 20, 8));
  // The point lies over the header row while the range is being dragged. One such move scrolls a
  // single row, from top row 10 to 9.
  MoveTo({20, 5});
  EXPECT_EQ(grid->TopRow(), 9);
  EXPECT_EQ(grid->MouseSelectMode(), msRow) << "just scrolled up: row 0 counts as a row header";
  ReleaseAt({20, 5});
}

TEST_F(MouseMoveTest, RangeSelectAndEditTurnsAPressAndDragIntoASelection) {
  grid->MouseActions()->SetRangeSelectAndEdit(true);
  AddOptions({goEditing, goRangeSelect});
  ClickCell(2, 2);
  PressAt(InCell(2, 2));
  grid->HideInplaceEdit();
  // Editing is put back before the move, so that its absence afterwards is the doing of the move
  // and not of the press.
  AddOptions({goEditing});
  MoveTo(InCell(3, 4));
  EXPECT_FALSE(grid->Options().Contains(goEditing));
  ReleaseAt(InCell(3, 4));
}

TEST_F(MouseMoveTest, AMoveThatChangesTheSelectionReportsIt) {
  AddOptions({goRangeSelect});
  std::vector<TGridRect> reports;
  grid->OnSelectionChanged = [&](TObject*, int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom) {
    reports.push_back({ALeft, ATop, ARight, ABottom});
  };
  PressAt(InCell(1, 1));
  // Reports from the press are dropped, which leaves those of the move to be checked.
  reports.clear();
  MoveTo(InCell(2, 3));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), (TGridRect{1, 1, 2, 3}));
  const size_t count = reports.size();
  // Another point in the same cell (2, 3): the range stays {1, 1, 2, 3}, so the count must not
  // grow.
  MoveTo(InCell(2, 3, 12, 9));
  EXPECT_EQ(reports.size(), count) << "an unchanged selection is not reported";
  ReleaseAt(InCell(2, 3, 12, 9));
}

TEST_F(MouseMoveTest, KeepHorizScrollHoldsTheLeftColumnWhileTheButtonIsDown) {
  grid->SetColCount(30);
  grid->Navigation()->SetKeepHorizScroll(true);
  AddOptions({goRangeSelect});
  PressAt(InCell(1, 1));
  // Read after the press, so the comparison covers the effect of the move to the right edge alone.
  const int32_t left = grid->LeftCol();
  MoveTo({grid->ClientWidth() - 2, 30});
  EXPECT_EQ(grid->LeftCol(), left);
  ReleaseAt({grid->ClientWidth() - 2, 30});
}

}  // namespace
