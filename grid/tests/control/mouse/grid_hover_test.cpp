// What lights up under the mouse, driven by real mouse moves: the hover
// row, hovered fixed cells (painted with the hover face), the hot face of a
// hovered cell button, the in-cell scroll bar placed on the hovered cell,
// and what leaving the grid clears.
#include <gtest/gtest.h>

#include "grid/options/control_look.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/ui/components/popup_menu.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "platform/ui/windowing/painting.h"

namespace {

// Checks what the grid highlights as the pointer moves, by its hover state and by the pixels it
// has painted. The tests move the pointer into cells, read state such as the hover row or the
// hovered fixed cell, and compare single pixels with the highlight colours defined here, which
// differ from one another so that a match is not mistaken. Two tests stop before the waiting paint
// and look at the window's update region instead. The last ones follow the single scroll bar that
// the grid places on whichever hovered cell needs it.
constexpr TColor kHoverRowGreen = 0x00C000;
constexpr TColor kHoverHeaderFace = 0x20C0F0;
constexpr TColor kHoverButtonFace = 0x3040E0;

class MouseHoverTest : public MouseGridTest {
 protected:
  // The point is in the grid's client coordinates, as InCell and CellRect give them, so it needs
  // no Screen conversion.
  COLORREF GridPixel(TPoint client) { return TTestDriver::Pixel(grid->Handle(), client); }
  // Leaves the grid for the form below it.
  void LeaveGrid() {
    // Without free space below the grid the point used next would still lie on the grid and
    // nothing would be left.
    ASSERT_GT(Form->ClientHeight(), grid->Height() + 2);
    // The y is halfway between the grid's height and the form's: a height of 300 in a form of 340
    // gives 320.
    Driver.MouseMove(At(Form, {5, (grid->Height() + Form->ClientHeight()) / 2}));
    Driver.RunUntilIdle();
  }
};

TEST_F(MouseHoverTest, TheHoverRowFollowsTheMouseAndIsPaintedInItsColour) {
  grid->SetHoverRow(true);
  grid->SetHoverRowColor(kHoverRowGreen);
  MoveTo(InCell(2, 3));
  EXPECT_EQ(grid->HoverRowIdx(), 3);
  // The pixel is read in column 3 while the pointer is in column 2, which shows that the row
  // lights up and not just the hovered cell.
  EXPECT_EQ(GridPixel(InCell(3, 3, 30, 4)), kHoverRowGreen);
  MoveTo(InCell(2, 5));
  EXPECT_EQ(grid->HoverRowIdx(), 5);
  EXPECT_NE(GridPixel(InCell(3, 3, 30, 4)), kHoverRowGreen) << "the old row is repainted";
  EXPECT_EQ(GridPixel(InCell(3, 5, 30, 4)), kHoverRowGreen);
}

TEST_F(MouseHoverTest, AMoveInvalidatesOnlyTheOldAndTheNewHoverRowForTheNextPaint) {
  grid->SetHoverRow(true);
  grid->SetHoverRowColor(kHoverRowGreen);
  MoveTo(InCell(2, 3));
  // The driver is used directly so that the move is handled while its paint still waits; once
  // painted, the window would have no update region left to read.
  Driver.MouseMove(Screen(InCell(2, 5)));
  Driver.RunUntilOnlyPaintsWait();
  EXPECT_EQ(grid->HoverRowIdx(), 5);
  EXPECT_NE(GridPixel(InCell(3, 5, 30, 4)), kHoverRowGreen) << "the move itself paints nothing";
  // GetUpdateRgn fills a region that must already exist, and the expected region starts empty so
  // that the rows can be joined to it.
  HRGN update = CreateRectRgn(0, 0, 0, 0), expected = CreateRectRgn(0, 0, 0, 0);
  // FALSE leaves the background unerased, and reading the region does not validate it, so the
  // paint is still due for the checks at the end.
  ASSERT_NE(GetUpdateRgn(grid->Handle(), update, FALSE), NULLREGION);
  for (int32_t row : {3, 5}) {
    // The box runs from column 0 to the last one, because the whole row changes colour.
    const TRect box = grid->BoxRect(0, row, grid->ColCount() - 1, row);
    HRGN rowRegion = CreateRectRgnIndirect(&box);
    CombineRgn(expected, expected, rowRegion, RGN_OR);
    DeleteObject(rowRegion);
  }
  // Equality fails for a missing row as well as for anything invalidated beyond the two rows.
  EXPECT_TRUE(EqualRgn(update, expected));
  DeleteObject(update);
  DeleteObject(expected);
  Driver.RunUntilIdle();
  EXPECT_EQ(GridPixel(InCell(3, 5, 30, 4)), kHoverRowGreen);
  EXPECT_NE(GridPixel(InCell(3, 3, 30, 4)), kHoverRowGreen);
}

TEST_F(MouseHoverTest, TheRowHeaderOfTheHoverRowTakesTheHoverColourOnlyWithoutAFixedFace) {
  grid->SetFixedCols(1);
  grid->SetHoverRow(true);
  grid->SetHoverRowColor(kHoverRowGreen);
  struct TCase {
    TGridLook Look;
    bool HeaderLit;
  } cases[] = {{glXP, false}, {glOffice2007, false}, {glClassic, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Look));
    grid->SetLook(c.Look);
    // The pointer passes through row 6 first, so that row 4 becomes the hover row anew under the
    // look just set.
    MoveTo(InCell(3, 6));
    MoveTo(InCell(3, 4));
    EXPECT_EQ(GridPixel(InCell(3, 4, 30, 4)), kHoverRowGreen);
    // The comparison yields a bool that is held against the case: only glClassic expects the row
    // header in the hover colour.
    EXPECT_EQ(GridPixel(InCell(0, 4, 30, 6)) == kHoverRowGreen, c.HeaderLit) << "the fixed face paints over it";
  }
}

