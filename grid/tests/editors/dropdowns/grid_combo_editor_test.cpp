// The combo cell editor driven with real keys: validation on Enter, the
// arrows that move the grid, Alt+Down, Escape, lookup completion and the
// special keys it claims.
#include <vector>

#include "grid/editors/dropdowns/grid_combo.h"
#include "grid/model/wide_text.h"
#include "grid/options/navigation.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/string_list.h"

namespace {

// Fills the grid's combo with three items, opens it on cell (1, 1) as an editable or a list combo,
// and checks what keys, the wheel and validation do to the combo, the cell and the current row.
// OpenCombo adds the items before it starts the edit. Grid options and event handlers are set
// before the key or move they affect, and the outcome is read from both the combo and the grid.
class GridComboEditorTest : public CellEditorTest {
 protected:
  TGridCombo* combo() { return grid->Combobox(); }
  void OpenCombo(TEditorType kind, const String& cellText) {
    // Each call adds the three items again, so a loop that needs a clean list calls
    // ClearComboString at the end of a round.
    for (const char16_t* item : {u"apple", u"banana", u"cherry"}) grid->AddComboString(item);
    OpenEditor(kind, cellText);
    ASSERT_TRUE(combo()->Visible());
  }
};

TEST_F(GridComboEditorTest, EnterWithARefusedValueKeepsTheComboOpenWithTheValidatedTextSelected) {
  // With this on, an accepted Enter would move the current cell, so the unchanged row and column
  // below show that the refusal stopped the move too.
  grid->Navigation()->SetAdvanceOnEnter(true);
  RefuseAndReplace(u"bad", u"fixed");
  OpenCombo(edComboEdit, u"apple");
  combo()->SetText(u"bad");
  Press(VK_RETURN);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_TRUE(combo()->Visible());
  EXPECT_EQ(combo()->Text(), u"fixed");
  EXPECT_EQ(combo()->SelStart(), 0);
  // All five characters of "fixed" are selected.
  EXPECT_EQ(combo()->SelLength(), 5);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridComboEditorTest, EnterWithAnAcceptedValueEndsTheEditAndStoresIt) {
  OpenCombo(edComboEdit, u"apple");
  combo()->SetText(u"pear");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_FALSE(combo()->Visible());
  EXPECT_EQ(grid->Cells(1, 1), u"pear");
}

TEST_F(GridComboEditorTest, LeavingTheComboValidatesACellThatHeldWideTextTheWideWay) {
  struct Case {
    String cellText;
    bool wide;
  };
  // The text the cell held before the edit picks the event, not the new text: both rounds enter
  // the plain "pear", yet only the packed cell raises OnCellValidateWide.
  for (const Case& c : {Case{PackWideText(u"\u0416ar"), true}, Case{u"apple", false}}) {
    SCOPED_TRACE(c.wide);
    int narrow = 0, wide = 0;
    grid->OnCellValidate = [&narrow](TObject*, int32_t, int32_t, String&, bool&) { ++narrow; };
    grid->OnCellValidateWide = [&wide](TObject*, int32_t, int32_t, String&, bool&) { ++wide; };
    // The round before ended in column 2. Going back to column 1 puts the edit on the cell that
    // SetCol(2) then leaves, and that move is what triggers the validation.
    grid->SetCol(1);
    OpenCombo(edComboEdit, c.cellText);
    combo()->SetText(u"pear");
    grid->SetCol(2);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(wide, c.wide ? 1 : 0);
    EXPECT_EQ(narrow, c.wide ? 0 : 1);
  }
}

TEST_F(GridComboEditorTest, DownInAClosedComboMovesTheGridUnlessAListComboGetsTheArrows) {
  struct Case {
    TEditorType kind;
    bool comboGetsUpDown;
    int expectedRow;
    bool stillEditing;
  };
  // Only a list combo with ComboGetUpDown on keeps Down for itself and stays on row 1. The
  // editable combo gives Down to the grid even with the option on, so the edit ends and row 2
  // becomes current.
  for (const Case& c : {Case{edComboEdit, false, 2, false}, Case{edComboList, false, 2, false},
                        Case{edComboEdit, true, 2, false}, Case{edComboList, true, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.comboGetsUpDown ? " gets up/down" : ""));
    grid->SetRow(1);
    grid->Navigation()->SetComboGetUpDown(c.comboGetsUpDown);
    // A marker in the row moved to: if the commit went to the new row instead of the one just
    // left, "below" would be overwritten.
    grid->SetCells(1, 2, u"below");
    OpenCombo(c.kind, u"apple");
    if (c.kind == edComboEdit) combo()->SetText(u"typed");
    Press(VK_DOWN);
    EXPECT_EQ(grid->Row(), c.expectedRow);
    EXPECT_EQ(grid->EditMode(), c.stillEditing);
    EXPECT_EQ(grid->Cells(1, 2), u"below");
    if (c.stillEditing) {
      // Down moved the list from "apple" at index 0 to "banana" at index 1.
      EXPECT_EQ(combo()->Text(), u"banana");
    }
    if (!c.stillEditing) {
      EXPECT_EQ(grid->Cells(1, 1), c.kind == edComboEdit ? u"typed" : u"apple");
    }
    // The last case is still editing here, so the edit is ended before its items are cleared.
    grid->HideInplaceEdit();
    grid->ClearComboString();
  }
}

TEST_F(GridComboEditorTest, AltDownOpensTheListWithoutEndingTheEdit) {
  for (TEditorType kind : {edComboEdit, edComboList}) {
    SCOPED_TRACE(static_cast<int>(kind));
    OpenCombo(kind, u"apple");
    Press(VK_DOWN, TShiftState{ssAlt});
    EXPECT_TRUE(combo()->DroppedDown());
    EXPECT_TRUE(grid->EditMode());
    EXPECT_EQ(grid->Row(), 1);
    Press(VK_ESCAPE);
    // Ends any edit still open after Escape, so the next kind starts from a closed editor.
    grid->HideInplaceEdit();
    grid->ClearComboString();
  }
}

TEST_F(GridComboEditorTest, EscapePutsBackTheCellTextOrTheValueARefusalLeft) {
  struct Case {
    bool refuseFirst;
    const char16_t* expected;
  };
  // A refusal changes what Escape goes back to. In the second case Enter on "bad" is refused and
  // leaves "fixed"; after "typed" and Escape the cell holds "fixed", not the original "apple".
  for (const Case& c : {Case{false, u"apple"}, Case{true, u"fixed"}}) {
    SCOPED_TRACE(c.refuseFirst);
    RefuseAndReplace(u"bad", u"fixed");
    OpenCombo(edComboEdit, u"apple");
    if (c.refuseFirst) {
      combo()->SetText(u"bad");
      Press(VK_RETURN);
      ASSERT_TRUE(grid->EditMode());
    }
    combo()->SetText(u"typed");
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), c.expected);
    grid->ClearComboString();
  }
}

