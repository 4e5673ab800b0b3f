// Focus: with AlwaysEdit the editor opens again when the grid gets the focus
// back, and the focus changes the grid makes itself are ignored.
#include <gtest/gtest.h>

#include "grid/control/core/grid_control.h"
#include "grid/model/cell_properties.h"
#include "grid/options/navigation.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/controls/edits/custom_edit.h"
#include "platform/ui/grids/inplace_edit.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

class TBlockingGrid : public TRevUvarorEvur {
 public:
  using TRevUvarorEvur::FBlockKill;
  using TRevUvarorEvur::InvokedFocusChange;
  using TRevUvarorEvur::TRevUvarorEvur;
};

class GridFocusTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    grid = Add<TBlockingGrid>({0, 0, 300, 200});
    other = Add<TEdit>({310, 10, 380, 31});
    TGridOptions options = grid->Options();
    options.Include(goEditing);
    grid->SetOptions(options);
    grid->Navigation()->SetAlwaysEdit(true);
    ShowForm();
    grid->SetFocus();
    // The text editor exists once an edit has been made.
    grid->ShowInplaceEdit();
    grid->HideInplaceEdit();
    other->SetFocus();
    Driver.RunUntilIdle();
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    ASSERT_FALSE(grid->EditMode());
  }

  TBlockingGrid* grid = nullptr;
  TEdit* other = nullptr;
};

TEST_F(GridFocusTest, WithAlwaysEditTheEditorOpensWhenTheGridGetsTheFocus) {
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->Editing());
  EXPECT_TRUE(grid->InplaceEditor()->Visible());
}

TEST_F(GridFocusTest, ACellThatMayNotBeEditedKeepsTheEditorClosed) {
  grid->OnCanEditCell = [](TObject*, int32_t, int32_t, bool& CanEdit) { CanEdit = false; };
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->EditMode());
}

// The editor kind asked on focus is the current cell's: a combo edited last
// does not keep a plain text cell from opening its editor.
TEST_F(GridFocusTest, TheEditorKindAskedOnFocusIsTheCurrentCellsNotTheLastEditsOne) {
  grid->OnGetEditorType = [](TObject*, int32_t ACol, int32_t, TEditorType& AEditor) {
    if (ACol == 2) AEditor = edComboList;
  };
  grid->SetFocus();
  Driver.RunUntilIdle();
  grid->HideInplaceEdit();
  grid->SetCol(2);
  grid->ShowInplaceEdit();
  ASSERT_EQ(grid->EditControl(), edComboList);
  grid->HideInplaceEdit();
  grid->SetCol(1);
  other->SetFocus();
  Driver.RunUntilIdle();
  ASSERT_FALSE(grid->EditMode());
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(grid->InplaceEditor()->Visible());
  EXPECT_EQ(grid->EditControl(), edNormal);
}

TEST_F(GridFocusTest, AFocusChangeTheGridMakesItselfIsIgnored) {
  grid->InvokedFocusChange = true;
  grid->Perform(WM_SETFOCUS, reinterpret_cast<WPARAM>(other->Handle()), 0);
  EXPECT_FALSE(grid->EditMode());
}

TEST_F(GridFocusTest, ABlockedFocusLossIsAnsweredOne) {
  grid->FBlockKill = true;
  EXPECT_EQ(grid->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(other->Handle()), 0), 1);
  grid->FBlockKill = false;
  EXPECT_EQ(grid->Perform(WM_KILLFOCUS, reinterpret_cast<WPARAM>(other->Handle()), 0), 0);
}

class GridEnterTest : public ControlTest {};

TEST_F(GridEnterTest, EnteringTheGridAppliesTheCurrentCellsEditingSwitches) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  auto* other = Add<TEdit>({310, 10, 380, 31});
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  grid->SetCells(1, 1, u"fixed value");
  grid->CellProperties(1, 1)->SetReadOnly(true);
  ShowForm();
  other->SetFocus();
  Driver.RunUntilIdle();
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->Options().Contains(goEditing));
  EXPECT_TRUE(grid->EditDisable());
  Driver.TypeText(u"x");
  Driver.RunUntilIdle();
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"fixed value");
}

// Before any edit made the text editor, AlwaysEdit opens it on focus only
// for a cell that shows a combo button, asked for by its real column.
TEST_F(GridEnterTest, BeforeTheFirstEditTheEditorOpensForACellWithAComboButtonPastAHiddenColumn) {
  auto* grid = Add<TRevUvarorEvur>({0, 0, 300, 200});
  auto* other = Add<TEdit>({310, 10, 380, 31});
  TGridOptions options = grid->Options();
  options.Include(goEditing);
  grid->SetOptions(options);
  grid->Navigation()->SetAlwaysEdit(true);
  grid->HideColumn(1);  // the current cell, displayed column 1, shows column 2
  ShowForm();
  other->SetFocus();
  Driver.RunUntilIdle();
  ASSERT_EQ(grid->InplaceEditor(), nullptr);
  ASSERT_EQ(grid->Col(), 1);
  grid->OnHasComboBox = [](TObject*, int32_t ACol, int32_t, bool& HasComboBox) { HasComboBox = ACol == 2; };
  grid->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->EditMode());
}

}  // namespace
