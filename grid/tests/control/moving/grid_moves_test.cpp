// Moving columns and rows by code: cells, cell controls, the column order,
// the sort column, the footer row, the row-moved event and a synchronised grid.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/model/control_list.h"
#include "grid/model/int_list.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/floating_footer.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/show_modified.h"
#include "grid/options/sort_settings.h"
#include "grid/options/sync_grid.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

// Each cell's text is built from the column and row it starts in, so after a move the text at a
// position tells where that cell came from. The tests build grids filled this way, move, swap or
// hide columns and rows, then compare texts, controls, flags, selections and event counts with
// hand-worked positions. With hidden rows or columns, displayed and real indices part ways:
// MoveColumn and MoveRow take displayed ones, while Cells takes a real column but a displayed row.
// Mixing the two up is the easiest way to break an expectation here.
String MovesCellName(int32_t col, int32_t row) { return u"c" + IntToStr(col) + u"r" + IntToStr(row); }

class GridMovesTest : public ControlTest {
 protected:
  // The counts are set before the texts, since the loops write to every cell of the new size. Each
  // call adds another grid to the form, so a test that loops over cases starts each case from
  // unmoved cells.
  TRevUvarorEvur* MakeGrid(int32_t cols, int32_t rows) {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 380, 260});
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int32_t r = 0; r < rows; ++r)
      for (int32_t c = 0; c < cols; ++c) grid->SetCells(c, r, MovesCellName(c, r));
    return grid;
  }
  // A control placed in each cell of a column (row) range, named by its cell.
  std::vector<TControl*> PlaceControls(TRevUvarorEvur* grid, bool columns, int32_t first, int32_t last) {
    std::vector<TControl*> controls;
    for (int32_t i = first; i <= last; ++i) {
      auto* control = new TLoggingControl(Form, "control");
      controls.push_back(control);
      grid->ControlList()->AddControl(columns ? i : 1, columns ? 1 : i, control);
    }
    return controls;
  }
  // Searches the grid's control list by pointer and returns the stored column or row, or -1 if the
  // control is no longer listed. A lost control thus fails the comparison, as no expected index is
  // negative.
  static int32_t ControlAt(TRevUvarorEvur* grid, TControl* control, bool columns) {
    for (int32_t i = 0; i < grid->ControlList()->Count(); ++i) {
      TControlItem* item = grid->ControlList()->Control(i);
      if (item->Control() == control) return columns ? item->X() : item->Y();
    }
    return -1;
  }
};

struct ControlMoveCase {
  bool Columns;
  int32_t From, To;
  // Element i is the new index of the control that started at i + 1. Moving 1 to 4 gives {4, 1, 2,
  // 3, 5}: the first control jumps to 4, those from 2 to 4 step back by one, and 5 lies outside
  // the range and stays.
  std::vector<int32_t> Expected;  // where the controls of indices 1 .. 5 land
};

TEST_F(GridMovesTest, CellControlsFollowTheirCells) {
  const ControlMoveCase cases[] = {
      {true, 1, 4, {4, 1, 2, 3, 5}},
      {true, 4, 1, {2, 3, 4, 1, 5}},
      {false, 1, 4, {4, 1, 2, 3, 5}},
      {false, 5, 2, {1, 3, 4, 5, 2}},
  };
  for (const ControlMoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.Columns ? "column " : "row ") << c.From << " to " << c.To);
    TRevUvarorEvur* grid = MakeGrid(7, 7);
    const std::vector<TControl*> controls = PlaceControls(grid, c.Columns, 1, 5);
    if (c.Columns)
      grid->MoveColumn(c.From, c.To);
    else
      grid->MoveRow(c.From, c.To);
    for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(ControlAt(grid, controls[i], c.Columns), c.Expected[i]);
    // The cells went the same way.
    EXPECT_EQ(c.Columns ? grid->Cells(c.To, 2) : grid->Cells(2, c.To),
              c.Columns ? MovesCellName(c.From, 2) : MovesCellName(2, c.From));
  }
}

