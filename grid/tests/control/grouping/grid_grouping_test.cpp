// Grouping on a column: headers as nodes, summary rows, header texts,
// ungrouping back to the flat grid, and sub-groups inside groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "grid/model/cell_properties.h"
#include "grid/options/filter.h"
#include "grid/options/grouping.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/grouping/group_grid_fixture.h"
#include "platform/rtl/memory_stream.h"
#include "platform/rtl/string_list.h"

namespace {

using GroupingTest = GroupGridTest;
using Texts = std::vector<String>;
using Ints = std::vector<int32_t>;

TEST_F(GroupingTest, RunsOfEqualValuesGetHeaderNodesAndTheColumnLeaves) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.Group(2);
  EXPECT_EQ(grid.GroupColumn(), 2);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"r1", u"r2", u"b", u"r3"}));
  EXPECT_EQ(Column(2), (Texts{u"t3", u"", u"1", u"2", u"", u"5"}));
  EXPECT_EQ(Spans(), (Ints{-1, 3, -1, -1, 2, -1}));
  EXPECT_EQ(grid.NumNodes(), 2);
  EXPECT_FALSE(grid.IsGrouping());
}

TEST_F(GroupingTest, SummaryRowsCloseEachGroupOutsideItsNode) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.Grouping()->SetSummary(true);
  grid.Group(2);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"r1", u"r2", u"", u"b", u"r3", u""}));
  EXPECT_EQ(Spans(), (Ints{-1, 3, -1, -1, -1, 2, -1, -1}));
  EXPECT_TRUE(grid.IsSummary(4));
  EXPECT_TRUE(grid.IsSummary(7));
  grid.GroupSum(2);
  EXPECT_EQ(grid.Floats(2, 4), 3);
  EXPECT_EQ(grid.Floats(2, 7), 5);
  EXPECT_EQ(grid.Cells(2, 1), u"");  // the headers stay empty
}

TEST_F(GroupingTest, GroupSumWithoutSummaryWritesIntoTheHeaders) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.Group(2);
  grid.GroupSum(2);
  EXPECT_EQ(grid.Floats(2, 1), 3);
  EXPECT_EQ(grid.Floats(2, 4), 5);
}

struct TGroupCalcCase {
  int32_t Method;
  double GroupA;  // over 1, 2, 6
  double GroupB;  // over 5
};

class GroupCalcTest : public GroupGridTest, public ::testing::WithParamInterface<TGroupCalcCase> {};

TEST_P(GroupCalcTest, EachMethodWritesItsResultPerGroup) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"a", u"6"}, {u"b", u"5"}});
  grid.Group(2);
  grid.GroupCalc(2, GetParam().Method);
  EXPECT_DOUBLE_EQ(grid.Floats(2, 1), GetParam().GroupA);
  EXPECT_DOUBLE_EQ(grid.Floats(2, 5), GetParam().GroupB);
}

INSTANTIATE_TEST_SUITE_P(Methods, GroupCalcTest,
                         ::testing::Values(TGroupCalcCase{1, 9, 5}, TGroupCalcCase{2, 3, 5}, TGroupCalcCase{3, 1, 5},
                                           TGroupCalcCase{4, 6, 5}, TGroupCalcCase{5, 3, 1}, TGroupCalcCase{7, 3, 1}));

TEST_F(GroupingTest, CustomGroupCalcAsksTheEventPerGroup) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.Group(2);
  grid.OnGroupCalc = [](TObject*, int32_t, int32_t FromRow, int32_t ToRow, double& Result) {
    Result = FromRow * 100 + ToRow;
  };
  grid.GroupCustomCalc(2);
  EXPECT_EQ(grid.Floats(2, 1), 203);
  EXPECT_EQ(grid.Floats(2, 4), 505);
}

TEST_F(GroupingTest, GroupCalcPassesOverCollapsedGroups) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.Group(2);
  grid.ContractNode(1);
  grid.GroupSum(2);
  EXPECT_EQ(grid.Cells(2, 1), u"");
  EXPECT_EQ(grid.Floats(2, 2), 5);  // group "b" now shows at row 2
}

