// The storage half of the string grid, used without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/message_of.h"
#include "platform/ui/grids/string_grid.h"

namespace {
String Text(int32_t col, int32_t row) { return u"c" + IntToStr(col) + u"r" + IntToStr(row); }

void Fill(TStringGrid& grid, int32_t cols, int32_t rows) {
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < cols; ++c) grid.SetCells(c, r, Text(c, r));
}

std::vector<String> RowTexts(TStringGrid& grid, int32_t row) {
  std::vector<String> out;
  TStrings* strings = grid.Rows(row);
  for (int32_t i = 0; i < strings->Count(); ++i) out.push_back(strings->Strings(i));
  return out;
}

struct Tag : TObject {};
}  // namespace

TEST(GridStorage, ConstructionDefaults) {
  TStringGrid grid(nullptr);
  EXPECT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.DefaultColWidth(), 64);
  EXPECT_EQ(grid.DefaultRowHeight(), 24);
  EXPECT_EQ(grid.GridLineWidth(), 1);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 1, 1, 1}));
  EXPECT_TRUE(grid.Options() == (TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine,
                                              goRangeSelect}));
  EXPECT_EQ(grid.Width(), 320);
  EXPECT_EQ(grid.Height(), 120);
  EXPECT_FALSE(grid.HandleAllocated());
}

TEST(GridStorage, CellsBeyondTheCountsAreKeptAndUnwrittenCellsAreEmpty) {
  TStringGrid grid(nullptr);
  Tag tag;
  grid.SetCells(40, 70000, u"far");
  grid.SetObjects(41, 70000, &tag);
  EXPECT_EQ(grid.Cells(40, 70000), u"far");
  EXPECT_EQ(grid.Objects(41, 70000), &tag);
  EXPECT_EQ(grid.Cells(3, 3), u"");
  EXPECT_EQ(grid.Objects(40, 70000), nullptr);
  EXPECT_EQ(grid.Cells(-1, 2), u"");
  EXPECT_FALSE(grid.HandleAllocated());
}

TEST(GridStorage, ShrinkingACountKeepsContentAndGrowingBringsItBack) {
  struct Case {
    int32_t cols, rows;
  };
  for (Case step : {Case{2, 3}, Case{1, 1}, Case{8, 9}}) {
    TStringGrid grid(nullptr);
    grid.SetColCount(6);
    grid.SetRowCount(6);
    Fill(grid, 6, 6);
    grid.SetColCount(step.cols);
    grid.SetRowCount(step.rows);
    EXPECT_EQ(grid.ColCount(), step.cols);
    EXPECT_EQ(grid.RowCount(), step.rows);
    grid.SetColCount(6);
    grid.SetRowCount(6);
    for (int32_t r = 0; r < 6; ++r)
      for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(grid.Cells(c, r), Text(c, r)) << step.cols << "x" << step.rows;
  }
}

TEST(GridStorage, CountsBelowOneBecomeOneAndLowerTheFixedCounts) {
  TStringGrid grid(nullptr);
  grid.SetColCount(0);
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  grid.SetRowCount(1);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.FixedRows(), 0);
}

TEST(GridStorage, FixedCountsAtOrAboveTheCountsAreRefused) {
  struct Case {
    bool cols;
    int32_t value;
    const char16_t* message;
  };
  const Case cases[] = {
      {true, 5, Messages::SFixedColTooBig},     {true, 9, Messages::SFixedColTooBig},
      {false, 5, Messages::SFixedRowTooBig},    {false, 6, Messages::SFixedRowTooBig},
      {true, -1, Messages::SGridIndexOutOfRange}, {false, -2, Messages::SGridIndexOutOfRange},
  };
  for (const Case& c : cases) {
    TStringGrid grid(nullptr);
    String message = MessageOf([&] { c.cols ? grid.SetFixedCols(c.value) : grid.SetFixedRows(c.value); });
    EXPECT_EQ(message, c.message) << c.value;
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
  }
  EXPECT_EQ(String(Messages::SFixedRowTooBig), u"Die Anzahl fester Zeilen muss kleiner sein als die Zeilenanzahl");
}

TEST(GridStorage, ChangingTheFixedCountsMovesCurrentCellAndScrollPositionToTheFirstScrollableCell) {
  TStringGrid grid(nullptr);
  grid.SetColCount(10);
  grid.SetRowCount(10);
  grid.SetCol(4);
  grid.SetRow(6);
  grid.SetFixedCols(2);
  grid.SetFixedRows(3);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(grid.LeftCol(), 2);
  EXPECT_EQ(grid.TopRow(), 3);
}

TEST(GridStorage, WidthsAndHeightsHaveDefaultsAndANewDefaultResetsThem) {
  TStringGrid grid(nullptr);
  grid.SetColWidths(2, 0);
  grid.SetRowHeights(1, 40);
  EXPECT_EQ(grid.ColWidths(2), 0);
  EXPECT_EQ(grid.ColWidths(1), 64);
  EXPECT_EQ(grid.ColWidths(99), 64);  // beyond the count: the default
  EXPECT_EQ(grid.RowHeights(1), 40);
  EXPECT_EQ(MessageOf([&] { grid.SetColWidths(5, 10); }), Messages::SGridIndexOutOfRange);
  EXPECT_EQ(MessageOf([&] { grid.SetRowHeights(-1, 10); }), Messages::SGridIndexOutOfRange);
  grid.SetColCount(8);
  EXPECT_EQ(grid.ColWidths(2), 0);   // kept
  EXPECT_EQ(grid.ColWidths(7), 64);  // new column
  grid.SetDefaultRowHeight(30);
  EXPECT_EQ(grid.RowHeights(1), 30);
  grid.SetDefaultColWidth(50);
  EXPECT_EQ(grid.ColWidths(2), 50);
}

