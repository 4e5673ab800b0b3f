// Mouse selection, sizing and moving of columns and rows, fixed-cell clicks.
#include <vector>

#include "platform/tests/ui/grids/grid_test_support.h"
#include "platform/ui/windowing/input.h"

using GridMouse = GridTest;

// A mouse drag keeps the current cell where the button went down, here 1,1, and only the far
// corner of the range follows the pointer. Keyboard extension differs: there the current cell is
// the moving end. Shift+click replaces that far corner, so the range 1,1 to 3,2 becomes 1,1 to
// 2,4, narrower and taller, with 1,1 still fixed.
TEST_F(GridMouse, ClickSelectsDragExtendsAndShiftClickMovesTheAnchor) {
  auto* grid = MakeGrid(10, 10);
  Driver.Click(CellCenter(grid, 2, 3));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
  Driver.MouseDown(CellCenter(grid, 1, 1));
  Driver.MouseMove(CellCenter(grid, 2, 2));
  Driver.MouseMove(CellCenter(grid, 3, 2));
  Driver.RunUntilIdle();
  // The state has to be checked before the release, which sets it back to gsNormal.
  EXPECT_EQ(grid->GridState(), gsSelecting);
  Driver.MouseUp(CellCenter(grid, 3, 2));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->GridState(), gsNormal);
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 3, 2}));
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 1);
  Driver.KeyDown(VK_SHIFT);
  Driver.Click(CellCenter(grid, 2, 4));
  Driver.KeyUp(VK_SHIFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Selection(), (TGridRect{1, 1, 2, 4}));
  // Without range selection a drag only moves the current cell.
  grid->SetOptions(grid->Options() - TGridOptions{goRangeSelect});
  Driver.MouseDown(CellCenter(grid, 1, 1));
  Driver.MouseMove(CellCenter(grid, 3, 3));
  Driver.MouseUp(CellCenter(grid, 3, 3));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->Selection(), (TGridRect{3, 3, 3, 3}));
}

// The pointer moves once to a point below the client area and then rests, so all further scrolling
// must come from the timer. The selection keeps its top at the pressed row 2 and grows with the
// view.
TEST_F(GridMouse, HoldingTheMouseBelowTheCellsScrollsWhileSelecting) {
  auto* grid = MakeGrid(5, 100);
  Driver.MouseDown(CellCenter(grid, 1, 2));
  Driver.MouseMove(ClientPoint(grid, 100, grid->ClientHeight() + 20));
  Driver.RunUntilIdle();
  // Taken after the move has been handled, so a scroll caused by the move itself does not count as
  // one by the timer.
  int32_t top = grid->TopRow();
  Driver.AdvanceClock(60 * 5);
  EXPECT_GT(grid->TopRow(), top);
  TGridRect selection = grid->Selection();
  EXPECT_EQ(selection.Top, 2);
  // The range must reach at least the last fully visible row, otherwise the selection would lag
  // behind the scrolling.
  EXPECT_GE(selection.Bottom, grid->TopRow() + grid->VisibleRowCount() - 1);
  Driver.MouseUp(ClientPoint(grid, 100, grid->ClientHeight() + 20));
  Driver.RunUntilIdle();
  int32_t after = grid->TopRow();
  Driver.AdvanceClock(60 * 5);
  EXPECT_EQ(grid->TopRow(), after);  // the timer ended with the release
}