TEST_F(GroupingTest, GroupingOnColumnOneShowsTheValuesInColumnOneAndUnGroupRestoresIt) {
  Build({{u"x"}, {u"y"}});
  grid.SetColWidths(1, 77);
  grid.Group(1);
  EXPECT_EQ(Column(1), (Texts{u"t2", u"r1", u"x", u"r2", u"y"}));
  grid.UnGroup();
  EXPECT_EQ(grid.GroupColumn(), -1);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.ColWidths(1), 77);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"r1", u"r2"}));
  EXPECT_EQ(Column(2), (Texts{u"t2", u"x", u"y"}));
  EXPECT_EQ(grid.NumNodes(), 0);
}

// The headers name their group in the first column shown after column 0,
// also while column 1 is hidden; ungrouping reads them back from there.
TEST_F(GroupingTest, WithColumnOneHiddenTheHeadersShowInTheFirstShownColumn) {
  Build({{u"a", u"1"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.HideColumn(1);
  grid.Group(2);
  EXPECT_EQ(Column(2), (Texts{u"t3", u"a", u"1", u"2", u"b", u"5"}));
  EXPECT_EQ(Column(1), (Texts{u"t1", u"", u"r1", u"r2", u"", u"r3"}));
  grid.UnGroup();
  EXPECT_EQ(Column(1), (Texts{u"t1", u"r1", u"r2", u"r3"}));
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"a", u"b"}));
  EXPECT_EQ(Column(3), (Texts{u"t3", u"1", u"2", u"5"}));
  EXPECT_TRUE(grid.IsHiddenColumn(1));
}

TEST_F(GroupingTest, UnGroupGivesBackTheSortedRowsWithTheColumnRefilled) {
  Build({{u"b", u"1"}, {u"a", u"2"}, {u"b", u"3"}});
  grid.Grouping()->SetSummary(true);
  grid.Group(2);
  grid.ContractNode(1);
  grid.UnGroup();
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"r2", u"r1", u"r3"}));
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"b", u"b"}));
  EXPECT_EQ(Column(3), (Texts{u"t3", u"2", u"1", u"3"}));
  EXPECT_EQ(grid.NumHiddenRows(), 0);
  for (int32_t r = 0; r < grid.RowCount(); ++r) {
    EXPECT_FALSE(grid.IsNode(r) || grid.IsSummary(r)) << r;
    EXPECT_EQ(grid.HasCellProps(0, r) ? grid.CellProperties(0, r)->NodeLevel() : 0, 0) << r;
  }
}

TEST_F(GroupingTest, WithoutAutoSortOnlyNeighboursShareAGroup) {
  Build({{u"b"}, {u"a"}, {u"b"}});
  grid.SortSettings()->SetAutoSortForGrouping(false);
  grid.Group(2);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"b", u"r1", u"a", u"r2", u"b", u"r3"}));
}

TEST_F(GroupingTest, AGroupsNodeCoversTheRowsHiddenInsideIt) {
  Build({{u"a"}, {u"x"}, {u"a"}, {u"b"}});
  grid.SortSettings()->SetAutoSortForGrouping(false);
  grid.HideRow(2);
  grid.Group(2);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"r1", u"r3", u"b", u"r4"}));
  EXPECT_EQ(grid.GetNodeSpan(1), 4);  // the header, r1, the hidden r2 and r3
  EXPECT_EQ(grid.CellProperties(0, 3)->NodeLevel(), 1);
  EXPECT_EQ(grid.GetNodeSpanType(2), 2);  // the tree line goes on from r1 to r3
  grid.ContractNode(1);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"b", u"r4"}));
}