TEST(GridStorage, RowsAndColsAreListsOverTheCells) {
  TStringGrid grid(nullptr);
  Fill(grid, 5, 5);
  Tag tag;
  grid.SetObjects(2, 3, &tag);
  TStrings* row = grid.Rows(3);
  ASSERT_EQ(row->Count(), 5);
  EXPECT_EQ(row->Strings(2), u"c2r3");
  EXPECT_EQ(row->Objects(2), &tag);
  EXPECT_EQ(row->Text(), u"c0r3\r\nc1r3\r\nc2r3\r\nc3r3\r\nc4r3\r\n");
  grid.SetRows(1, row);
  EXPECT_EQ(RowTexts(grid, 1), RowTexts(grid, 3));
  EXPECT_EQ(grid.Objects(2, 1), &tag);
  TStrings* col = grid.Cols(4);
  col->SetStrings(0, u"head");
  EXPECT_EQ(grid.Cells(4, 0), u"head");
  EXPECT_EQ(MessageOf([&] { col->Insert(0, u"x"); }), Messages::SInvalidStringGridOp);
  EXPECT_EQ(MessageOf([&] { col->Delete(0); }), Messages::SInvalidStringGridOp);
  grid.Rows(2)->Clear();
  EXPECT_EQ(RowTexts(grid, 2), std::vector<String>(5));
  // Add fills the first empty cell; an empty string takes the cell as a blank.
  EXPECT_EQ(grid.Rows(2)->Add(u"a"), 0);
  EXPECT_EQ(grid.Rows(2)->Add(u""), 1);
  EXPECT_EQ(grid.Cells(1, 2), u" ");
}

TEST(GridStorage, RowListsAreKeptWhileInUseAndBoundedInNumber) {
  TStringGrid grid(nullptr);
  grid.SetRowCount(100000);
  TStrings* first = grid.Rows(1);
  EXPECT_EQ(grid.Rows(1), first);
  size_t texts = 0;
  for (int32_t r = 0; r < 100000; ++r) {
    texts += grid.Rows(r)->Text().size();  // a filter reading every row
    if (r % 1000 == 0) first = grid.Rows(1);  // asked for again: kept
  }
  EXPECT_EQ(texts, 100000u * 5 * 2);  // five empty texts with line breaks per row
  first->SetStrings(2, u"still valid");
  EXPECT_EQ(grid.Cells(2, 1), u"still valid");
}

TEST(GridStorage, AssigningAShorterListToARowKeepsTheRest) {
  TStringGrid grid(nullptr);
  Fill(grid, 5, 5);
  TStringList source;
  source.Add(u"x");
  source.Add(u"y");
  grid.SetRows(0, &source);
  EXPECT_EQ(RowTexts(grid, 0), (std::vector<String>{u"x", u"y", u"c2r0", u"c3r0", u"c4r0"}));
}

TEST(GridStorage, MovingRotatesCellsWidthsAndFollowsTheCurrentCell) {
  struct Case {
    int32_t from, to;
    std::vector<int32_t> order;  // original column now at each place
  };
  const Case cases[] = {{1, 3, {0, 2, 3, 1, 4}}, {3, 1, {0, 3, 1, 2, 4}}, {0, 4, {1, 2, 3, 4, 0}}};
  for (const Case& c : cases) {
    TStringGrid grid(nullptr);
    Fill(grid, 5, 5);
    for (int32_t i = 0; i < 5; ++i) grid.SetColWidths(i, 10 + i);
    grid.SetCol(c.from == 0 ? 1 : c.from);
    int32_t current = grid.Col();
    std::vector<std::pair<int32_t, int32_t>> moved;
    grid.OnColumnMoved = [&](TObject*, int32_t from, int32_t to) { moved.emplace_back(from, to); };
    grid.MoveColumn(c.from, c.to);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], std::make_pair(c.from, c.to));
    for (int32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(grid.Cells(i, 2), Text(c.order[i], 2)) << c.from << "->" << c.to;
      EXPECT_EQ(grid.ColWidths(i), 10 + c.order[i]);
      if (c.order[i] == current) {
        EXPECT_EQ(grid.Col(), i);
      }
    }
  }
}

TEST(GridStorage, MovingRowsRotatesTextsAndObjects) {
  TStringGrid grid(nullptr);
  grid.SetRowCount(6);
  Fill(grid, 5, 6);
  Tag tag;
  grid.SetObjects(3, 4, &tag);
  grid.MoveRow(4, 1);
  EXPECT_EQ(grid.Cells(0, 1), u"c0r4");
  EXPECT_EQ(grid.Objects(3, 1), &tag);
  EXPECT_EQ(grid.Cells(0, 2), u"c0r1");
  EXPECT_EQ(grid.Cells(0, 5), u"c0r5");
}

TEST(GridStorage, RotatingAndPermutingRowCellsMovesWholeRowsOnly) {
  TStringGrid grid(nullptr);
  grid.SetRowCount(6);
  Fill(grid, 3, 6);
  grid.SetRowHeights(1, 40);
  Tag tag;
  grid.SetObjects(2, 1, &tag);
  grid.RotateRowCells(1, 3, 6);  // rows 3, 4, 5 move up, rows 1 and 2 go last
  EXPECT_EQ(grid.Cells(0, 1), u"c0r3");
  EXPECT_EQ(grid.Cells(2, 4), u"c2r1");
  EXPECT_EQ(grid.Objects(2, 4), &tag);
  EXPECT_EQ(grid.RowHeights(1), 40);  // heights are the caller's
  grid.PermuteRowCells(0, {5, 4, 3, 2, 1, 0});
  EXPECT_EQ(grid.Cells(1, 0), u"c1r2");
  EXPECT_EQ(grid.Cells(1, 5), u"c1r0");
  grid.PermuteRowCells(0, {0, 0, 1});  // not a permutation of the rows: nothing moves
  grid.PermuteRowCells(0, {0, 1, 9});
  EXPECT_EQ(grid.Cells(1, 0), u"c1r2");
  EXPECT_EQ(grid.Cells(1, 1), u"c1r1");
  grid.RotateRowCells(7, 20, 1000);  // beyond the written rows: empty rows rotate
  EXPECT_EQ(grid.Cells(0, 7), u"");
}

