// What clicks select: right clicks, disjunct rows, columns and cells,
// whole rows, columns and the grid from the headers, the selection grip,
// presses on already selected cells, and fixed columns sized by dragging.
#include <gtest/gtest.h>

#include <vector>

#include "grid/options/drag_drop_settings.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/options/sort_settings.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/ui/components/clipboard_object.h"

namespace {

// Clicks, presses and drags on a test grid, and checks which cells, rows or columns end up
// selected, which events fire and what the gesture record holds between press and release. Where
// the state in between matters, a test sends the press and the release separately and looks at the
// grid while the button is down. Several tests hide rows or columns first, so that displayed and
// real indexes differ and a mix-up of the two shows. ClickWith clicks with a modifier key held,
// and SameSelection compares the selection edge by edge.
class MouseSelectionTest : public MouseGridTest {
 protected:
  void ClickWith(TPoint client, UINT key) {
    // The clock moves on first, so that two clicks in a row on one cell are not taken for a double
    // click.
    Driver.AdvanceClock(kApart);
    Driver.KeyDown(key);
    Driver.Click(Screen(client));
    // The key goes up after the whole click, because a Ctrl click on a selected row takes effect
    // at the release and needs Ctrl still down then.
    Driver.KeyUp(key);
    Driver.RunUntilIdle();
  }
  bool SameSelection(const TGridRect& expected) {
    const TGridRect s = grid->Selection();
    return s.Left == expected.Left && s.Top == expected.Top && s.Right == expected.Right && s.Bottom == expected.Bottom;
  }
};

TEST_F(MouseSelectionTest, ARightClickSelectsOnlyWithSelectOnRightClick) {
  std::vector<TPoint> rightClicks;
  grid->OnRightClickCell = [&](TObject*, int32_t ARow, int32_t ACol) { rightClicks.push_back({ACol, ARow}); };
  struct Case {
    bool select;
    int32_t col, row;
  };
  // Both cases start from cell (1, 1). Without the option the current cell stays there, with it
  // the cell moves to (3, 4), and the right click is reported either way.
  for (const Case& c : {Case{false, 1, 1}, Case{true, 3, 4}}) {
    SCOPED_TRACE(c.select);
    grid->SetCol(1);
    grid->SetRow(1);
    grid->MouseActions()->SetSelectOnRightClick(c.select);
    Driver.AdvanceClock(kApart);
    Driver.Click(Screen(InCell(3, 4)), MouseButton::Right);
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->Col(), c.col);
    EXPECT_EQ(grid->Row(), c.row);
  }
  ASSERT_EQ(rightClicks.size(), 2u);
  EXPECT_EQ(rightClicks[1].x, 3);
  EXPECT_EQ(rightClicks[1].y, 4);
}

// Merged areas are kept by real column: behind a hidden column a click on a
// member of a merged area makes the area's base cell current.
TEST_F(MouseSelectionTest, AClickInAMergedAreaBehindAHiddenColumnSelectsItsBaseCell) {
  grid->MouseActions()->SetSelectOnRightClick(true);
  // The area covers real columns 3 and 4 and rows 2 and 3. With column 1 hidden, its base cell (3,
  // 2) shows at display column 2, which is the column expected below.
  grid->MergeCells(3, 2, 2, 2);
  grid->HideColumn(1);
  for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    SCOPED_TRACE(button == MouseButton::Left ? "left" : "right");
    // The current cell is put outside the area before each click, so the right button cannot pass
    // on what the left one selected.
    grid->SetCol(1);
    grid->SetRow(5);
    // Display column 3 is real column 4, inside the area of real columns 3 and 4.
    Driver.AdvanceClock(kApart);
    Driver.Click(Screen(InCell(3, 3)), button);
    Driver.RunUntilIdle();
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Row(), 2);
  }
}

TEST_F(MouseSelectionTest, CtrlClicksToggleRowsOfTheDisjunctSelection) {
  grid->MouseActions()->SetDisjunctRowSelect(true);
  ClickCell(2, 2);
  ClickWith(InCell(2, 5), VK_CONTROL);
  EXPECT_TRUE(grid->RowSelect(2));
  EXPECT_TRUE(grid->RowSelect(5));
  EXPECT_EQ(grid->RowSelectCount(), 2);
  // Ctrl on a selected row deselects it when released.
  ClickWith(InCell(2, 5), VK_CONTROL);
  EXPECT_FALSE(grid->RowSelect(5));
  EXPECT_TRUE(grid->RowSelect(2));
  // A plain click starts over.
  ClickCell(2, 7);
  EXPECT_EQ(grid->RowSelectCount(), 1);
  EXPECT_TRUE(grid->RowSelect(7));
}