// A group whose node covers a hidden row: the calculations take the group's
// shown data rows and write into its own header or summary row, and the next
// group is reached.
class HiddenRowGroupTest : public GroupGridTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenRowGroupTest, CalculationsAndUnGroupKeepToTheGroupsRows) {
  const bool summary = GetParam();
  Build({{u"a", u"1"}, {u"x", u"7"}, {u"a", u"2"}, {u"b", u"5"}});
  grid.SortSettings()->SetAutoSortForGrouping(false);
  grid.Grouping()->SetSummary(summary);
  grid.HideRow(2);
  grid.Group(2);
  grid.GroupSum(2);
  const int32_t targetA = summary ? 4 : 1, targetB = summary ? 7 : 4;
  EXPECT_EQ(grid.Floats(2, targetA), 3);
  EXPECT_EQ(grid.Floats(2, targetB), 5);
  grid.GroupCount(2);
  EXPECT_EQ(grid.Ints(2, targetA), 2);
  EXPECT_EQ(grid.Ints(2, targetB), 1);
  grid.UnGroup();
  grid.UnHideRowsAll();
  EXPECT_EQ(Column(1), (Texts{u"t1", u"r1", u"r2", u"r3", u"r4"}));
  EXPECT_EQ(Column(3), (Texts{u"t3", u"1", u"7", u"2", u"5"}));
  for (const auto& [row, value] : {std::pair{1, u"a"}, std::pair{3, u"a"}, std::pair{4, u"b"}})
    EXPECT_EQ(grid.Cells(2, row), value) << row;
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSummaries, HiddenRowGroupTest, ::testing::Bool());

// Rows hidden when the grid is grouped take no part in the groups: whether
// they are shown again before or after ungrouping, each gets back its own
// text in the grouped column, and nothing else of the grid changes.
// ByHandHeldAsItem: the hidden row is kept as an item of the row store, its
// cells still in the cell table; ByHandHeldAsList: as an item with a list of
// its texts of its own (both ways in which the store is read as a collection).
enum class THiding { ByHand, ByHandHeldAsItem, ByHandHeldAsList, ByFilter };

const char* HidingName(THiding Hiding) {
  static const char* const names[] = {"ByHand", "ByHandHeldAsItem", "ByHandHeldAsList", "ByFilter"};
  return names[static_cast<int>(Hiding)];
}

struct THiddenGroupCase {
  THiding Hiding;
  bool Summary;
};

class GroupHiddenTextTest : public GroupGridTest, public ::testing::WithParamInterface<THiddenGroupCase> {
 protected:
  // Rows 1 to 4 hold "a", "x", "a", "b" in column 2 and 1, 7, 2, 5 in column 3; row 2 is hidden.
  void BuildAndHide() {
    Build({{u"a", u"1"}, {u"x", u"7"}, {u"a", u"2"}, {u"b", u"5"}});
    grid.Grouping()->SetSummary(GetParam().Summary);
    if (GetParam().Hiding != THiding::ByFilter) {
      grid.HideRow(2);
      if (GetParam().Hiding == THiding::ByHandHeldAsItem) ASSERT_EQ(grid.HiddenRowStrings(0), nullptr);
      if (GetParam().Hiding == THiding::ByHandHeldAsList) ASSERT_EQ(grid.HiddenRowStrings(2)->Strings(2), u"x");
    } else {
      TFilterData* data = grid.Filter()->Add();
      data->SetColumn(3);
      data->SetCondition(u"!7");
      grid.SetFilterActive(true);
    }
    ASSERT_EQ(grid.RowCount(), 4);
  }
  void ShowAgain() {
    if (GetParam().Hiding != THiding::ByFilter)
      grid.UnHideRowsAll();
    else
      grid.SetFilterActive(false);
  }
  void ExpectTheFlatGrid() {
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.ColCount(), 4);
    EXPECT_EQ(grid.NumHiddenRows(), 0);
    EXPECT_EQ(Column(1), (Texts{u"t1", u"r1", u"r2", u"r3", u"r4"}));
    EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"x", u"a", u"b"}));
    EXPECT_EQ(Column(3), (Texts{u"t3", u"1", u"7", u"2", u"5"}));
    EXPECT_EQ(grid.NumNodes(), 0);
  }
};

