// Removing rows by their check box and rows that repeat a value.
#include <gtest/gtest.h>

#include <vector>

#include "grid/control/core/grid_control.h"

namespace {

class ValueRemovalTest : public ::testing::Test {
 protected:
  // Row 0 is left as the heading, so value i lands in row i + 1 of column 1 and the grid gets one
  // row more than there are values.
  void Fill(const std::vector<String>& Values) {
    Grid.SetColCount(3);
    Grid.SetRowCount(static_cast<int32_t>(Values.size()) + 1);
    for (size_t i = 0; i < Values.size(); ++i) Grid.SetCells(1, static_cast<int32_t>(i) + 1, Values[i]);
  }
  // Reads column 1 from the first row below the fixed ones to the last row, fixed footer rows
  // included.
  std::vector<String> Values() {
    std::vector<String> values;
    for (int32_t r = Grid.FixedRows(); r < Grid.RowCount(); ++r) values.push_back(Grid.Cells(1, r));
    return values;
  }
  TRevUvarorEvur Grid{nullptr};
};

TEST_F(ValueRemovalTest, RemoveCheckedRowsGoesByTheBoxAndLeavesRowsWithoutOne) {
  struct Case {
    bool RemoveChecked;
    std::vector<String> Left;
  };
  for (const Case& c : {Case{true, {u"off1", u"off2", u"plain"}}, Case{false, {u"on1", u"on2", u"plain"}}}) {
    Fill({u"on1", u"off1", u"on2", u"off2", u"plain"});
    // Odd rows get a ticked box: on1 and on2 in rows 1 and 3 are checked, off1 and off2 in rows 2
    // and 4 are not, and row 5 has no box, so it stays in both cases.
    for (int32_t r = 1; r <= 4; ++r) Grid.AddCheckBox(2, r, r % 2 == 1, false);
    Grid.RemoveCheckedRows(2, c.RemoveChecked);
    EXPECT_EQ(Values(), c.Left) << c.RemoveChecked;
  }
}

TEST_F(ValueRemovalTest, RemoveCheckedRowsLeavesTheFixedFooterRows) {
  struct Case {
    bool RemoveChecked, FooterChecked;
    std::vector<String> Left;
  };
  // The footer's box matches the state being removed in both cases, so it is being a footer that
  // keeps the row.
  for (const Case& c : {Case{true, true, {u"off", u"sum"}}, Case{false, false, {u"on", u"sum"}}}) {
    Fill({u"on", u"off", u"sum"});
    Grid.SetFixedFooters(1);
    Grid.AddCheckBox(2, 1, true, false);
    Grid.AddCheckBox(2, 2, false, false);
    Grid.AddCheckBox(2, 3, c.FooterChecked, false);
    Grid.RemoveCheckedRows(2, c.RemoveChecked);
    EXPECT_EQ(Values(), c.Left) << c.RemoveChecked;
    EXPECT_EQ(Grid.FixedFooters(), 1);
  }
}

TEST_F(ValueRemovalTest, RemoveDuplicatesKeepsTheFirstOfEachValueAndHonoursCase) {
  struct Case {
    bool DoCase;
    std::vector<String> Left;
  };
  // Without case, the accented capitals fold as well: eight values come down to three. With case,
  // just the repeated abc and x go and six are left.
  for (const Case& c : {Case{false, {u"abc", u"x", u"\u00e9t\u00e9"}},
                        Case{true, {u"abc", u"ABC", u"x", u"X", u"\u00e9t\u00e9", u"\u00c9T\u00c9"}}}) {
    Fill({u"abc", u"ABC", u"x", u"abc", u"X", u"\u00e9t\u00e9", u"\u00c9T\u00c9", u"x"});
    Grid.RemoveDuplicates(1, c.DoCase);
    EXPECT_EQ(Values(), c.Left) << c.DoCase;
  }
}

TEST_F(ValueRemovalTest, RemoveDuplicatesReadsTheDisplayedColumn) {
  Fill({u"a", u"a", u"b"});
  for (int32_t r = 1; r <= 3; ++r) Grid.SetCells(2, r, u"same");
  Grid.HideColumn(1);
  Grid.RemoveDuplicates(1, false);  // displayed column 1 is column 2
  Grid.UnHideColumn(1);
  // Column 2 reads the same in the three rows, so one row is left. Had the real column 1 been
  // compared, a and b would both remain.
  EXPECT_EQ(Values(), (std::vector<String>{u"a"}));
}

}  // namespace