// Rows taken out of the middle of a range go behind the others, which close
// up; the other way round the rows at the end go back between them. Texts,
// objects and records go along, and rows past the range stay as they are.
TEST(GridStorage, ListedRowsGoLastAndTheRowsAtTheEndComeBackBetweenTheOthers) {
  TGridCellStore store;
  constexpr int32_t kRows = 12;
  Tag tag;
  for (int32_t r = 0; r < kRows + 3; ++r) store.SetText(1, r, u"r" + IntToStr(r));
  store.SetObject(0, 4, &tag);
  const uint64_t fourth = store.NeedRowKey(4), fifth = store.NeedRowKey(5);
  // The rows in the order each case expects, by the row they started at.
  const auto expectRows = [&store](const std::vector<int32_t>& order, const std::string& what) {
    for (size_t r = 0; r < order.size(); ++r)
      EXPECT_EQ(store.Text(1, static_cast<int32_t>(r)), order[r] < 0 ? u"" : u"r" + IntToStr(order[r]))
          << what << ", row " << r;
  };

  std::vector<int32_t> listed{0, 4, 5, 9, 11};
  store.MoveRowsLast(listed, kRows);
  expectRows({1, 2, 3, 6, 7, 8, 10, 0, 4, 5, 9, 11, 12, 13, 14}, "taken out");
  EXPECT_EQ(store.Object(0, 8), &tag);
  EXPECT_EQ(store.RowOfKey(fourth), 8);
  EXPECT_EQ(store.RowOfKey(fifth), 9);

  for (int32_t r = 7; r < kRows; ++r) store.ClearRow(r);
  store.OpenRows({0, 4, 5, 9, 11}, kRows);
  expectRows({-1, 1, 2, 3, -1, -1, 6, 7, 8, -1, 10, -1, 12, 13, 14}, "put back");
  EXPECT_EQ(store.Object(0, 4), nullptr);
  EXPECT_EQ(store.RowOfKey(fourth), -1) << "the record ended with the emptied row";

  std::vector<int32_t> none;
  store.MoveRowsLast(none, kRows);
  store.OpenRows({}, kRows);
  expectRows({-1, 1, 2, 3, -1, -1, 6, 7, 8, -1, 10, -1, 12, 13, 14}, "nothing listed");
}

TEST(GridStorage, MovingAColumnBeyondTheCountMovesItsStoredCells) {
  TStringGrid grid(nullptr);
  Fill(grid, 8, 5);  // columns 5..7 live beyond ColCount
  grid.MoveColumn(6, 2);
  EXPECT_EQ(grid.Cells(2, 1), u"c6r1");
  EXPECT_EQ(grid.Cells(3, 1), u"c2r1");
  EXPECT_EQ(grid.Cells(6, 1), u"c5r1");
  EXPECT_EQ(grid.Cells(7, 1), u"c7r1");
}

TEST(GridStorage, DeleteRowShiftsContentAndHeightsUpAndKeepsTheDeletedRowBeyondTheCount) {
  TStringGrid grid(nullptr);
  Fill(grid, 5, 5);
  grid.SetRowHeights(3, 33);
  grid.DeleteRow(2);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cells(1, 2), u"c1r3");
  EXPECT_EQ(grid.RowHeights(2), 33);
  EXPECT_EQ(grid.Cells(1, 3), u"c1r4");
  EXPECT_EQ(grid.Cells(1, 4), u"c1r2");  // storage beyond the count
  grid.DeleteColumn(0);
  EXPECT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.Cells(0, 0), u"c1r0");
}

TEST(GridStorage, SelectionAcceptsCornersInAnyOrderAndRectanglesOutsideTheGrid) {
  TStringGrid grid(nullptr);
  grid.SetSelection({3, 4, 1, 2});
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 3, 4}));
  grid.SetSelection({grid.ColCount(), grid.RowCount(), grid.ColCount(), grid.RowCount()});
  EXPECT_EQ(grid.Selection(), (TGridRect{5, 5, 5, 5}));
}

TEST(GridStorage, RefusedSelectCellKeepsTheCurrentCell) {
  TStringGrid grid(nullptr);
  grid.OnSelectCell = [](TObject*, int32_t col, int32_t, bool& canSelect) { canSelect = col != 3; };
  grid.SetCol(3);
  EXPECT_EQ(grid.Col(), 1);
  grid.SetCol(2);
  EXPECT_EQ(grid.Col(), 2);
  EXPECT_EQ(MessageOf([&] { grid.SetRow(5); }), Messages::SGridIndexOutOfRange);
}

