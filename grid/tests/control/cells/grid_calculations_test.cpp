// Column and row calculations and running numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_error.h"
#include "grid/options/floating_footer.h"
#include "grid/options/sort_settings.h"
#include "platform/tests/support/locale_scope.h"

namespace {

// A grid of one data column (column 1) below one fixed row, filled with texts.
class CalcGrid : public TRevUvarorEvur {
 public:
  explicit CalcGrid(std::initializer_list<const char16_t*> texts) : TRevUvarorEvur(nullptr) {
    // Text number i of the list lands in row i, because row 0 is the fixed row and one row is
    // added for it. A range of -1 to -1 therefore covers exactly the texts given, which the
    // expected totals below rely on.
    SetColCount(3);
    SetRowCount(static_cast<int32_t>(texts.size()) + 1);
    int32_t r = 1;
    for (const char16_t* text : texts) SetCells(1, r++, text);
  }
  // Keeps each notice in call order instead of passing it on, so a test can compare the whole
  // sequence of states and row numbers with a list. The list grows over the life of the grid; a
  // test that sets up more than texts first clears it.
  void ExportNotification(TGridExportState AState, int32_t ARow) override { Notices.push_back({AState, ARow}); }
  std::vector<std::pair<TGridExportState, int32_t>> Notices;
};

// In the German locale the comma is the decimal separator, so the column reads 1 + 0 + 0 + 2.5 =
// 3.5. The word and the empty cell add nothing but still count in the divisor: 3.5 / 4 = 0.875. A
// range whose end lies before its start gives an average of 0 here, while RowAvg throws for the
// same case.
TEST(GridCalculationsTest, SumAndAverageReadWordsAndEmptyCellsAsZero) {
  LocaleScope scope(kGerman);
  CalcGrid grid({u"1", u"", u"abc", u"2,5"});
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, -1, -1), 3.5);
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, -1, -1), 0.875);
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 4, 4), 2.5);
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, 3, 2), 0) << "an empty range";
}

// With a point as decimal separator "1.2.3" is no number, which is different from a word that
// reads as 0. Sum and average pass over it, giving 4 + 2 = 6 and 6 / 2 = 3. The deviation does not
// skip: one such cell in the range makes the whole call throw.
TEST(GridCalculationsTest, UnreadableCellsAreSkippedBySumAndAverage) {
  LocaleScope scope(kEnglish);
  CalcGrid grid({u"4", u"1.2.3", u"2"});
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, -1, -1), 6);
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, -1, -1), 3) << "the skipped cell does not count";
  EXPECT_THROW(grid.ColumnStdDev(1, -1, -1), EDazGridError);
}

// The values are 1234.5, 2, 0 and -0.5, together 1236. The average 1236 / 4 = 309 shows that the
// lone minus is a readable cell with value 0 and not a skipped one. Reading the texts in another
// locale would swap the roles of point and comma, hence the scope.
TEST(GridCalculationsTest, NumberTextsKeepTheirDigitsAcrossSeparatorsAndSigns) {
  LocaleScope scope(kGerman);
  CalcGrid grid({u"1.234,5", u"$ 2", u"-", u"-0,5"});
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, -1, -1), 1236) << "thousands dropped, a lone minus is 0";
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, -1, -1), 309);
  EXPECT_DOUBLE_EQ(grid.ColumnMin(1, -1, -1), -0.5);
  EXPECT_DOUBLE_EQ(grid.ColumnMax(1, -1, -1), 1234.5);
  EXPECT_DOUBLE_EQ(grid.RowSum(1, 1, 1), 1234.5);
}

