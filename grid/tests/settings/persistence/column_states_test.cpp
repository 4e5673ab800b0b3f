// The column state text: count, widths, order and visibility in one line.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/exchange/cell_text_lines.h"
#include "grid/model/int_list.h"
#include "grid/settings/column_size.h"
#include "grid/settings/persistence/saved_column_order.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_format.h"

namespace {

// Turns a grid's columns into one line of text and back: count, widths, order and visibility,
// split by # with commas inside the last three. NameStateColumns writes A, B, C and so on into row
// 0, so StateHeaders can show by content whether columns moved. Round trips write from one grid,
// read into a fresh one and compare the text again. The table-driven cases separate text that
// raises EConvertError from odd but readable text that the grid accepts.
void NameStateColumns(TRevUvarorEvur& grid, int32_t count) {
  grid.SetColCount(count);
  for (int32_t c = 0; c < count; ++c) grid.SetCells(c, 0, String(1, static_cast<char16_t>(u'A' + c)));
}

String StateHeaders(TRevUvarorEvur& grid) {
  String headers;
  for (int32_t c = 0; c < grid.ColCount(); ++c) headers += grid.Cells(c, 0);
  return headers;
}

TEST(ColumnStates, PlainGridListsEveryColumnInOrder) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetColWidths(1, 80);
  // The order and visibility parts are written in full even though nothing was moved or hidden; 64
  // is the width of the untouched columns.
  EXPECT_EQ(grid.ColumnStatesToString(), u"3#64,80,64#0,1,2#1,1,1");
}

TEST(ColumnStates, HiddenMiddleColumnRoundTrips) {
  TRevUvarorEvur source(nullptr);
  NameStateColumns(source, 3);
  source.SetColWidths(0, 40);
  source.SetColWidths(2, 90);
  source.HideColumn(1);
  const String state = source.ColumnStatesToString();
  // Widths go by visible position: columns 0 and 2 show 40 and 90, and the remaining 64 comes
  // last. Visibility goes by column, so its 0 stands in the middle.
  EXPECT_EQ(state, u"3#40,90,64#0,1,2#1,0,1");

  TRevUvarorEvur target(nullptr);
  NameStateColumns(target, 3);
  target.StringToColumnStates(state);
  EXPECT_EQ(target.ColCount(), 2);
  EXPECT_TRUE(target.IsHiddenColumn(1));
  EXPECT_EQ(target.ColWidths(0), 40);
  EXPECT_EQ(target.ColWidths(1), 90);
  EXPECT_EQ(StateHeaders(target), StateHeaders(source));
  EXPECT_EQ(target.ColumnStatesToString(), state);
}

TEST(ColumnStates, MovedColumnsRoundTrip) {
  TRevUvarorEvur source(nullptr);
  NameStateColumns(source, 4);
  source.SetColumnOrder();
  source.MoveColumn(3, 1);
  const String state = source.ColumnStatesToString();
  EXPECT_EQ(state, u"4#64,64,64,64#0,3,1,2#1,1,1,1");

  TRevUvarorEvur target(nullptr);
  NameStateColumns(target, 4);
  target.StringToColumnStates(state);
  EXPECT_EQ(StateHeaders(target), u"ADBC");
  EXPECT_EQ(target.ColumnStatesToString(), state);
}

TEST(ColumnStates, InverseOrderTakesEachPositionsFirstIndex) {
  // A repeated entry counts where it first stands; entries outside the order are left out.
  const std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> cases = {
      {{}, {}}, {{2, 0, 1}, {1, 2, 0}}, {{1, 1, 0}, {2, 0}}, {{-1, 5, 0}, {2}}, {{0, 3}, {0}}};
  // Entry v of the result is the position where v first stands in the order. For {1, 1, 0}, 0 is
  // at position 2 and 1 is first at position 0, giving {2, 0}; 2 does not appear, so the result is
  // shorter than the input.
  for (const auto& [order, inverse] : cases) EXPECT_EQ(InverseColumnOrder(order), inverse);
}

TEST(ColumnStates, TheWidestGridsReversedOrderAppliesAndRoundTrips) {
  const int32_t count = MaxCellTextColumns;
  String widths, order, visibility;
  for (int32_t i = 0; i < count; ++i) {
    const String comma = i > 0 ? u"," : u"";
    widths += comma + u"64";
    order += comma + IntToStr(count - 1 - i);
    visibility += comma + u"1";
  }
  const String state = IntToStr(count) + u"#" + widths + u"#" + order + u"#" + visibility;
  TRevUvarorEvur grid(nullptr);
  grid.StringToColumnStates(state);
  EXPECT_EQ(grid.ColCount(), count);
  EXPECT_EQ(grid.ColumnStatesToString(), state);
  TRevUvarorEvur copy(nullptr);
  copy.StringToColumnStates(grid.ColumnStatesToString());
  EXPECT_EQ(copy.ColumnStatesToString(), state);
}

