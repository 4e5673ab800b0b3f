// The text editor against its cell: the looks it takes from the cell, the
// row growing with the typed lines, Shift+arrows taking the selection out
// of the text, a paste landing in the cell, the caret walking onto a check
// box, and the row selection following a key that leaves the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/mouse_actions.h"
#include "grid/options/navigation.h"
#include "grid/settings/size_while_typing.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/graphics/font.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/window.h"

namespace {

// Tests how the plain text editor fits its cell and how keys lead out of it. OpenOnText writes a
// text into the current cell and opens the editor with F2; the tests set the grid's options and
// event handlers beforehand, because the editor takes its looks from the cell while opening. Keys
// are then sent and the result is read from the editor, the row height, the cell and the current
// position. Where one test runs several cases, the editor has to be closed and changed grid state
// put back between them.
class GridInplaceEditFitTest : public CellEditorTest {
 protected:
  void OpenOnText(const String& cellText) {
    UseKind(edNormal);
    grid->SetCells(grid->Col(), grid->Row(), cellText);
    Press(VK_F2);
    // These checks work because the helper returns nothing; a failed one leaves the helper, not
    // the test that called it.
    ASSERT_NE(grid->NormalEdit(), nullptr);
    ASSERT_TRUE(grid->NormalEdit()->Visible());
  }
  TDazInplaceEdit* Edit() { return grid->NormalEdit(); }
};

TEST_F(GridInplaceEditFitTest, TheEditorTakesTheColourFontAndAlignmentOfTheCell) {
  // A cell centred from top to bottom does not make the editor right-aligned.
  struct Case {
    TAlignment align;
    TVAlignment vAlign;
    bool right;
  };
  for (const Case& c :
       {Case{taRightJustify, vtaTop, true}, Case{taLeftJustify, vtaTop, false}, Case{taCenter, vtaTop, false},
        Case{taLeftJustify, vtaCenter, false}, Case{taRightJustify, vtaCenter, true}}) {
    SCOPED_TRACE(static_cast<int>(c.align) * 10 + static_cast<int>(c.vAlign));
    // The row comes before the column in this event.
    grid->OnGetCellColor = [](TObject*, int32_t ARow, int32_t ACol, TGridDrawState, TBrush* ABrush, TFont* AFont) {
      if (ACol == 1 && ARow == 1) {
        ABrush->SetColor(clYellow);
        AFont->SetColor(clRed);
        AFont->SetStyle(TFontStyles{fsBold});
      }
    };
    // The handler stays with the grid after this pass, so it captures copies and not the loop's
    // reference, which ends with the loop.
    const TAlignment align = c.align;
    const TVAlignment vAlign = c.vAlign;
    grid->OnGetAlignment = [align, vAlign](TObject*, int32_t, int32_t, TAlignment& HAlign, TVAlignment& VAlign) {
      HAlign = align;
      VAlign = vAlign;
    };
    OpenOnText(u"12");
    EXPECT_EQ(Edit()->Color(), clYellow);
    EXPECT_EQ(Edit()->Font()->Color(), clRed);
    EXPECT_TRUE(Edit()->Font()->Style().Contains(fsBold));
    // VAlign() is checked here against the horizontal alignment: it is true for right-aligned
    // cells, whether top or centred, and false for the left-aligned and centred ones.
    EXPECT_EQ(Edit()->VAlign(), c.right);
    Press(VK_ESCAPE);
  }
}

// The editor aligns its text as the cell does: centred, right or left.
TEST_F(GridInplaceEditFitTest, TheEditorAlignsItsTextAsTheCellDoes) {
  struct Case {
    TAlignment align;
    LONG_PTR style;
  };
  for (const Case& c : {Case{taCenter, ES_CENTER}, Case{taRightJustify, ES_RIGHT}, Case{taLeftJustify, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const TAlignment align = c.align;
    grid->OnGetAlignment = [align](TObject*, int32_t, int32_t, TAlignment& HAlign, TVAlignment&) { HAlign = align; };
    OpenOnText(u"12");
    // The mask keeps the two alignment bits; left alignment has no bit of its own, so 0 is
    // expected for it.
    EXPECT_EQ(GetWindowLong(Edit()->Handle(), GWL_STYLE) & (ES_CENTER | ES_RIGHT), c.style);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridInplaceEditFitTest, BehindAHiddenColumnTheEditorTakesTheLooksOfItsOwnCell) {
  grid->SetColCount(6);
  grid->OnGetCellColor = [](TObject*, int32_t ARow, int32_t ACol, TGridDrawState, TBrush* ABrush, TFont*) {
    if (ARow == 1) ABrush->SetColor(ACol == 3 ? clYellow : clAqua);  // by the real column
  };
  grid->HideColumn(1);
  // With column 1 hidden, column positions and real columns part: position 2 shows real column 3.
  // The colour handler is asked by the real column, so a yellow editor proves the right cell was
  // used and an aqua one would betray a mix-up.
  grid->FocusCell(2, 1);  // shows the real column 3
  ASSERT_EQ(grid->RealColIndex(grid->Col()), 3);
  OpenOnText(u"12");
  EXPECT_EQ(Edit()->Color(), clYellow);
  Press(VK_ESCAPE);
  // The spin editor is opened by hand because OpenOnText selects and checks the normal editor.
  UseKind(edSpinEdit);
  Press(VK_F2);
  ASSERT_NE(grid->SpinEdit(), nullptr);
  EXPECT_EQ(grid->SpinEdit()->Color(), clYellow) << "a special editor likewise";
}

TEST_F(GridInplaceEditFitTest, ANewLineInAMultiLineCellGrowsTheRow) {
  struct Case {
    bool sizeWhileTyping;
    bool grows;
  };
  for (const Case& c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.sizeWhileTyping);
    grid->SetMultilinecells(true);
    grid->Navigation()->SetAllowCtrlEnter(true);
    grid->SizeWhileTyping()->SetHeight(c.sizeWhileTyping);
    // The first pass leaves the row taller, so the height is reset before it is measured again.
    grid->SetRowHeights(1, grid->DefaultRowHeight());
    const int32_t before = grid->RowHeights(1);
    std::vector<int32_t> sized;
    grid->OnEndRowSize = [&](TObject*, int32_t ARow) { sized.push_back(ARow); };
    OpenOnText(u"one");
    // With AllowCtrlEnter set, Ctrl+Enter puts a line break into the text instead of ending the
    // edit.
    Press(VK_RETURN, TShiftState{ssCtrl});
    if (c.grows) {
      EXPECT_GT(grid->RowHeights(1), before);
      // The end of the sizing is reported exactly once, for row 1.
      EXPECT_EQ(sized, std::vector<int32_t>{1});
    } else {
      EXPECT_EQ(grid->RowHeights(1), before);
      EXPECT_TRUE(sized.empty());
    }
    Press(VK_ESCAPE);
  }
}

TEST_F(GridInplaceEditFitTest, TypingIntoAWrappedCellFitsTheRowToTheText) {
  grid->SetWordWrap(true);
  grid->SizeWhileTyping()->SetHeight(true);
  // A column of 50 pixels is too narrow for the typed sentence and forces it to wrap.
  grid->SetColWidths(1, 50);
  const int32_t before = grid->RowHeights(1);
  int sizes = 0;
  grid->OnEndRowSize = [&](TObject*, int32_t ARow) {
    EXPECT_EQ(ARow, 1);
    ++sizes;
  };
  OpenOnText(u"");
  Type(u"words that wrap over several lines");
  EXPECT_GT(grid->RowHeights(1), before);
  // How often the row is sized depends on where the text wraps, so the test asks for at least one
  // report and no exact number.
  EXPECT_GT(sizes, 0);
}

// Shift+arrow leaves the editor only when walking is on and the caret stands at the end of the
// text the arrow points to. Shift+Left with the caret behind abc still has text to select, and
// with walking off Shift+Right stays in the editor even at the end.
TEST_F(GridInplaceEditFitTest, ShiftArrowsAtTheEndsOfTheTextLeaveTheEditor) {
  struct Case {
    bool walk;
    UINT key;
    bool caretAtStart;
    bool leaves;
  };
  for (const Case& c : {Case{true, VK_LEFT, true, true}, Case{true, VK_RIGHT, false, true},
                        Case{true, VK_LEFT, false, false}, Case{false, VK_RIGHT, false, false}}) {
    SCOPED_TRACE(std::to_string(c.walk) + " " + std::to_string(c.key) + " " + std::to_string(c.caretAtStart));
    grid->Navigation()->SetCursorWalkEditor(c.walk);
    // Without select-all the caret opens behind the text, so typing c gives abc; with the text
    // selected, c would replace it.
    grid->Navigation()->SetEditSelectAll(false);
    grid->SetCol(2);
    OpenOnText(u"ab");
    Type(u"c");
    if (c.caretAtStart) Press(VK_HOME);
    Press(c.key, TShiftState{ssShift});
    EXPECT_EQ(grid->EditMode(), !c.leaves);
    // Leaving this way commits the text and hands the focus to the grid, but the current column
    // does not change.
    EXPECT_EQ(grid->Col(), 2);
    if (c.leaves) {
      EXPECT_EQ(grid->Cells(2, 1), u"abc");
      EXPECT_TRUE(grid->Focused());
    } else {
      Press(VK_ESCAPE);
    }
  }
}

TEST_F(GridInplaceEditFitTest, ARefusedValueKeepsTheEditorOnShiftArrow) {
  grid->Navigation()->SetCursorWalkEditor(true);
  // Sets up a check that turns down "bad" and offers "fixed". The refusal must keep the edit open,
  // with the replacement showing in the editor.
  RefuseAndReplace(u"bad", u"fixed");
  OpenOnText(u"");
  Type(u"bad");
  Press(VK_RIGHT, TShiftState{ssShift});
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(Edit()->Text(), u"fixed");
}

TEST_F(GridInplaceEditFitTest, APasteLandsInTheCurrentCell) {
  std::vector<String> stored;
  // The cell is read inside the event, which proves that the pasted text is already in the grid at
  // that moment, not just in the editor. Exactly one such event is expected, and the edit goes on
  // after it.
  grid->OnClipboardAfterPasteCell = [&](TObject*, int32_t, int32_t, const String&) {
    stored.push_back(grid->Cells(1, 1));
  };
  OpenOnText(u"");
  Clipboard()->SetAsText(u"pasted");
  Press('V', TShiftState{ssCtrl});
  EXPECT_EQ(stored, std::vector<String>{u"pasted"});
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridInplaceEditFitTest, TheCaretWalksOntoACheckBoxWithoutEditingIt) {
  struct Case {
    UINT key;
    int32_t checkCol, expectedCol;
  };
  // The edited cell is in column 2, with the check box to its left in the first case and to its
  // right in the second.
  for (const Case& c : {Case{VK_LEFT, 1, 1}, Case{VK_RIGHT, 3, 3}}) {
    SCOPED_TRACE(c.key);
    grid->Navigation()->SetCursorWalkEditor(true);
    grid->Navigation()->SetAdvanceOnEnter(true);
    grid->AddCheckBox(c.checkCol, 1, false, false);
    grid->SetCol(2);
    OpenOnText(u"ab");
    // Left walks out of the text only from its start, so the caret is sent there first.
    if (c.key == VK_LEFT) Press(VK_HOME);
    Press(c.key);
    EXPECT_EQ(grid->Col(), c.expectedCol);
    EXPECT_EQ(grid->Row(), 1);
    // The walk ends on the check box cell without opening an editor, and the text left behind in
    // column 2 is unchanged.
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(2, 1), u"ab");
    // Removed so that the next case meets only its own check box.
    grid->RemoveCheckBox(c.checkCol, 1);
  }
}

TEST_F(GridInplaceEditFitTest, WithoutEditSelectAllTheCaretStartsAtTheEnd) {
  grid->Navigation()->SetEditSelectAll(false);
  OpenOnText(u"text");
  // Position 4 is behind the last letter of the four-letter text, with nothing selected.
  EXPECT_EQ(Edit()->SelStart(), 4);
  EXPECT_EQ(Edit()->SelLength(), 0);
}

TEST_F(GridInplaceEditFitTest, LeavingByEnterMakesTheNewRowTheDisjunctRowSelection) {
  grid->MouseActions()->SetDisjunctRowSelect(true);
  grid->Navigation()->SetAdvanceOnEnter(true);
  grid->Navigation()->SetAdvanceDirection(adTopBottom);
  // Row 3 is selected beforehand so that the test can see it dropped: after Enter has moved down
  // to row 2, that row alone may be selected.
  grid->SetRowSelect(3, true);
  OpenOnText(u"x");
  Press(VK_RETURN);
  EXPECT_EQ(grid->Row(), 2);
  for (int32_t r = 0; r < grid->RowCount(); ++r) EXPECT_EQ(grid->RowSelect(r), r == 2) << r;
}

}  // namespace