TEST(GridStorage, TopRowAndLeftColAreClampedToTheLastFullPage) {
  TStringGrid grid(nullptr);
  grid.SetBounds(0, 0, 64 * 3 + 3, 24 * 5 + 5);  // 3 columns and 5 rows with their lines
  grid.SetColCount(10);
  grid.SetRowCount(20);
  grid.SetTopRow(100);
  EXPECT_EQ(grid.TopRow(), 16);  // rows 16..19 below the fixed row
  EXPECT_EQ(grid.VisibleRowCount(), 4);
  grid.SetLeftCol(grid.ColCount() - grid.VisibleColCount() + 1);
  EXPECT_EQ(grid.LeftCol(), 8);
  grid.SetTopRow(0);
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST(GridStorage, CellRectIsEmptyOutOfViewAndMouseCoordIsMinusOneOutsideCells) {
  TStringGrid grid(nullptr);
  grid.SetBounds(0, 0, 200, 100);
  grid.SetColCount(10);
  grid.SetRowCount(10);
  EXPECT_EQ(grid.CellRect(1, 1), Rect(65, 25, 129, 49));
  EXPECT_EQ(grid.CellRect(2, 1), Rect(130, 25, 194, 49));
  EXPECT_EQ(grid.CellRect(3, 1), Rect(195, 25, 200, 49));  // partly in view: clipped
  EXPECT_EQ(grid.CellRect(5, 1), TRect{});
  grid.SetTopRow(3);
  EXPECT_EQ(grid.CellRect(1, 2), TRect{});
  EXPECT_EQ(grid.CellRect(1, 3), Rect(65, 25, 129, 49));
  EXPECT_EQ(grid.MouseCoord(70, 30), (TGridCoord{1, 3}));
  EXPECT_EQ(grid.MouseCoord(64, 10), (TGridCoord{0, 0}));  // the line belongs to the cell before it
  EXPECT_EQ(grid.MouseCoord(-1, 30), (TGridCoord{-1, -1}));
  grid.SetColCount(2);
  EXPECT_EQ(grid.MouseCoord(150, 30), (TGridCoord{-1, -1}));
  grid.SetGridLineWidth(0);  // cells abut exactly
  EXPECT_EQ(grid.CellRect(1, 3), Rect(64, 24, 128, 48));
  EXPECT_EQ(grid.MouseCoord(64, 24), (TGridCoord{1, 3}));
}

TEST(GridStorage, HooksOfSizingComeAfterTheChange) {
  struct Logging : TStringGrid {
    using TStringGrid::TStringGrid;
    std::vector<std::string> log;
    void SizeChanged(int32_t oldCols, int32_t oldRows) override {
      log.push_back("SizeChanged " + std::to_string(oldCols) + "," + std::to_string(oldRows) + " now " +
                    std::to_string(ColCount()) + "," + std::to_string(RowCount()));
    }
    void ColWidthsChanged() override {
      log.push_back("ColWidthsChanged " + std::to_string(ColWidths(1)));
      TStringGrid::ColWidthsChanged();
    }
    void RowHeightsChanged() override {
      log.push_back("RowHeightsChanged " + std::to_string(RowHeights(2)));
      TStringGrid::RowHeightsChanged();
    }
  } grid(nullptr);
  grid.SetColCount(7);
  grid.SetRowCount(3);
  grid.SetColWidths(1, 20);
  grid.SetColWidths(1, 20);  // no change, no call
  grid.SetRowHeights(2, 9);
  grid.SetDefaultColWidth(30);
  EXPECT_EQ(grid.log, (std::vector<std::string>{"SizeChanged 5,5 now 7,5", "SizeChanged 7,5 now 7,3",
                                                "ColWidthsChanged 20", "RowHeightsChanged 9",
                                                "ColWidthsChanged 30"}));
}

TEST(GridStorage, CellStoreRewritesInPlaceAndPacksItsBuffer) {
  TGridCellStore store;
  for (int32_t i = 0; i < 20000; ++i) store.SetText(0, i % 7, u"text number " + IntToStr(i));
  for (int32_t r = 0; r < 7; ++r) EXPECT_EQ(store.Text(0, r).substr(0, 12), u"text number ");
  EXPECT_EQ(store.Text(0, 19999 % 7), u"text number 19999");
  EXPECT_LT(store.MemoryUsed(), 32u * 1024u);  // overwritten texts do not pile up
  store.SetText(0, 3, u"");
  EXPECT_TRUE(store.TextEmpty(0, 3));
  EXPECT_EQ(store.RowExtent(), 7);
}

TEST(GridStorage, CellStoreKeepsEveryCharacterWhenABlockTurnsWide) {
  TGridCellStore store;
  store.SetText(0, 0, u"Käse");          // below 256: kept as bytes
  store.SetText(0, 1, u"plain");
  store.SetText(0, 2, u"Δ delta €");     // above 255: the block turns wide
  store.SetText(0, 1, u"ok");            // rewritten in place after the switch
  EXPECT_EQ(store.Text(0, 0), u"Käse");
  EXPECT_EQ(store.Text(0, 1), u"ok");
  EXPECT_EQ(store.Text(0, 2), u"Δ delta €");
  for (int32_t i = 0; i < 5000; ++i) store.SetText(0, 3, u"€ rewritten " + IntToStr(i));
  EXPECT_EQ(store.Text(0, 3), u"€ rewritten 4999");
  EXPECT_EQ(store.Text(0, 0), u"Käse");
  EXPECT_LT(store.MemoryUsed(), 32u * 1024u);
}

TEST(GridStorage, DeletingRowsOfALargeGridKeepsEveryRowInOrder) {
  TStringGrid grid(nullptr);
  grid.SetColCount(2);
  grid.SetRowCount(3000);
  for (int32_t r = 0; r < 3000; ++r) grid.SetCells(1, r, IntToStr(r));
  grid.DeleteRow(5);
  grid.DeleteRow(0);
  grid.MoveRow(2990, 3);
  std::vector<int32_t> expected;
  for (int32_t r = 1; r < 3000; ++r)
    if (r != 5) expected.push_back(r);
  expected.insert(expected.begin() + 3, expected[2990]);
  expected.erase(expected.begin() + 2991);
  ASSERT_EQ(grid.RowCount(), 2998);
  for (int32_t r = 0; r < 2998; ++r) ASSERT_EQ(grid.Cells(1, r), IntToStr(expected[r])) << r;
  EXPECT_EQ(grid.Cells(1, 2998), u"0");  // deleted rows live on beyond the count
  EXPECT_EQ(grid.Cells(1, 2999), u"5");
  grid.SetCells(0, 3500, u"past the moved rows");
  EXPECT_EQ(grid.Cells(0, 3500), u"past the moved rows");
}

TEST(GridStorage, CellStoreKeepsObjectsOfFewRowsAndOfEveryRow) {
  TGridCellStore sparse, dense;
  std::vector<TObject> objects(300);
  // Every tenth row of four blocks: a few objects per block.
  for (int32_t row = 0; row < 1024; row += 10) sparse.SetObject(2, row, &objects[static_cast<size_t>(row / 10)]);
  // Every row of one block, set in reverse, then some cleared.
  for (int32_t row = 255; row >= 0; --row) dense.SetObject(1, row, &objects[static_cast<size_t>(row)]);
  for (int32_t row = 0; row < 256; row += 3) dense.SetObject(1, row, nullptr);

  for (int32_t row = 0; row < 1024; ++row)
    ASSERT_EQ(sparse.Object(2, row), row % 10 ? nullptr : &objects[static_cast<size_t>(row / 10)]) << row;
  for (int32_t row = 0; row < 256; ++row)
    ASSERT_EQ(dense.Object(1, row), row % 3 ? &objects[static_cast<size_t>(row)] : nullptr) << row;
  sparse.SetObject(2, 500, nullptr);
  EXPECT_EQ(sparse.Object(2, 500), nullptr);
  EXPECT_EQ(sparse.Object(2, 510), &objects[51]);
  // A few objects in a block take far less than a slot for each of its 256 rows.
  TGridCellStore textsOnly, textsAndObjects;
  for (TGridCellStore* store : {&textsOnly, &textsAndObjects})
    for (int32_t row = 0; row < 1024; row += 256) store->SetText(2, row, u"x");
  for (int32_t row = 0; row < 1024; row += 10) textsAndObjects.SetObject(2, row, &objects[0]);
  EXPECT_LT(textsAndObjects.MemoryUsed() - textsOnly.MemoryUsed(), 4 * 256 * sizeof(TObject*) / 2);
}

// A block's objects read as a plain slot per row, whatever the order of
// changes: rows set, replaced and cleared across the words of the block's
// row marks (rows 63/64, 127/128, 191/192, 255), while they are few and past
// the count at which every row gets its slot; after every change each row of
// the block and of the blocks beside it reads as the plain slots do.
TEST(GridStorage, CellStoreObjectsReadAsASlotPerRowWhateverTheOrderOfChanges) {
  constexpr int32_t kRows = 3 * 256;
  std::vector<TObject> objects(3);
  // The rows of the middle block: around the words' edges, every row from
  // the last and then a third of them, and rows drawn at random.
  std::vector<std::vector<int32_t>> orders(3);
  for (int32_t row : {63, 64, 0, 255, 127, 128, 191, 192, 63, 128, 255, 0, 64, 192, 127, 191, 5, 5, 5})
    orders[0].push_back(256 + row);
  for (int32_t row = 511; row >= 256; --row) orders[1].push_back(row);
  for (int32_t row = 256; row < 512; row += 3) orders[1].push_back(row);
  uint32_t seed = 7;
  for (int32_t step = 0; step < 700; ++step) {
    seed = seed * 1103515245u + 12345u;
    orders[2].push_back(256 + static_cast<int32_t>((seed >> 8) % 256));
  }
  for (size_t order = 0; order < orders.size(); ++order) {
    TGridCellStore store;
    std::vector<TObject*> slots(kRows, nullptr);
    // Objects in the blocks above and below stay as they are.
    for (int32_t row : {0, 63, 255, 512, 700, 767}) {
      store.SetObject(4, row, &objects[0]);
      slots[static_cast<size_t>(row)] = &objects[0];
    }
    for (size_t step = 0; step < orders[order].size(); ++step) {
      const int32_t row = orders[order][step];
      TObject*& slot = slots[static_cast<size_t>(row)];
      // A row without an object gets one; a row with one has it replaced
      // every third step and cleared otherwise.
      slot = !slot ? &objects[step % 3] : step % 3 == 0 ? &objects[(step + 1) % 3] : nullptr;
      store.SetObject(4, row, slot);
      for (int32_t r = 0; r < kRows; ++r)
        ASSERT_EQ(store.Object(4, r), slots[static_cast<size_t>(r)])
            << "order " << order << ", step " << step << " (row " << row << "), row " << r;
    }
  }
}

TEST(GridStorage, CellStoreAppendsTextsAndEmptiesWholeRows) {
  TGridCellStore store;
  std::vector<TObject> objects(2);
  store.SetText(0, 4, u"Käse");
  store.SetText(1, 4, u"Δ wide");
  store.SetText(3, 4, u"last");
  store.SetText(1, 5, u"below");
  store.SetObject(0, 4, &objects[0]);
  store.SetObject(1, 5, &objects[1]);
  store.MoveRow(4, 0);  // rows are found through the row map

  String out = u">";
  for (int32_t col = 0; col < 5; ++col) store.AppendText(col, 0, out);
  store.AppendText(0, -1, out);  // nothing for a row that cannot exist
  EXPECT_EQ(out, u">KäseΔ widelast");

  store.ClearRow(0);
  for (int32_t col = 0; col < 5; ++col) {
    EXPECT_TRUE(store.TextEmpty(col, 0)) << col;
    EXPECT_EQ(store.Object(col, 0), nullptr) << col;
  }
  EXPECT_EQ(store.Text(1, 5), u"below");  // the other rows keep theirs
  EXPECT_EQ(store.Object(1, 5), &objects[1]);
  store.SetText(1, 0, u"again");
  EXPECT_EQ(store.Text(1, 0), u"again");
  for (int32_t i = 0; i < 3000; ++i) {  // emptied texts do not pile up
    store.SetText(2, 0, u"a text of some length " + IntToStr(i));
    store.ClearRow(0);
  }
  EXPECT_LT(store.MemoryUsed(), 32u * 1024u);
}
// The walk of EmptyCells: row by row over the rows as they are shown (the
// row map), in a row column by column, asking only about cells with an
// object, and handing an object over once its cell no longer holds it.
TEST(GridStorage, CellStoreEmptiesARectangleRowByRowAndHandsOverTheObjectsThatLeave) {
  constexpr int32_t kCols = 5, kRows = 300;  // rows across two blocks
  TGridCellStore store;
  std::vector<Tag> tags(kCols * kRows);
  const auto tag = [&](int32_t col, int32_t row) { return &tags[static_cast<size_t>(row * kCols + col)]; };
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t col = 0; col < kCols; ++col) {
      if (col == 3) continue;  // a column never written
      if ((col + row) % 4 != 0) store.SetText(col, row, (row % 9 == 0 ? u"Δ" : u"") + Text(col, row));
      if ((col * 3 + row) % 5 == 0) store.SetObject(col, row, tag(col, row));
    }
  store.MoveRow(280, 2);  // shown row 2 holds stored row 280
  const uint64_t key = store.NeedRowKey(10);
  std::vector<std::vector<String>> texts(kCols, std::vector<String>(kRows));
  std::vector<std::vector<TObject*>> objects(kCols, std::vector<TObject*>(kRows));
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t col = 0; col < kCols; ++col) {
      texts[col][row] = store.Text(col, row);
      objects[col][row] = store.Object(col, row);
    }
  const auto name = [](const char* what, int32_t col, int32_t row) {
    return std::string(what) + " " + std::to_string(col) + "," + std::to_string(row);
  };
  // Every other object leaves; the rectangle reaches past both extents.
  const auto leaves = [&](TObject* object) { return (static_cast<Tag*>(object) - tags.data()) % 2 == 0; };
  const TRect rect{-2, 1, 40, 700};
  std::vector<std::string> expected;
  for (int32_t row = rect.Top; row < kRows; ++row)
    for (int32_t col = 0; col < kCols; ++col)
      if (TObject* object = objects[col][row]) {
        expected.push_back(name("asked", col, row));
        if (leaves(object)) expected.push_back(name("freed", col, row));
      }
  std::vector<std::string> calls;
  TPoint asked{-1, -1};
  store.EmptyCells(
      rect.Left, rect.Top, rect.Right, rect.Bottom,
      [&](int32_t col, int32_t row, TObject* object) {
        calls.push_back(name("asked", col, row));
        EXPECT_EQ(object, objects[col][row]);
        asked = {col, row};
        return leaves(object);
      },
      [&](TObject* object) {
        calls.push_back(name("freed", asked.x, asked.y));
        EXPECT_EQ(object, objects[asked.x][asked.y]);
        EXPECT_EQ(store.Object(asked.x, asked.y), nullptr) << "the cell no longer holds it";
      });
  EXPECT_EQ(calls, expected);
  for (int32_t row = 0; row < kRows; ++row)
    for (int32_t col = 0; col < kCols; ++col) {
      SCOPED_TRACE(name("cell", col, row));
      const bool inside = row >= rect.Top;
      EXPECT_EQ(store.Text(col, row), inside ? String() : texts[col][row]);
      EXPECT_EQ(store.TextEmpty(col, row), inside || texts[col][row].empty());
      const bool left = inside && objects[col][row] && leaves(objects[col][row]);
      EXPECT_EQ(store.Object(col, row), left ? nullptr : objects[col][row]);
    }
  EXPECT_EQ(store.RowKey(10), key) << "rows keep their records";
  // Emptied cells take texts again, shorter and longer than they had.
  store.SetText(0, 2, u"x");
  store.SetText(1, 5, u"a text longer than any the cell had");
  EXPECT_EQ(store.Text(0, 2), u"x");
  EXPECT_EQ(store.Text(1, 5), u"a text longer than any the cell had");
  EXPECT_EQ(store.Text(0, 0), texts[0][0]);
}