// The first cell of the range supplies the start value, so it has to be readable, and minimum and
// maximum throw when it is not. An unreadable cell further down is only skipped: 4, then nothing,
// then -2 gives -2 and 4.
TEST(GridCalculationsTest, ExtremesStartFromTheFirstValue) {
  LocaleScope scope(kEnglish);
  CalcGrid empties({u"", u"5", u"3"});
  EXPECT_DOUBLE_EQ(empties.ColumnMin(1, -1, -1), 0) << "the empty first cell counts as 0";
  EXPECT_DOUBLE_EQ(empties.ColumnMax(1, -1, -1), 5);
  CalcGrid broken({u"1.2.3", u"5"});
  EXPECT_THROW(broken.ColumnMin(1, -1, -1), EDazGridError);
  EXPECT_THROW(broken.ColumnMax(1, -1, -1), EDazGridError);
  CalcGrid laterBroken({u"4", u"1.2.3", u"-2"});
  EXPECT_DOUBLE_EQ(laterBroken.ColumnMin(1, -1, -1), -2);
  EXPECT_DOUBLE_EQ(laterBroken.ColumnMax(1, -1, -1), 4);
}

TEST(GridCalculationsTest, DeviationAndDistinctTexts) {
  LocaleScope scope(kEnglish);
  CalcGrid numbers({u"2", u"4", u"4", u"4", u"5", u"5", u"7", u"9"});
  // The mean is 40 / 8 = 5 and the squared distances add up to 9 + 1 + 1 + 1 + 0 + 0 + 4 + 16 =
  // 32. Dividing by the count, 32 / 8 = 4, gives a deviation of 2; dividing by one less than the
  // count would give about 2.14.
  EXPECT_DOUBLE_EQ(numbers.ColumnStdDev(1, -1, -1), 2);
  CalcGrid texts({u"a", u"A", u"b", u""});
  EXPECT_DOUBLE_EQ(texts.ColumnDistinct(1, -1, -1), 3);
}

TEST(GridCalculationsTest, TheDefaultRangeLeavesOutTheFooterRows) {
  LocaleScope scope(kEnglish);
  CalcGrid grid({u"1", u"2", u"100"});
  grid.SetFixedFooters(1);
  // A start of -1 alone selects the default range: the end of 3 is not used, and rows 1 and 2 give
  // 1 + 2 = 3. With a start of 1 the range is taken as given and the footer row 3 joins in, 3 +
  // 100 = 103.
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, -1, 3), 3);
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 1, 3), 103);
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 1, 50), 103) << "rows past the last one add nothing";
}

TEST(GridCalculationsTest, MergedMembersCountNowhere) {
  LocaleScope scope(kEnglish);
  CalcGrid grid({u"9", u"", u"5", u"7"});
  grid.MergeCells(1, 1, 1, 2);  // row 2 is a member of row 1's cell
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, -1, -1), 21);
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, -1, -1), 7) << "three cells count, not four rows";
  EXPECT_DOUBLE_EQ(grid.ColumnMax(1, 2, 4), 7) << "the member's text is its base cell's, not a start value";
  // Row 2 opens the range but is a merge member, so the start value comes from row 3. Were the
  // member read as an empty cell, the minimum would be 0.
  EXPECT_DOUBLE_EQ(grid.ColumnMin(1, 2, 4), 5);
  // The three counted values 9, 5 and 7 have the mean 7, so the squared distances are 4 + 4 + 0 =
  // 8, divided by three cells.
  EXPECT_DOUBLE_EQ(grid.ColumnStdDev(1, -1, -1), 0.0 + std::sqrt(8.0 / 3.0));
}