TEST(ColumnStates, CountChangesTheColumns) {
  TRevUvarorEvur grid(nullptr);
  // Empty parts after the count are allowed, while an empty count raises, as the EmptyCount case
  // shows.
  grid.StringToColumnStates(u"7##");
  EXPECT_EQ(grid.ColCount(), 7);
}

TEST(ColumnStates, StretchUsesTheStretchColumnWidthAsDefault) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(3);
  grid.SetColWidths(2, 120);
  grid.ColumnSize()->SetStretch(true);
  // Two widths are given for three columns; the 120 of the last column is taken over as the
  // default width.
  grid.StringToColumnStates(u"3#10,20#0,1,2#1,1,1");
  EXPECT_TRUE(grid.ColumnSize()->Stretch());
  EXPECT_EQ(grid.DefaultColWidth(), 120);
  EXPECT_EQ(grid.ColWidths(0), 10);
  EXPECT_EQ(grid.ColWidths(1), 20);
}

TEST(ColumnStates, TextWithoutHashChangesNothing) {
  TRevUvarorEvur grid(nullptr);
  NameStateColumns(grid, 3);
  grid.HideColumn(2);
  grid.StringToColumnStates(u"5,1,2");
  // Still three columns less the hidden one: without a # even the leading 5 is not used as a
  // count, and no error is raised.
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_TRUE(grid.IsHiddenColumn(2));
}

struct BadStateCase {
  const char* name;
  String text;
};

class ColumnStatesMalformed : public ::testing::TestWithParam<BadStateCase> {};

TEST_P(ColumnStatesMalformed, RaisesTheConversionErrorBeforeChangingTheGrid) {
  TRevUvarorEvur grid(nullptr);
  NameStateColumns(grid, 3);
  grid.SetColWidths(0, 33);
  grid.HideColumn(1);
  // The width of 33 and the hidden column make this snapshot differ from a fresh grid's, so a
  // reset would show up as well as a partial change.
  const String before = grid.ColumnStatesToString();
  EXPECT_THROW(grid.StringToColumnStates(GetParam().text), EConvertError);
  EXPECT_EQ(grid.ColumnStatesToString(), before);
}

// Width and Order start with a valid count of 2, unlike the grid's 3, so applying the count before
// the later parts are parsed would be noticed.
INSTANTIATE_TEST_SUITE_P(Texts, ColumnStatesMalformed,
                         ::testing::Values(BadStateCase{"Count", u"x#1#0#1"},
                                           BadStateCase{"Width", u"2#64,wide#0,1#1,1"},
                                           BadStateCase{"Order", u"2#64,64#0,?#1,1"},
                                           BadStateCase{"EmptyCount", u"#64#0#1"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OddStateCase {
  const char* name;
  String text;
  int32_t colCount;
  String headers;
};

class ColumnStatesOdd : public ::testing::TestWithParam<OddStateCase> {};

TEST_P(ColumnStatesOdd, StaysWithinTheGrid) {
  TRevUvarorEvur grid(nullptr);
  grid.SetFixedCols(0);
  NameStateColumns(grid, 3);
  grid.StringToColumnStates(GetParam().text);
  EXPECT_EQ(grid.ColCount(), GetParam().colCount);
  EXPECT_EQ(StateHeaders(grid).substr(0, 3), GetParam().headers);
}

// Entries 9 and -1 lie outside 0 to 2, and a repeated 1 gives no full order, yet the headers stay
// ABC and nothing is raised. With visibility 0,0,0 one column is kept, so ColCount is 1.
INSTANTIATE_TEST_SUITE_P(Texts, ColumnStatesOdd,
                         ::testing::Values(OddStateCase{"OrderOutsideTheColumns", u"3#64,64,64#9,-1,2#1,1,1", 3,
                                                        u"ABC"},
                                           OddStateCase{"RepeatedOrderEntry", u"3#64,64,64#1,1,1#1,1,1", 3, u"ABC"},
                                           OddStateCase{"FewerWidths", u"3#5#0,1,2#1,1,1", 3, u"ABC"},
                                           OddStateCase{"AllHiddenKeepsOneColumn", u"3#64,64,64#0,1,2#0,0,0", 1, u"A"},
                                           OddStateCase{"NegativeWidth", u"3#-5,64,64#0,1,2#1,1,1", 3, u"ABC"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