// The new size is the old one plus the distance dragged, not the distance to the pointer. A press
// one pixel beside the line counts as on it: from 130 to 160 adds 30 to a width of 64 and gives
// 94, and from 128 to 100 takes off 28 and gives 36. For the row, 24 + 20 = 44.
TEST_F(GridMouse, DraggingABorderInTheFixedCellsSizesTheColumnOrRow) {
  struct Case {
    const char* name;
    TGridOption option;
    TPoint press, release;
    TGridState state;
    int32_t index, size;
  };
  // Column 1 spans x 65..128 (border line at 129); row 1 spans y 25..48 (line at 49).
  const Case cases[] = {
      {"column wider", goColSizing, {130, 10}, {160, 12}, gsColSizing, 1, 94},
      {"column narrower", goColSizing, {128, 10}, {100, 12}, gsColSizing, 1, 36},
      {"row taller", goRowSizing, {10, 50}, {12, 70}, gsRowSizing, 1, 44},
      {"first column", goColSizing, {64, 5}, {40, 5}, gsColSizing, 0, 40},
  };
  for (const Case& c : cases) {
    // A new grid for every case, since the pixel positions in the table hold only for the default
    // sizes.
    auto* grid = MakeGrid(6, 6);
    grid->SetOptions(grid->Options() + TGridOptions{c.option});
    Driver.MouseDown(ClientPoint(grid, c.press.x, c.press.y));
    Driver.MouseMove(ClientPoint(grid, c.release.x, c.release.y));
    Driver.RunUntilIdle();
    // State and index are checked while the button is down, because they describe the sizing in
    // progress.
    EXPECT_EQ(grid->GridState(), c.state) << c.name;
    EXPECT_EQ(grid->SizingIndex(), c.index) << c.name;
    Driver.MouseUp(ClientPoint(grid, c.release.x, c.release.y));
    Driver.RunUntilIdle();
    if (c.state == gsColSizing)
      EXPECT_EQ(grid->ColWidths(c.index), c.size) << c.name;
    else
      EXPECT_EQ(grid->RowHeights(c.index), c.size) << c.name;
    delete grid;
  }
}

TEST_F(GridMouse, SizingShowsAnInvertedLineUntilTheRelease) {
  auto* grid = MakeGrid(6, 6);
  grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
  HWND window = grid->Handle();
  // x 159 lies inside column 2 before the drag, so it has the plain cell background there. The
  // press at 130 is one pixel right of the line at 129; this offset is kept, and the pointer at
  // 160 puts the line at 159.
  EXPECT_EQ(TTestDriver::Pixel(window, {159, 60}), ColorToRGB(clWindow));
  Driver.MouseDown(ClientPoint(grid, 130, 10));
  Driver.MouseMove(ClientPoint(grid, 160, 10));
  Driver.RunUntilIdle();
  // Inverting means XOR with white. The neighbour at 158 must stay as it was, which shows that the
  // line is one pixel wide on that side.
  EXPECT_EQ(TTestDriver::Pixel(window, {159, 60}), ColorToRGB(clWindow) ^ 0xFFFFFF);
  EXPECT_EQ(TTestDriver::Pixel(window, {158, 60}), ColorToRGB(clWindow));
  Driver.MouseUp(ClientPoint(grid, 160, 10));
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(window, {159, 60}), COLORREF(clSilver));  // the column's new border line
}

TEST_F(GridMouse, DraggingAFixedCellMovesTheColumnOrRow) {
  struct Case {
    const char* name;
    TGridOption option;
    TGridCoord from, to;
    int32_t fromIndex, toIndex;
  };
  // The target index is the place the line has after the move: column 2 dropped on column 4 ends
  // as column 4, and column 4 dropped on column 1 becomes the first one after the fixed column.
  const Case cases[] = {
      {"column right", goColMoving, {2, 0}, {4, 0}, 2, 4},
      {"column left", goColMoving, {4, 0}, {1, 0}, 4, 1},
      {"row down", goRowMoving, {0, 1}, {0, 3}, 1, 3},
  };
  for (const Case& c : cases) {
    auto* grid = MakeGrid(6, 6);
    grid->SetOptions(grid->Options() + TGridOptions{c.option});
    for (int32_t i = 0; i < 6; ++i) grid->SetCells(i, i, u"diag");
    // Both the heading cell and the side cell of the line are marked, so one check after the move
    // serves columns and rows alike.
    grid->SetCells(c.fromIndex, 0, u"moved");
    grid->SetCells(0, c.fromIndex, u"moved");
    std::vector<std::pair<int32_t, int32_t>> columns, rows;
    std::vector<TGridCoord> fixedClicks;
    grid->OnColumnMoved = [&](TObject*, int32_t f, int32_t t) { columns.emplace_back(f, t); };
    grid->OnRowMoved = [&](TObject*, int32_t f, int32_t t) { rows.emplace_back(f, t); };
    grid->OnFixedCellClick = [&](TObject*, int32_t col, int32_t row) { fixedClicks.push_back({col, row}); };
    Driver.MouseDown(CellCenter(grid, c.from.X, c.from.Y));
    Driver.MouseMove(CellCenter(grid, c.to.X, c.to.Y));
    Driver.RunUntilIdle();
    bool cols = c.option == goColMoving;
    EXPECT_EQ(grid->GridState(), cols ? gsColMoving : gsRowMoving) << c.name;
    // The target is known during the drag, before anything in the grid has moved.
    EXPECT_EQ(grid->MovePos(), c.toIndex) << c.name;
    Driver.MouseUp(CellCenter(grid, c.to.X, c.to.Y));
    Driver.RunUntilIdle();
    auto& moved = cols ? columns : rows;
    ASSERT_EQ(moved.size(), 1u) << c.name;
    EXPECT_EQ(moved[0], std::make_pair(c.fromIndex, c.toIndex)) << c.name;
    EXPECT_EQ(cols ? grid->Cells(c.toIndex, 0) : grid->Cells(0, c.toIndex), u"moved") << c.name;
    // A drag that moved a line must not be reported as a click on the fixed cell too.
    EXPECT_TRUE(fixedClicks.empty()) << c.name;
    delete grid;
  }
}