TEST_F(MouseHoverTest, WithoutHoverRowNoRowIsFollowed) {
  MoveTo(InCell(2, 3));
  EXPECT_EQ(grid->HoverRowIdx(), -1);
}

TEST_F(MouseHoverTest, LeavingTheGridClearsTheHoverRowSoNoRowStaysHighlighted) {
  grid->SetHoverRow(true);
  grid->SetHoverRowColor(kHoverRowGreen);
  MoveTo(InCell(2, 4));
  // The row has to be lit before the pointer leaves, or the unlit pixel afterwards would show
  // nothing.
  ASSERT_EQ(GridPixel(InCell(3, 4, 30, 4)), kHoverRowGreen);
  LeaveGrid();
  EXPECT_EQ(grid->HoverRowIdx(), -1);
  EXPECT_NE(GridPixel(InCell(3, 4, 30, 4)), kHoverRowGreen);
}

TEST_F(MouseHoverTest, LeavingTheGridEndsSelectModesSizingArmsAndHovers) {
  grid->SetFixedCols(1);
  grid->MouseActions()->SetColSelect(true);
  grid->SetHoverFixedCells(hfAll);
  MoveTo(InCell(2, 0, 20, 8));
  // Both states are confirmed first, because the normal values expected after leaving would also
  // be found if the move had set neither.
  ASSERT_EQ(grid->MouseSelectMode(), msColumn);
  ASSERT_EQ(grid->HoverFixedCell(), (TPoint{2, 0}));
  LeaveGrid();
  EXPECT_EQ(grid->MouseSelectMode(), msNormal);
  EXPECT_EQ(grid->HoverFixedCell(), (TPoint{-1, -1}));
  EXPECT_FALSE(grid->MouseHover().FixedColSizingArmed);
}

// Gives the headers a hover face that one pixel can prove: only the first hover gradient colour is
// set and the other three are clNone, so the tests compare the face with kHoverHeaderFace exactly.
class MouseHoverFaceTest : public MouseHoverTest {
 protected:
  void SetUp() override {
    MouseHoverTest::SetUp();
    grid->SetLook(glZUV);
    grid->SetFixedGradientColor(fgcHoverFrom, kHoverHeaderFace);
    grid->SetFixedGradientColor(fgcHoverTo, clNone);
    grid->SetFixedGradientColor(fgcHoverMirrorFrom, clNone);
    grid->SetFixedGradientColor(fgcHoverMirrorTo, clNone);
    Driver.RunUntilIdle();
  }
};

