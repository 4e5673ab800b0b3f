// Collapsing and expanding nodes among rows that a filter or the hand hid:
// expanding shows again exactly the rows the collapse hid, so the grid
// looks as it did before the collapse, as the same grid without those rows.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "grid/tests/control/nodes/node_grid_fixture.h"

namespace {

// How the node at row 2 is collapsed and expanded.
enum class TRoad { NodeByNode, ExpandAll, ContractAll };

struct THiddenAroundCase {
  std::string Name;
  std::set<int32_t> FilteredOut;  // rows the filter drops
  std::set<int32_t> HiddenByHand;
  bool Nested;  // a collapsed node at row 3 (rows 3 .. 4) inside the block
  TRoad Road;
};

void PrintTo(const THiddenAroundCase& Case, std::ostream* Out) { *Out << Case.Name; }

class NodeHiddenRowsTest : public NodeGridTest, public ::testing::WithParamInterface<THiddenAroundCase> {
 protected:
  // Ten rows (row 0 fixed), a node at row 2 over rows 2 .. 5, the rows of
  // the case hidden by hand and then filtered out.
  void BuildCase() {
    const THiddenAroundCase& c = GetParam();
    Build(10);
    grid.SetFixedRows(1);
    grid.AddNode(2, 4);
    if (c.Nested) grid.AddNode(3, 2);
    for (const int32_t r : c.HiddenByHand) grid.HideRow(r);
    grid.OnCustomFilter = [this, out = c.FilteredOut](TObject*, int32_t ARow, bool& AcceptRow) {
      const String text = grid.Cells(1, ARow);
      AcceptRow = !out.contains(StrToInt(text.substr(1)));
    };
    if (!c.FilteredOut.empty()) grid.SetFilterActive(true);
  }
  // The rows 0 .. 9 without the rows of the case.
  static std::vector<int32_t> RowsLeft() {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < 10; ++r)
      if (!GetParam().FilteredOut.contains(r) && !GetParam().HiddenByHand.contains(r)) rows.push_back(r);
    return rows;
  }
};

TEST_P(NodeHiddenRowsTest, ExpandingShowsTheRowsTheCollapseHidAndNoOthers) {
  BuildCase();
  ASSERT_EQ(Shown(), RowsLeft());
  if (GetParam().Nested) grid.ContractNode(3);
  if (GetParam().Road == TRoad::ContractAll)
    grid.ContractAll();
  else
    grid.ContractNode(2);
  std::vector<int32_t> collapsed{0, 1, 2};
  for (const int32_t r : RowsLeft())
    if (r > 5) collapsed.push_back(r);
  ASSERT_EQ(Shown(), collapsed);
  if (GetParam().Road == TRoad::ExpandAll)
    grid.ExpandAll();
  else
    grid.ExpandNode(2);
  EXPECT_EQ(Shown(), RowsLeft());
  EXPECT_FALSE(grid.NodeState(grid.RealToDisplRow(2)));
  if (GetParam().Nested) EXPECT_FALSE(grid.NodeState(grid.RealToDisplRow(3))) << "nested nodes open as a whole";
  for (const int32_t r : GetParam().HiddenByHand) EXPECT_TRUE(grid.IsHiddenRow(r)) << r;
  // Nothing was lost on the way: every row comes back at its place.
  grid.SetFilterActive(false);
  grid.UnHideRowsAll();
  EXPECT_EQ(Shown(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeHiddenRowsTest,
    ::testing::Values(THiddenAroundCase{"FilteredInsideAndAfterTheBlock", {4, 6, 7}, {}, false, TRoad::NodeByNode},
                      THiddenAroundCase{"HiddenByHandAfterTheBlock", {}, {6, 7}, false, TRoad::NodeByNode},
                      THiddenAroundCase{"HiddenByHandInsideAndAfterTheBlock", {}, {3, 6}, false, TRoad::NodeByNode},
                      THiddenAroundCase{"FilteredAndHiddenByHand", {7}, {4, 6}, false, TRoad::NodeByNode},
                      THiddenAroundCase{"FilteredWithANestedCollapsedNode", {5, 6}, {}, true, TRoad::NodeByNode},
                      THiddenAroundCase{"FilteredThroughExpandAll", {4, 6, 7}, {}, false, TRoad::ExpandAll},
                      THiddenAroundCase{"HiddenByHandThroughExpandAll", {}, {3, 6, 7}, false, TRoad::ExpandAll},
                      THiddenAroundCase{"FilteredThroughContractAll", {4, 6}, {}, false, TRoad::ContractAll},
                      THiddenAroundCase{"HiddenByHandThroughContractAll", {}, {3, 6}, true, TRoad::ContractAll}),
    [](const ::testing::TestParamInfo<THiddenAroundCase>& info) { return info.param.Name; });

}  // namespace
