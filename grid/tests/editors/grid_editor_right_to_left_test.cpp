// Editors of a grid read right to left: the cells are mirrored and their
// grid line lies at their left edge, so the editors start one pixel right of
// the mirrored cell and keep the width they have left to right (a cell's
// width less its line): each is the mirror image of the left-to-right one.
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/tests/support/middle_east_scope.h"
#include "platform/ui/grids/inplace_edit.h"

namespace {

class GridEditorRightToLeftTest : public CellEditorTest {
 protected:
  void SetUp() override {
    CellEditorTest::SetUp();
    grid->SetBiDiMode(bdRightToLeft);
    Driver.RunUntilIdle();
  }
  MiddleEastScope hebrew;
};

TEST_F(GridEditorRightToLeftTest, TheTextEditorStartsRightOfTheMirroredCellsLine) {
  const TRect cell = grid->CellRect(1, 1);
  // Column 0 is at the right edge, column 1 left of it.
  EXPECT_EQ(cell.Right, grid->ClientWidth() - grid->ColWidths(0));
  EXPECT_EQ(cell.Width(), grid->ColWidths(1));
  OpenEditor(edNormal, u"abc");
  ASSERT_TRUE(grid->EditMode());
  EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), (TRect{cell.Left + 1, cell.Top, cell.Right, cell.Bottom - 1}));
}

TEST_F(GridEditorRightToLeftTest, AMergedAreasEditorMovesRightAndKeepsTheAreasWidth) {
  grid->MergeCells(1, 1, 2, 1);
  const TRect area = grid->CellRect(1, 1);
  EXPECT_EQ(area.Right, grid->ClientWidth() - grid->ColWidths(0));
  EXPECT_EQ(area.Width(), grid->ColWidths(1) + grid->ColWidths(2));
  OpenEditor(edNormal, u"abc");
  ASSERT_TRUE(grid->EditMode());
  EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), (TRect{area.Left + 1, area.Top, area.Right, area.Bottom - 1}));
}

TEST_F(GridEditorRightToLeftTest, ASpecialEditorStartsRightOfTheMirroredCellsLine) {
  const TRect cell = grid->CellRect(1, 1);
  OpenEditor(edEditBtn, u"abc");
  ASSERT_TRUE(grid->EditBtn()->Visible());
  EXPECT_EQ(grid->EditBtn()->BoundsRect(), (TRect{cell.Left + 1, cell.Top, cell.Right, cell.Bottom - 1}));
}

// The last column cut off by the edge of the client area (at its left, read
// right to left): its cell is given whole, reaching out past that edge, and
// the editor lies at the mirror image of where it lies left to right.
TEST_F(GridEditorRightToLeftTest, TheEditorOfACellCutOffByTheEdgeLiesAtItsMirrorImage) {
  for (int32_t c = 0; c < grid->ColCount(); ++c) grid->SetColWidths(c, 120);
  grid->FocusCell(3, 1);
  Driver.RunUntilIdle();
  ASSERT_EQ(grid->LeftCol(), 1);
  const TRect cell = grid->CellRect(3, 1);
  // Columns 0 to 2 take 360 pixels from the right edge.
  EXPECT_EQ(cell.Right, grid->ClientWidth() - 3 * 120);
  EXPECT_EQ(cell.Width(), 120);
  OpenEditor(edNormal, u"abc");
  ASSERT_TRUE(grid->EditMode());
  EXPECT_EQ(grid->InplaceEditor()->BoundsRect(), (TRect{cell.Left + 1, cell.Top, cell.Right, cell.Bottom - 1}));
}

}  // namespace