TEST_F(MouseHoverFaceTest, AHoveredFixedCellShowsTheHoverFaceUntilThePointerMovesOn) {
  grid->SetHoverFixedCells(hfAll);
  MoveTo(InCell(2, 0, 20, 8));
  EXPECT_EQ(grid->HoverFixedCell(), (TPoint{2, 0}));
  EXPECT_EQ(GridPixel(InCell(2, 0, 30, 6)), kHoverHeaderFace);
  EXPECT_NE(GridPixel(InCell(3, 0, 30, 6)), kHoverHeaderFace);
  MoveTo(InCell(3, 0, 20, 8));
  EXPECT_NE(GridPixel(InCell(2, 0, 30, 6)), kHoverHeaderFace) << "the previous cell is repainted";
  EXPECT_EQ(GridPixel(InCell(3, 0, 30, 6)), kHoverHeaderFace);
  MoveTo(InCell(3, 4));
  EXPECT_NE(GridPixel(InCell(3, 0, 30, 6)), kHoverHeaderFace);
}

TEST_F(MouseHoverFaceTest, HoverFixedCellsChoosesWhichFixedCellsLightUp) {
  grid->SetFixedCols(1);
  struct Case {
    THoverFixedCells setting;
    // The first flag is for the header in row 0 and the second for the row header in column 0;
    // hfFixedRows lights the former only, hfFixedColumns the latter only.
    bool headerLit, rowHeaderLit;
  };
  const Case cases[] = {{hfNone, false, false},
                        {hfAll, true, true},
                        {hfFixedRows, true, false},
                        {hfFixedColumns, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.setting));
    grid->SetHoverFixedCells(c.setting);
    MoveTo(InCell(2, 0, 20, 8));
    EXPECT_EQ(GridPixel(InCell(2, 0, 30, 6)) == kHoverHeaderFace, c.headerLit);
    MoveTo(InCell(0, 3, 20, 8));
    EXPECT_EQ(GridPixel(InCell(0, 3, 30, 6)) == kHoverHeaderFace, c.rowHeaderLit);
    // Ends on a normal cell, so that the next case enters the header from outside with its own
    // setting.
    MoveTo(InCell(3, 5));
  }
}

TEST_F(MouseHoverFaceTest, PressingAHoveredHeaderShowsTheDownFace) {
  constexpr TColor kDownFace = 0xC06020;
  grid->SetFixedGradientColor(fgcDownFrom, kDownFace);
  grid->SetFixedGradientColor(fgcDownTo, clNone);
  grid->SetFixedGradientColor(fgcDownMirrorFrom, clNone);
  grid->SetFixedGradientColor(fgcDownMirrorTo, clNone);
  grid->SetHoverFixedCells(hfAll);
  MoveTo(InCell(2, 0, 20, 8));
  PressAt(InCell(2, 0, 20, 8));
  EXPECT_TRUE(grid->MouseDownMove());
  // The whole grid is repainted, so the pixel shows the pressed state whatever area the press
  // itself invalidated.
  grid->Invalidate();
  Driver.RunUntilIdle();
  EXPECT_EQ(GridPixel(InCell(2, 0, 30, 6)), kDownFace);
  ReleaseAt(InCell(2, 0, 20, 8));
  EXPECT_FALSE(grid->MouseDownMove());
}

// The menu of a fixed cell's drop-down button takes the release of the
// press that opened it: the press ends with the menu, and the headers the
// pointer passes afterwards show the hover face, not the pressed one.
TEST_F(MouseHoverFaceTest, AfterTheFixedDropDownMenuTheHeadersShowTheHoverFace) {
  grid->SetHoverFixedCells(hfFixedRows);
  grid->ControlLook()->SetFixedDropDownButton(true);
  // The form is the menu's owner and frees it, so the test does not delete it.
  auto* menu = new TPopupMenu(Form);
  int32_t asked = 0;
  // The menu parameter is a reference through which the handler hands its menu to the grid; the
  // count proves that the press reached the button.
  grid->OnFixedDropDownClick = [&](TObject*, int32_t, int32_t, TPopupMenu*& AMenu, bool&) {
    ++asked;
    AMenu = menu;
  };
  const TRect header = grid->CellRect(1, 0);
  // Aims at the drop-down button near the header's right edge: a header ending at 128 gives an x
  // of 120.
  const TPoint button{header.Right - 8, header.Top + 5};
  MoveTo(button);
  PressAt(button);
  ASSERT_EQ(asked, 1);
  // No release is sent by the test, yet the press must already be over here; otherwise the next
  // header would show the pressed face.
  EXPECT_FALSE(grid->MouseDownMove());
  MoveTo(InCell(3, 0, 20, 8));
  EXPECT_EQ(GridPixel(InCell(3, 0, 10, 6)), kHoverHeaderFace);
}