TEST_F(GridMovesTest, AboveAHiddenRowControlsFollowTheShownRowsAndTheHiddenRowKeepsItsOwn) {
  TRevUvarorEvur* grid = MakeGrid(3, 8);
  // Real rows 1 .. 6 each hold a control; row 3 is hidden, so displayed row 4 is real row 5.
  const std::vector<TControl*> controls = PlaceControls(grid, false, 1, 6);
  // Hiding comes after the controls are placed, so PlaceControls could use real rows without any
  // conversion.
  grid->HideRow(3);
  grid->MoveRow(1, 4);
  // Displayed rows 2, 3, 4 (real 2, 4, 5) move up one, displayed row 1 (real 1) goes to displayed row 4.
  const std::vector<int32_t> expected{5, 1, 3, 2, 4, 6};
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(ControlAt(grid, controls[i], false), expected[i]) << i;
  // AllCells is read with real rows, which reaches the hidden row 3 as well: its text must still
  // be its own, while real row 5 holds what began in row 1.
  EXPECT_EQ(grid->AllCells(2, 5), MovesCellName(2, 1));
  EXPECT_EQ(grid->AllCells(2, 3), MovesCellName(2, 3));
}

TEST_F(GridMovesTest, AControlLaidOnACellIsLaidOnItsNewCellAfterAMove) {
  TRevUvarorEvur* grid = MakeGrid(7, 4);
  ShowForm();
  auto* control = new TLoggingControl(Form, "control");
  grid->SetCellControls(1, 1, control);
  grid->MoveColumn(1, 4);
  // The rectangle is read after the move, so it is that of the target cell. The control is
  // expected to start one pixel further left and up than the cell and to share its right and
  // bottom edges.
  const TRect cell = grid->CellRect(4, 1);
  EXPECT_EQ(control->BoundsRect(), (TRect{cell.Left - 1, cell.Top - 1, cell.Right, cell.Bottom}));
}

// Every cell of a merged area names a base cell whose area holds it.
void ExpectWholeAreas(TRevUvarorEvur* grid) {
  // Checks consistency only, not which cells are merged: a grid with no merged cells passes, so
  // callers must also test whether the area survived.
  for (int32_t c = 0; c < grid->ColCount(); ++c)
    for (int32_t r = 0; r < grid->RowCount(); ++r) {
      if (!grid->IsMergedCell(c, r)) continue;
      const TGridRect area = grid->FullCell(c, r);
      EXPECT_TRUE(grid->IsBaseCell(area.Left, area.Top)) << c << "," << r;
      EXPECT_TRUE(c >= area.Left && c <= area.Right && r >= area.Top && r <= area.Bottom) << c << "," << r;
    }
}

// A move that would tear a merged area apart splits it first; an area that
// moves whole stays merged.
TEST_F(GridMovesTest, AMoveThatTearsAMergedAreaSplitsIt) {
  struct Case {
    const char* what;
    bool columns;
    int32_t from, to;
    bool keptWhole;  // the area of cells (2, 2) .. (3, 3) after the move
  };
  const Case cases[] = {
      {"a member row moves out", false, 3, 6, false},    // row 2 stays, row 3 goes
      {"a row moves in between", false, 5, 3, false},    // row 3 goes down to 4
      {"the rows beside move past", false, 1, 4, true},  // rows 2 and 3 go up to 1 and 2
      {"a member column moves out", true, 3, 6, false},  // column 3 goes
      {"a far row moves", false, 6, 5, true},            // the area's rows stay
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* grid = MakeGrid(8, 8);
    // Merges two columns by two rows from cell (2, 2), which covers columns 2 to 3 and rows 2 to
    // 3.
    grid->MergeCells(2, 2, 2, 2);
    if (c.columns)
      grid->MoveColumn(c.from, c.to);
    else
      grid->MoveRow(c.from, c.to);
    ExpectWholeAreas(grid);
    // Cell (2, 2) serves for both outcomes. When row 1 moves to 4, the area rises to rows 1 and 2,
    // so the cell is still merged though it is no longer the top one. After a split it must stand
    // alone.
    EXPECT_EQ(grid->IsMergedCell(2, 2), c.keptWhole);
  }
}