TEST(GridCalculationsTest, ARangePastTheShownRowsRunsOverRealRowsHiddenOnesIncluded) {
  LocaleScope scope(kEnglish);
  CalcGrid grid({u"1", u"2", u"4", u"8"});
  grid.HideRows(2, 3);  // shown: 1 and 8 in rows 1 and 2
  // The end of a range decides how its row numbers are read. With three shown rows the last shown
  // number is 2: an end up to 2 means shown rows, an end of 3 or more means real rows for the
  // whole range, its start included.
  ASSERT_EQ(grid.RowCount(), 3);
  struct Case {
    int32_t From, To;
    double Sum, Min, Max, Distinct;
  };
  const Case cases[] = {
      {-1, -1, 9, 1, 8, 2},  // the normal rows as shown
      {1, 3, 7, 1, 4, 3},    // past the shown rows: real rows, the hidden 2 and 4 among them
      {1, 4, 15, 1, 8, 4},  {2, 4, 14, 2, 8, 3}, {3, 99, 12, 4, 8, 2},  // past the last real row adds nothing
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(grid.ColumnSum(1, c.From, c.To), c.Sum) << c.From << ".." << c.To;
    EXPECT_DOUBLE_EQ(grid.ColumnMin(1, c.From, c.To), c.Min) << c.From << ".." << c.To;
    EXPECT_DOUBLE_EQ(grid.ColumnMax(1, c.From, c.To), c.Max) << c.From << ".." << c.To;
    EXPECT_DOUBLE_EQ(grid.ColumnDistinct(1, c.From, c.To), c.Distinct) << c.From << ".." << c.To;
  }
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, 1, 4), 3.75);
  // Real rows 2 to 4 hold 2, 4 and 8 with the mean 14 / 3. The mean of the squares is 84 / 3 = 28,
  // and 28 - 196 / 9 = 56 / 9.
  EXPECT_DOUBLE_EQ(grid.ColumnStdDev(1, 2, 4), std::sqrt(56.0 / 9.0));
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 1, 2), 9) << "the shown rows";
  grid.FloatingFooter()->SetVisible(true);  // the footer is a shown row too
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 1, 2), 9);
  // The visible footer does not move the point where the reading changes: 1 to 2 still gives 1 +
  // 8, and 1 to 3 still runs over the real rows with 1 + 2 + 4.
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 1, 3), 7);
}

TEST(GridCalculationsTest, OverRealRowsHiddenRowsCountAndShownMembersDoNot) {
  LocaleScope scope(kEnglish);
  CalcGrid grid({u"9", u"", u"5", u"7", u"1"});
  grid.MergeCells(1, 1, 1, 2);  // row 2 is a member of row 1's cell
  grid.HideRow(3);
  // Drops whatever merging and hiding may have reported, so that the list starts with the sum
  // below.
  grid.Notices.clear();
  EXPECT_DOUBLE_EQ(grid.ColumnSum(1, 1, 5), 22) << "real row 5, the last, lies past the shown rows";
  // Real rows 1, 3, 4 and 5 count with 9, 5, 7 and 1, so the divisor is 4. The hidden row 3 is in,
  // the shown member row 2 is out.
  EXPECT_DOUBLE_EQ(grid.ColumnAvg(1, 1, 5), 5.5);
  const std::vector<std::pair<TGridExportState, int32_t>> expected{{esExportStart, 1},   {esExportNextRow, 1},
                                                                   {esExportNextRow, 3}, {esExportNextRow, 4},
                                                                   {esExportNextRow, 5}, {esExportDone, -1}};
  // The average has reported its rows too, so only the first six notices belong to the sum.
  // Stopping here on a shorter list keeps the iterator range below within the vector.
  ASSERT_GE(grid.Notices.size(), expected.size());
  EXPECT_EQ(std::vector(grid.Notices.begin(), grid.Notices.begin() + 6), expected) << "real rows are reported";
}

TEST(GridCalculationsTest, EachCalculationReportsItsRowsToTheExportHook) {
  CalcGrid grid({u"1", u"2"});
  grid.ColumnSum(1, -1, -1);
  // The start notice carries the first row of the range, each counted row follows with its own
  // number, and the closing notice has no row and carries -1.
  const std::vector<std::pair<TGridExportState, int32_t>> expected{
      {esExportStart, 1}, {esExportNextRow, 1}, {esExportNextRow, 2}, {esExportDone, -1}};
  EXPECT_EQ(grid.Notices, expected);
}

