// Window controls in cells stay on their cells while the grid scrolls:
// hidden out of view, shown again on the cell grown by one pixel, left alone
// in fixed cells, and nothing at all before the grid has a window.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "grid/control/cellobjects/cell_controls_batch.h"
#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "grid/model/control_list.h"
#include "grid/options/filter.h"
#include "grid/options/sort_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/buttons/button.h"

namespace {

// Puts a grid of 100 rows on a shown form. At 220 pixels high it cannot show them all, so the
// tests can scroll a control's cell out of view and back.
class CellControlPlacementTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 380, 220});
    grid->SetColCount(5);
    grid->SetRowCount(100);
    ShowForm();
  }
  // The form owns the button, so a test that does not delete it leaves that to the form.
  TButton* NewButton() { return new TButton(Form); }
  // The cell's rectangle grown by one pixel to the left and top.
  TRect GrownCell(int32_t col, int32_t row) {
    // CellRect takes display positions. A test with a hidden column or row must pass the place
    // where the cell shows, not its real index.
    const TRect r = grid->CellRect(col, row);
    return TRect{r.Left - 1, r.Top - 1, r.Right, r.Bottom};
  }

  TRevUvarorEvur* grid = nullptr;
};

TEST_F(CellControlPlacementTest, AControlSitsOnItsCellGrownByOnePixel) {
  TButton* button = NewButton();
  grid->SetCellControls(2, 3, button);
  EXPECT_EQ(grid->CellControls(2, 3), button);
  EXPECT_EQ(button->Parent(), grid);
  // The grid takes the button over as its child, so the button's bounds and the cell's rectangle
  // are in the same coordinates and can be compared directly.
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 3));
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  // The list entry carries the cell's position, with Y as the row.
  EXPECT_EQ(grid->ControlList()->Control(0)->Y(), 3);

  // Setting null is how a control is taken off: the cell and the list both let go of it.
  grid->SetCellControls(2, 3, nullptr);
  EXPECT_EQ(grid->CellControls(2, 3), nullptr);
  EXPECT_EQ(grid->ControlList()->Count(), 0);
}

TEST_F(CellControlPlacementTest, AGrownGridShowsTheControlsItNowHasRoomFor) {
  TButton* button = NewButton();
  grid->SetCellControls(2, 15, button);
  // Scrolling away and back makes the grid lay its controls out, which hides the button of row 15
  // below the lower edge. Without it the test could not show that growing the grid brings the
  // button into view.
  grid->SetTopRow(2);
  grid->SetTopRow(1);
  ASSERT_FALSE(button->Visible());
  grid->SetHeight(500);
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 15));
}

TEST_F(CellControlPlacementTest, ControlsScrolledOutAreHiddenAndComeBackOnTheirCell) {
  TButton* button = NewButton();
  grid->SetCellControls(2, 3, button);
  grid->SetTopRow(50);
  EXPECT_FALSE(button->Visible());
  grid->SetTopRow(1);
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 3));
  // With row 2 on top the cell has moved up by one row; GrownCell reads the cell's place afresh,
  // so the button must have moved the same way.
  grid->SetTopRow(2);
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 3));
}

TEST_F(CellControlPlacementTest, ControlsInFixedCellsAreNeverMovedOrHidden) {
  TButton* button = NewButton();
  grid->SetCellControls(0, 3, button);
  // The place is taken before scrolling, since a control in the fixed column 0 is compared with
  // where it was put and not with where row 3 would be now.
  const TRect placed = button->BoundsRect();
  grid->SetTopRow(50);
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(button->BoundsRect(), placed);
}

TEST_F(CellControlPlacementTest, InsertedAndRemovedRowsTakeTheControlsAlong) {
  TButton* button = NewButton();
  grid->SetCellControls(2, 3, button);
  // Two rows inserted at row 1 push row 3 down to 5, and removing one row above it brings it back
  // to 4. The list entry and the button's bounds must both follow.
  grid->InsertRows(1, 2);
  EXPECT_EQ(grid->ControlList()->Control(0)->Y(), 5);
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 5));
  grid->RemoveRows(1, 1);
  EXPECT_EQ(grid->ControlList()->Control(0)->Y(), 4);
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 4));
}