// With RowSelectPersistent the row selection is kept by real row: behind
// hidden rows the clicked displayed row's own entry toggles, by a Ctrl right
// click and by a Ctrl click on a selected row that could have started a drag.
TEST_F(MouseSelectionTest, CtrlClicksBelowHiddenRowsToggleTheClickedRowOfAPersistentSelection) {
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->MouseActions()->SetRowSelectPersistent(true);
  grid->MouseActions()->SetSelectOnRightClick(true);
  grid->DragDropSettings()->SetOleDropSource(true);
  // Rows 2 and 3 go, which shifts the rows below them by two: displayed row 4 is real row 6.
  grid->HideRows(2, 3);
  Driver.RunUntilIdle();
  // Displayed row 4 is real row 6; displayed row 2 is real row 4.
  ASSERT_EQ(grid->DisplToRealRow(4), 6);
  Driver.AdvanceClock(kApart);
  Driver.KeyDown(VK_CONTROL);
  // Written out in full because ClickWith uses the left button.
  Driver.Click(Screen(InCell(2, 4)), MouseButton::Right);
  Driver.KeyUp(VK_CONTROL);
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->IsSelected(2, 4)) << "the right click selects the clicked row";
  // Displayed row 2 is real row 4. If the clicked display index 4 were used as a real one, this
  // row would be highlighted instead.
  EXPECT_FALSE(grid->IsSelected(2, 2));
  ClickWith(InCell(2, 4), VK_CONTROL);
  EXPECT_FALSE(grid->IsSelected(2, 4)) << "the click on the selected row deselects it";
  EXPECT_FALSE(grid->IsSelected(2, 2));
}

// With DisjunctRowSelectNoCtrl a plain click on a selected row that could
// have started a drag deselects that row and keeps the others, as the
// mode's clicks toggle rows without Ctrl.
TEST_F(MouseSelectionTest, WithoutCtrlAClickOnASelectedRowThatCouldDragTogglesOnlyThatRow) {
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->MouseActions()->SetDisjunctRowSelectNoCtrl(true);
  grid->DragDropSettings()->SetOleDropSource(true);
  // Rows 2 and 4 are selected by code, so the click below meets a row that is already selected and
  // could be dragged.
  grid->SetRowSelect(2, true);
  grid->SetRowSelect(4, true);
  Driver.RunUntilIdle();
  ASSERT_TRUE(grid->IsSelected(2, 4));
  ClickCell(2, 4);
  EXPECT_FALSE(grid->RowSelect(4));
  EXPECT_TRUE(grid->RowSelect(2));
}

TEST_F(MouseSelectionTest, DisjunctCellClicksCollectCells) {
  grid->MouseActions()->SetDisjunctCellSelect(true);
  ClickCell(1, 1);
  ClickWith(InCell(3, 2), VK_CONTROL);
  EXPECT_EQ(grid->SelectedCellsCount(), 2);
  EXPECT_TRUE(grid->SelectedCells(1, 1));
  EXPECT_TRUE(grid->SelectedCells(3, 2));
  // The second Ctrl click on the same cell takes it out again and leaves (1, 1). The plain click
  // that follows starts over with one cell.
  ClickWith(InCell(3, 2), VK_CONTROL);
  EXPECT_FALSE(grid->SelectedCells(3, 2));
  ClickCell(2, 4);
  EXPECT_EQ(grid->SelectedCellsCount(), 1);
}

