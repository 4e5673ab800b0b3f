// Node trees: adding nodes, their levels and spans, parents, collapsing and
// expanding with nested nodes, and removing nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "grid/model/cell_graphic.h"
#include "grid/options/sort_settings.h"
#include "grid/settings/cell_node.h"
#include "grid/tests/control/nodes/node_grid_fixture.h"

namespace {

using NodesTest = NodeGridTest;

TEST_F(NodesTest, AddedNodeHoldsItsSpanAndRaisesTheLevelsOfItsRows) {
  Build(8);
  EXPECT_FALSE(grid.HasNodes());
  grid.AddNode(1, 4);
  EXPECT_TRUE(grid.HasNodes());
  EXPECT_EQ(grid.NumNodes(), 1);
  ASSERT_TRUE(grid.IsNode(1));
  const TCellGraphic* node = grid.GetCellGraphic(0, 1);
  EXPECT_EQ(node->CellIndex(), 4);
  EXPECT_FALSE(node->CellBoolean());
  EXPECT_EQ(node->CellErrFrom(), 0);
  EXPECT_EQ(node->CellAngle(), 1);
  EXPECT_EQ(node->CellHAlign(), haBeforeText);
  EXPECT_EQ(node->CellVAlign(), vaCenter);
  EXPECT_EQ(grid.GetNodeSpan(1), 4);
  EXPECT_EQ(grid.GetNodeLevel(1), 1);
  for (int32_t r : {1, 2, 3, 4}) EXPECT_EQ(Level(r), 1) << r;
  EXPECT_EQ(Level(5), 0);
  EXPECT_EQ(Level(0), 0);
}

TEST_F(NodesTest, OtherRowsAnswerNoNodeValuesAndIgnoreNodeWriters) {
  Build(8);
  grid.AddNode(1, 4);
  // Inside the span the row is still no node, though its level is raised.
  EXPECT_EQ(grid.GetNodeLevel(2), -1);
  EXPECT_EQ(Level(2), 1);
  EXPECT_EQ(grid.GetNodeSpan(2), -1);
  EXPECT_EQ(grid.GetSubNodeCount(2), 0);
  EXPECT_FALSE(grid.GetNodeState(2));
  EXPECT_FALSE(grid.IsNode(-1));
  EXPECT_EQ(grid.GetNodeLevel(99), -1);
  grid.SetNodeSpan(2, 9);
  grid.UpdateNodeSpan(2, 1);
  grid.UpdateSubNodeCount(2, 1);
  grid.SetNodeState(2, true);
  EXPECT_FALSE(grid.IsNode(2));
  EXPECT_EQ(grid.RowCount(), 8);
  grid.UpdateNodeSpan(1, 2);
  grid.UpdateSubNodeCount(1, 3);
  EXPECT_EQ(grid.GetNodeSpan(1), 6);
  EXPECT_EQ(grid.GetSubNodeCount(1), 3);
}

TEST_F(NodesTest, TheFirstNodeMovesTheCurrentCellOffTheNodeColumn) {
  Build(8);
  grid.SetFixedCols(0);
  grid.SetCol(0);
  grid.AddNode(1, 2);
  EXPECT_EQ(grid.Col(), 1);
}

TEST_F(NodesTest, ContractingHidesTheBlockAndExpandingShowsItInOrder) {
  Build(8);
  grid.AddNode(1, 4);
  grid.ContractNode(1);
  EXPECT_TRUE(grid.NodeState(1));
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 5, 6, 7}));
  for (int32_t r : {2, 3, 4}) EXPECT_TRUE(grid.IsHiddenRow(r)) << r;
  grid.ContractNode(1);  // a collapsed node stays as it is
  EXPECT_EQ(grid.RowCount(), 5);
  grid.ExpandNode(1);
  EXPECT_FALSE(grid.NodeState(1));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(NodesTest, NodeStateWriterCollapsesAndExpands) {
  Build(8);
  grid.AddNode(1, 3);
  grid.SetNodeState(1, true);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 4, 5, 6, 7}));
  grid.SetNodeState(1, false);
  EXPECT_EQ(grid.RowCount(), 8);
}

TEST_F(NodesTest, CollapsingInnerThenOuterAndExpandingOuterShowsEveryRowWithInnerExpanded) {
  Build(9);
  grid.AddNode(1, 6);
  grid.AddNode(3, 2);
  EXPECT_EQ(grid.GetNodeLevel(3), 2);
  EXPECT_EQ(Level(4), 2);
  EXPECT_EQ(Level(5), 1);
  grid.ContractNode(3);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 5, 6, 7, 8}));
  grid.ContractNode(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 7, 8}));
  grid.ExpandNode(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_FALSE(grid.NodeState(3));
  EXPECT_FALSE(grid.NodeState(1));
}

