// Column stretching fills the client width; sizing a column or row with the
// mouse scales the others on request and ends in the end-of-sizing events.
#include <gtest/gtest.h>

#include <functional>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/options/mouse_actions.h"
#include "grid/settings/column_size.h"
#include "platform/rtl/streaming/text_form.h"
#include "platform/tests/ui/control_test_support.h"

namespace {

class GridStretchingTest : public ControlTest {
 protected:
  // A shown grid of three 64-pixel columns and no fixed cells with a
  // client area 300 pixels wide.
  TRevUvarorEvur* ThreeColumnGrid() {
    auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    grid->SetBorderStyle(bsNone);
    grid->SetScrollBars(ssNone);
    grid->SetFixedCols(0);
    grid->SetColCount(3);
    ShowForm();
    for (int32_t c = 0; c < 3; ++c) grid->SetColWidths(c, 64);
    EXPECT_EQ(grid->ClientWidth(), 300);
    return grid;
  }
  // Drags the right border of column ACol in the first row to make it Width wide.
  void DragColumnBorder(TRevUvarorEvur* grid, int32_t ACol, int32_t Width) {
    const TRect cell = grid->CellRect(ACol, 0);
    const int32_t line = cell.Left + grid->ColWidths(ACol);
    Driver.MouseDown(grid->ClientToScreen({line, 5}));
    Driver.MouseMove(grid->ClientToScreen({cell.Left + Width, 6}));
    Driver.MouseUp(grid->ClientToScreen({cell.Left + Width, 6}));
    Driver.RunUntilIdle();
  }
};

TEST_F(GridStretchingTest, TheStretchColumnFillsTheRestOfTheClientWidth) {
  auto* grid = ThreeColumnGrid();
  grid->ColumnSize()->SetStretch(true);
  grid->ColumnSize()->SetStretchColumn(-1);
  grid->StretchColumnToFit(-1);
  EXPECT_EQ(grid->ColWidths(2), 300 - 128 - 1);
  EXPECT_EQ(grid->ColWidths(0), 64);

  // A column made wider elsewhere re-stretches the stretch column.
  grid->SetColWidths(0, 100);
  EXPECT_EQ(grid->ColWidths(2), 300 - 164 - 1);
}

TEST_F(GridStretchingTest, SwitchingStretchOnStretchesAtOnceOnlyOnAGridWithAParent) {
  TRevUvarorEvur loose(nullptr);
  loose.SetFixedCols(0);
  loose.SetColCount(3);
  loose.ColumnSize()->SetStretch(true);
  EXPECT_TRUE(loose.ColumnSize()->Stretch());
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(loose.ColWidths(c), loose.DefaultColWidth()) << c;

  auto* grid = ThreeColumnGrid();
  grid->ColumnSize()->SetStretchColumn(1);
  grid->ColumnSize()->SetStretch(true);
  EXPECT_EQ(grid->ColWidths(1), 300 - 128 - 1);
  EXPECT_EQ(grid->ColWidths(2), 64);
}

// Columns too wide show the horizontal bar, whose height leaves too little room
// for the rows and so shows the vertical bar too. Stretching makes the columns
// fit: both bars go, and the stretch column fills the width they leave.
TEST_F(GridStretchingTest, AStretchThatTakesTheBarsAwayFillsTheWidthTheyLeave) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  grid->SetBorderStyle(bsNone);
  grid->SetFixedCols(0);
  grid->SetFixedRows(0);
  grid->SetColCount(5);
  grid->SetRowCount(2);
  ShowForm();
  for (int32_t c = 0; c < 5; ++c) grid->SetColWidths(c, 64);
  grid->SetRowHeights(0, 95);
  grid->SetRowHeights(1, 95);
  const auto barsShown = [grid] { return GetWindowLong(grid->Handle(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
  ASSERT_EQ(barsShown(), LONG_PTR(WS_HSCROLL | WS_VSCROLL));
  grid->ColumnSize()->SetStretch(true);
  EXPECT_EQ(barsShown(), 0);
  EXPECT_EQ(grid->ClientWidth(), 300);
  EXPECT_EQ(grid->ColWidths(4), 300 - 256 - 1);
}

// Bars taken away after the window widen its client area; the stretch column
// follows, whether the bars go for the thin scroll controls or for none.
TEST_F(GridStretchingTest, BarsTakenAwayAfterTheWindowLeaveTheStretchColumnTheirWidth) {
  const std::function<void(TRevUvarorEvur*)> takeAway[] = {
      [](TRevUvarorEvur* grid) { grid->SetScrollType(ssMetro); },
      [](TRevUvarorEvur* grid) { grid->SetScrollBars(ssNone); },
  };
  for (size_t way = 0; way < std::size(takeAway); ++way) {
    auto* grid = Add<TRevUvarorEvur>({10, 10, 160, 60});
    ShowForm();
    grid->ColumnSize()->SetStretch(true);
    grid->SetColCount(2);
    const int32_t clientWithBars = grid->ClientWidth();
    takeAway[way](grid);
    ASSERT_GT(grid->ClientWidth(), clientWithBars) << way << ": the vertical bar went";
    EXPECT_EQ(grid->ColWidths(1), grid->ClientWidth() - grid->ColWidths(0) - 1) << way;
    delete grid;
  }
}

TEST_F(GridStretchingTest, SwitchingStretchOnStretchesTheColumnAtOnce) {
  auto* grid = ThreeColumnGrid();
  grid->ColumnSize()->SetStretchColumn(0);
  grid->ColumnSize()->SetStretch(true);
  EXPECT_EQ(grid->ColWidths(0), 300 - 128 - 1);
  EXPECT_EQ(grid->ColWidths(2), 64);

  // A grid without a parent waits until it has one.
  TRevUvarorEvur loose(nullptr);
  loose.SetColCount(3);
  loose.SetDefaultColWidth(64);
  loose.ColumnSize()->SetStretch(true);
  EXPECT_EQ(loose.ColWidths(2), 64);
}

// Read from a form description into a grid that has a parent, stretching
// waits for the end of loading and then stretches as switching it on does.
TEST_F(GridStretchingTest, StretchingReadFromAFormStretchesOnceLoadingEnds) {
  auto* grid = ThreeColumnGrid();
  ReadComponentFromText(
      "object StretchedGrid: TRevUvarorEvur\n"
      "  ColumnSize.Stretch = True\n"
      "  ColumnSize.StretchColumn = 0\n"
      "end\n",
      *grid);
  EXPECT_EQ(grid->ColWidths(0), 300 - 128 - 1);
  EXPECT_EQ(grid->ColWidths(2), 64);
}

TEST_F(GridStretchingTest, AnOverfullUnscrolledGridGivesTheStretchColumnTheDefaultWidth) {
  auto* grid = ThreeColumnGrid();
  grid->SetDefaultColWidth(64);
  grid->SetColWidths(0, 200);
  grid->SetColWidths(1, 150);
  grid->SetColWidths(2, 90);
  grid->ColumnSize()->SetStretch(true);
  grid->StretchColumnToFit(2);
  EXPECT_EQ(grid->ColWidths(2), grid->DefaultColWidth());
}

TEST_F(GridStretchingTest, WithoutStretchNothingChangesAndABadIndexIsRefused) {
  auto* grid = ThreeColumnGrid();
  grid->StretchColumnToFit(-1);
  EXPECT_EQ(grid->ColWidths(2), 64);
  grid->ColumnSize()->SetStretch(true);
  const int32_t stretched = grid->ColWidths(2);
  try {
    grid->StretchColumnToFit(3);
    FAIL() << "no error";
  } catch (const EDazGridError& E) {
    EXPECT_EQ(E.Message(), u"Stretch column index out of range");
  }
  EXPECT_EQ(grid->ColWidths(2), stretched);
}

TEST_F(GridStretchingTest, AStretchColumnLeftBeyondRemovedColumnsFailsNoLaterChangeOfSizes) {
  auto* grid = ThreeColumnGrid();
  grid->ColumnSize()->SetStretchColumn(2);
  grid->ColumnSize()->SetStretch(true);
  EXPECT_NO_THROW(grid->SetColCount(2));
  EXPECT_EQ(grid->ColCount(), 2);
  EXPECT_NO_THROW(grid->SetRowCount(grid->RowCount() + 1));
  EXPECT_NO_THROW(grid->SetColWidths(0, 80));
  EXPECT_EQ(grid->ColWidths(0), 80);
  // Asked for by name, the column is still refused.
  EXPECT_THROW(grid->StretchColumnToFit(2), EDazGridError);
}

// A stretch column below -1 (a damaged form description) names no column:
// the grid stretches nothing by itself, and asked for directly the index is
// out of range.
TEST_F(GridStretchingTest, AStretchColumnBelowMinusOneFailsNoChangeOfSizes) {
  auto* grid = ThreeColumnGrid();
  EXPECT_NO_THROW(
      ReadComponentFromText("object StretchedGrid: TRevUvarorEvur\n"
                            "  ColumnSize.Stretch = True\n"
                            "  ColumnSize.StretchColumn = -2\n"
                            "end\n",
                            *grid));
  EXPECT_NO_THROW(grid->SetRowCount(grid->RowCount() + 1));
  EXPECT_NO_THROW(grid->SetColCount(4));
  EXPECT_EQ(grid->ColCount(), 4);
  EXPECT_NO_THROW(grid->SetColWidths(0, 80));
  EXPECT_EQ(grid->ColWidths(0), 80);
  EXPECT_EQ(grid->ColWidths(1), 64);
  EXPECT_NO_THROW(grid->SetWidth(400));
  EXPECT_EQ(grid->ColWidths(3), 64);
  try {
    grid->StretchColumnToFit(-2);
    FAIL() << "no error";
  } catch (const EDazGridError& E) {
    EXPECT_EQ(E.Message(), u"Stretch column index out of range");
  }
}

TEST_F(GridStretchingTest, AOneColumnGridTakesTheWholeClientWidth) {
  auto* grid = ThreeColumnGrid();
  grid->SetColCount(1);
  grid->ColumnSize()->SetStretch(true);
  grid->StretchRightColumn();
  EXPECT_EQ(grid->ColWidths(0), 300);
}

TEST_F(GridStretchingTest, WithAllColumnSizeWideningOneColumnScalesTheOthers) {
  auto* grid = ThreeColumnGrid();
  grid->SetColCount(5);
  grid->SetFixedCols(1);
  grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
  grid->MouseActions()->SetAllColumnSize(true);
  for (int32_t c = 0; c < 5; ++c) grid->SetColWidths(c, c == 2 ? 50 : 30);
  grid->SetColWidths(3, 25);
  int32_t ended = -1;
  grid->OnEndColumnSize = [&](TObject*, int32_t ACol) { ended = ACol; };
  DragColumnBorder(grid, 2, 100);
  ASSERT_EQ(grid->ColWidths(2), 100);
  EXPECT_EQ(grid->ColWidths(0), 30);  // fixed columns keep their width
  EXPECT_EQ(grid->ColWidths(1), 60);
  EXPECT_EQ(grid->ColWidths(3), 50);
  EXPECT_EQ(grid->ColWidths(4), 60);
  EXPECT_EQ(ended, 2);
}

TEST_F(GridStretchingTest, AnUpdateColumnSizeHandlerOverridesTheUsersWidth) {
  auto* grid = ThreeColumnGrid();
  grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
  int calls = 0;
  grid->OnUpdateColumnSize = [&](TObject*, int32_t, int32_t& Width) {
    ++calls;
    Width = 77;
  };
  DragColumnBorder(grid, 1, 120);
  EXPECT_EQ(grid->ColWidths(1), 77);
  EXPECT_EQ(grid->ColWidths(0), 64);
  EXPECT_GE(calls, 1);
}

TEST_F(GridStretchingTest, WithAllRowSizeTallerOneRowScalesTheOthers) {
  auto* grid = ThreeColumnGrid();
  grid->SetRowCount(4);
  grid->SetFixedCols(1);
  grid->SetOptions(grid->Options() + TGridOptions{goRowSizing});
  grid->MouseActions()->SetAllRowSize(true);
  for (int32_t r = 0; r < 4; ++r) grid->SetRowHeights(r, 20);
  int32_t ended = -1;
  grid->OnEndRowSize = [&](TObject*, int32_t ARow) { ended = ARow; };
  const TRect cell = grid->CellRect(0, 1);
  Driver.MouseDown(grid->ClientToScreen({5, cell.Top + 20}));
  Driver.MouseMove(grid->ClientToScreen({6, cell.Top + 30}));
  Driver.MouseUp(grid->ClientToScreen({6, cell.Top + 30}));
  Driver.RunUntilIdle();
  ASSERT_EQ(grid->RowHeights(1), 30);
  EXPECT_EQ(grid->RowHeights(0), 20);  // the fixed row keeps its height
  EXPECT_EQ(grid->RowHeights(2), 30);
  EXPECT_EQ(grid->RowHeights(3), 30);
  EXPECT_EQ(ended, 1);
}

}  // namespace