TEST_F(GridMouse, ReleasingOnThePressedFixedCellClicksIt) {
  auto* grid = MakeGrid(6, 6);
  std::vector<TGridCoord> clicks;
  grid->OnFixedCellClick = [&](TObject*, int32_t col, int32_t row) { clicks.push_back({col, row}); };
  Driver.Click(CellCenter(grid, 3, 0));
  Driver.Click(CellCenter(grid, 0, 2));
  // With moving allowed, a press on a heading may start a drag, so the grid can tell a click only
  // at the release.
  grid->SetOptions(grid->Options() + TGridOptions{goColMoving});
  Driver.Click(CellCenter(grid, 4, 0));  // a press that does not move is a click
  Driver.MouseDown(CellCenter(grid, 1, 0));
  Driver.MouseUp(CellCenter(grid, 1, 2));  // released elsewhere: no click
  Driver.RunUntilIdle();
  // The press on 1,0 that ended on 1,2 is missing from the list: a click needs press and release
  // on the same fixed cell.
  EXPECT_EQ(clicks, (std::vector<TGridCoord>{{3, 0}, {0, 2}, {4, 0}}));
  EXPECT_EQ(grid->Col(), 1);  // fixed cells never become current
}

TEST_F(GridMouse, TheCursorShowsWhereABorderCanBeSizedAndWhileMoving) {
  auto* grid = MakeGrid(6, 6);
  grid->SetOptions(grid->Options() + TGridOptions{goColSizing, goRowSizing, goColMoving});
  struct Case {
    const char* name;
    TPoint at;
    TCursor cursor;
  };
  // The lines at x 129 and y 49 are the right border of column 1 and the lower border of row 1.
  // The same column line at y 60 lies beside ordinary cells, where it cannot be gripped.
  const Case cases[] = {
      {"column border in the fixed row", {129, 10}, crHSplit},
      {"row border in the fixed column", {30, 49}, crVSplit},
      {"column border below the fixed rows", {129, 60}, crDefault},
      {"inside a fixed cell", {160, 10}, crDefault},
  };
  for (const Case& c : cases) {
    Driver.MouseMove(ClientPoint(grid, c.at.x, c.at.y));
    Driver.RunUntilIdle();
    // Over places with no sizing the window shows the arrow, so crDefault is compared with the
    // arrow's handle.
    HCURSOR expected = Screen()->Cursors(c.cursor == crDefault ? crArrow : c.cursor);
    EXPECT_EQ(GetCursor(), expected) << c.name;
  }
  Driver.MouseDown(CellCenter(grid, 2, 0));
  Driver.MouseMove(CellCenter(grid, 3, 0));
  Driver.RunUntilIdle();
  EXPECT_EQ(GetCursor(), Screen()->Cursors(crDrag));
  // Ends the drag, so that the test does not finish with the button down and a move under way.
  Driver.MouseUp(CellCenter(grid, 3, 0));
  Driver.RunUntilIdle();
}