TEST_F(NodesTest, ParentRowSkipsTheHiddenRowsOfACollapsedSibling) {
  Build(12);
  EXPECT_EQ(grid.GetParentRow(3), -1);  // no nodes
  grid.AddNode(1, 8);
  grid.AddNode(2, 3);
  grid.ContractNode(2);
  // Shown: 0 1 2 5 6 7 8 9 10 11; displayed row 3 is row 5, still inside node 1.
  ASSERT_EQ(grid.Cells(1, 3), u"r5");
  EXPECT_EQ(grid.GetParentRow(3), 1);
  EXPECT_EQ(grid.GetParentRow(6), 1);   // row 8, the last of node 1
  EXPECT_EQ(grid.GetParentRow(7), -1);  // row 9, outside every node
  EXPECT_EQ(grid.GetParentRow(2), 1);   // a nested node row answers its enclosing node
  EXPECT_EQ(grid.GetParentRow(1), 1);   // a top node row answers itself
}

TEST_F(NodesTest, ExpandOneCollapsesTheOtherExpandedNodes) {
  Build(10);
  grid.CellNode()->SetExpandOne(true);
  grid.AddNode(1, 3);
  grid.AddNode(4, 3);
  grid.ContractNode(4);
  grid.ExpandNode(4);
  EXPECT_TRUE(grid.NodeState(1));
  EXPECT_FALSE(grid.NodeState(2));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 4, 5, 6, 7, 8, 9}));
}

TEST_F(NodesTest, ExpandOneKeepsTheNodesAroundTheExpandedOneOpen) {
  Build(10);
  grid.AddNode(1, 5);  // outer: rows 1 .. 5
  grid.AddNode(2, 2);  // inner: rows 2 .. 3
  grid.AddNode(6, 3);  // sibling: rows 6 .. 8
  grid.ContractNode(2);
  grid.ContractNode(6);
  grid.CellNode()->SetExpandOne(true);
  grid.ExpandNode(2);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 9}));
  EXPECT_FALSE(grid.NodeState(1)) << "the enclosing node stays open";
  EXPECT_FALSE(grid.NodeState(2));
  EXPECT_TRUE(grid.NodeState(6)) << "the sibling stays collapsed";
}

TEST_F(NodesTest, RemovingACollapsedNodeShowsItsRowsFirst) {
  Build(8);
  grid.AddNode(1, 4);
  grid.ContractNode(1);
  grid.RemoveNode(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(grid.IsNode(1));
  EXPECT_EQ(grid.NumNodes(), 0);
  EXPECT_FALSE(grid.HasNodes());
  for (int32_t r : {1, 2, 3, 4}) EXPECT_EQ(Level(r), 0) << r;
  grid.RemoveNode(1);  // no node left: nothing changes
  EXPECT_EQ(grid.NumNodes(), 0);
}

// The node count follows the nodes however one goes: removed with its row,
// replaced by another cell object, or added twice on one row.
TEST_F(NodesTest, TheNodeCountFollowsNodesGoneByOtherRoads) {
  const std::vector<std::pair<const char*, std::function<void(TRevUvarorEvur&)>>> roads{
      {"row removed", [](TRevUvarorEvur& g) { g.RemoveRows(1, 1); }},
      {"node column removed", [](TRevUvarorEvur& g) { g.RemoveCols(0, 1); }},
      {"check box put in its place", [](TRevUvarorEvur& g) { g.AddCheckBox(0, 1, false, false); }},
      {"added twice, removed once",
       [](TRevUvarorEvur& g) {
         g.AddNode(1, 3);
         g.RemoveNode(1);
       }},
  };
  for (const auto& [road, change] : roads) {
    SCOPED_TRACE(road);
    grid.RemoveAllNodes();
    Build(8);
    grid.AddNode(1, 3);
    change(grid);
    EXPECT_FALSE(grid.IsNode(1));
    EXPECT_EQ(grid.NumNodes(), 0);
    EXPECT_FALSE(grid.HasNodes());
  }
}

TEST_F(NodesTest, CollapsingANodeWithARowHiddenInsideHidesOnlyTheRowsOfItsSpan) {
  Build(8);
  grid.AddNode(1, 4);  // rows 1 .. 4
  grid.HideRow(2);
  grid.ContractNode(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 5, 6, 7}));
  grid.ExpandNode(1);  // the rows the collapse hid come back; the row hidden by hand stays hidden
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(grid.IsHiddenRow(2));
}

