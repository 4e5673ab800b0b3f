// The check-box and button cell editors: Space, Escape and the navigation
// keys, a click, and the button's ellipsis click on its caption.
#include "grid/editors/buttons/grid_buttons.h"
#include "grid/options/navigation.h"
#include "grid/tests/editors/cell_editor_fixture.h"

namespace {

// The tests open the check box or the button over cell (1, 1) in most cases, send it keys or
// clicks, and compare the editor's state with the grid's cell, position and edit mode. For the
// check box the checks are about its State and how an edit ends. For the button they follow the
// caption into OnEllipsClick and from there back to the caption and the cell. Mouse clicks go
// through Driver, which must run until idle before anything is checked.
class GridButtonEditorsTest : public CellEditorTest {};

TEST_F(GridButtonEditorsTest, SpaceTogglesTheCheckBoxWithoutEndingTheEdit) {
  OpenEditor(edCheckBox, u"caption");
  TGridCheckBox* box = grid->CheckBox();
  ASSERT_TRUE(box->Visible());
  Press(VK_SPACE);
  EXPECT_EQ(box->State(), cbChecked);
  EXPECT_TRUE(grid->EditMode());
  Press(VK_SPACE);
  EXPECT_EQ(box->State(), cbUnchecked);
  EXPECT_TRUE(box->Visible());
}

TEST_F(GridButtonEditorsTest, AClickTogglesTheCheckBoxOnce) {
  OpenEditor(edCheckBox, u"caption");
  TGridCheckBox* box = grid->CheckBox();
  Driver.Click(At(box, {4, 4}));
  Driver.RunUntilIdle();
  EXPECT_EQ(box->State(), cbChecked);
}

TEST_F(GridButtonEditorsTest, EscapeEndsTheCheckBoxEditShowingTheCellText) {
  OpenEditor(edCheckBox, u"cell text");
  TGridCheckBox* box = grid->CheckBox();
  // The caption is made to differ from the cell, so the check below can pass only if Escape puts
  // the cell text back.
  box->SetCaption(u"changed");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(box->Visible());
  EXPECT_EQ(box->Caption(), u"cell text");
  EXPECT_TRUE(grid->Focused());
}

TEST_F(GridButtonEditorsTest, UpAndDownLeaveEitherEditorAndMoveTheCurrentCell) {
  struct Case {
    TEditorType kind;
    UINT key;
    int32_t expectedRow;
  };
  for (const Case& c : {Case{edCheckBox, VK_DOWN, 2}, Case{edCheckBox, VK_UP, 1}, Case{edButton, VK_DOWN, 2},
                        Case{edButton, VK_UP, 1}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.key));
    // The start row leaves room for the move: Up goes from 2 to 1, Down from 1 to 2.
    grid->SetRow(c.key == VK_UP ? 2 : 1);
    OpenEditor(c.kind, u"x");
    // The two editors have different pointer types, so one is cast to the common base for the
    // conditional to compile.
    TWinControl* editor = c.kind == edCheckBox ? static_cast<TWinControl*>(grid->CheckBox()) : grid->Button();
    ASSERT_TRUE(editor->Visible());
    Press(c.key);
    EXPECT_EQ(grid->Row(), c.expectedRow);
    EXPECT_FALSE(editor->Visible());
    EXPECT_FALSE(grid->EditMode());
  }
}

// The handler changes S in place, and the result must reach both the caption and the cell while
// the editor stays open.
TEST_F(GridButtonEditorsTest, ReleasingSpaceRunsTheEllipsisClickOnTheCaption) {
  grid->OnEllipsClick = [](TObject*, int32_t, int32_t, String& S) { S = u"<" + S + u">"; };
  OpenEditor(edButton, u"go");
  TGridButton* button = grid->Button();
  Press(VK_SPACE);
  EXPECT_EQ(button->Caption(), u"<go>");
  EXPECT_EQ(grid->Cells(1, 1), u"<go>");
  EXPECT_TRUE(button->Visible());
}

TEST_F(GridButtonEditorsTest, AClickOnTheButtonRunsTheEllipsisClickOnceAsSpaceDoes) {
  int clicks = 0;
  grid->OnEllipsClick = [&clicks](TObject*, int32_t, int32_t, String& S) {
    ++clicks;
    S = u"<" + S + u">";
  };
  OpenEditor(edButton, u"go");
  TGridButton* button = grid->Button();
  ASSERT_TRUE(button->Visible());
  Driver.Click(At(button, {button->Width() / 2, button->Height() / 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->Caption(), u"<go>");
  EXPECT_EQ(grid->Cells(1, 1), u"<go>");
  // The second run starts from what the first one left, so <go> becomes <<go>>. A run too many
  // would show as an extra pair of brackets as well as in the count.
  Press(VK_SPACE);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(grid->Cells(1, 1), u"<<go>>");
  EXPECT_TRUE(button->Visible());
}

TEST_F(GridButtonEditorsTest, TheCheckBoxEndsItsEditOnTheOtherKeysAndOnlyEnterMovesOn) {
  grid->Navigation()->SetAdvanceOnEnter(true);
  struct Case {
    UINT key;
    TPoint cell;
  };
  // Only Enter changes the cell, from column 1 to column 2 of the same row. The other keys end the
  // edit and stay at (1, 1).
  for (const Case& c : {Case{VK_RETURN, {2, 1}}, Case{VK_LEFT, {1, 1}}, Case{VK_RIGHT, {1, 1}}, Case{VK_PRIOR, {1, 1}},
                        Case{VK_NEXT, {1, 1}}, Case{VK_END, {1, 1}}}) {
    SCOPED_TRACE(c.key);
    // The Enter case leaves the grid in column 2, so each case goes back to (1, 1) first.
    grid->SetCol(1);
    grid->SetRow(1);
    OpenEditor(edCheckBox, u"x");
    ASSERT_TRUE(grid->CheckBox()->Visible());
    Press(c.key);
    EXPECT_EQ((TPoint{grid->Col(), grid->Row()}), c.cell);
    // Enter opens the editor of the cell it moved to.
    EXPECT_EQ(grid->CheckBox()->Visible(), c.key == VK_RETURN);
    // After Enter an editor is open in the next cell; it is closed so that the next case starts
    // outside edit mode.
    if (grid->EditMode()) Press(VK_ESCAPE);
  }
}

TEST_F(GridButtonEditorsTest, EscapeInTheButtonEditorRestoresTheCell) {
  grid->OnEllipsClick = [](TObject*, int32_t, int32_t, String& S) { S = u"clicked"; };
  OpenEditor(edButton, u"go");
  Press(VK_SPACE);
  // The click has already written to the cell, so Escape must undo a stored value and not merely
  // drop the caption.
  ASSERT_EQ(grid->Cells(1, 1), u"clicked");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->Button()->Visible());
  EXPECT_EQ(grid->Cells(1, 1), u"go");
}

TEST_F(GridButtonEditorsTest, TheButtonClaimsEscapeAndTheArrowsOnly) {
  OpenEditor(edButton, u"go");
  // Escape and the four arrows are the keys the button wants for itself; Enter and Tab are checked
  // below as not claimed.
  for (WORD key : {WORD(VK_ESCAPE), WORD(VK_LEFT), WORD(VK_UP), WORD(VK_RIGHT), WORD(VK_DOWN)})
    EXPECT_TRUE(Claims(grid->Button(), key)) << key;
  EXPECT_FALSE(Claims(grid->Button(), VK_RETURN));
  EXPECT_FALSE(Claims(grid->Button(), VK_TAB));
}

}  // namespace
