// Presses in a grid read right to left: cells are found where the mirror
// shows them, a merged area's press reaches its base cell at the area's
// right end, the selection grip sits at the mirrored cell's left edge, and a
// radio group's options are chosen where the mirror shows them.
#include <vector>

#include "grid/options/control_look.h"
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

}  // namespace
