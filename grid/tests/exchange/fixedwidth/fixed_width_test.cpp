// Fixed-width text: field widths given or filled in, texts cut or filled to
// their field, start positions read back, line limits and the failures.
#include <gtest/gtest.h>

#include "grid/control/core/grid_error.h"
#include "grid/model/int_list.h"
#include "grid/tests/exchange/exchange_files.h"

namespace {

using FixedRows = std::vector<std::vector<String>>;

// The column count comes from the first row, so rows must hold at least one row, and no row may be
// longer than the first. The grid is sized before any text is set, which lets a cell index never
// pass the bounds set here.
void FillFixedGrid(TRevUvarorEvur& grid, const FixedRows& rows) {
  MakePlainGrid(grid, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCells(static_cast<int32_t>(c), static_cast<int32_t>(r), rows[r][c]);
}

// Copies the list into a vector so that one comparison checks both the count and the order of the
// entries.
std::vector<int32_t> FixedItems(const TIntList& list) {
  std::vector<int32_t> items;
  for (int32_t i = 0; i < list.Count(); ++i) items.push_back(list.Items(i));
  return items;
}

class FixedWidth : public ExchangeFiles {};

// An empty list gets one width per column: "Trout" has 5 characters and gives 6, "12" has 2 and
// gives 3. Shorter texts are filled with blanks to the same width, so "Eel" is followed by three.
TEST_F(FixedWidth, EmptyWidthListIsFilledWithLongestTextPlusOne) {
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"Trout", u"12"}, {u"Eel", u"3"}});
  TIntList widths(0, 0);
  grid.SaveToFixed(PathOf("t.txt"), &widths);
  EXPECT_EQ(FixedItems(widths), (std::vector<int32_t>{6, 3}));
  EXPECT_EQ(ReadBytes("t.txt"), "Trout 12 \r\nEel   3  \r\n");
}

// The width 3 cuts "Grayling" to "Gra" with no blank before the next field, and 4 fills "7" with
// three blanks. The third column has no entry, so its longest text plus one, 2, is added to the
// list.
TEST_F(FixedWidth, GivenWidthsCutAndMissingOnesAreAdded) {
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"Grayling", u"7", u"x"}});
  TIntList widths(0, 0);
  widths.Add(3);
  widths.Add(4);
  grid.SaveToFixed(PathOf("t.txt"), &widths);
  EXPECT_EQ(FixedItems(widths), (std::vector<int32_t>{3, 4, 2}));
  EXPECT_EQ(ReadBytes("t.txt"), "Gra7   x \r\n");
}

TEST_F(FixedWidth, MultiLineCellWritesItsFirstLine) {
  TRevUvarorEvur grid(nullptr);
  grid.SetMultilinecells(true);
  FillFixedGrid(grid, {{u"ab\r\nlonger line", u"z"}});
  TIntList widths(0, 0);
  // Only the first column has a width here. The second gets 1 + 1 = 2, which explains the blank
  // after "z".
  widths.Add(4);
  grid.SaveToFixed(PathOf("t.txt"), &widths);
  EXPECT_EQ(ReadBytes("t.txt"), "ab  z \r\n");
}

TEST_F(FixedWidth, WritesAnsiText) {
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"Äsche"}});
  TIntList widths(0, 0);
  grid.SaveToFixed(PathOf("t.txt"), &widths);
  // The umlaut is the single byte C4 and not the two bytes of UTF-8, so a width counted in
  // characters also holds in bytes.
  EXPECT_EQ(ReadBytes("t.txt"), "\xC4sche \r\n");
}

// Positions count characters from 1, and the last one closes the last field: 1, 5, 10 cut out
// characters 1 to 4 and 5 to 9. A maxRows of -1 reads the whole file.
struct FixedLoadCase {
  const char* name;
  std::vector<int32_t> positions;
  bool trim;
  int32_t maxRows;
  FixedRows cells;
};

class FixedWidthLoad : public ExchangeFiles, public ::testing::WithParamInterface<FixedLoadCase> {};

