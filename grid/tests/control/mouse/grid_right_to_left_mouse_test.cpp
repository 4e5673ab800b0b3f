// Presses in a grid read right to left: cells are found where the mirror
// shows them, a merged area's press reaches its base cell at the area's
// right end, the selection grip sits at the mirrored cell's left edge, a
// radio group's options are chosen where the mirror shows them, and the
// borders, buttons, strips and stars that a press reacts to are found at
// their mirrored places.
#include <vector>

#include "grid/editors/buttons/grid_spin.h"
#include "grid/options/control_look.h"
#include "grid/options/mouse_actions.h"
#include "grid/tests/control/mouse/mouse_grid_fixture.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/ui/controls/ranges/scroll_bar.h"

namespace {

class RightToLeftMouseTest : public MouseGridTest {
 protected:
  void SetUp() override {
    MouseGridTest::SetUp();
    grid->SetBiDiMode(bdRightToLeft);
    Driver.RunUntilIdle();
  }
  MiddleEastScope hebrew;
};

TEST_F(RightToLeftMouseTest, APressFindsTheCellTheMirrorShows) {
  const int32_t width = grid->ClientWidth();
  // Column 2 spans layout x 128..191: on screen width-192 .. width-129.
  EXPECT_EQ(grid->CellRect(2, 3).Left, width - 192);
  ClickAt({width - 150, grid->CellRect(2, 3).Top + 5});
  EXPECT_EQ(lastClick, (TPoint{2, 3}));
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
}

TEST_F(RightToLeftMouseTest, APressOnAMergedAreaSelectsItsBaseCell) {
  grid->MergeCells(1, 2, 3, 1);
  const TRect area = grid->CellRect(1, 2);
  EXPECT_EQ(area.Right, grid->ClientWidth() - grid->ColWidths(0));
  // The area's left end on screen is its last column.
  ClickAt({area.Left + 5, area.Top + 5});
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 2);
}

TEST_F(RightToLeftMouseTest, TheSelectionGripIsAtTheMirroredCellsLeftEdge) {
  AddOptions({goRangeSelect, goEditing});
  grid->SetSelectionRectangle(true);
  grid->SetSelectionResizer(true);
  grid->SetSelection(TGridRect{1, 1, 1, 1});
  const TRect corner = grid->CellRect(1, 1);
  MoveTo({corner.Right - 2, corner.Bottom - 2});
  EXPECT_NE(grid->MouseSelectMode(), msResize);
  MoveTo({corner.Left + 2, corner.Bottom - 2});
  EXPECT_EQ(grid->MouseSelectMode(), msResize);
  PressAt({corner.Left + 2, corner.Bottom - 2});
  EXPECT_TRUE(grid->MouseGesture().ResizingByGrip);
  ReleaseAt({corner.Left + 2, corner.Bottom - 2});
}

// The cell keeps the room for its scroll bar at the edge that shows on the
// left in a mirrored grid: the bar goes there.
TEST_F(RightToLeftMouseTest, TheInCellScrollBarSitsAtTheMirroredCellsLeftEdge) {
  grid->SetRowHeights(2, 60);
  grid->AddScrollBar(2, 2, false);
  grid->SetScrollProp(2, 2, TScrollProp{40, 200});
  MoveTo(InCell(2, 2, 30));
  TScrollBar* bar = grid->CellScrollBar();
  ASSERT_TRUE(bar->Visible());
  const TRect cell = grid->CellRect(2, 2);
  const int32_t line = grid->GridLineWidth();
  EXPECT_EQ(bar->BoundsRect(), (TRect{cell.Left + line, cell.Top + line, cell.Left + line + 17, cell.Bottom - line}));
}