TEST_F(CellControlPlacementTest, InsertedAndRemovedColumnsTakeTheControlsAlong) {
  TButton* kept = NewButton();
  TButton* removed = NewButton();
  grid->SetCellControls(3, 2, kept);
  grid->SetCellControls(1, 2, removed);
  // Looks the button up by its address, so the test does not depend on the order of the list. The
  // answer -1 means that the button is not in the list.
  const auto columnOf = [this](TButton* button) {
    for (int32_t i = 0; i < grid->ControlList()->Count(); ++i)
      if (grid->ControlList()->Control(i)->Control() == button) return grid->ControlList()->Control(i)->X();
    return -1;
  };
  // One column inserted at 1 moves the buttons from columns 3 and 1 to 4 and 2.
  grid->InsertCols(1, 1);
  EXPECT_EQ(columnOf(kept), 4);
  EXPECT_EQ(columnOf(removed), 2);
  EXPECT_EQ(kept->BoundsRect(), GrownCell(4, 2));
  EXPECT_EQ(removed->BoundsRect(), GrownCell(2, 2));
  // Column 2 now holds the second button, which goes with it, and the first one moves from 4 back
  // to 3.
  grid->RemoveCols(2, 1);
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(columnOf(kept), 3);
  EXPECT_EQ(kept->BoundsRect(), GrownCell(3, 2));
  EXPECT_FALSE(removed->Visible()) << "the removed column's control leaves with it";
}

TEST_F(CellControlPlacementTest, TheControlOfARemovedRowLeavesAndTheRowBelowKeepsItsOwn) {
  TButton* removed = NewButton();
  TButton* below = NewButton();
  grid->SetCellControls(2, 3, removed);
  grid->SetCellControls(2, 4, below);
  // Row 4 becomes row 3, the position the removed control had. The entry left in the list must
  // belong to the row that moved up.
  grid->RemoveRows(3, 1);
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(grid->ControlList()->Control(0)->Control(), below);
  EXPECT_EQ(below->BoundsRect(), GrownCell(2, 3));
  EXPECT_FALSE(removed->Visible());
  grid->CellControlsUpdate(false);
  EXPECT_FALSE(removed->Visible()) << "no later layout brings it back";
}

TEST_F(CellControlPlacementTest, SortedRowsTakeTheirControlsAlong) {
  // Four rows leave the heading and three rows to sort.
  grid->SetRowCount(4);
  const char16_t* texts[] = {u"cherry", u"apple", u"banana"};
  std::vector<TButton*> buttons;
  for (int32_t r = 1; r <= 3; ++r) {
    grid->SetCells(1, r, texts[r - 1]);
    buttons.push_back(NewButton());
    grid->SetCellControls(2, r, buttons.back());
  }
  grid->Sort(1, sdAscending);
  ASSERT_EQ(grid->Cells(1, 1), u"apple");
  // cherry, apple, banana went to rows 3, 1, 2.
  const int32_t expectedRows[] = {3, 1, 2};
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(grid->CellControls(2, expectedRows[i]), buttons[i]);
    EXPECT_EQ(buttons[i]->BoundsRect(), GrownCell(2, expectedRows[i]));
  }
}

TEST_F(CellControlPlacementTest, SwappedRowsAndColumnsPlaceTheirControlsAtOnce) {
  TButton* upper = NewButton();
  TButton* lower = NewButton();
  grid->SetCellControls(2, 3, upper);
  grid->SetCellControls(2, 6, lower);
  // After the rows trade places the buttons stand at (2, 6) and (2, 3). Swapping columns 2 and 4
  // then takes them to (4, 6) and (4, 3), without a separate call for a layout in between.
  grid->SwapRows(3, 6);
  EXPECT_EQ(upper->BoundsRect(), GrownCell(2, 6));
  EXPECT_EQ(lower->BoundsRect(), GrownCell(2, 3));
  grid->SwapColumns(2, 4);
  EXPECT_EQ(upper->BoundsRect(), GrownCell(4, 6));
  EXPECT_EQ(lower->BoundsRect(), GrownCell(4, 3));
}