TEST_P(GroupHiddenTextTest, UnGroupKeepsTheHiddenRowsTextInTheGroupedColumn) {
  BuildAndHide();
  grid.Group(2);
  grid.UnGroup();
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.NumHiddenRows(), 1);
  EXPECT_TRUE(grid.IsHiddenRow(2));
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"a", u"b"}));
  ShowAgain();
  ExpectTheFlatGrid();
}

TEST_P(GroupHiddenTextTest, ARowShownWhileGroupedGetsItsOwnTextNotItsGroups) {
  BuildAndHide();
  grid.Group(2);
  ShowAgain();
  grid.UnGroup();
  ExpectTheFlatGrid();
}

INSTANTIATE_TEST_SUITE_P(
    HiddenByHandOrByFilter, GroupHiddenTextTest,
    ::testing::Values(THiddenGroupCase{THiding::ByHand, false}, THiddenGroupCase{THiding::ByHand, true},
                      THiddenGroupCase{THiding::ByHandHeldAsItem, false},
                      THiddenGroupCase{THiding::ByHandHeldAsList, true}, THiddenGroupCase{THiding::ByFilter, false},
                      THiddenGroupCase{THiding::ByFilter, true}),
    [](const ::testing::TestParamInfo<THiddenGroupCase>& info) {
      return std::string(HidingName(info.param.Hiding)) + (info.param.Summary ? "WithSummaries" : "");
    });

// The texts kept for hidden rows follow their rows through rows inserted
// and removed while grouped; a new row gets none of them.
TEST_F(GroupingTest, TextsKeptForHiddenRowsFollowTheirRowsThroughInsertsAndRemovals) {
  Build({{u"a", u"1"}, {u"x", u"7"}, {u"a", u"2"}, {u"y", u"8"}, {u"b", u"5"}});
  grid.SortSettings()->SetAutoSortForGrouping(false);
  grid.HideRow(2);
  grid.HideRow(4);
  grid.Group(2);
  // Shown: t, header a, r1, r3, header b, r5.
  grid.InsertRows(2, 1);
  grid.SetCells(1, 2, u"new");
  grid.RemoveRows(3, 1);  // r1
  grid.UnGroup();
  grid.UnHideRowsAll();
  std::vector<std::pair<String, String>> rows;
  for (int32_t r = 1; r < grid.RowCount(); ++r) rows.emplace_back(grid.Cells(1, r), grid.Cells(2, r));
  EXPECT_EQ(rows, (std::vector<std::pair<String, String>>{
                      {u"new", u"a"}, {u"r2", u"x"}, {u"r3", u"a"}, {u"r4", u"y"}, {u"r5", u"b"}}));
}

// A row that was hidden at grouping and is shown, then emptied or removed,
// before ungrouping: its kept text goes with its content, and UnGroup puts it
// into no row, whatever the rows hold by then.
struct TEmptyingRoad {
  const char* Name;
  std::function<void(TRevUvarorEvur&, int32_t ShownRow)> Empty;
};

class GroupKeptTextEmptiedTest : public GroupGridTest, public ::testing::WithParamInterface<TEmptyingRoad> {};

TEST_P(GroupKeptTextEmptiedTest, UnGroupPutsTheKeptTextNowhere) {
  Build({{u"a", u"1"}, {u"x", u"7"}, {u"b", u"5"}});
  grid.HideRow(2);
  grid.Group(2);
  grid.UnHideRowsAll();
  const std::vector<String> names = Column(1);
  const auto shown = std::find(names.begin(), names.end(), u"r2");
  ASSERT_NE(shown, names.end());
  GetParam().Empty(grid, static_cast<int32_t>(shown - names.begin()));
  grid.UnGroup();
  EXPECT_EQ(grid.GroupColumn(), -1);
  for (int32_t r = 0; r < grid.RowCount(); ++r)
    for (int32_t c = 0; c < grid.ColCount(); ++c) EXPECT_NE(grid.Cells(c, r), u"x") << c << "," << r;
}