TEST_F(RightToLeftMouseTest, ARadioGroupsFirstOptionIsChosenAtTheMirroredCellsRightEnd) {
  grid->ControlLook()->SetRadioAlwaysActive(true);
  TStrings* options = grid->CreateRadio(2, 3, 1, 1);
  options->Add(u"a");
  options->Add(u"b");
  std::vector<int32_t> chosen;
  grid->OnRadioClick = [&](TObject*, int32_t, int32_t, int32_t AIdx) { chosen.push_back(AIdx); };
  const TRect cell = grid->CellRect(2, 3);
  ClickAt({cell.Right - 4, cell.Top + 5});
  int32_t index = -1;
  ASSERT_TRUE(grid->GetRadioIdx(2, 3, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(chosen, std::vector<int32_t>{0});
}

// A client x of the mirrored grid for an x of the left-to-right layout.
int32_t Mirrored(TRevUvarorEvur& G, int32_t LayoutX) { return G.ClientWidth() - 1 - LayoutX; }

// The border that sizes fixed column 0 lies at its left end on screen.
TEST_F(RightToLeftMouseTest, AFixedColumnIsSizedByDraggingItsMirroredBorder) {
  grid->MouseActions()->SetSizeFixedCol(true);
  const int32_t border = grid->ColWidths(0);
  int32_t ended = -1;
  grid->OnEndColumnSize = [&](TObject*, int32_t ACol) { ended = ACol; };
  PressAt({Mirrored(*grid, border + 1), 40});
  EXPECT_EQ(grid->MouseGesture().FixedSizingCol, 0);
  MoveTo({Mirrored(*grid, border + 30), 40});
  ReleaseAt({Mirrored(*grid, border + 30), 40});
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(grid->ColWidths(0), border + 30);
  EXPECT_EQ(grid->ColWidths(1), 64);
}

// Sizing the fixed row can bring the vertical scroll bar, which stands left
// of the cells read right to left and so moves the client area under the
// pointer: the release is still taken at the cell under the pointer.
TEST_F(RightToLeftMouseTest, AFixedRowSizingThatBringsTheScrollBarIsReleasedOnTheCellUnderThePointer) {
  grid->MouseActions()->SetSizeFixedRow(true);
  grid->AddCheckBox(1, 1, false, false);
  grid->AddCheckBox(2, 1, false, false);
  std::vector<TPoint> released;
  grid->OnCheckBoxMouseUp = [&](TObject*, int32_t ACol, int32_t ARow, bool) { released.push_back({ACol, ARow}); };
  auto verticalBar = [this] { return (GetWindowLong(grid->Handle(), GWL_STYLE) & WS_VSCROLL) != 0; };
  ASSERT_FALSE(verticalBar());
  const int32_t border = grid->RowHeights(0);
  // 5 pixels inside column 2, which spans layout x 128..191.
  const int32_t x = Mirrored(*grid, 133);
  PressAt({x, border});
  EXPECT_EQ(grid->MouseGesture().FixedSizingRow, 0);
  const TPoint to = Screen({x, border + 120});
  Driver.MouseMove(to);
  Driver.MouseUp(to);
  Driver.RunUntilIdle();
  EXPECT_EQ(grid->RowHeights(0), border + 120);
  EXPECT_TRUE(verticalBar());
  EXPECT_EQ(released, (std::vector<TPoint>{{2, 1}}));
}

// A double click on a header border sizes the column whose sizing edge it is:
// read right to left, a column's edge is its left end on screen.
TEST_F(RightToLeftMouseTest, ADoubleClickOnAMirroredHeaderBorderSizesTheColumnOfThatEdge) {
  AddOptions({goColSizing});
  struct Case {
    bool leftEnd;
    int32_t sized;
  };
  for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
    SCOPED_TRACE(c.leftEnd);
    for (int32_t col = 1; col <= 3; ++col) {
      grid->SetColWidths(col, 64);
      grid->SetCells(col, 1, u"a rather long text about the weirs");
    }
    Driver.RunUntilIdle();
    const TRect header = grid->CellRect(2, 0);
    DoubleClickAt({c.leftEnd ? header.Left + 1 : header.Right - 2, header.Top + 5});
    for (int32_t col = 1; col <= 3; ++col) EXPECT_EQ(grid->ColWidths(col) > 64, col == c.sized) << col;
  }
}

// The application's sizing veto is asked about the column that the border
// under the pointer sizes: read right to left, the one whose left end it is.
TEST_F(RightToLeftMouseTest, TheSizingVetoIsAskedAboutTheColumnOfTheMirroredBorder) {
  AddOptions({goColSizing});
  std::vector<int32_t> asked;
  grid->OnColumnSize = [&](TObject*, int32_t ACol, bool& Allow) {
    asked.push_back(ACol);
    Allow = false;
  };
  const TRect header = grid->CellRect(2, 0);
  const int32_t width = grid->ColWidths(2);
  PressAt({header.Left + 1, header.Top + 5});
  MoveTo({header.Left - 20, header.Top + 5});
  ReleaseAt({header.Left - 20, header.Top + 5});
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked, std::vector<int32_t>(asked.size(), 2));
  EXPECT_EQ(grid->ColWidths(2), width) << "the refused column keeps its width";
}