TEST_F(GridMovesTest, TheFirstColumnMoveRecordsTheOrder) {
  TRevUvarorEvur* grid = MakeGrid(5, 3);
  // The order list is empty until a column moves, so an empty list means that the columns stand in
  // their original order.
  EXPECT_EQ(grid->ColumnOrder()->Count(), 0);
  grid->MoveColumn(1, 3);
  ASSERT_EQ(grid->ColumnOrder()->Count(), 5);
  // Position p holds the original index of the column now shown there: column 1 went to position
  // 3, and columns 2 and 3 closed up to positions 1 and 2.
  const std::vector<int32_t> expected{0, 2, 3, 1, 4};
  for (int32_t p = 0; p < 5; ++p) EXPECT_EQ(grid->ColumnOrder()->Items(p), expected[static_cast<size_t>(p)]);
  grid->MoveRow(1, 2);
  EXPECT_EQ(grid->ColumnOrder()->Count(), 5);
}

TEST_F(GridMovesTest, MovesOutsideTheGridChangeNothing) {
  TRevUvarorEvur* grid = MakeGrid(4, 4);
  int32_t events = 0;
  grid->OnColumnMoved = [&](TObject*, int32_t, int32_t) { ++events; };
  grid->OnRowMoved = [&](TObject*, int32_t, int32_t) { ++events; };
  // With four columns and rows the valid indices are 0 to 3, so -1 and 4 are tried as source or
  // target. The last pair moves an index onto itself, which must not raise an event either.
  for (auto [from, to] : {std::pair{-1, 2}, {1, 4}, {4, 0}, {2, 2}}) {
    grid->MoveColumn(from, to);
    grid->MoveRow(from, to);
  }
  EXPECT_EQ(events, 0);
  EXPECT_EQ(grid->Cells(3, 3), MovesCellName(3, 3));
}

struct SortMoveCase {
  int32_t Sorted, From, To, Expected;
};

TEST_F(GridMovesTest, TheSortColumnFollowsTheMove) {
  // In order: the sorted column itself moves; a column moving left past it pushes it from 3 to 4;
  // one moving right past it pulls it from 5 to 4; the last two sort columns lie outside the moved
  // range and stay.
  const SortMoveCase cases[] = {{2, 2, 5, 5}, {3, 5, 2, 4}, {5, 2, 5, 4}, {1, 2, 5, 1}, {6, 5, 2, 6}};
  for (const SortMoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sorted " << c.Sorted << ", " << c.From << " to " << c.To);
    TRevUvarorEvur* grid = MakeGrid(8, 3);
    grid->SortSettings()->SetColumn(c.Sorted);
    grid->MoveColumn(c.From, c.To);
    EXPECT_EQ(grid->SortSettings()->Column(), c.Expected);
  }
}

TEST_F(GridMovesTest, IndexedSortKeysFollowTheMoveAndKeepTheirDirection) {
  TRevUvarorEvur* grid = MakeGrid(8, 3);
  grid->SortSettings()->SetIndexShow(true);
  grid->SortIndexList()->AddIndex(2, true);
  grid->SortIndexList()->AddIndex(4, false);
  grid->MoveColumn(2, 5);
  // The entries keep their rank in the list and only their column numbers change: 2 becomes 5, and
  // 4 becomes 3 because the moved column left a gap before it.
  EXPECT_EQ(grid->SortIndexList()->SortColumns(0), 5);
  EXPECT_TRUE(grid->SortIndexList()->SortDirections(0));
  EXPECT_EQ(grid->SortIndexList()->SortColumns(1), 3);
  EXPECT_FALSE(grid->SortIndexList()->SortDirections(1));
}

