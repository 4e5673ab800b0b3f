// Rows in node trees: child rows grow and shrink their enclosing nodes,
// normal rows move the hidden rows below them exactly once.
#include <gtest/gtest.h>

#include <cstdint>

#include "grid/tests/control/nodes/node_grid_fixture.h"

namespace {

using NodeRowsTest = NodeGridTest;

TEST_F(NodeRowsTest, ChildRowAtZeroOnANodeRowTakesOverTheNodeRowsTexts) {
  Build(8);
  grid.SetCells(2, 1, u"total");
  grid.AddNode(1, 3);
  grid.InsertChildRow(1, 0);
  EXPECT_EQ(grid.RowCount(), 9);
  EXPECT_TRUE(grid.IsNode(1));
  EXPECT_EQ(grid.Cells(1, 1), u"");
  EXPECT_EQ(grid.Cells(2, 1), u"");
  EXPECT_EQ(grid.Cells(1, 2), u"r1");
  EXPECT_EQ(grid.Cells(2, 2), u"total");
  EXPECT_FALSE(grid.IsNode(2));
  // The node is its own parent here and grows by the new row.
  EXPECT_EQ(grid.GetNodeSpan(1), 4);
  EXPECT_EQ(grid.GetSubNodeCount(1), 1);
  EXPECT_EQ(Level(2), 1);
}

TEST_F(NodeRowsTest, ChildRowInsideNestedNodesGrowsEveryEnclosingNode) {
  Build(10);
  grid.AddNode(1, 6);
  grid.AddNode(2, 3);
  grid.InsertChildRow(3, 1);  // below row 3, inside both nodes
  EXPECT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.GetNodeSpan(2), 4);
  EXPECT_EQ(grid.GetNodeSpan(1), 7);
  EXPECT_EQ(grid.GetSubNodeCount(2), 1);
  EXPECT_EQ(grid.GetSubNodeCount(1), 1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, -1, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Level(4), 2);
}

// An insertion offset that points outside the grid puts the row at the
// grid's edge, and the new row there takes its parent's level.
TEST(NodeChildRowOffsetTest, ChildRowWithAnOffsetOutsideTheGridLandsAtItsEdge) {
  struct Case {
    int32_t insertAt, newRow;
  };
  for (const Case c : {Case{-5, 0}, Case{100, 8}, Case{INT32_MAX, 8}}) {
    SCOPED_TRACE(c.insertAt);
    TRevUvarorEvur grid{nullptr};
    grid.SetColCount(3);
    grid.SetRowCount(8);
    for (int32_t r = 0; r < 8; ++r) grid.SetCells(1, r, u"r");
    grid.AddNode(1, 4);
    grid.InsertChildRow(2, c.insertAt);
    ASSERT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(grid.Cells(1, c.newRow), u"");
    ASSERT_TRUE(grid.HasCellProps(0, c.newRow));
    EXPECT_EQ(grid.CellProperties(0, c.newRow)->NodeLevel(), 1);
  }
}

TEST_F(NodeRowsTest, ChildRowUnderACollapsedParentExpandsIt) {
  Build(8);
  grid.AddNode(1, 3);
  grid.ContractNode(1);
  grid.InsertChildRow(1, 1);
  EXPECT_FALSE(grid.NodeState(1));
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, -1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(grid.GetNodeSpan(1), 4);
}

TEST_F(NodeRowsTest, RemovingAChildRowShrinksItsEnclosingNodes) {
  Build(10);
  grid.AddNode(1, 6);
  grid.AddNode(2, 3);
  grid.RemoveChildRow(3);
  EXPECT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.GetNodeSpan(2), 2);
  EXPECT_EQ(grid.GetNodeSpan(1), 5);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
}

// A child row hidden either way: inside a collapsed node, or by hand inside an
// expanded one.
struct HiddenChild {
  const char* name;
  void (*hide)(TRevUvarorEvur&);
};
class RemoveHiddenChildRowTest : public NodeGridTest, public ::testing::WithParamInterface<HiddenChild> {};

TEST_P(RemoveHiddenChildRowTest, RemovesThatRowAndNoOther) {
  Build(8);
  grid.AddNode(1, 4);  // real rows 1..4: the node row and its children 2, 3 and 4
  GetParam().hide(grid);
  grid.RemoveChildRow(3);  // a real row: the node's second child
  grid.UnHideRowsAll();
  grid.ExpandAll();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(grid.GetNodeSpan(1), 3);
}

INSTANTIATE_TEST_SUITE_P(
    NodeRows, RemoveHiddenChildRowTest,
    ::testing::Values(HiddenChild{"InACollapsedNode", [](TRevUvarorEvur& g) { g.ContractNode(1); }},
                      HiddenChild{"HiddenByHandInAnExpandedNode", [](TRevUvarorEvur& g) { g.HideRow(3); }}),
    [](const ::testing::TestParamInfo<HiddenChild>& info) { return std::string(info.param.name); });

TEST_F(NodeRowsTest, NormalRowAboveACollapsedNodeMovesItsHiddenRowsOnce) {
  Build(8);
  grid.AddNode(3, 3);
  grid.ContractNode(3);
  grid.InsertNormalRow(1);
  grid.SetCells(1, 1, u"new");
  grid.ExpandNode(4);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, -1, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(grid.NumHiddenRows(), 0);
}

TEST_F(NodeRowsTest, RemovingANormalRowTakesTheRealRow) {
  Build(8);
  grid.AddNode(1, 3);
  grid.ContractNode(1);
  grid.RemoveNormalRow(5);  // displayed as row 3
  grid.ExpandNode(1);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 6, 7}));
}

}  // namespace