TEST_F(MouseSelectionTest, HeaderPressesSelectRowsColumnsOrAllInTheirModes) {
  AddOptions({goRangeSelect, goRowSelect});
  grid->MouseActions()->SetRowSelect(true);
  grid->MouseActions()->SetColSelect(true);
  grid->MouseActions()->SetAllSelect(true);
  struct Case {
    TMouseSelectMode mode;
    int32_t col, row;
    TGridRect selection;
  };
  // Normal cells span columns 1 to 4 and rows 1 to 9. A press on row header 3 therefore gives {1,
  // 3, 4, 3}, and one on the corner gives the full {1, 1, 4, 9}.
  const Case cases[] = {
      {msRow, 0, 3, TGridRect{1, 3, 4, 3}},
      {msAll, 0, 0, TGridRect{1, 1, 4, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The mode is set directly, standing in for the move over the header that would otherwise
    // choose it.
    grid->SetMouseSelectMode(c.mode);
    Driver.AdvanceClock(kApart);
    Driver.MouseDown(Screen(InCell(c.col, c.row)));
    Driver.RunUntilIdle();
    // Read while the button is still down: the press makes the selection, not the release.
    const TGridRect s = grid->Selection();
    EXPECT_TRUE(SameSelection(c.selection)) << s.Left << "," << s.Top << "," << s.Right << "," << s.Bottom;
    Driver.MouseUp(Screen(InCell(c.col, c.row)));
    Driver.RunUntilIdle();
  }
}

TEST_F(MouseSelectionTest, AColumnHeaderPressSelectsTheColumnInColumnMode) {
  AddOptions({goRangeSelect});
  grid->MouseActions()->SetColSelect(true);
  grid->SetMouseSelectMode(msColumn);
  Driver.AdvanceClock(kApart);
  Driver.MouseDown(Screen(InCell(2, 0)));
  Driver.RunUntilIdle();
  EXPECT_TRUE(SameSelection(TGridRect{2, 1, 2, 9}));
  // In column mode the anchor holds a column index. The release sets it back to -1, so later moves
  // have no range to extend.
  EXPECT_EQ(grid->MouseGesture().RangeAnchor, 2);
  EXPECT_EQ(grid->MouseGesture().MoveFromIndex, 2);
  Driver.MouseUp(Screen(InCell(2, 0)));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->MouseGesture().RangeAnchor, -1) << "the release ends the range";
}

TEST_F(MouseSelectionTest, APressOnASelectedCellArmsADragAndTheReleaseSelectsIt) {
  AddOptions({goRangeSelect});
  grid->DragDropSettings()->SetOleDropSource(true);
  // The press at (2, 2) falls inside this block and not on its edge, so a lost selection would
  // show at once.
  grid->SetSelection(TGridRect{1, 1, 3, 3});
  int32_t downs = 0;
  grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int32_t, int32_t) { ++downs; };
  Driver.AdvanceClock(kApart);
  Driver.MouseDown(Screen(InCell(2, 2)));
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->MouseGesture().SelectionClick);
  EXPECT_TRUE(SameSelection(TGridRect{1, 1, 3, 3})) << "the press keeps the selection for a drag";
  // A press held back for a possible drag still reaches the application's OnMouseDown, and just
  // once.
  EXPECT_EQ(downs, 1);
  Driver.MouseUp(Screen(InCell(2, 2)));
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->MouseGesture().SelectionClick);
  // No drag came of the press, so the release does what a plain click does and reduces the block
  // to the pressed cell.
  EXPECT_TRUE(SameSelection(TGridRect{2, 2, 2, 2}));
}

TEST_F(MouseSelectionTest, DraggingTheSelectionGripPastesTheCopiedCellsIntoTheNewSelection) {
  AddOptions({goRangeSelect, goEditing});
  grid->SetSelectionRectangle(true);
  grid->SetSelectionResizer(true);
  grid->Navigation()->SetAllowSmartClipboard(true);
  grid->SetCells(1, 1, u"trout");
  grid->SetSelection(TGridRect{1, 1, 1, 1});
  TGridRect dropped{}, resized{};
  // The first rectangle is the selection before the drag, ending at row 1, and the second is the
  // new one, ending at row 3.
  grid->OnSelectionResize = [&](TObject*, TGridRect Drop, TGridRect& Selection) {
    dropped = Drop;
    resized = Selection;
  };
  // After the paste the application hears both selections again.
  TGridRect pastedFrom{}, pastedTo{};
  grid->OnSelectionResized = [&](TObject*, TGridRect OrigSelection, TGridRect NewSelection) {
    pastedFrom = OrigSelection;
    pastedTo = NewSelection;
  };
  const TRect corner = grid->CellRect(1, 1);
  Driver.AdvanceClock(kApart);
  // The grip sits in the bottom right corner of the selection, so the press goes two pixels inside
  // that corner.
  Driver.MouseDown(Screen({corner.Right - 2, corner.Bottom - 2}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->MouseGesture().ResizingByGrip);
  EXPECT_TRUE(SameSelection(TGridRect{1, 1, 1, 1})) << "the press leaves the selection as it was";
  EXPECT_EQ(Clipboard()->AsText().substr(0, 5), u"trout") << "the press copied the selection";
  // What the release pastes is what the clipboard holds then.
  Clipboard()->SetAsText(u"perch");
  Driver.MouseMove(Screen(InCell(1, 3)));
  Driver.MouseUp(Screen(InCell(1, 3)));
  Driver.RunUntilIdle();
  EXPECT_EQ(dropped.Bottom, 1);
  EXPECT_EQ(resized.Bottom, 3);
  EXPECT_EQ(pastedFrom, (TGridRect{1, 1, 1, 1}));
  EXPECT_EQ(pastedTo, (TGridRect{1, 1, 1, 3}));
  EXPECT_FALSE(grid->MouseGesture().ResizingByGrip);
  // One clipboard value fills the three rows of the new selection, including row 1, where it
  // replaces the original text.
  for (int32_t row = 1; row <= 3; ++row) EXPECT_EQ(grid->Cells(1, row), u"perch") << row;
}

TEST_F(MouseSelectionTest, AFixedColumnIsSizedByDraggingItsBorder) {
  grid->MouseActions()->SetSizeFixedCol(true);
  const int32_t border = grid->ColWidths(0);
  // Column 0 is a valid result, so -1 stands for no event yet.
  int32_t ended = -1;
  grid->OnEndColumnSize = [&](TObject*, int32_t ACol) { ended = ACol; };
  grid->OnUpdateColumnSize = [](TObject*, int32_t, int32_t& AWidth) { AWidth += 1; };
  Driver.AdvanceClock(kApart);
  // One pixel to the right of the border still takes hold of it, and FixedSizingCol then names
  // column 0.
  Driver.MouseDown(Screen({border + 1, 40}));
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->MouseGesture().FixedSizingCol, 0);
  Driver.MouseMove(Screen({border + 30, 40}));
  Driver.MouseUp(Screen({border + 30, 40}));
  Driver.RunUntilIdle();
  EXPECT_EQ(ended, 0);
  // The width follows the pointer's position and not the distance moved: the pointer travels 29
  // pixels but ends at border + 30, and the handler adds one.
  EXPECT_EQ(grid->ColWidths(0), border + 31) << "the width at the release, then what the handler made of it";
  EXPECT_EQ(grid->MouseGesture().FixedSizingCol, -1);
}