TEST_F(MouseHoverTest, APressOnTheListViewLooksHotHeaderRepaintsItPressed) {
  grid->SetLook(glListView);
  const TPoint header = InCell(2, 0, 20, 8);
  MoveTo(header);
  Driver.AdvanceClock(kApart);
  Driver.MouseDown(Screen(header));
  // Stops before the paint, since the check is that the press asks for a repaint of the header,
  // not what is painted.
  Driver.RunUntilOnlyPaintsWait();
  HRGN update = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(grid->Handle(), update, FALSE);
  const TRect hot = grid->CellRect(2, 0);
  // The centre of the header stands for the whole cell; the region and the rectangle are both in
  // client coordinates.
  EXPECT_TRUE(PtInRegion(update, (hot.Left + hot.Right) / 2, (hot.Top + hot.Bottom) / 2));
  DeleteObject(update);
  ReleaseAt(header);
}

TEST_F(MouseHoverTest, AHoveredCellButtonShowsItsHotFace) {
  TColorTones tones = grid->ColorTones();
  // The normal and the hover background differ, so one pixel inside the button tells the two faces
  // apart.
  tones.Background = {0xE0E0E0, 0x808080, clBlack};
  tones.Hover = {kHoverButtonFace, 0x000080, clBlack};
  grid->SetColorTones(tones);
  grid->SetFlat(true);
  grid->ControlLook()->SetNoDisabledButtonLook(true);
  grid->AddButton(2, 3, 40, 16, String(), haLeft, vaTop);
  Driver.RunUntilIdle();
  const TRect button = grid->CellGraphicRect(2, 3);
  ASSERT_FALSE(IsRectEmpty(button));
  const TPoint inside{button.Left + 4, button.Top + 4};
  EXPECT_NE(GridPixel(inside), kHoverButtonFace);
  MoveTo({button.Left + 10, button.Top + 8});
  EXPECT_EQ(grid->HoverButton(), (TPoint{2, 3}));
  EXPECT_EQ(GridPixel(inside), kHoverButtonFace);
  // The button is 40 wide at the cell's left, so 6 pixels past its right edge is a point beside
  // it.
  MoveTo({button.Right + 6, button.Top + 8});
  EXPECT_EQ(grid->HoverButton(), (TPoint{-1, -1})) << "beside the button in the same cell";
  EXPECT_NE(GridPixel(inside), kHoverButtonFace);
  // Goes back onto the button so that the pointer leaves the grid straight from it, without first
  // passing a place that clears the hover.
  MoveTo({button.Left + 10, button.Top + 8});
  LeaveGrid();
  EXPECT_EQ(grid->HoverButton(), (TPoint{-1, -1}));
  EXPECT_NE(GridPixel(inside), kHoverButtonFace);
}

