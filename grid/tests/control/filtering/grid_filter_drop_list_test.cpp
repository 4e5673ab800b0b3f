// Opening a column's filter list from a release on the header's filter
// button: which list, its entries and checks, where it goes, and closing.
#include <gtest/gtest.h>

#include "grid/companions/drop_lists.h"
#include "grid/control/core/grid_control.h"
#include "grid/options/filter.h"
#include "grid/options/filter_dropdown.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/canvas.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Only column 2 offers filter entries. An entry may be written name=condition: the list shows the
// name, and the part after the sign is the condition it stands for.
class GridFilterDropListTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 200});
    grid->OnGetColumnFilter = [](TObject*, int32_t Column, TStrings* Filter) {
      if (Column != 2) return;
      Filter->Add(u"trout");
      Filter->Add(u"brown trout=\"brown trout\"");
      Filter->Add(u"perch");
    };
    ShowForm();
  }
  // The middle of the filter button of a header cell.
  TPoint ButtonOf(int32_t col) {
    // The button takes up the 16 pixels at the cell's right end, less a small margin. Ten pixels
    // in from the right edge and five down is a point well within it.
    const TRect cell = grid->CellRect(col, 0);
    return {cell.Right - 10, cell.Top + 5};
  }
  // True only when this release opened a list; a release that closes one answers false.
  bool ReleaseOnButton(int32_t col) {
    const TPoint at = ButtonOf(col);
    return grid->FilterListRelease(at.x, at.y);
  }

  TRevUvarorEvur* grid = nullptr;
};

// Removing a column's filter repaints the column's header cell where it
// shows: behind a hidden column that is one column further left.
TEST_F(GridFilterDropListTest, RemovingAColumnsFilterRepaintsItsHeaderWhereItShows) {
  grid->SetColCount(6);
  // Real column 4 now shows as column 3, so a repaint aimed at the real number would hit the wrong
  // header cell.
  grid->HideColumn(1);
  grid->Filter()->ColumnFilter(4)->SetCondition(u"trout");
  // Pending painting is done first, so the update rectangle read below holds only what the removal
  // itself invalidates.
  Driver.RunUntilIdle();
  grid->Filter()->RemoveColumnFilter(4);
  TRect dirty;
  ASSERT_TRUE(GetUpdateRect(grid->Handle(), &dirty, FALSE));
  const TRect shown = grid->CellRect(3, 0), other = grid->CellRect(4, 0);
  EXPECT_TRUE(dirty.Left <= shown.Left && dirty.Top <= shown.Top && dirty.Right >= shown.Right &&
              dirty.Bottom >= shown.Bottom)
      << "real column 4 shows as column 3";
  EXPECT_LE(dirty.Right, other.Left + 1) << "the column it does not show in stays";
}

TEST_F(GridFilterDropListTest, TheButtonOpensThePlainListBelowIt) {
  ASSERT_TRUE(ReleaseOnButton(2));
  TDropList& list = *grid->DropList();
  EXPECT_TRUE(list.Visible());
  EXPECT_FALSE(grid->DropCheckList()->Visible());
  ASSERT_EQ(list.Items()->Count(), 3);
  // The filter list keeps its entries sorted.
  EXPECT_EQ(list.Items()->Strings(0), u"brown trout");
  EXPECT_EQ(list.Items()->Strings(2), u"trout");
  EXPECT_EQ(list.ItemIndex(), 0);
  const TRect cell = grid->CellRect(2, 0);
  // The list hangs from the button: its left edge is the button's, 16 pixels in from the cell's
  // right, and its top lies 16 pixels below the cell's top.
  EXPECT_EQ(list.Left(), cell.Right - 16);
  EXPECT_EQ(list.Top(), cell.Top + 16);
  EXPECT_EQ(list.Width(), grid->FilterDropDown()->Width());
  EXPECT_EQ(list.Height(), grid->FilterDropDown()->Height());
  EXPECT_EQ(grid->FilterListColumn(), 2);
  EXPECT_TRUE(list.Focused());
}

TEST_F(GridFilterDropListTest, TheCheckListChecksTheColumnsConditions) {
  grid->SetFilterDropDownCheck(true);
  TFilterData* data = grid->Filter()->Add();
  data->SetColumn(2);
  // The quotes belong to the condition. They match the part after the sign in the "brown trout"
  // entry, which sorts to index 0.
  data->SetCondition(u"\"brown trout\"");
  // "perch" is also an entry of column 2, at index 1. A check list that ignored the condition's
  // column would tick it.
  TFilterData* other = grid->Filter()->Add();
  other->SetColumn(3);
  other->SetCondition(u"perch");
  ASSERT_TRUE(ReleaseOnButton(2));
  TDropCheckList& list = *grid->DropCheckList();
  EXPECT_TRUE(list.Visible());
  EXPECT_FALSE(grid->DropList()->Visible());
  EXPECT_TRUE(list.Checked(0));
  EXPECT_FALSE(list.Checked(1));
  EXPECT_FALSE(list.Checked(2));
}