// The disjunct column selection is kept by displayed column: a selected
// column stays selected where it moves to, behind a hidden column too.
TEST_F(GridMovesTest, TheSelectedColumnsFollowTheMove) {
  TRevUvarorEvur* grid = MakeGrid(8, 3);
  grid->MouseActions()->SetDisjunctColSelect(true);
  // With real column 1 hidden, displayed columns 2 and 4 are real 3 and 5, so a selection shifted
  // by real index would give a different result.
  grid->HideColumn(1);
  grid->SetColSelect(2, true);
  grid->SetColSelect(4, true);
  grid->MoveColumn(2, 5);
  std::vector<int32_t> selected;
  for (int32_t c = 0; c < grid->ColCount(); ++c)
    if (grid->ColSelect(c)) selected.push_back(c);
  // Displayed column 2 went to 5, and displayed column 4 closed up to 3. The count and the list
  // are checked too, as they must agree with the flags read column by column.
  EXPECT_EQ(selected, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(grid->ColSelectCount(), 2);
  EXPECT_EQ(grid->SelectedCols()->Count(), 2);
  EXPECT_TRUE(grid->SelectedCols()->HasValue(3));
  EXPECT_TRUE(grid->SelectedCols()->HasValue(5));
}

TEST_F(GridMovesTest, TheFooterRowStaysWhereItIs) {
  TRevUvarorEvur* grid = MakeGrid(3, 6);
  grid->FloatingFooter()->SetFooterStyle(fsFixedLastRow);
  grid->FloatingFooter()->SetVisible(true);
  int32_t events = 0;
  grid->OnRowMoved = [&](TObject*, int32_t, int32_t) { ++events; };
  const int32_t last = grid->RowCount() - 1;
  // Read after the footer is switched on, so the comparison holds whatever that does to the row
  // count or the text.
  const String footer = grid->Cells(1, last);
  grid->MoveRow(2, last);
  // The whole move is refused, not cut short at the row above: row 2 keeps its text and no event
  // is raised.
  EXPECT_EQ(grid->Cells(1, last), footer);
  EXPECT_EQ(grid->Cells(1, 2), MovesCellName(1, 2));
  EXPECT_EQ(events, 0);
  // Other rows still move.
  grid->MoveRow(1, 3);
  EXPECT_EQ(grid->Cells(1, 3), MovesCellName(1, 1));
  EXPECT_EQ(events, 1);
}

// Nor does the footer row leave for the data rows, with its calculations.
TEST_F(GridMovesTest, TheFooterRowIsNotMovedAmongTheDataRows) {
  TRevUvarorEvur* grid = MakeGrid(3, 6);
  grid->FloatingFooter()->SetVisible(true);
  const int32_t last = grid->RowCount() - 1;
  // The calculation is set before the footer text is read, so the text compared later is the one
  // that goes with it.
  grid->FloatingFooter()->SetColumnCalc(1, acCOUNT);
  const String footer = grid->Cells(1, last), data = grid->Cells(1, 1);
  int32_t events = 0;
  grid->OnRowMoved = [&](TObject*, int32_t, int32_t) { ++events; };
  grid->MoveRow(last, 1);
  EXPECT_EQ(grid->Cells(1, last), footer);
  EXPECT_EQ(grid->Cells(1, 1), data);
  EXPECT_EQ(grid->FloatingFooter()->ColumnCalc(1), acCOUNT);
  EXPECT_EQ(events, 0);
}

TEST_F(GridMovesTest, OnRowMovedFiresOnceAfterTheCellsMoved) {
  TRevUvarorEvur* grid = MakeGrid(3, 6);
  std::vector<String> seen;
  // The handler reads the target row while the event is running. Finding the text of row 4 there
  // proves that the cells had moved before the event was raised.
  grid->OnRowMoved = [&](TObject*, int32_t from, int32_t to) {
    EXPECT_EQ(from, 4);
    EXPECT_EQ(to, 1);
    seen.push_back(grid->Cells(0, 1));
  };
  grid->MoveRow(4, 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], MovesCellName(0, 4));
}

TEST_F(GridMovesTest, ASynchronisedGridMovesOnceAndNotBack) {
  for (bool rows : {false, true}) {
    SCOPED_TRACE(rows ? "rows" : "columns");
    TRevUvarorEvur* first = MakeGrid(5, 5);
    TRevUvarorEvur* second = MakeGrid(5, 5);
    // The two grids point at each other with both switches on. If a passed-on move were passed on
    // again, the first grid would move a second time, which the counters below would show.
    for (auto [grid, other] : {std::pair{first, second}, {second, first}}) {
      grid->SyncGrid()->SetGrid(other);
      grid->SyncGrid()->SetMoveColumn(true);
      grid->SyncGrid()->SetMoveRow(true);
    }
    int32_t firstMoves = 0, secondMoves = 0;
    first->OnColumnMoved = first->OnRowMoved = [&](TObject*, int32_t, int32_t) { ++firstMoves; };
    second->OnColumnMoved = second->OnRowMoved = [&](TObject*, int32_t, int32_t) { ++secondMoves; };
    if (rows)
      first->MoveRow(1, 3);
    else
      first->MoveColumn(1, 3);
    EXPECT_EQ(firstMoves, 1);
    EXPECT_EQ(secondMoves, 1);
    EXPECT_EQ(rows ? second->Cells(0, 3) : second->Cells(3, 0), rows ? MovesCellName(0, 1) : MovesCellName(1, 0));
  }
}