INSTANTIATE_TEST_SUITE_P(
    Roads, GroupKeptTextEmptiedTest,
    ::testing::Values(TEmptyingRoad{"Clear", [](TRevUvarorEvur& g, int32_t) { g.Clear(); }},
                      TEmptyingRoad{"RemoveRows", [](TRevUvarorEvur& g, int32_t row) { g.RemoveRows(row, 1); }},
                      TEmptyingRoad{"BinStreamOfTheGroupedGrid",
                                    [](TRevUvarorEvur& g, int32_t) {
                                      TMemoryStream stream;
                                      g.SaveToBinStream(&stream);
                                      stream.SetPosition(0);
                                      g.LoadFromBinStream(&stream);
                                    }}),
    [](const ::testing::TestParamInfo<TEmptyingRoad>& info) { return std::string(info.param.Name); });

// A sub-group's node, like a group's, covers the rows hidden inside it:
// collapsing it hides every row of the sub-group.
TEST_F(GroupingTest, ASubGroupsNodeCoversTheRowsHiddenInsideIt) {
  Build({{u"a", u"x"}, {u"a", u"q"}, {u"a", u"x"}, {u"b", u"z"}});
  grid.SortSettings()->SetAutoSortForGrouping(false);
  grid.HideRow(2);
  grid.Group(2);
  grid.SubGroup(2);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"", u"r1", u"r3", u"b", u"", u"r4"}));
  EXPECT_EQ(grid.GetNodeSpan(2), 4);  // the sub-header, r1, the hidden r2 and r3
  grid.ContractNode(grid.DisplToRealRow(2));
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"", u"b", u"", u"r4"}));
}

TEST_F(GroupingTest, ColumnZeroAndColumnsBelowTheFixedOnesDoNothing) {
  Build({{u"a"}, {u"b"}});
  grid.SetGroupColumn(0);
  grid.Group(0);
  EXPECT_EQ(grid.GroupColumn(), -1);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_FALSE(grid.HasNodes());
  grid.SetGroupColumn(2);
  EXPECT_EQ(grid.GroupColumn(), 2);
  grid.SetGroupColumn(-1);
  EXPECT_EQ(grid.GroupColumn(), -1);
  EXPECT_EQ(grid.RowCount(), 3);
}

// Ungrouping brings back no column 0: a grid without fixed columns is not
// grouped on it, so that its texts are not taken out for good.
TEST_F(GroupingTest, WithoutFixedColumnsColumnZeroIsNotGroupedOn) {
  Build({{u"a"}, {u"b"}});
  grid.SetFixedCols(0);
  for (int32_t r = 1; r < 3; ++r) grid.SetCells(0, r, u"k" + IntToStr(r));
  grid.Group(0);
  EXPECT_EQ(grid.GroupColumn(), -1);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.NumNodes(), 0);
  EXPECT_EQ(Column(0), (Texts{u"t0", u"k1", u"k2"}));
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"b"}));
}

TEST_F(GroupingTest, GroupingAGroupedGridUngroupsFirst) {
  Build({{u"a", u"x"}, {u"b", u"x"}});
  grid.Group(2);
  grid.Group(2);  // ungroups first: column 2 is back before it groups again
  EXPECT_EQ(grid.GroupColumn(), 2);
  EXPECT_EQ(grid.NumNodes(), 2);
  grid.UnGroup();
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"b"}));
  EXPECT_EQ(Column(3), (Texts{u"t3", u"x", u"x"}));
}

TEST_F(GroupingTest, HeaderAndSummaryColoursApplyWhenSet) {
  Build({{u"a", u"1"}, {u"b", u"2"}});
  grid.Grouping()->SetSummary(true);
  grid.Grouping()->SetHeaderColor(clYellow);
  grid.Grouping()->SetSummaryColor(clAqua);
  grid.Group(2);
  EXPECT_EQ(grid.Colors(1, 1), clYellow);
  EXPECT_EQ(grid.Colors(2, 1), clYellow);
  EXPECT_EQ(grid.Colors(1, 3), clAqua);
  EXPECT_EQ(grid.Colors(1, 2), clNone);
}