TEST_F(MouseHoverTest, TheInCellScrollBarIsPlacedOnAHoveredCellWhoseContentScrolls) {
  grid->SetRowHeights(2, 60);
  grid->AddScrollBar(2, 2, false);
  // The first number is the page and the second the range: 40 of 200 leaves something to scroll.
  // In the other cell a page of 200 covers a range of 100, so its content fits.
  grid->SetScrollProp(2, 2, TScrollProp{40, 200});
  grid->SetScrollPosition(2, 2, 30);
  grid->AddScrollBar(3, 2, false);
  grid->SetScrollProp(3, 2, TScrollProp{200, 100});
  TScrollBar* bar = grid->CellScrollBar();
  MoveTo(InCell(2, 2));
  EXPECT_EQ(grid->MouseHover().ScrollCell, (TPoint{2, 2}));
  ASSERT_TRUE(bar->Visible());
  const TRect cell = grid->CellRect(2, 2);
  const int32_t line = grid->GridLineWidth();
  // The bar is 17 wide and stays inside the grid lines: a cell with right 200, top 50 and bottom
  // 110 and a line of 1 gives left 182, top 51, right 199 and bottom 109.
  EXPECT_EQ(bar->BoundsRect(),
            (TRect{cell.Right - 17 - line, cell.Top + line, cell.Right - line, cell.Bottom - line}));
  EXPECT_EQ(bar->Position(), 30);
  EXPECT_EQ(bar->Max(), 200);
  EXPECT_EQ(bar->PageSize(), 40);
  MoveTo(InCell(1, 5));
  EXPECT_FALSE(bar->Visible()) << "a cell without a scroll bar hides it";
  EXPECT_EQ(grid->MouseHover().ScrollCell, (TPoint{-1, -1}));
  MoveTo(InCell(3, 2));
  // The scroll cell is recorded although the bar stays hidden, so it tells which cell was hovered
  // and not whether a bar shows.
  EXPECT_EQ(grid->MouseHover().ScrollCell, (TPoint{3, 2}));
  EXPECT_FALSE(bar->Visible()) << "content that fits needs no bar";
}

// Straight from a cell whose content scrolls to a neighbour whose content
// fits: the bar goes, so that it never scrolls the neighbour from the first
// cell's place.
TEST_F(MouseHoverTest, TheInCellScrollBarGoesWhenTheNextHoveredCellsContentFits) {
  grid->SetRowHeights(2, 60);
  grid->AddScrollBar(2, 2, false);
  grid->SetScrollProp(2, 2, TScrollProp{40, 200});
  grid->AddScrollBar(3, 2, false);
  grid->SetScrollProp(3, 2, TScrollProp{200, 100});
  // The same bar object serves both cells, so the pointer taken here stays the one to check after
  // each move.
  TScrollBar* bar = grid->CellScrollBar();
  MoveTo(InCell(2, 2));
  ASSERT_TRUE(bar->Visible());
  MoveTo(InCell(3, 2));
  EXPECT_EQ(grid->MouseHover().ScrollCell, (TPoint{3, 2}));
  EXPECT_FALSE(bar->Visible());
  MoveTo(InCell(2, 2));
  EXPECT_TRUE(bar->Visible()) << "back on the cell that scrolls";
}

// The in-cell scroll bar belongs to the cell the pointer placed it on, not to
// the current cell: scrolling keeps it on that cell while the cell is in view
// and takes its height away when the cell leaves the view.
TEST_F(MouseHoverTest, ScrollingKeepsTheInCellScrollBarOnItsHoveredCell) {
  grid->SetRowCount(40);
  grid->SetRowHeights(4, 60);
  grid->AddScrollBar(2, 4, false);
  grid->SetScrollProp(2, 4, TScrollProp{40, 200});
  // The current cell is deliberately not the hovered one, so a bar that followed the current cell
  // would end up in the wrong place.
  grid->FocusCell(1, 2);
  TScrollBar* bar = grid->CellScrollBar();
  MoveTo(InCell(2, 4));
  ASSERT_TRUE(bar->Visible());
  // Row 4 is still in view below the new top row. The mouse does not move, so the scrolling alone
  // has to bring the bar along.
  grid->SetTopRow(2);
  const TRect cell = grid->CellRect(2, 4);
  const int32_t line = grid->GridLineWidth();
  EXPECT_EQ(bar->BoundsRect(), (TRect{cell.Right - 17 - line, cell.Top + line, cell.Right - line, cell.Bottom - line}));
  // Row 4 now lies above the top row; the bar is checked by its height, which drops to 0, and not
  // by Visible.
  grid->SetTopRow(6);
  EXPECT_EQ(bar->Height(), 0);
  EXPECT_EQ(grid->Row(), 2) << "the current cell did not move";
}

}  // namespace