TEST(GridCalculationsTest, CustomCalculationsAskTheirEvents) {
  CalcGrid grid({u"1"});
  // With no handler assigned the result stays at its start value of 0.
  EXPECT_DOUBLE_EQ(grid.ColumnCustomCalc(1, 1, 1), 0);
  grid.OnColumnCalc = [](TObject*, int32_t ACol, int32_t FromRow, int32_t ToRow, double& Res) {
    Res = ACol * 100 + FromRow * 10 + ToRow;
  };
  grid.OnGroupCalc = [](TObject*, int32_t, int32_t, int32_t, double& Res) { Res = -1; };
  // The handler receives the arguments as the caller gave them, 2 * 100 + 3 * 10 + 4, although
  // rows 3 and 4 do not exist in this grid. The group calculation has an event of its own and does
  // not reach the column handler.
  EXPECT_DOUBLE_EQ(grid.ColumnCustomCalc(2, 3, 4), 234);
  EXPECT_DOUBLE_EQ(grid.GroupRangeCustomCalc(2, 3, 4), -1);
}

// Row calculations take the row first and then the first and last column. The cells read 3, 0,
// skipped, 8 and 1, so the sum is 12 over four cells, and the word in column 2 is the minimum of
// 0. Starting at column 3 makes the unreadable cell the start value, so RowMin throws.
TEST(GridCalculationsTest, RowCalculationsOverBaseCells) {
  LocaleScope scope(kEnglish);
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(6);
  const char16_t* texts[] = {u"3", u"x", u"1.2.3", u"8", u"1"};
  for (int32_t c = 1; c <= 5; ++c) grid.SetCells(c, 2, texts[c - 1]);
  EXPECT_DOUBLE_EQ(grid.RowSum(2, 1, 5), 12);
  EXPECT_DOUBLE_EQ(grid.RowAvg(2, 1, 5), 3) << "four readable cells";
  EXPECT_DOUBLE_EQ(grid.RowMin(2, 1, 5), 0);
  EXPECT_DOUBLE_EQ(grid.RowMax(2, 1, 5), 8);
  EXPECT_THROW(grid.RowMin(2, 3, 5), EDazGridError);
  grid.MergeCells(4, 2, 2, 1);  // column 5 is a member of column 4's cell
  EXPECT_DOUBLE_EQ(grid.RowAvg(2, 4, 5), 8);
  EXPECT_DOUBLE_EQ(grid.RowSum(2, 5, 4), 0);
  EXPECT_THROW(grid.RowAvg(2, 5, 4), EZeroDivide) << "an empty range has no average";
  EXPECT_DOUBLE_EQ(grid.RowAvg(2, 3, 3), 0) << "a range of one unreadable cell is not empty";
  EXPECT_DOUBLE_EQ(grid.RowAvg(2, 5, 5), 0) << "nor is a range of one merge member";
}

// One set of numbering options with the texts expected afterwards. A "-" stands for a cell that
// numbering has left as it was.
struct NumberingCase {
  int32_t Start, Offset;
  TSortDirection Direction;
  std::vector<String> Column;  // rows 1 to 4; row 5 is a footer
};

// A number depends on the row's place among the normal rows, not on how many rows were numbered
// before it: with start 2 and offset 10 row 3 gets 3 + 10 = 13. In descending order the skipped
// places are counted from the bottom, so start 1 leaves out row 4. At the largest start a sum that
// wrapped round to a negative value would number rows, which the last two cases would show.
TEST(GridCalculationsTest, AutoNumberColFollowsStartOffsetAndDirection) {
  const NumberingCase cases[] = {
      {0, 0, sdAscending, {u"1", u"2", u"3", u"4"}},
      {0, 0, sdDescending, {u"4", u"3", u"2", u"1"}},
      {2, 10, sdAscending, {u"-", u"-", u"13", u"14"}},
      {1, 0, sdDescending, {u"4", u"3", u"2", u"-"}},
      // A negative start skips no rows and numbers no fixed row or footer.
      {-2, 0, sdAscending, {u"1", u"2", u"3", u"4"}},
      {-2, 0, sdDescending, {u"4", u"3", u"2", u"1"}},
      // A start past every row numbers nothing.
      {std::numeric_limits<int32_t>::max(), 0, sdAscending, {u"-", u"-", u"-", u"-"}},
      {std::numeric_limits<int32_t>::max(), 0, sdDescending, {u"-", u"-", u"-", u"-"}},
  };
  for (const NumberingCase& c : cases) {
    TRevUvarorEvur grid(nullptr);
    grid.SetRowCount(6);
    grid.SetFixedFooters(1);
    // The filler tells an untouched cell from a numbered one, in the fixed row 0 and the footer
    // row 5 as well.
    for (int32_t r = 0; r < 6; ++r) grid.SetCells(1, r, u"-");
    grid.SetAutoNumberStart(c.Start);
    grid.SetAutoNumberOffset(c.Offset);
    grid.SetAutoNumberDirection(c.Direction);
    grid.AutoNumberCol(1);
    std::vector<String> column;
    for (int32_t r = 1; r <= 4; ++r) column.push_back(grid.Cells(1, r));
    EXPECT_EQ(column, c.Column) << c.Start << " " << c.Offset << " " << int(c.Direction);
    EXPECT_EQ(grid.Cells(1, 0), u"-");
    EXPECT_EQ(grid.Cells(1, 5), u"-");
  }
}

