// Filtering as the user types: a typed character adds a level, a deleted
// one removes the newest, any other change starts over.
#include <gtest/gtest.h>

#include <vector>

#include "grid/options/filter.h"
#include "grid/tests/control/cells/grid_rows_fixture.h"

namespace {

class NarrowDownTest : public GridRowsTest {
 protected:
  void SetUp() override {
    Build(3, 6);
    const char16_t* texts[] = {u"Alpha", u"Abbey", u"Beta", u"a b", u"Cab"};
    for (int32_t r = 1; r <= 5; ++r) grid.SetCells(1, r, texts[r - 1]);
  }
};

TEST_F(NarrowDownTest, TypingAddsLevelsAndDeletingRemovesTheNewest) {
  struct Step {
    const char16_t* typed;
    int32_t level;
    std::vector<int32_t> rows;
  };
  const Step steps[] = {
      {u"a", 1, {0, 1, 2, 3, 4, 5}},                         // every text holds an "a"
      {u"ab", 2, {0, 2, 5}},                                 // Abbey, Cab
      {u"abb", 3, {0, 2}},           {u"ab", 2, {0, 2, 5}},  // one character less: the newest level goes
      {u"a", 1, {0, 1, 2, 3, 4, 5}}, {u"be", 1, {0, 2, 3}},  // no single step: start over
      {u"", 0, {0, 1, 2, 3, 4, 5}},                          // an empty text removes every level
  };
  for (const Step& step : steps) {
    grid.NarrowDown(step.typed, 1);
    EXPECT_EQ(grid.FilterLevel(), step.level) << StringToUtf8(step.typed);
    EXPECT_EQ(RowOrder(), step.rows) << StringToUtf8(step.typed);
    EXPECT_EQ(grid.LastFilter(), step.typed);
  }
  EXPECT_TRUE(grid.FixedRowAlways());
}

TEST_F(NarrowDownTest, AColumnConditionIsAWildcardWithoutCaseAndQuotedForBlanks) {
  grid.NarrowDown(u"a b", 1);
  ASSERT_EQ(grid.Filter()->Count(), 1);
  const TFilterData& condition = *grid.Filter()->Items(0);
  EXPECT_EQ(condition.Condition(), u"\"*a b*\"");
  EXPECT_EQ(condition.Data(), fcNormal);
  EXPECT_FALSE(condition.CaseSensitive());
  EXPECT_EQ(condition.Column(), 1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 4})) << "the blank counts: Abbey does not match";
}

TEST_F(NarrowDownTest, ColumnMinusOneSearchesWholeRows) {
  grid.NarrowDown(u"r3", -1);
  ASSERT_EQ(grid.Filter()->Count(), 1);
  EXPECT_EQ(grid.Filter()->Items(0)->Data(), fcRow);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 3})) << "only row 3 holds \"r3\" in a cell name";
  grid.NarrowDown(u"", -1);
  EXPECT_EQ(grid.FilterLevel(), 0);
}

TEST_F(NarrowDownTest, AWholeRowSearchReadsEveryRealColumnWhileAColumnIsHidden) {
  grid.SetCells(2, 4, u"Zed");  // the last real column
  grid.HideColumn(1);
  grid.NarrowDown(u"zed", -1);
  EXPECT_EQ(RowOrder(), (std::vector<int32_t>{0, 4}));
}

}  // namespace