TEST_F(GridComboEditorTest, TypingCompletesFromTheItemsAndSelectsTheCompletedPart) {
  grid->SetLookup(true);
  OpenCombo(edComboEdit, u"");
  Type(u"ba");
  // "ba" fits only "banana". The two typed characters stay unselected and the added "nana" is
  // selected, four characters from position 2, so further typing replaces it.
  EXPECT_EQ(combo()->Text(), u"banana");
  EXPECT_EQ(combo()->SelStart(), 2);
  EXPECT_EQ(combo()->SelLength(), 4);
  EXPECT_EQ(combo()->ItemIndex(), 1);
}

TEST_F(GridComboEditorTest, TheWheelStepsThroughTheItemsAndReportsTheChoice) {
  std::vector<int32_t> reported;
  grid->OnComboChange = [&](TObject*, int32_t, int32_t, int32_t AItemIndex, const String&) {
    reported.push_back(AItemIndex);
  };
  OpenCombo(edComboList, u"banana");
  ASSERT_EQ(combo()->ItemIndex(), 1);
  const auto wheel = [&](int16_t delta) {
    // The wheel delta travels in the high word of wParam. Going through uint16_t first keeps a
    // negative delta from spreading its sign into the bits above that word.
    SendMessage(combo()->Handle(), WM_MOUSEWHEEL, static_cast<WPARAM>(static_cast<uint16_t>(delta)) << 16, 0);
  };
  wheel(-120);
  EXPECT_EQ(combo()->ItemIndex(), 2);
  wheel(-120);
  EXPECT_EQ(combo()->ItemIndex(), 2);
  wheel(120);
  wheel(120);
  wheel(120);
  EXPECT_EQ(combo()->ItemIndex(), 0);
  // From index 1, two steps down give 2 and 2, and three steps up give 1, 0 and 0. The index stops
  // at either end, but a step that changes nothing is still reported.
  EXPECT_EQ(reported, (std::vector<int32_t>{2, 2, 1, 0, 0}));
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridComboEditorTest, TabIsClaimedOnlyWhenTheGridKeepsIt) {
  OpenCombo(edComboEdit, u"apple");
  EXPECT_TRUE(Claims(combo(), VK_RETURN));
  EXPECT_TRUE(Claims(combo(), VK_ESCAPE));
  EXPECT_FALSE(Claims(combo(), VK_TAB));
  // An assigned validation handler, even an empty one, is enough to make the combo claim Tab; no
  // grid option changes here.
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool&) {};
  EXPECT_TRUE(Claims(combo(), VK_TAB));
}

TEST_F(GridComboEditorTest, TheDropDownWidthFollowsTheWidestItem) {
  grid->AddComboString(u"a rather long item that is wider than the combo");
  OpenCombo(edComboEdit, u"apple");
  combo()->SetWidth(60);
  combo()->SizeDropDownWidth();
  EXPECT_GT(combo()->DroppedWidth(), 60);
  grid->ClearComboString();
  grid->AddComboString(u"a");
  combo()->SizeDropDownWidth();
  // With only a short item left, the list is as wide as the combo itself and no narrower.
  EXPECT_EQ(combo()->DroppedWidth(), 60);
}

// Each edit sizes the list: to the items while AutoComboDropSize is on, else
// to the combo's own DropWidth when it has one.
TEST_F(GridComboEditorTest, EachEditSizesTheListAutomaticallyOrToTheCombosDropWidth) {
  grid->AddComboString(u"a rather long item that is wider than the combo");
  combo()->SetDropWidth(150);
  grid->Navigation()->SetAutoComboDropSize(true);
  OpenCombo(edComboEdit, u"apple");
  const int32_t automatic = combo()->DroppedWidth();
  // If the automatic width happened to be 150, the last check could not tell the two ways of
  // sizing apart.
  ASSERT_NE(automatic, 150);
  grid->HideInplaceEdit();
  grid->Navigation()->SetAutoComboDropSize(false);
  // Calls OpenEditor directly because the items are already in the list and OpenCombo would add
  // them twice.
  OpenEditor(edComboEdit, u"apple");
  ASSERT_TRUE(combo()->Visible());
  EXPECT_EQ(combo()->DroppedWidth(), 150);
}

}  // namespace