TEST_P(FixedWidthLoad, ReadsTheFieldsBetweenPositions) {
  const FixedLoadCase& c = GetParam();
  // Text from position 10 on, "rest" and "tail", belongs to no field. The third line ends before
  // position 5, so its second field is empty.
  WriteBytes("t.txt", "abcdEFGHIrest\r\n1234 5678tail\r\nwxyz\r\n");
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedCols(0);
  grid.SetFixedRows(0);
  grid.SetRowCount(1);
  TIntList positions(0, 0);
  for (const int32_t p : c.positions) positions.Add(p);
  grid.LoadFromFixed(PathOf("t.txt"), &positions, c.trim, c.maxRows);
  // The caller's list is left in ascending order: the case that passes 10, 1, 5 also reads back 1,
  // 5, 10.
  EXPECT_EQ(FixedItems(positions), (std::vector<int32_t>{1, 5, 10}));
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(CellsOf(grid, 2), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, FixedWidthLoad,
    ::testing::Values(
        FixedLoadCase{"AllLines", {1, 5, 10}, false, -1, {{u"abcd", u"EFGHI"}, {u"1234", u" 5678"}, {u"wxyz", u""}}},
        FixedLoadCase{"Trimmed", {1, 5, 10}, true, -1, {{u"abcd", u"EFGHI"}, {u"1234", u"5678"}, {u"wxyz", u""}}},
        FixedLoadCase{"Unsorted", {10, 1, 5}, false, -1, {{u"abcd", u"EFGHI"}, {u"1234", u" 5678"}, {u"wxyz", u""}}},
        FixedLoadCase{"TwoRows", {1, 5, 10}, false, 2, {{u"abcd", u"EFGHI"}, {u"1234", u" 5678"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixedWidth, LoadStartsAfterTheFixedCells) {
  WriteBytes("t.txt", "ab\r\n");
  TRevUvarorEvur grid(nullptr);  // one fixed column and row
  grid.SaveFixedCells = false;
  TIntList positions(0, 0);
  positions.Add(1);
  positions.Add(3);
  grid.LoadFromFixed(PathOf("t.txt"), &positions, true, -1);
  // Two positions make one field, and the fixed column is counted on top of it, so the text lands
  // in cell 1, 1.
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.Cells(1, 1), u"ab");
}

TEST_F(FixedWidth, RoundTripThroughWidthsAndPositions) {
  TRevUvarorEvur source(nullptr);
  FillFixedGrid(source, {{u"Salmo", u"trutta"}, {u"Thymallus", u"thymallus"}});
  TIntList widths(0, 0);
  source.SaveToFixed(PathOf("t.txt"), &widths);
  TIntList positions(0, 0);
  positions.Add(1);
  // Each start is 1 plus the widths before it. Both columns have a longest text of 9 characters,
  // so the widths are 10 and 10 and the positions 1, 11, 21.
  positions.Add(1 + widths.Items(0));
  positions.Add(1 + widths.Items(0) + widths.Items(1));
  TRevUvarorEvur target(nullptr);
  target.SetFixedCols(0);
  target.SetFixedRows(0);
  target.SetRowCount(1);
  // Trimming is needed for the comparison below, since "Salmo" comes back from the file with five
  // filling blanks.
  target.LoadFromFixed(PathOf("t.txt"), &positions, true, -1);
  EXPECT_EQ(CellsOf(target, 2), CellsOf(source, 2));
}

TEST_F(FixedWidth, ReadingBehindAHiddenColumnFillsTheShownColumns) {
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"a", u"b", u"c"}});
  grid.HideColumn(1);
  WriteBytes("t.txt", "xxyy\r\n");
  TIntList positions(0, 0);
  for (int32_t p : {1, 3, 5}) positions.Add(p);
  grid.LoadFromFixed(PathOf("t.txt"), &positions, false, -1);
  // The second field goes to real column 2, the next shown one, while hidden column 1 keeps its
  // "b".
  EXPECT_EQ(CellsOf(grid, 3)[0], (std::vector<String>{u"xx", u"b", u"yy"}));
}

TEST_F(FixedWidth, MissingFileRaisesBeforeTheGridChanges) {
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"keep"}});
  TIntList positions(0, 0);
  positions.Add(1);
  positions.Add(3);
  const String name = PathOf("none.txt");
  try {
    grid.LoadFromFixed(name, &positions, true, -1);
    FAIL() << "no error";
  } catch (const EDazGridError& e) {
    EXPECT_EQ(e.Message(), u"File " + name + u" not found");
  }
  EXPECT_EQ(grid.ColCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), u"keep");
}

TEST_F(FixedWidth, FewerThanTwoPositionsRaiseBeforeTheGridChanges) {
  WriteBytes("t.txt", "abc\r\n");
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"keep"}});
  TIntList positions(0, 0);
  // A single position has a start but no end, so it bounds no field. The file exists, which leaves
  // the short list as the reason for the error.
  positions.Add(1);
  EXPECT_THROW(grid.LoadFromFixed(PathOf("t.txt"), &positions, true, -1), EDazGridError);
  EXPECT_EQ(grid.Cells(0, 0), u"keep");
}

TEST_F(FixedWidth, UnwritableFileRaises) {
  TRevUvarorEvur grid(nullptr);
  FillFixedGrid(grid, {{u"a"}});
  TIntList widths(0, 0);
  // The folder "no" is not created by the test, so the file cannot be opened for writing.
  const String name = PathOf("no/dir.txt");
  try {
    grid.SaveToFixed(name, &widths);
    FAIL() << "no error";
  } catch (const EDazGridError& e) {
    EXPECT_EQ(e.Message(), u"Cannot Create file " + name);
  }
}

}  // namespace
