// Row flags kept by real row (a persistent disjunct row selection, the
// enabled rows) repaint the row where that real row shows, and nothing while
// it is hidden; disabling a row moves the current row only when it is that row.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/tests/control/painting/pending_repaint.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/show_modified.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Real rows 2 and 3 are hidden, so real row 6 shows as row 4.
class RealRowFlagRepaintTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 300, 260});
    grid->SetDefaultRowHeight(20);
    grid->SetColCount(3);
    grid->SetRowCount(10);
    grid->MouseActions()->SetDisjunctRowSelect(true);
    grid->MouseActions()->SetRowSelectPersistent(true);
    grid->HideRows(2, 3);
    ShowForm();
  }
  // The rows from 1 whose whole rectangle the pending repaint covers.
  std::vector<int32_t> DirtyRows() {
    std::vector<int32_t> rows;
    for (int32_t r = 1; r < grid->RowCount(); ++r)
      if (RepaintCovers(grid, 1, r)) rows.push_back(r);
    return rows;
  }

  TRevUvarorEvur* grid = nullptr;
};

struct RealRowFlagCase {
  const char* what;
  std::function<void(TRevUvarorEvur&)> prepare, change;
  std::vector<int32_t> repainted;
};

TEST_F(RealRowFlagRepaintTest, AChangedFlagRepaintsTheRowWhereItsRealRowShows) {
  const RealRowFlagCase cases[] = {
      {"real row 6 selected", nullptr, [](TRevUvarorEvur& g) { g.SetRowSelect(6, true); }, {4}},
      {"real row 6 unselected",
       [](TRevUvarorEvur& g) { g.SetRowSelect(6, true); },
       [](TRevUvarorEvur& g) { g.SetRowSelect(6, false); },
       {4}},
      {"hidden real row 3 selected", nullptr, [](TRevUvarorEvur& g) { g.SetRowSelect(3, true); }, {}},
      {"the selection of real row 6 cleared",
       [](TRevUvarorEvur& g) { g.SetRowSelect(6, true); },
       [](TRevUvarorEvur& g) { g.ClearRowSelect(); },
       {4}},
      {"the selection of hidden real row 2 cleared",
       [](TRevUvarorEvur& g) { g.SetRowSelect(2, true); },
       [](TRevUvarorEvur& g) { g.ClearRowSelect(); },
       {}},
      {"real row 6 disabled", nullptr, [](TRevUvarorEvur& g) { g.SetRowEnabled(6, false); }, {4}},
      {"hidden real row 2 disabled", nullptr, [](TRevUvarorEvur& g) { g.SetRowEnabled(2, false); }, {}},
  };
  for (const RealRowFlagCase& c : cases) {
    SCOPED_TRACE(c.what);
    grid->ClearRowSelect();
    if (c.prepare) c.prepare(*grid);
    Driver.RunUntilIdle();
    ASSERT_TRUE(DirtyRows().empty());
    c.change(*grid);
    EXPECT_EQ(DirtyRows(), c.repainted);
    Driver.RunUntilIdle();
  }
}

TEST_F(RealRowFlagRepaintTest, DisablingMovesTheCurrentRowOnlyWhenItIsTheRowDisabled) {
  grid->SetRow(4);  // real row 6
  grid->SetRowEnabled(4, false);
  EXPECT_EQ(grid->Row(), 4) << "real row 4 is not the current row";
  grid->SetRowEnabled(1, false);
  grid->SetRowEnabled(6, false);
  EXPECT_EQ(grid->Row(), 3) << "the first other enabled row: rows 1 and 2 (real 1 and 4) are disabled";
  EXPECT_FALSE(grid->RowEnabled(6));
}

// The modified rows are marked in column 0: a new mark colour repaints that
// column, every time, and leaves the others as they are.
TEST_F(RealRowFlagRepaintTest, TheModifiedMarksColourRepaintsTheFirstColumnOnly) {
  for (TColor color : {TColor(0x0000FF), TColor(0x0000FF)}) {
    Driver.RunUntilIdle();
    grid->ShowModified()->SetColor(color);
    EXPECT_TRUE(RepaintCovers(grid, 0, 1));
    EXPECT_TRUE(RepaintCovers(grid, 0, grid->RowCount() - 1));
    EXPECT_FALSE(RepaintCovers(grid, 1, 1));
    EXPECT_FALSE(RepaintCovers(grid, 2, 4));
  }
}

}  // namespace