TEST(GridCalculationsTest, AutoNumberingNeedsNormalCells) {
  TRevUvarorEvur grid(nullptr);
  grid.SetRowCount(2);
  grid.SetFixedFooters(1);
  grid.AutoNumberCol(1);
  EXPECT_EQ(grid.Cells(1, 0), u"");
  EXPECT_EQ(grid.Cells(1, 1), u"") << "only fixed rows and a footer";
  grid.SetFixedFooters(0);
  grid.SetRowCount(3);
  grid.SetColCount(5);
  grid.SetFixedRightCols(1);
  grid.SetAutoNumberDirection(sdDescending);
  // Of five columns the first and the last are fixed, so columns 1 to 3 are numbered downwards
  // from 3.
  grid.AutoNumberRow(2);
  EXPECT_EQ(grid.Cells(0, 2), u"");
  EXPECT_EQ(grid.Cells(1, 2), u"3");
  EXPECT_EQ(grid.Cells(3, 2), u"1");
  EXPECT_EQ(grid.Cells(4, 2), u"");
  // A negative start numbers the same columns and leaves the fixed ones alone.
  grid.SetCells(1, 2, u"");
  grid.SetCells(3, 2, u"");
  for (const TSortDirection direction : {sdAscending, sdDescending}) {
    grid.SetAutoNumberStart(-3);
    grid.SetAutoNumberDirection(direction);
    grid.AutoNumberRow(1);
    EXPECT_EQ(grid.Cells(0, 1), u"") << int(direction);
    EXPECT_EQ(grid.Cells(4, 1), u"") << int(direction);
    // Column 2 is the middle one of three numbered columns, so it gets 2 in either direction and
    // one expectation serves both.
    EXPECT_EQ(grid.Cells(2, 1), u"2") << int(direction);
  }
}

TEST(GridCalculationsTest, AutoNumberRowNumbersTheShownColumnsOnly) {
  for (const TSortDirection direction : {sdAscending, sdDescending}) {
    SCOPED_TRACE(direction == sdAscending ? "ascending" : "descending");
    TRevUvarorEvur grid(nullptr);
    grid.SetColCount(5);
    grid.SetRowCount(2);
    grid.HideColumn(2);
    grid.SetAutoNumberDirection(direction);
    grid.AutoNumberRow(1);
    const std::vector<String> expected = direction == sdAscending ? std::vector<String>{u"", u"1", u"", u"2", u"3"}
                                                                  : std::vector<String>{u"", u"3", u"", u"2", u"1"};
    // The index runs over real columns. The hidden column 2 stays empty and uses up no number, so
    // column 3 follows column 1 directly with 2.
    for (int32_t c = 0; c < 5; ++c)
      EXPECT_EQ(grid.Cells(c, 1), expected[static_cast<size_t>(c)]) << "real column " << c;
  }
}

}  // namespace