TEST_F(NodesTest, LevelsFollowTheRealRowsOfASpanWithHiddenRowsInside) {
  Build(10);
  grid.AddNode(3, 2);
  grid.ContractNode(3);    // row 4 hidden
  grid.AddNode(1, 6);      // rows 1 .. 6, row 4 among them
  EXPECT_EQ(Level(5), 1);  // shown row 6, the block's last
  EXPECT_EQ(Level(6), 0);  // shown row 7, outside
  grid.ExpandNode(3);
  EXPECT_EQ(Level(4), 2);
  grid.ContractNode(3);
  grid.RemoveNode(1);
  grid.ExpandNode(3);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Level(3), 1);
  EXPECT_EQ(Level(4), 1);
  EXPECT_EQ(Level(6), 0);
  EXPECT_EQ(Level(7), 0);
}

TEST_F(NodesTest, RemoveAllNodesShowsAndFlattensEveryNode) {
  Build(10);
  grid.AddNode(1, 6);
  grid.AddNode(2, 2);
  grid.AddNode(7, 3);
  grid.ContractNode(2);
  grid.ContractNode(7);
  grid.RemoveAllNodes();
  EXPECT_EQ(grid.NumNodes(), 0);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int32_t r = 0; r < 10; ++r) EXPECT_EQ(Level(r), 0) << r;
}

TEST_F(NodesTest, ContractAllAndExpandAllWorkOnEveryTopNode) {
  Build(10);
  grid.AddNode(1, 4);
  grid.AddNode(2, 2);
  grid.AddNode(5, 3);
  grid.ContractNode(2);
  grid.ContractAll();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 5, 8, 9}));
  EXPECT_TRUE(grid.NodeState(1));
  EXPECT_TRUE(grid.NodeState(2));
  grid.ExpandNode(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 8, 9}));
  EXPECT_FALSE(grid.NodeState(2));  // nested nodes stay marked expanded
  grid.ExpandAll();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(NodesTest, ContractAllBelowARowHiddenByHandOpensNodeByNode) {
  Build(10);
  grid.AddNode(3, 3);
  grid.AddNode(7, 2);
  grid.HideRow(1);
  grid.ContractAll();  // takes out rows 4, 5 and 8 as one level
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 2, 3, 6, 7, 9}));
  for (int32_t real : {1, 4, 5, 8}) EXPECT_TRUE(grid.IsHiddenRow(real)) << real;
  grid.ExpandNode(3);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 9}));
  grid.ExpandNode(7);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(grid.IsHiddenRow(1)) << "the row hidden by hand stays hidden";
}

// Collapsing every node is no filter level: switching the filter off or
// removing every filter level takes away the filter's rows only, and the
// collapsed nodes keep their rows hidden.
TEST_F(NodesTest, CollapsingAllLeavesTheFilterLevelsAlone) {
  Build(10);
  grid.AddNode(1, 4);
  grid.AddNode(5, 3);
  grid.OnCustomFilter = [this](TObject*, int32_t ARow, bool& AcceptRow) { AcceptRow = grid.Cells(1, ARow) != u"r9"; };
  grid.SetFilterActive(true);
  ASSERT_EQ(grid.FilterLevel(), 1);
  grid.ContractAll();
  EXPECT_EQ(grid.FilterLevel(), 1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 5, 8}));
  grid.SetFilterActive(false);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 5, 8, 9}));
  grid.SetFilterActive(true);
  grid.RemoveAllFilters();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 5, 8, 9}));
  EXPECT_TRUE(grid.NodeState(1));
  EXPECT_TRUE(grid.NodeState(2));
  grid.ExpandAll();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(NodesTest, ExpandAllOpensEveryNodeAlsoWithExpandOne) {
  Build(10);
  grid.AddNode(1, 3);
  grid.AddNode(4, 3);
  grid.ContractAll();
  grid.CellNode()->SetExpandOne(true);
  grid.ExpandAll();
  EXPECT_EQ(grid.RowCount(), 10);
  EXPECT_FALSE(grid.NodeState(1));
  EXPECT_FALSE(grid.NodeState(4));
}

// A real row hidden inside a collapsed node has no displayed row of its own:
// its displayed index is that of the next shown row. A node operation
// addressed to it never lands on that other row.
TEST_F(NodesTest, NodeOperationsOnAHiddenRowLeaveTheNextShownRowAlone) {
  const std::vector<std::pair<const char*, std::function<void(TRevUvarorEvur&)>>> roads{
      {"expanded with the next shown node collapsed",
       [](TRevUvarorEvur& g) {
         g.ContractNode(7);
         g.ExpandNode(3);
         EXPECT_TRUE(g.NodeState(2));
         g.ExpandNode(7);
       }},
      {"collapsed", [](TRevUvarorEvur& g) { g.ContractNode(3); }},
      {"node added", [](TRevUvarorEvur& g) { g.AddNode(5, 2); }},
      {"marked a summary", [](TRevUvarorEvur& g) { g.MarkSummaryRow(4); }},
  };
  for (const auto& [road, change] : roads) {
    SCOPED_TRACE(road);
    grid.RemoveAllNodes();
    Build(10);
    grid.AddNode(1, 6);
    grid.AddNode(3, 2);
    grid.AddNode(7, 2);
    grid.ContractNode(1);  // real rows 2 .. 6 hidden: real row 7 shows at row 2
    ASSERT_EQ(Shown(), (std::vector<int32_t>{0, 1, 7, 8, 9}));
    change(grid);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 7, 8, 9}));
    ASSERT_TRUE(grid.IsNode(2));
    EXPECT_EQ(grid.GetNodeSpan(2), 2);
    EXPECT_FALSE(grid.NodeState(2));
    EXPECT_EQ(grid.NumNodes(), 3);
    EXPECT_EQ(Level(3), 1);
  }
}