TEST_F(GridMovesTest, WithoutTheSwitchTheSynchronisedGridStays) {
  TRevUvarorEvur* first = MakeGrid(5, 5);
  TRevUvarorEvur* second = MakeGrid(5, 5);
  // Only the link is set here, not SetMoveColumn, so the link alone must not pass a move on.
  first->SyncGrid()->SetGrid(second);
  first->MoveColumn(1, 3);
  EXPECT_EQ(second->Cells(3, 0), MovesCellName(3, 0));
}

// Beside a hidden column a displayed column moves by its real column: its
// texts, those of a hidden row, its width and the sort column go with it,
// the hidden column stays hidden where it was, and the moved event names
// the real columns the texts moved between.
TEST_F(GridMovesTest, BesideAHiddenColumnTheDisplayedColumnMovesWithAllItCarries) {
  TRevUvarorEvur* grid = MakeGrid(8, 5);
  grid->HideColumn(1);
  grid->HideRow(3);
  // The width goes by displayed column and the sort column by real column, so 1 here and 2 on the
  // next line mean the same column.
  grid->SetColWidths(1, 77);
  grid->SortSettings()->SetColumn(2);
  std::vector<std::pair<int32_t, int32_t>> moved;
  grid->OnColumnMoved = [&](TObject*, int32_t from, int32_t to) { moved.emplace_back(from, to); };
  grid->MoveColumn(1, 4);
  // Displayed columns 1 and 4 are real 2 and 5 while real column 1 is hidden. The width is then
  // looked up at displayed 4, but the text and the sort column at real 5.
  EXPECT_EQ(moved, (std::vector<std::pair<int32_t, int32_t>>{{2, 5}}));
  EXPECT_EQ(grid->SortSettings()->Column(), 5);
  EXPECT_EQ(grid->ColWidths(4), 77);
  EXPECT_EQ(grid->Cells(5, 1), MovesCellName(2, 1));
  EXPECT_EQ(grid->Cells(2, 1), MovesCellName(3, 1));
  EXPECT_TRUE(grid->IsHiddenColumn(1));
  grid->UnHideRowsAll();
  grid->UnHideColumnsAll();
  // Row 1 was shown during the move and row 3 was hidden, so both must have the new column order.
  // With nothing hidden any more, displayed and real indices are equal.
  for (int32_t r : {1, 3}) {
    SCOPED_TRACE(r);
    const std::vector<String> expected{MovesCellName(0, r), MovesCellName(1, r), MovesCellName(3, r),
                                       MovesCellName(4, r), MovesCellName(5, r), MovesCellName(2, r),
                                       MovesCellName(6, r), MovesCellName(7, r)};
    for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(grid->Cells(c, r), expected[static_cast<size_t>(c)]) << c;
  }
  EXPECT_EQ(grid->ColWidths(5), 77);
}

// A row moved beside hidden columns takes their texts along.
TEST_F(GridMovesTest, ARowMovedBesideHiddenColumnsTakesTheirTexts) {
  TRevUvarorEvur* grid = MakeGrid(6, 6);
  grid->HideColumns(1, 2);
  grid->MoveRow(1, 4);
  grid->UnHideColumnsAll();
  // All six columns are checked once they are shown again; columns 1 and 2 were hidden while row 1
  // went to 4 and row 2 closed up to 1.
  for (int32_t c = 0; c < 6; ++c) {
    EXPECT_EQ(grid->Cells(c, 4), MovesCellName(c, 1)) << c;
    EXPECT_EQ(grid->Cells(c, 1), MovesCellName(c, 2)) << c;
  }
}

TEST_F(GridMovesTest, TheCurrentColumnFollowsTheMove) {
  TRevUvarorEvur* grid = MakeGrid(6, 4);
  grid->SetCol(2);
  grid->MoveColumn(2, 4);
  EXPECT_EQ(grid->Col(), 4);
  // The current column can also be shifted by another one: column 5 moving to 1 pushes columns 1
  // to 4 up by one, so the current one goes from 4 to 5.
  grid->MoveColumn(5, 1);
  EXPECT_EQ(grid->Col(), 5);
}