// Cell buttons and expand buttons are painted at their mirrored places:
// their hit rectangles and clicks are found there.
TEST_F(RightToLeftMouseTest, CellAndExpandButtonsAreClickedAtTheirMirroredPlaces) {
  AddOptions({goEditing});
  grid->AddButton(1, 2, 40, 18, u"Go", haLeft, vaTop);
  grid->AddExpand(3, 3, 60);
  grid->Repaint();
  Driver.RunUntilIdle();
  const TRect buttonCell = grid->CellRect(1, 2);
  const TRect button = grid->CellGraphicRect(1, 2);
  ASSERT_GT(button.Width(), 0);
  EXPECT_GT(button.Left - buttonCell.Left, buttonCell.Right - button.Right) << "at the cell's right end";
  int32_t buttonClicks = 0;
  grid->OnButtonClick = [&](TObject*, int32_t, int32_t) { ++buttonClicks; };
  ClickAt({buttonCell.Right - 5, buttonCell.Top + 5});
  EXPECT_EQ(buttonClicks, 1);
  const TRect expandCell = grid->CellRect(3, 3);
  EXPECT_EQ(grid->ExpandButtonRect(3, 3),
            (TRect{expandCell.Left + 2, expandCell.Top + 2, expandCell.Left + 13, expandCell.Top + 13}));
  std::vector<bool> states;
  grid->OnExpandClick = [&](TObject*, int32_t, int32_t, bool Expanded) { states.push_back(Expanded); };
  ClickAt({expandCell.Left + 8, expandCell.Top + 6});
  EXPECT_EQ(states, std::vector<bool>{true});
}

// A link in a mark-up cell with a check box is hit where it is painted: read
// right to left, from the cell's right end, past the check box there.
TEST_F(RightToLeftMouseTest, ALinkBesideACheckBoxIsHitWhereTheMirrorShowsIt) {
  grid->ControlLook()->SetCheckAlwaysActive(true);
  grid->AddCheckBox(2, 3, false, false);
  grid->SetCells(2, 3, u"<A HREF=\"CELL://R6C1\">go</A>");
  grid->SetCol(4);
  grid->SetRow(4);
  const TRect cell = grid->CellRect(2, 3);
  const int32_t y = cell.Top + grid->XYOffset().y + 6;
  // On the check box at the cell's right end: it is clicked, no link there.
  ClickAt({cell.Right - 1 - (grid->XYOffset().x + 4), y});
  bool checked = false;
  EXPECT_TRUE(grid->GetCheckBoxState(2, 3, checked) && checked);
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 3);
  grid->SetCol(4);
  grid->SetRow(4);
  // The link's first characters, as far from the cell's right end as they
  // lie from its left end in a grid read left to right.
  const int32_t inset = grid->XYOffset().x + 1 + grid->ControlLook()->CheckSize() + 3;
  ClickAt({cell.Right - 1 - inset, y});
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 6);
}

// The fixed cell's drop-down button is painted at the cell's left end.
TEST_F(RightToLeftMouseTest, TheFixedDropDownButtonIsPressedAtTheMirroredCellsLeftEnd) {
  grid->SetHoverFixedCells(hfFixedRows);
  grid->ControlLook()->SetFixedDropDownButton(true);
  std::vector<int32_t> asked;
  grid->OnFixedDropDownClick = [&](TObject*, int32_t ACol, int32_t, TPopupMenu*& AMenu, bool&) {
    asked.push_back(ACol);
    AMenu = nullptr;
  };
  const TRect header = grid->CellRect(1, 0);
  ClickAt({header.Right - 8, header.Top + 5});
  EXPECT_TRUE(asked.empty());
  ClickAt({header.Left + 8, header.Top + 5});
  EXPECT_EQ(asked, (std::vector<int32_t>{1}));
}

// The always-visible spin buttons are painted at the cell's left end.
TEST_F(RightToLeftMouseTest, TheSpinStripIsAtTheMirroredCellsLeftEnd) {
  AddOptions({goEditing});
  grid->MouseActions()->SetDirectEdit(true);
  grid->ControlLook()->SetSpinButtonsAlwaysVisible(true);
  grid->SetDefaultEditor(edSpinEdit);
  grid->SetCells(2, 3, u"5");
  const TRect r = grid->CellRect(2, 3);
  ClickAt({r.Left + 6, r.Bottom - 3});
  ASSERT_TRUE(grid->SpinEdit()->Visible());
  EXPECT_EQ(grid->SpinEdit()->Value(), 4);
}

// The stars run from the cell's right end on screen.
TEST_F(RightToLeftMouseTest, ARatingCountsHalfStarsFromTheMirroredCellsRightEnd) {
  AddOptions({goEditing});
  grid->AddRating(2, 2, 5, clYellow, clGray);
  const TRect r = grid->CellRect(2, 2);
  ClickAt({r.Right - 1 - 27, r.Top + 5});
  EXPECT_DOUBLE_EQ(grid->Floats(2, 2), 1.5);
}

}  // namespace