// Removing the node of a row hidden inside a collapsed node opens the nodes
// that hold it and removes that node, not the one of the next shown row.
TEST_F(NodesTest, RemovingTheNodeOfARowHiddenUnderANodeRemovesThatNode) {
  Build(10);
  grid.AddNode(1, 6);
  grid.AddNode(3, 2);
  grid.AddNode(7, 2);
  grid.ContractNode(3);
  grid.ContractNode(1);
  grid.RemoveNode(3);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(grid.IsNode(3));
  EXPECT_TRUE(grid.IsNode(1));
  EXPECT_TRUE(grid.IsNode(7));
  EXPECT_EQ(grid.NumNodes(), 2);
  for (int32_t r : {3, 4}) EXPECT_EQ(Level(r), 1) << r;
}

// A span past every row (written by hand, or read so from a damaged cell
// stream) reaches to the grid's last row: collapsing, expanding, looking up
// parents, growing the node and group calculations keep to the grid.
TEST_F(NodesTest, ASpanPastEveryRowReachesTheLastRow) {
  const std::vector<std::pair<const char*, std::function<void(TRevUvarorEvur&)>>> roads{
      {"span written", [](TRevUvarorEvur& g) { g.SetNodeSpan(1, INT32_MAX); }},
      {"span grown", [](TRevUvarorEvur& g) { g.UpdateNodeSpan(1, INT32_MAX); }},
      {"node object as a stream leaves it", [](TRevUvarorEvur& g) { g.GetCellGraphic(0, 1)->SetCellIndex(INT32_MAX); }},
  };
  for (const auto& [road, widen] : roads) {
    SCOPED_TRACE(road);
    grid.RemoveAllNodes();
    Build(8);
    grid.AddNode(1, 3);
    widen(grid);
    EXPECT_EQ(grid.GetParentRow(6), 1);
    grid.InsertChildRow(2, 0);
    grid.GroupCount(2);
    grid.ContractNode(1);
    EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1}));
    grid.ExpandNode(1);
    EXPECT_EQ(grid.RowCount(), 9);
    grid.ContractAll();
    EXPECT_EQ(grid.RowCount(), 2);
    grid.ExpandAll();
    EXPECT_EQ(grid.RowCount(), 9);
  }
}

struct TSpanTypeCase {
  int32_t Row;
  int32_t Expected;
};

class NodeSpanTypeTest : public NodeGridTest, public ::testing::WithParamInterface<TSpanTypeCase> {};

TEST_P(NodeSpanTypeTest, TreeLineGoesOnWhileTheNextRowIsAsDeep) {
  Build(9);
  grid.AddNode(1, 6);
  grid.AddNode(3, 2);
  EXPECT_EQ(grid.GetNodeSpanType(GetParam().Row), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, NodeSpanTypeTest,
                         ::testing::Values(TSpanTypeCase{1, 0}, TSpanTypeCase{2, 2}, TSpanTypeCase{3, 0},
                                           TSpanTypeCase{4, 1},                       // level 2 followed by level 1
                                           TSpanTypeCase{5, 2}, TSpanTypeCase{6, 1},  // followed by level 0
                                           TSpanTypeCase{8, 1}));                     // the last row

TEST_F(NodesTest, SortingInsideGroupsEndsEachGroupAtItsSpanPastARowHiddenInside) {
  Build(8);
  grid.AddNode(1, 4);
  grid.AddNode(5, 3);
  const char16_t* texts[] = {u"", u"", u"c", u"b", u"a", u"b0", u"z", u"y"};
  for (int32_t r = 0; r < 8; ++r) grid.SetCells(2, r, texts[r]);
  grid.HideRow(3);  // "b", inside the first group
  grid.SortSettings()->SetColumn(2);
  grid.SortSettings()->SetDirection(sdAscending);
  grid.QSortGroup();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 4, 2, 5, 7, 6}));
  EXPECT_TRUE(grid.IsNode(4));
  grid.UnHideRowsAll();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 4, 3, 2, 5, 7, 6}));
}

}  // namespace