TEST_F(MouseSelectionTest, ADoubleClickOnACellReportsIt) {
  std::vector<TPoint> doubles;
  grid->OnDblClickCell = [&](TObject*, int32_t ARow, int32_t ACol) { doubles.push_back({ACol, ARow}); };
  DoubleClickAt(InCell(2, 3));
  // The two clicks of a double click must yield a single report.
  ASSERT_EQ(doubles.size(), 1u);
  EXPECT_EQ(doubles[0].x, 2);
  EXPECT_EQ(doubles[0].y, 3);
}

TEST_F(MouseSelectionTest, EditOnDblClickOnlyEditsOnADoubleClickOnly) {
  AddOptions({goEditing});
  grid->MouseActions()->SetEditOnDblClickOnly(true);
  // The single click moves to the cell without opening the editor, so the editor found after the
  // double click was opened by the double click.
  ClickCell(2, 3);
  EXPECT_FALSE(grid->EditorMode());
  DoubleClickAt(InCell(2, 3));
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(MouseSelectionTest, AnExpandButtonTogglesItsRow) {
  AddOptions({goEditing});
  grid->AddExpand(2, 3, 60);
  const int32_t height = grid->RowHeights(3);
  std::vector<bool> states;
  grid->OnExpandClick = [&](TObject*, int32_t, int32_t, bool Expanded) { states.push_back(Expanded); };
  const TRect button = grid->ExpandButtonRect(2, 3);
  ClickAt({button.Left + 4, button.Top + 4});
  ASSERT_EQ(states.size(), 1u);
  EXPECT_NE(grid->RowHeights(3), height);
  // The first click changed the row's height, so the button's place is asked for again and not
  // assumed.
  const TRect again = grid->ExpandButtonRect(2, 3);
  ClickAt({again.Left + 4, again.Top + 4});
  ASSERT_EQ(states.size(), 2u);
  // The reported states must differ, which shows that the second click reversed the first.
  EXPECT_NE(states[0], states[1]);
}

// The expand button of real column 3 shows at display column 2 while column
// 1 is hidden: it lies in that shown cell, and a click on it toggles it.
TEST_F(MouseSelectionTest, AnExpandButtonBehindAHiddenColumnTogglesItsRow) {
  AddOptions({goEditing});
  grid->AddExpand(3, 3, 60);
  grid->HideColumn(1);
  Driver.RunUntilIdle();
  const TRect cell = grid->CellRect(2, 3);
  // ExpandButtonRect takes the real column 3, CellRect the display column 2. The button is 11
  // pixels square and keeps two pixels from the cell's right and top edges.
  EXPECT_EQ(grid->ExpandButtonRect(3, 3), (TRect{cell.Right - 13, cell.Top + 2, cell.Right - 2, cell.Top + 13}));
  std::vector<bool> states;
  grid->OnExpandClick = [&](TObject*, int32_t, int32_t, bool Expanded) { states.push_back(Expanded); };
  // Nine pixels from the right edge and six from the top is inside the button, which reaches from
  // 13 to 2 pixels off the right edge.
  ClickAt({cell.Right - 9, cell.Top + 6});
  EXPECT_EQ(states, std::vector<bool>{true});
  EXPECT_TRUE(grid->GetExpandState(3, 3));
}

}  // namespace