// A control freed by its owner leaves its cell: the grid neither lays it out
// nor hands it out again.
TEST_F(CellControlPlacementTest, AControlFreedFromOutsideLeavesItsCell) {
  // Owned by no one: only the grid's own registration tells it.
  auto* freed = new TButton(nullptr);
  TButton* kept = NewButton();
  grid->SetCellControls(2, 3, freed);
  grid->SetCellControls(3, 4, kept);
  // Two places refer to the button: the control list and the cell's properties. Both have to drop
  // it now, because a later layout or rebuild would otherwise use a freed object.
  delete freed;
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(grid->ControlList()->Control(0)->Control(), kept);
  EXPECT_EQ(grid->CellControls(2, 3), nullptr);
  // Scrolling away and back lays the controls out and the update with true rebuilds the list from
  // the cells, so a pointer left in either place would turn up here.
  grid->SetTopRow(50);
  grid->SetTopRow(1);
  grid->CellControlsUpdate(true);
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(kept->BoundsRect(), GrownCell(3, 4));
  // Also while its row is hidden.
  TButton* hidden = NewButton();
  grid->SetCellControls(2, 6, hidden);
  grid->HideRow(6);
  // The cell is not on display at this moment, so the grid must look among its hidden rows too
  // when it forgets the control.
  delete hidden;
  grid->UnHideRow(6);
  grid->CellControlsUpdate(true);
  EXPECT_EQ(grid->CellControls(2, 6), nullptr);
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(grid->ControlList()->Control(0)->Control(), kept);
}

TEST_F(CellControlPlacementTest, AControlOfAHiddenRowIsHidden) {
  TButton* button = NewButton();
  grid->SetCellControls(2, 3, button);
  grid->HideRow(3);
  grid->CellControlsUpdate(false);
  EXPECT_FALSE(button->Visible());
}

