// The calculator cell editor: keys picked on its pad, the pending calculation
// finished by Enter before the cell takes the text, Escape, the special keys
// and the editor's making.
#include "grid/editors/dropdowns/grid_calculator_drop_down.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/exceptions.h"

namespace {

// Opens the calculator editor on cell (1, 1), drives it with pad clicks and real keys, then checks
// the editor's text, the edit mode and the stored cell. OpenCalculator fills the cell and starts
// the edit through the fixture; ClickKey is called once the popup is open, since it clicks a real
// screen point on the pad. The tests of the editor's making and of its special keys take it from
// the grid without starting an edit.
class GridCalculatorEditorTest : public CellEditorTest {
 protected:
  TGridCalculatorDropDown* OpenCalculator(const String& cellText) {
    OpenEditor(edCalculatorDropDown, cellText);
    TGridCalculatorDropDown* editor = grid->CalculatorDropDown();
    // A fatal ASSERT needs a void function, so this helper, which returns the editor, uses EXPECT.
    EXPECT_TRUE(editor->Visible());
    return editor;
  }
  // Clicks the pad key with this caption.
  void ClickKey(TGridCalculatorDropDown* editor, const String& caption) {
    TCustomButtonPanel* pad = editor->ButtonPanel();
    for (int32_t i = 0; i < pad->Buttons()->Count(); ++i) {
      if (pad->Buttons()->Items(i)->Caption() != caption) continue;
      // The button list and GetButtonRect share one index, so the button found by caption is the
      // one clicked, at its centre.
      const TRect r = pad->GetButtonRect(i);
      Driver.Click(pad->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}));
      Driver.RunUntilIdle();
      return;
    }
    // Fails the test when no button has the caption; otherwise a missed click would go unnoticed.
    ADD_FAILURE() << "no key";
  }
};

TEST_F(GridCalculatorEditorTest, ItIsMadeEditableInTheGridsStyle) {
  grid->SetComponentStyle(tsOffice2010Blue);
  TGridCalculatorDropDown* editor = grid->CalculatorDropDown();
  EXPECT_EQ(grid->DropDownEditor(edCalculatorDropDown), editor);
  EXPECT_TRUE(editor->EditorEnabled());
  EXPECT_FALSE(editor->Visible());
  EXPECT_EQ(editor->GetComponentStyle(), tsOffice2010Blue);
  EXPECT_EQ(editor->CalcButtonAppearance()->GlowColorHot(), editor->ButtonAppearance()->ColorHot());
  // The owner has to be a grid: given the form, the constructor throws, so the delete is not
  // reached.
  EXPECT_THROW(delete new TGridCalculatorDropDown(Form), EInvalidCast);
}

TEST_F(GridCalculatorEditorTest, KeysPickedOnThePadAndEnterCommitTheResult) {
  TGridCalculatorDropDown* editor = OpenCalculator(u"2");
  EXPECT_EQ(editor->Text(), u"2.00");
  Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(editor->DroppedDown());
  ClickKey(editor, u"+");
  ClickKey(editor, u"3");
  // The pad shows the operand just entered while 2 + 3 is still pending.
  EXPECT_EQ(editor->Text(), u"3.00");
  editor->HideDropDown(false);
  Driver.RunUntilIdle();
  // Enter must reach the editor rather than the pad. It finishes the pending sum, so the cell gets
  // 5.00 and not the displayed 3.00.
  editor->SetFocus();
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"5.00");
}

TEST_F(GridCalculatorEditorTest, EnterInTheOpenPopupComputesAndKeepsEditing) {
  TGridCalculatorDropDown* editor = OpenCalculator(u"6");
  Press(VK_DOWN, TShiftState{ssAlt});
  ASSERT_TRUE(editor->DroppedDown());
  ClickKey(editor, u"*");
  ClickKey(editor, u"7");
  ClickKey(editor, u"=");
  // The = key has worked out 6 * 7 at once, without ending the edit.
  EXPECT_EQ(editor->Text(), u"42.00");
  editor->HideDropDown(false);
  Driver.RunUntilIdle();
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridCalculatorEditorTest, EscapePutsBackTheCellText) {
  TGridCalculatorDropDown* editor = OpenCalculator(u"2.50");
  editor->SetText(u"9");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"2.50");
}

TEST_F(GridCalculatorEditorTest, OnlyTabIsClaimedAndOnlyWhenTheGridKeepsIt) {
  TGridCalculatorDropDown* editor = grid->CalculatorDropDown();
  EXPECT_FALSE(Claims(editor, VK_RETURN));
  EXPECT_FALSE(Claims(editor, VK_TAB));
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  EXPECT_TRUE(Claims(editor, VK_TAB));
}

}  // namespace