TEST(GridStorage, CellStoreWritesRowsEmptiedAndFilledAgainInPlace) {
  TGridCellStore store;
  for (int32_t row = 0; row < 256; ++row) store.SetText(0, row, u"text" + IntToStr(1000 + row));
  const size_t filled = store.MemoryUsed();
  for (int32_t round = 0; round < 20; ++round) {
    for (int32_t row = 0; row < 256; row += 2) store.ClearRow(row);
    ASSERT_TRUE(store.TextEmpty(0, 0));
    ASSERT_EQ(store.Text(0, 2), u"");
    ASSERT_EQ(store.Text(0, 1), u"text1001");
    for (int32_t row = 0; row < 256; row += 2) store.SetText(0, row, u"text" + IntToStr(1000 + row));
    ASSERT_EQ(store.MemoryUsed(), filled) << "round " << round;
  }
  for (int32_t row = 0; row < 256; ++row) ASSERT_EQ(store.Text(0, row), u"text" + IntToStr(1000 + row)) << row;
  // Shorter and longer texts after emptying, and emptying twice.
  store.ClearRow(4);
  store.ClearRow(4);
  store.SetText(0, 4, u"ab");
  store.ClearRow(6);
  store.SetText(0, 6, u"a text longer than the room it had");
  EXPECT_EQ(store.Text(0, 4), u"ab");
  EXPECT_EQ(store.Text(0, 6), u"a text longer than the room it had");
  EXPECT_EQ(store.Text(0, 5), u"text1005");
}