TEST_F(GridFilterDropListTest, ReleasesThatDoNotOpenAListCloseTheOpenOne) {
  struct Case {
    const char* Name;
    TPoint At;
  };
  ASSERT_TRUE(ReleaseOnButton(2));
  const TRect cell = grid->CellRect(2, 0);
  const Case cases[] = {
      {"the open list's own button", ButtonOf(2)},
      {"left of the button", {cell.Right - 20, cell.Top + 5}},
      {"on the button's right margin", {cell.Right - 2, cell.Top + 5}},
      {"a column without filter entries", ButtonOf(3)},
      {"a normal row", {cell.Right - 10, grid->CellRect(2, 1).Top + 5}},
  };
  // Each case starts with the list open. The release has to close it and reset the column to -1,
  // and the list is then opened again for the next case.
  for (const Case& c : cases) {
    EXPECT_FALSE(grid->FilterListRelease(c.At.x, c.At.y)) << c.Name;
    EXPECT_FALSE(grid->DropList()->Visible()) << c.Name;
    EXPECT_EQ(grid->FilterListColumn(), -1) << c.Name;
    ReleaseOnButton(2);
  }
}

TEST_F(GridFilterDropListTest, ColumnWidthAndAutoSizeSetTheListsWidth) {
  grid->FilterDropDown()->SetColumnWidth(true);
  ASSERT_TRUE(ReleaseOnButton(2));
  const TRect cell = grid->CellRect(2, 0);
  // With ColumnWidth the list lines up with the whole cell, not with the button.
  EXPECT_EQ(grid->DropList()->Left(), cell.Left);
  EXPECT_EQ(grid->DropList()->Width(), cell.Right - cell.Left);

  // The list is closed first because a release on the button of an open list closes it and opens
  // nothing.
  grid->HideFilterLists();
  grid->FilterDropDown()->SetColumnWidth(false);
  grid->FilterDropDown()->SetAutoSize(true);
  ASSERT_TRUE(ReleaseOnButton(2));
  // The width must be measured in the drop-down's own font. "brown trout" is the longest of the
  // three entries, so it decides the width.
  grid->Canvas()->Font()->Assign(grid->FilterDropDown()->Font());
  const int32_t widest = grid->Canvas()->TextWidth(u"brown trout");
  EXPECT_EQ(grid->DropList()->Width(), widest + 8 + 2 * GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(GridFilterDropListTest, TheListStaysInsideTheGrid) {
  grid->FilterDropDown()->SetWidth(300);
  ASSERT_TRUE(ReleaseOnButton(2));
  // Hung from the button, 300 pixels would run past the grid's right edge, so the list moves left
  // until it just fits.
  EXPECT_EQ(grid->DropList()->Left(), grid->ClientWidth() - 300);
  grid->HideFilterLists();
  grid->FilterDropDown()->SetWidth(1000);
  ASSERT_TRUE(ReleaseOnButton(2));
  // At 1000 pixels the list is wider than the grid, and fitting it to the right edge would give a
  // negative left. It stops at 0.
  EXPECT_EQ(grid->DropList()->Left(), 0);
}

// A right-to-left grid shows the filter button at the mirrored place, the
// cell's left edge on screen: the release finds it there, the list hangs
// below it from the button's outer edge, and a release there sorts nothing.
TEST_F(GridFilterDropListTest, AMirroredGridFindsTheFilterButtonAtTheCellsLeftEdge) {
  MiddleEastScope hebrew;
  grid->SetBiDiMode(bdRightToLeft);
  Driver.RunUntilIdle();
  const TRect cell = grid->CellRect(2, 0);
  EXPECT_FALSE(grid->FilterListRelease(cell.Right - 10, cell.Top + 5)) << "the layout's left end has no button";
  ASSERT_TRUE(grid->FilterListRelease(cell.Left + 10, cell.Top + 5));
  // Subtracting the width puts the list's right edge at the cell's left plus 16, so the list
  // stretches leftwards from there.
  EXPECT_EQ(grid->DropList()->Left(), cell.Left + 16 - grid->FilterDropDown()->Width());
  EXPECT_EQ(grid->DropList()->Top(), cell.Top + 16);

  grid->SortSettings()->SetShow(true);
  // The numbers run downwards, from RowCount - 1 in row 1 to 1 in the last row, so an ascending
  // sort has something to move.
  for (int32_t r = 1; r < grid->RowCount(); ++r) grid->SetCells(2, r, IntToStr(grid->RowCount() - r));
  THeaderRelease release{cell.Left + 8, cell.Top + 5, 0, {}};
  EXPECT_FALSE(grid->HeaderClickSort(release)) << "on the button";
  // Only X changes between the two releases, so the place alone decides whether the header sorts.
  release.X = cell.Right - 8;
  EXPECT_TRUE(grid->HeaderClickSort(release)) << "at the cell's other end";
}

}  // namespace
