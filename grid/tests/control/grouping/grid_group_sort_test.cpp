// Sorting inside groups: the rows of each expanded group of the deepest
// level are sorted among themselves; headers, summaries and collapsed
// groups stay as they are.
#include <gtest/gtest.h>

#include "grid/control/core/grid_error.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/grouping.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/grouping/group_grid_fixture.h"

namespace {

using GroupSortTest = GroupGridTest;
using Texts = std::vector<String>;

// Sorts the rows inside groups and compares whole columns, blank header and summary cells
// included, with the expected order. Grouping on column 2 takes that column out of the grid, so
// the values built in column 3 are then sorted as column 2. Where column 1 is compared too, its
// row names show that whole rows moved. The last test sorts a grid that was never grouped.
TEST_F(GroupSortTest, RowsAreSortedWithinEachGroupOnly) {
  Build({{u"a", u"3"}, {u"a", u"1"}, {u"a", u"2"}, {u"b", u"9"}, {u"b", u"4"}});
  grid.Grouping()->SetSummary(true);
  grid.Group(2);
  grid.SortSettings()->SetColumn(2);
  grid.SortSettings()->SetDirection(sdAscending);
  grid.QSortGroup();
  EXPECT_EQ(Column(2), (Texts{u"t3", u"", u"1", u"2", u"3", u"", u"", u"4", u"9", u""}));
  EXPECT_EQ(Column(1), (Texts{u"t1", u"a", u"r2", u"r3", u"r1", u"", u"b", u"r5", u"r4", u""}));
  EXPECT_TRUE(grid.IsSummary(5));
  EXPECT_TRUE(grid.IsNode(6));
}

TEST_F(GroupSortTest, CollapsedGroupsKeepTheirOrder) {
  Build({{u"a", u"3"}, {u"a", u"1"}, {u"b", u"9"}, {u"b", u"4"}});
  grid.SortSettings()->SetAutoSortForGrouping(false);
  grid.Group(2);
  // Closed before the sort and opened after it, so group "a" still reads 3, 1 while the open group
  // "b" turns from 9, 4 into 4, 9.
  grid.ContractNode(1);
  grid.SortSettings()->SetColumn(2);
  grid.QSortGroup();
  grid.ExpandNode(1);
  EXPECT_EQ(Column(2), (Texts{u"t3", u"", u"3", u"1", u"", u"4", u"9"}));
}

TEST_F(GroupSortTest, IndexedSortInsideGroupsUsesTheIndexList) {
  Build({{u"a", u"x", u"2"}, {u"a", u"x", u"1"}, {u"a", u"w", u"5"}});
  grid.Group(2);
  // With no column in the index list the indexed sort throws instead of doing nothing.
  EXPECT_THROW(grid.QSortGroupIndexed(), EDazGridError);
  grid.SortIndexList()->AddIndex(2, true);
  // The second key runs downwards and settles the tie between the two "x" rows: 2 comes before 1.
  grid.SortIndexList()->AddIndex(3, false);
  grid.QSortGroupIndexed();
  EXPECT_EQ(Column(2), (Texts{u"t3", u"", u"w", u"x", u"x"}));
  EXPECT_EQ(Column(3), (Texts{u"t4", u"", u"5", u"2", u"1"}));
}

TEST_F(GroupSortTest, AGridWithoutNodesIsLeftAlone) {
  Build({{u"b"}, {u"a"}});
  grid.SortSettings()->SetColumn(2);
  grid.QSortGroup();
  EXPECT_EQ(Column(2), (Texts{u"t2", u"b", u"a"}));
}

}  // namespace