TEST(GridStorage, ARowRecordMovesWithItsRowAndEndsWhenTheRowIsEmptied) {
  TGridCellStore store;
  EXPECT_EQ(store.RowKey(3), 0u) << "no record before one is asked for";
  EXPECT_EQ(store.RowOfKey(0), -1);
  const uint64_t third = store.NeedRowKey(3), first = store.NeedRowKey(1);
  EXPECT_NE(third, 0u);
  EXPECT_NE(third, first);
  EXPECT_EQ(store.NeedRowKey(3), third) << "a row keeps its record";
  EXPECT_EQ(store.RowOfKey(third), 3);

  store.MoveRow(3, 0);  // rows 0 .. 2 move down one
  EXPECT_EQ(store.RowOfKey(third), 0);
  EXPECT_EQ(store.RowOfKey(first), 2);
  store.RotateRows(0, 2, 6);  // rows 2 .. 5 come first
  EXPECT_EQ(store.RowOfKey(first), 0);
  EXPECT_EQ(store.RowOfKey(third), 4);
  store.PermuteRows(0, {4, 1, 2, 3, 0});
  EXPECT_EQ(store.RowOfKey(third), 0);
  EXPECT_EQ(store.RowOfKey(first), 4);
  EXPECT_EQ(store.RowKey(4), first);

  store.ClearRow(4);
  EXPECT_EQ(store.RowOfKey(first), -1) << "the record left with the row's cells";
  EXPECT_EQ(store.RowKey(4), 0u);
  store.SetRowKey(7, first);  // a record held elsewhere comes back in another row
  EXPECT_EQ(store.RowOfKey(first), 7);
  EXPECT_NE(store.NeedRowKey(4), first) << "an emptied row starts a new record";
  store.Clear();
  EXPECT_EQ(store.RowOfKey(third), -1);
  EXPECT_EQ(store.RowOfKey(first), -1);
}