TEST_F(GroupingTest, MergedHeadersAndSummariesSpanTheRow) {
  Build({{u"a", u"1", u"q"}, {u"b", u"2", u"q"}});
  grid.Grouping()->SetSummary(true);
  grid.Grouping()->SetMergeHeader(true);
  grid.Grouping()->SetMergeSummary(true);
  grid.Grouping()->SetHeaderColor(clYellow);
  grid.Group(2);
  EXPECT_EQ(grid.CellSpan(1, 1).x, 2);
  EXPECT_EQ(grid.CellSpan(1, 3).x, 2);
  EXPECT_EQ(grid.Colors(1, 1), clYellow);
  grid.UnGroup();
  EXPECT_EQ(grid.CellSpan(1, 1).x, 0);
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"b"}));
}

TEST_F(GroupingTest, ACollapsedGroupHeaderChecksItsHiddenRows) {
  Build({{u"a", u""}, {u"a", u""}, {u"b", u""}});
  grid.Group(2);
  for (int32_t r = 1; r < grid.RowCount(); ++r) grid.AddCheckBox(2, r, false, false);
  grid.Grouping()->SetAutoCheckGroup(true);
  grid.ContractNode(1);
  ASSERT_TRUE(grid.ClickCheckCell(2, 1, false));
  for (int32_t real : {1, 2, 3}) {
    bool state = false;
    grid.GetCheckBoxState(2, real, state);
    EXPECT_TRUE(state) << real;
  }
  bool other = true;
  grid.GetCheckBoxState(2, 5, other);
  EXPECT_FALSE(other);
}

TEST_F(GroupingTest, GroupCountsShowTheRowsOfEachGroup) {
  Build({{u"a"}, {u"a"}, {u"b"}});
  grid.Grouping()->SetShowGroupCount(true);
  grid.Group(2);
  String a = grid.GridCells(1, 1), b = grid.GridCells(1, 4);
  grid.DoGetDisplText(1, 1, a);
  grid.DoGetDisplText(1, 4, b);
  EXPECT_EQ(a, u"a (2)");
  EXPECT_EQ(b, u"b (1)");
}

TEST_F(GroupingTest, SubGroupsNestInsideTheGroupsAndSubUnGroupUndoesThem) {
  Build({{u"a", u"x", u"1"}, {u"a", u"x", u"2"}, {u"a", u"y", u"3"}, {u"b", u"z", u"4"}});
  grid.Group(2);
  grid.SubGroup(2);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"", u"r1", u"r2", u"", u"r3", u"b", u"", u"r4"}));
  EXPECT_EQ(Column(3), (Texts{u"t4", u"", u"x", u"1", u"2", u"y", u"3", u"", u"z", u"4"}));
  EXPECT_EQ(Spans(), (Ints{-1, 6, 3, -1, -1, 2, -1, 3, 2, -1}));
  EXPECT_EQ(grid.GetNodeLevel(2), 2);
  EXPECT_EQ(grid.GetNodeLevel(8), 2);
  EXPECT_EQ(grid.GetCellGraphic(0, 5)->CellVar().AsInteger(), 2);
  grid.SubUnGroup(2);
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"r1", u"r2", u"r3", u"b", u"r4"}));
  EXPECT_EQ(Column(2), (Texts{u"t3", u"", u"x", u"x", u"y", u"", u"z"}));
  EXPECT_EQ(Spans(), (Ints{-1, 4, -1, -1, -1, 2, -1}));
  grid.UnGroup();
  EXPECT_EQ(Column(2), (Texts{u"t2", u"a", u"a", u"a", u"b"}));
  EXPECT_EQ(Column(3), (Texts{u"t3", u"x", u"x", u"y", u"z"}));
}

}  // namespace
