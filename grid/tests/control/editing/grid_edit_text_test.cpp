// The text the editor shows for a cell: a merged cell is edited through its
// base cell and mark-up stays out unless EditWithTags; and a grid that sizes
// with its form keeps its size when the form shrinks past it.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window.h"

namespace {

class GridEditTextTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    ShowForm();
    grid->SetFocus();
    Driver.RunUntilIdle();
  }
  TRevUvarorEvur* grid = nullptr;
};

TEST_F(GridEditTextTest, AMergedCellIsEditedThroughItsBaseCell) {
  grid->SetCells(1, 1, u"base");
  grid->MergeCells(1, 1, 2, 2);
  grid->ShowInplaceEdit();
  ASSERT_NE(grid->InplaceEditor(), nullptr);
  EXPECT_EQ(grid->InplaceEditor()->Text(), u"base");
  grid->InplaceEditor()->SetText(u"changed");
  grid->HideInplaceEdit();
  EXPECT_EQ(grid->GridCells(1, 1), u"changed");
  EXPECT_EQ(grid->GridCells(2, 2), u"");
}

TEST_F(GridEditTextTest, MarkUpIsStrippedUnlessEditWithTags) {
  grid->SetCells(1, 1, u"<B>x</B>");
  struct Case {
    bool withTags;
    String shown;
  };
  for (const Case& c : {Case{false, u"x"}, Case{true, u"<B>x</B>"}}) {
    SCOPED_TRACE(c.withTags);
    grid->SetEditWithTags(c.withTags);
    grid->ShowInplaceEdit();
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    EXPECT_EQ(grid->InplaceEditor()->Text(), c.shown);
    // Closing the editor unchanged keeps the mark-up.
    grid->HideInplaceEdit();
    EXPECT_EQ(grid->GridCells(1, 1), u"<B>x</B>");
  }
  // A changed text replaces the cell's.
  grid->SetEditWithTags(false);
  grid->ShowInplaceEdit();
  grid->InplaceEditor()->SetText(u"y");
  grid->HideInplaceEdit();
  EXPECT_EQ(grid->GridCells(1, 1), u"y");
}

TEST_F(GridEditTextTest, TheOpenTextEditorTakesTheGridsWordWrap) {
  grid->SetCells(1, 1, u"a long text that wraps");
  grid->ShowInplaceEdit();
  TDazInplaceEdit* editor = grid->NormalEdit();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->WordWrap());
  auto scrollsSideways = [&] { return (GetWindowLong(editor->Handle(), GWL_STYLE) & ES_AUTOHSCROLL) != 0; };
  EXPECT_FALSE(scrollsSideways());
  grid->SetWordWrap(false);
  EXPECT_FALSE(editor->WordWrap());
  EXPECT_TRUE(scrollsSideways());
  grid->SetWordWrap(true);
  EXPECT_TRUE(editor->WordWrap());
  EXPECT_FALSE(scrollsSideways());
}

TEST_F(GridEditTextTest, AFormShrinkingPastTheGridsWidthLeavesItsSize) {
  grid->SetSizeWithForm(true);
  Form->SetBounds(100, 100, Form->Width() - 350, Form->Height());
  EXPECT_EQ(grid->Width(), 300);
  EXPECT_EQ(grid->Height(), 200);
}

}  // namespace