TEST(GridStorage, EveryRowRecordIsFoundWhereItsRowWentThroughLongRunsOfMoves) {
  TGridCellStore store;
  constexpr int32_t kRows = 600;
  for (int32_t r = 0; r < kRows; r += 3) store.NeedRowKey(r);
  // Where each record is, asked of every row: what the look-up must answer.
  const auto expectEveryRecordFound = [&store](int32_t step) {
    for (int32_t r = 0; r < kRows + 10; ++r) {
      if (const uint64_t key = store.RowKey(r)) {
        ASSERT_EQ(store.RowOfKey(key), r) << "step " << step;
      }
    }
  };
  std::vector<int32_t> reversed(50);
  for (int32_t i = 0; i < 50; ++i) reversed[static_cast<size_t>(i)] = 149 - i;
  for (int32_t step = 0; step < 40; ++step) {
    switch (step % 6) {
      case 0: store.MoveRow(step * 7 % kRows, (step * 13 + 5) % kRows); break;
      case 1: store.RotateRows(step, step + 17, kRows - step); break;
      case 2: store.PermuteRows(100, reversed); break;
      case 3: store.ClearRow(step * 11 % kRows); break;
      case 4: store.NeedRowKey(step * 5 % kRows + 1); break;
      default:  // a record changes rows, as the footer row's does
        store.SetRowKey(kRows + step % 7, store.RowKey(step * 3 % kRows));
        store.SetRowKey(step * 3 % kRows, 0);
        break;
    }
    expectEveryRecordFound(step);
  }
}

TEST(GridStorage, AColumnRecordMovesWithItsColumnAndStaysUntilSetAgain) {
  TStringGrid grid(nullptr);
  Fill(grid, 5, 3);
  EXPECT_EQ(grid.HeldColumnRecord(2), 0u) << "no record before one is asked for";
  const uint64_t second = grid.ColumnRecord(2), fourth = grid.ColumnRecord(4);
  EXPECT_NE(second, 0u);
  EXPECT_NE(second, fourth);
  EXPECT_NE(second, grid.RowRecord(2)) << "row and column records never share a key";
  EXPECT_EQ(grid.ColumnRecord(2), second) << "a column keeps its record";

  grid.MoveColumn(2, 0);
  EXPECT_EQ(grid.ColumnOfRecord(second), 0);
  EXPECT_EQ(grid.Cells(0, 1), u"c2r1");
  grid.MoveColumnCells(4, 1);
  EXPECT_EQ(grid.ColumnOfRecord(fourth), 1);
  EXPECT_EQ(grid.ColumnOfRecord(second), 0);
  grid.MoveColumnCells(0, 9);  // beyond every written column; the others shift left
  EXPECT_EQ(grid.ColumnOfRecord(second), 9);
  EXPECT_EQ(grid.ColumnOfRecord(fourth), 0);
  EXPECT_EQ(grid.HeldColumnRecord(9), second);

  grid.SetColumnRecord(9, 0);
  EXPECT_EQ(grid.ColumnOfRecord(second), -1);
  EXPECT_EQ(grid.ColumnOfRecord(0), -1);
  grid.SetColumnRecord(30, fourth);  // a column past every stored one takes a record
  EXPECT_EQ(grid.ColumnOfRecord(fourth), 0) << "while two hold it, the first";
  grid.SetColumnRecord(0, 0);
  EXPECT_EQ(grid.ColumnOfRecord(fourth), 30);
}