// Every road that hides a row hides its control and moves the controls
// below up with their rows at once; showing the row again puts them back.
TEST_F(CellControlPlacementTest, HidingAndShowingARowPlacesTheControlsAtOnce) {
  // A road is a way to hide row 3 and the matching way to show it again. Both steps are kept
  // together so that one loop can check the same places for each.
  struct Road {
    const char* what;
    std::function<void(TRevUvarorEvur&)> hide, show;
  };
  const Road roads[] = {
      {"by hand", [](TRevUvarorEvur& g) { g.HideRow(3); }, [](TRevUvarorEvur& g) { g.UnHideRow(3); }},
      {"by a filter level",
       [](TRevUvarorEvur& g) {
         // The condition keeps rows whose column 1 does not read drop, and row 3 is the one that
         // does.
         TFilterData* item = g.Filter()->Add();
         item->SetColumn(1);
         item->SetCondition(u"!drop");
         g.ApplyFilter();
       },
       [](TRevUvarorEvur& g) { g.RemoveAllFilters(); }},
      {"under a node",
       [](TRevUvarorEvur& g) {
         // The node in row 2 spans two rows, itself and row 3, so contracting it hides row 3
         // alone.
         g.AddNode(2, 2);
         g.ContractNode(2);
       },
       [](TRevUvarorEvur& g) { g.ExpandNode(2); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    // The texts are written anew for each road, with drop in row 3 alone, because the filter picks
    // the row by its text and the checks below read it.
    for (int32_t r = 1; r < 10; ++r) grid->SetCells(1, r, r == 3 ? u"drop" : u"keep");
    TButton* hidden = NewButton();
    TButton* below = NewButton();
    grid->SetCellControls(3, 3, hidden);
    grid->SetCellControls(3, 5, below);
    road.hide(*grid);
    // With row 3 gone the next row shows in its place. This is asserted first, so that a road that
    // hid nothing is told apart from a control that was not moved.
    ASSERT_EQ(grid->Cells(1, 3), u"keep");
    EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(below->Visible());
    // The lower control belongs to row 5, which shows as row 4 while one row above it is hidden.
    EXPECT_EQ(below->BoundsRect(), GrownCell(3, 4));
    road.show(*grid);
    ASSERT_EQ(grid->Cells(1, 3), u"drop");
    EXPECT_TRUE(hidden->Visible());
    EXPECT_EQ(hidden->BoundsRect(), GrownCell(3, 3));
    EXPECT_EQ(below->BoundsRect(), GrownCell(3, 5));
    // The cells let go of both buttons before they are deleted, so the next road starts from a
    // grid without controls.
    grid->SetCellControls(3, 3, nullptr);
    grid->SetCellControls(3, 5, nullptr);
    delete hidden;
    delete below;
  }
}

// A control its owner frees while it sits in a cell leaves the grid: the
// grid neither places nor shows it again, whether its row is shown, hidden
// by hand or under a collapsed node when it goes.
TEST_F(CellControlPlacementTest, AControlFreedWhilePlacedLeavesTheGrid) {
  struct Road {
    const char* what;
    std::function<void(TRevUvarorEvur&)> hide, show;
  };
  // The first road changes nothing, so that the same steps also cover a control whose row stays on
  // display.
  const auto nothing = [](TRevUvarorEvur&) {};
  const Road roads[] = {
      {"shown", nothing, nothing},
      {"hidden by hand", [](TRevUvarorEvur& g) { g.HideRow(3); }, [](TRevUvarorEvur& g) { g.UnHideRow(3); }},
      {"under a node",
       [](TRevUvarorEvur& g) {
         // This node spans three rows, so rows 3 and 4 go under it, and the kept control in row 6
         // is back in its place once the node is expanded.
         g.AddNode(2, 3);
         g.ContractNode(2);
       },
       [](TRevUvarorEvur& g) { g.ExpandNode(2); }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.what);
    TButton* freed = NewButton();
    TButton* kept = NewButton();
    grid->SetCellControls(3, 3, freed);
    grid->SetCellControls(3, 6, kept);
    road.hide(*grid);
    delete freed;
    road.show(*grid);
    // A rebuild reads the controls from the cells. If the cell of the freed button still named it,
    // the button would come back into the list here.
    grid->CellControlsUpdate(true);
    EXPECT_EQ(grid->CellControls(3, 3), nullptr);
    ASSERT_EQ(grid->ControlList()->Count(), 1);
    EXPECT_EQ(grid->ControlList()->Control(0)->Control(), kept);
    EXPECT_EQ(kept->BoundsRect(), GrownCell(3, 6));
    grid->SetCellControls(3, 6, nullptr);
    delete kept;
  }
}

TEST_F(CellControlPlacementTest, RebuildingTakesTheControlsFromTheCells) {
  TButton* button = NewButton();
  button->SetParent(grid);
  // Writing to the properties goes round the grid: the cell knows the control but the list does
  // not, so the count is still 0 until the update with true collects it. The parent is set by hand
  // for the same reason.
  grid->CellProperties(3, 4)->SetControl(button);
  EXPECT_EQ(grid->ControlList()->Count(), 0);
  grid->CellControlsUpdate(true);
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  EXPECT_EQ(grid->ControlList()->Control(0)->Control(), button);
  EXPECT_EQ(button->BoundsRect(), GrownCell(3, 4));
}

// A control the rebuilt list took from the cells is forgotten as well when
// it is freed, whoever owns it.
TEST_F(CellControlPlacementTest, AControlTheRebuildFoundLeavesWhenFreed) {
  // The button has no owner whose clean-up could tell the grid. The rebuild itself has to arrange
  // that the grid hears of the button's end, as placing it with SetCellControls does.
  auto* button = new TButton(nullptr);
  button->SetParent(grid);
  grid->CellProperties(3, 4)->SetControl(button);
  grid->CellControlsUpdate(true);
  ASSERT_EQ(grid->ControlList()->Count(), 1);
  delete button;
  EXPECT_EQ(grid->ControlList()->Count(), 0);
  EXPECT_EQ(grid->CellControls(3, 4), nullptr);
  // One more scroll lays the controls out with the button gone.
  grid->SetTopRow(20);
}

TEST_F(CellControlPlacementTest, RebuildingKeepsTheControlsOfHiddenRows) {
  TButton* hidden = NewButton();
  TButton* below = NewButton();
  grid->SetCellControls(3, 4, hidden);
  grid->SetCellControls(3, 6, below);
  // Row 4 is out of the displayed rows when the list is rebuilt. The rebuild must look at hidden
  // rows as well, or the control would miss its place when the row is shown again.
  grid->HideRow(4);
  grid->CellControlsUpdate(true);
  ASSERT_EQ(grid->ControlList()->Count(), 2);
  EXPECT_FALSE(hidden->Visible());
  EXPECT_EQ(below->BoundsRect(), GrownCell(3, 5));
  grid->UnHideRow(4);
  EXPECT_TRUE(hidden->Visible());
  EXPECT_EQ(hidden->BoundsRect(), GrownCell(3, 4));
  EXPECT_EQ(below->BoundsRect(), GrownCell(3, 6));
}

TEST_F(CellControlPlacementTest, HidingAColumnOnTheLeftKeepsTheControlOnItsCell) {
  TButton* button = NewButton();
  grid->SetCells(3, 4, u"perch");
  grid->SetCellControls(3, 4, button);
  grid->HideColumn(1);
  // Cells and controls keep their real column; the cell shows as column 2.
  ASSERT_EQ(grid->RealToDisplCol(3), 2);
  EXPECT_TRUE(button->Visible());
  // GrownCell gets the display column 2 but CellControls below gets the real column 3: the control
  // stays tied to the real column while its place follows the display.
  EXPECT_EQ(button->BoundsRect(), GrownCell(2, 4));
  EXPECT_EQ(grid->CellControls(3, 4), button);
  grid->UnHideColumn(1);
  EXPECT_EQ(button->BoundsRect(), GrownCell(3, 4));
  // Its own column hidden, the control goes, and comes back with it.
  grid->HideColumn(3);
  EXPECT_FALSE(button->Visible());
  grid->UnHideColumn(3);
  EXPECT_TRUE(button->Visible());
  EXPECT_EQ(button->BoundsRect(), GrownCell(3, 4));
}

TEST_F(CellControlPlacementTest, AColumnMovedBesideAHiddenColumnTakesItsControlAlong) {
  TButton* button = NewButton();
  grid->SetCells(2, 4, u"roach");
  grid->SetCellControls(2, 4, button);
  grid->HideColumn(1);
  // Real column 2 shows as column 1 and moves to the last place, real column 4.
  grid->MoveColumn(1, 3);
  ASSERT_EQ(grid->Cells(4, 4), u"roach");
  EXPECT_EQ(grid->CellControls(4, 4), button);
  EXPECT_EQ(button->BoundsRect(), GrownCell(3, 4));
}

TEST(CellControlPlacementWithoutWindow, NothingHappensBeforeTheGridHasAWindow) {
  TRevUvarorEvur grid(nullptr);
  grid.SetColCount(5);
  grid.SetRowCount(10);
  TButton button(nullptr);
  // The bounds are given as left, top, width and height, so an untouched button still covers 7, 8,
  // 37, 28 at the end.
  button.SetBounds(7, 8, 30, 20);
  grid.CellProperties(2, 3)->SetControl(&button);
  grid.CellControlsUpdate(true);
  EXPECT_EQ(grid.ControlList()->Count(), 0);
  EXPECT_EQ(button.BoundsRect(), (TRect{7, 8, 37, 28}));
  // The button is declared after the grid and so is destroyed before it. The cell lets go here to
  // keep no pointer to a button that is gone.
  grid.CellProperties(2, 3)->SetControl(nullptr);
}

// A button that counts how often a layout pokes it to repaint all of itself
// (the width grown by one and back).
class TLayoutCountingButton : public TButton {
 public:
  using TButton::TButton;
  // A call counts when left, top and height are the present ones and the width is one more: 64 to
  // 65 counts, the step back to 64 does not. The comparison must come before the base call, which
  // changes the values it reads.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override {
    if (ALeft == Left() && ATop == Top() && AWidth == Width() + 1 && AHeight == Height()) ++Layouts;
    TButton::SetBounds(ALeft, ATop, AWidth, AHeight);
  }
  int32_t Layouts = 0;
};

// Pairs a size change with the name that the test suite gives its case.
struct SizingCase {
  const char* Name;
  std::function<void(TRevUvarorEvur&)> Size;
};

class CellControlSizingTest : public CellControlPlacementTest, public ::testing::WithParamInterface<SizingCase> {};

TEST_P(CellControlSizingTest, EverySizeChangeLaysTheControlsOutOnce) {
  grid->SetRowCount(12);
  // The texts are longer than a short column shows, which gives the automatic sizing something to
  // change.
  for (int32_t r = 1; r < grid->RowCount(); ++r) grid->SetCells(1, r, u"a rather long text " + IntToStr(r));
  auto* button = new TLayoutCountingButton(Form);
  grid->SetCellControls(3, 4, button);
  // Placing the button may have laid it out already, so the count starts from here.
  button->Layouts = 0;
  const TRect before = button->BoundsRect();
  GetParam().Size(*grid);
  EXPECT_NE(button->BoundsRect(), before) << "the cell moved or changed its size";
  EXPECT_EQ(button->BoundsRect(), GrownCell(3, 4));
  // One call may size many columns or rows, but the controls are to be laid out once for the whole
  // call and not once for each of them.
  EXPECT_EQ(button->Layouts, 1);
}

// A case must really change cell (3, 4). Column 1 and row 2 lie before it and move it, and column
// 3 changes its width; the test's first check fails for a size change that leaves the cell alone.
INSTANTIATE_TEST_SUITE_P(
    SizingPaths, CellControlSizingTest,
    ::testing::Values(SizingCase{"ColumnWidth", [](TRevUvarorEvur& g) { g.SetColWidths(1, 90); }},
                      SizingCase{"RowHeight", [](TRevUvarorEvur& g) { g.SetRowHeights(2, 40); }},
                      SizingCase{"SizedCellItself", [](TRevUvarorEvur& g) { g.SetColWidths(3, 30); }},
                      SizingCase{"DefaultColumnWidth", [](TRevUvarorEvur& g) { g.SetDefaultColWidth(50); }},
                      SizingCase{"DefaultRowHeight", [](TRevUvarorEvur& g) { g.SetDefaultRowHeight(30); }},
                      SizingCase{"FixedColumnWidth", [](TRevUvarorEvur& g) { g.SetFixedColWidth(20); }},
                      SizingCase{"AutoSizeColumns", [](TRevUvarorEvur& g) { g.AutoSizeColumns(true, 4); }},
                      SizingCase{"AutoSizeRows", [](TRevUvarorEvur& g) { g.AutoSizeRows(true, 9); }},
                      SizingCase{"AutoSizeCells", [](TRevUvarorEvur& g) { g.AutoSizeCells(true, 6, 8); }},
                      SizingCase{"AutoFitColumns", [](TRevUvarorEvur& g) { g.AutoFitColumns(true); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CellControlPlacementTest, NestedSizeBatchesLayTheControlsOutOnceAtTheEnd) {
  auto* button = new TLayoutCountingButton(Form);
  grid->SetCellControls(3, 4, button);
  button->Layouts = 0;
  {
    // The braces set the order. The inner batch ends first and must not lay anything out while the
    // outer one is open; the single layout comes when the outer one ends, after both sizes are
    // set.
    const TCellControlsBatch outer(*grid);
    {
      const TCellControlsBatch inner(*grid);
      grid->SetColWidths(1, 80);
    }
    grid->SetRowHeights(1, 35);
    EXPECT_EQ(button->Layouts, 0);
  }
  EXPECT_EQ(button->Layouts, 1);
  EXPECT_EQ(button->BoundsRect(), GrownCell(3, 4));
  { const TCellControlsBatch unchanged(*grid); }
  EXPECT_EQ(button->Layouts, 1) << "a batch without a size change lays nothing out";
}

}  // namespace