// The modified, enabled and selected flags of a row describe the row's data:
// a row moved or swapped takes them along, whether the selection is kept by
// displayed or by real row, with hidden rows before and between.
TEST_F(GridMovesTest, RowFlagsFollowTheirRowsWhenRowsMoveOrSwap) {
  struct Road {
    const char* name;
    // Takes the conversion as a parameter because lambdas without captures are needed for a plain
    // function pointer. The roads name real rows, which are converted only when the move runs,
    // after the rows are hidden.
    void (*move)(TRevUvarorEvur&, int32_t (*shown)(TRevUvarorEvur&, int32_t));
  };
  using Shown = int32_t (*)(TRevUvarorEvur&, int32_t);
  const Road roads[] = {
      {"moved down past the others", [](TRevUvarorEvur& g, Shown s) { g.MoveRow(s(g, 4), s(g, 8)); }},
      {"moved up past the others", [](TRevUvarorEvur& g, Shown s) { g.MoveRow(s(g, 8), s(g, 3)); }},
      {"swapped with a flagged row", [](TRevUvarorEvur& g, Shown s) { g.SwapRows(s(g, 4), s(g, 7)); }},
      {"swapped with an unflagged row", [](TRevUvarorEvur& g, Shown s) { g.SwapRows(s(g, 9), s(g, 6)); }},
  };
  const Shown shown = [](TRevUvarorEvur& g, int32_t real) { return g.RealToDisplRow(real); };
  for (const bool persistent : {false, true}) {
    for (const Road& road : roads) {
      SCOPED_TRACE(std::string(road.name) + (persistent ? ", kept by real row" : ", kept by displayed row"));
      TRevUvarorEvur* grid = MakeGrid(3, 10);
      grid->ShowModified()->SetEnabled(true);
      grid->MouseActions()->SetDisjunctRowSelect(true);
      grid->MouseActions()->SetRowSelectPersistent(persistent);
      grid->HideRow(2);
      grid->HideRow(5);
      // A persistent selection is indexed by real row, the other kind by displayed row. With rows
      // 2 and 5 hidden, real row 7 is displayed row 5.
      const auto selectIndex = [&](int32_t real) { return persistent ? real : grid->RealToDisplRow(real); };
      // The modified and enabled flags go by real row in both modes. The three flags sit on
      // different rows, so one that lands on the wrong row cannot be mistaken for another.
      grid->SetRowModified(4, true);
      grid->SetRowEnabled(6, false);
      grid->SetRowSelect(selectIndex(7), true);

      road.move(*grid, shown);
      for (int32_t r = 1; r < grid->RowCount(); ++r) {
        const String name = grid->Cells(0, r);
        // Takes the row number after the "r", so "c0r7" gives 7, the row where this data began.
        // For the first road, real row 4 goes to real 8 and rows 6, 7 and 8 close up to 4, 6 and
        // 7, with row 5 skipped as hidden.
        const int32_t data = StrToInt(name.substr(name.find(u'r') + 1));
        const int32_t real = grid->DisplToRealRow(r);
        EXPECT_EQ(grid->RowModified(real), data == 4) << "row " << r;
        EXPECT_EQ(grid->RowEnabled(real), data != 6) << "row " << r;
        EXPECT_EQ(grid->RowSelect(persistent ? real : r), data == 7) << "row " << r;
      }
      // Must hold before SelectedRow(0) is read. It also catches a selection left behind at the
      // old index as well as set at the new one.
      ASSERT_EQ(grid->SelectedRowCount(), 1);
      const int32_t selected = grid->SelectedRow(0);
      EXPECT_EQ(grid->Cells(0, persistent ? grid->RealToDisplRow(selected) : selected), u"c0r7");
      grid->UnHideRowsAll();
      // The hidden rows were not reached by the loop above, which walks displayed rows. Shown
      // again, they must not have picked up the modified flag from a row that moved past them.
      EXPECT_FALSE(grid->RowModified(grid->DisplToRealRow(2)));
      EXPECT_FALSE(grid->RowModified(grid->DisplToRealRow(5)));
    }
  }
}

}  // namespace