// Parking against a plain model: rows as texts, parked rows by handle.
TEST(GridStorage, ParkedRowsKeepTheirCellsWhileRowsMoveAndComeBackWhereTheyArePut) {
  constexpr int32_t kRows = 40;
  TGridCellStore store;
  std::vector<String> rows(kRows + 600);  // rows past those written stay empty
  std::vector<uint64_t> keys(rows.size());
  std::vector<std::pair<int32_t, String>> parked;
  std::vector<uint64_t> parkedKeys;
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int32_t>((seed >> 8) % n);
  };
  for (int32_t round = 0; round < 4000; ++round) {
    const int32_t row = next(kRows + 20);  // some past the rows written so far
    switch (next(8)) {
      case 0:
      case 1: {
        const String text = u"t" + IntToStr(round);
        store.SetText(1, row, text);
        rows[static_cast<size_t>(row)] = text;
        break;
      }
      case 2: {
        const int32_t handle = store.ParkRow(row);
        parked.emplace_back(handle, rows[static_cast<size_t>(row)]);
        parkedKeys.push_back(keys[static_cast<size_t>(row)]);
        rows[static_cast<size_t>(row)].clear();
        keys[static_cast<size_t>(row)] = 0;
        break;
      }
      case 3:
        if (!parked.empty()) {
          const size_t k = static_cast<size_t>(next(static_cast<uint32_t>(parked.size())));
          store.UnparkRow(row, parked[k].first);
          rows[static_cast<size_t>(row)] = parked[k].second;
          keys[static_cast<size_t>(row)] = parkedKeys[k];
          parked.erase(parked.begin() + static_cast<ptrdiff_t>(k));
          parkedKeys.erase(parkedKeys.begin() + static_cast<ptrdiff_t>(k));
        }
        break;
      case 4:
        if (!parked.empty()) {
          store.DropParked(parked.back().first);
          parked.pop_back();
          parkedKeys.pop_back();
        }
        break;
      case 5: {
        const int32_t to = next(kRows);
        store.MoveRow(row, to);
        const auto first = rows.begin();
        const auto firstKey = keys.begin();
        if (row < to) {
          std::rotate(first + row, first + row + 1, first + to + 1);
          std::rotate(firstKey + row, firstKey + row + 1, firstKey + to + 1);
        } else if (to < row) {
          std::rotate(first + to, first + row, first + row + 1);
          std::rotate(firstKey + to, firstKey + row, firstKey + row + 1);
        }
        break;
      }
      case 6: {
        const uint64_t key = store.NeedRowKey(row);
        if (keys[static_cast<size_t>(row)] != 0) {
          ASSERT_EQ(key, keys[static_cast<size_t>(row)]) << round;
        }
        keys[static_cast<size_t>(row)] = key;
        break;
      }
      default:
        store.ClearRow(row);
        rows[static_cast<size_t>(row)].clear();
        keys[static_cast<size_t>(row)] = 0;
        break;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      ASSERT_EQ(store.Text(1, static_cast<int32_t>(r)), rows[r]) << "round " << round << " row " << r;
      ASSERT_EQ(store.RowKey(static_cast<int32_t>(r)), keys[r]) << "round " << round << " row " << r;
      if (keys[r] != 0) {
        ASSERT_EQ(store.RowOfKey(keys[r]), static_cast<int32_t>(r)) << round;
      }
    }
    for (size_t k = 0; k < parked.size(); ++k) {
      ASSERT_EQ(store.ParkedText(1, parked[k].first), parked[k].second) << "round " << round;
      ASSERT_EQ(store.ParkedRowKey(parked[k].first), parkedKeys[k]) << "round " << round;
      if (parkedKeys[k] != 0) {
        ASSERT_EQ(store.RowOfKey(parkedKeys[k]), -1) << round;
      }
    }
    ASSERT_TRUE(store.Text(0, row).empty());
  }
}

TEST(GridStorage, ParkedCellsMoveWithTheirColumns) {
  TGridCellStore store;
  store.SetText(0, 2, u"a");
  store.SetText(2, 2, u"c");
  const int32_t handle = store.ParkRow(2);
  store.MoveColumn(2, 0);
  EXPECT_EQ(store.ParkedText(0, handle), u"c");
  EXPECT_EQ(store.ParkedText(1, handle), u"a");
  store.UnparkRow(2, handle);
  EXPECT_EQ(store.Text(0, 2), u"c");
  EXPECT_EQ(store.Text(1, 2), u"a");
}

// Rows at the far end of the row numbers hold nothing, also while rows are
// parked (stored rows set aside push the rows past the map further down)
// and moved; a write there that no stored row can take is passed over, and
// the rows written before keep their cells.
TEST(GridStorage, RowsAtTheEndOfTheRowNumbersHoldNothingWhileRowsAreParked) {
  constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* what;
    int32_t parked;  // rows parked first
    bool moved;      // a row moved first
  };
  const Case cases[] = {{"nothing parked", 0, false}, {"a row parked", 1, false}, {"rows parked and moved", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGridCellStore store;
    TObject tag;
    for (int32_t r = 0; r < 6; ++r) store.SetText(0, r, u"r" + IntToStr(r));
    for (int32_t k = 0; k < c.parked; ++k) store.ParkRow(k);
    if (c.moved) store.MoveRow(5, 4);
    for (const int32_t row : {kLast, kLast - 1, kLast - 2, kLast - 255}) {
      EXPECT_EQ(store.Text(0, row), u"") << row;
      EXPECT_TRUE(store.TextEmpty(0, row)) << row;
      EXPECT_EQ(store.Object(0, row), nullptr) << row;
      EXPECT_EQ(store.RowKey(row), 0u) << row;
      String out = u">";
      store.AppendText(0, row, out);
      EXPECT_EQ(out, u">") << row;
      store.ClearRow(row);
    }
    if (c.parked > 0) {
      // Rows the parked ones push past the last stored row take no write.
      store.SetText(1, kLast, u"far");
      store.SetObject(1, kLast, &tag);
      store.SetRowKey(kLast, 7);
      EXPECT_EQ(store.Text(1, kLast), u"");
      EXPECT_EQ(store.Object(1, kLast), nullptr);
      EXPECT_EQ(store.RowKey(kLast), 0u);
    }
    for (int32_t r = c.parked; r < 4; ++r) EXPECT_EQ(store.Text(0, r), u"r" + IntToStr(r)) << r;
  }
}

// The last row number lies past the rows the table holds, also while no row
// is parked: a write there is passed over, it reads as empty and the extent
// and the rows written before stay.
TEST(GridStorage, TheLastRowNumberTakesNoWriteWhileNothingIsParked) {
  constexpr int32_t kLast = std::numeric_limits<int32_t>::max();
  TGridCellStore store;
  TObject tag;
  store.SetText(0, 3, u"kept");
  store.SetText(1, kLast, u"far");
  store.SetObject(1, kLast, &tag);
  store.SetRowKey(kLast, 7);
  EXPECT_EQ(store.Text(1, kLast), u"");
  EXPECT_TRUE(store.TextEmpty(1, kLast));
  EXPECT_EQ(store.Object(1, kLast), nullptr);
  EXPECT_EQ(store.RowKey(kLast), 0u);
  EXPECT_EQ(store.RowExtent(), 4);
  EXPECT_EQ(store.ColumnExtent(), 1);
  EXPECT_EQ(store.Text(0, 3), u"kept");
}
