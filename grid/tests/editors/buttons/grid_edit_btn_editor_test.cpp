// The edit-with-button and unit cell editors: pastes, the characters each
// kind takes, validation on Enter, Escape, the button's ellipsis click and
// the special keys they claim.
#include "grid/editors/buttons/grid_edit_btn.h"
#include "grid/editors/buttons/grid_spin.h"
#include "grid/editors/buttons/grid_unit_edit_btn.h"
#include "grid/editors/text/edit_button_char_filter.h"
#include "grid/options/navigation.h"
#include "platform/ui/controls/edits/edit_balloon.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/ui/components/clipboard_object.h"

namespace {

// The tests open an editor on cell (1, 1), change its text by typing, pasting, the button or
// SetText, and then end or keep the edit with a key. What the editor shows and what the cell holds
// are checked separately, since validation or Escape can make them differ. The unit editor adds a
// step: the cell text is split into value and unit on opening and joined again on storing. The
// character filter is also tested on its own, without a grid, through EditButtonCharVerdict and a
// context of text, selection and Ctrl state.
class GridEditBtnEditorTest : public CellEditorTest {
 protected:
  TGridEditBtn* editBtn() { return grid->EditBtn(); }
  // A failed ASSERT in here returns from this helper only; the calling test records the failure
  // and runs on.
  void OpenEditBtn(TEditorType kind, const String& cellText) {
    OpenEditor(kind, cellText);
    ASSERT_TRUE(editBtn()->Visible());
  }
};

TEST_F(GridEditBtnEditorTest, APasteDropsOneFinalLineBreakAndKeepsInnerOnes) {
  struct Case {
    const char16_t* pasted;
    const char16_t* expected;
  };
  // The first case loses its final \r\n. In the second the break is inside the text and stays. The
  // third ends in a bare \n, which is not taken for a final line break, so the text comes through
  // whole.
  for (const Case& c :
       {Case{u"abc\r\n", u"abc"}, Case{u"abc\r\ndef", u"abc\r\ndef"}, Case{u"abc\ndef\n", u"abc\ndef\n"}}) {
    SCOPED_TRACE(String(c.pasted).size());
    OpenEditBtn(edEditBtn, u"");
    Clipboard()->SetAsText(c.pasted);
    SendMessage(editBtn()->Handle(), WM_PASTE, 0, 0);
    EXPECT_EQ(editBtn()->Text(), c.expected);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridEditBtnEditorTest, APasteThatTheApplicationRefusesInsertsNothing) {
  grid->OnClipboardPaste = [](TObject*, bool& Allow) { Allow = false; };
  OpenEditBtn(edEditBtn, u"kept");
  Clipboard()->SetAsText(u"pasted");
  SendMessage(editBtn()->Handle(), WM_PASTE, 0, 0);
  EXPECT_EQ(editBtn()->Text(), u"kept");
}

TEST_F(GridEditBtnEditorTest, ANumericEditorTakesAMinusOnlyAsTheFirstCharacterOnce) {
  struct Case {
    const char16_t* start;
    int caret;
    const char16_t* typed;
    const char16_t* expected;
  };
  // At caret 0 the minus gives -12, at caret 1 it is refused, and before an existing minus it is
  // refused too. In the last case x is dropped but the 3 after it still arrives, so 12 becomes
  // 123.
  for (const Case& c : {Case{u"12", 0, u"-", u"-12"}, Case{u"12", 1, u"-", u"12"}, Case{u"-12", 0, u"-", u"-12"},
                        Case{u"12", 2, u"x3", u"123"}}) {
    SCOPED_TRACE(StringToUtf8(String(c.start) + u" " + c.typed));
    OpenEditBtn(edNumericEditBtn, c.start);
    editBtn()->SetSelStart(c.caret);
    // Any selected text would be replaced by the typed character, so the selection is emptied to
    // test the caret position alone.
    editBtn()->SetSelLength(0);
    Type(c.typed);
    EXPECT_EQ(editBtn()->Text(), c.expected);
    Press(VK_ESCAPE);
  }
}

TEST(EditButtonCharFilterTest, TheFloatKindsTakeOneLocaleDecimalSeparatorAndALeadingMinus) {
  // German writes the decimal separator as a comma, which is why the comma is the accepted
  // character below and the point is dropped. The scope has to be in place before the first
  // verdict is asked for.
  LocaleScope german(kGerman);
  struct Case {
    const char16_t* text;
    int32_t selStart, selLength;
    char16_t ch;
    bool ctrl;
    TCharVerdict expected;
  };
  // What counts is the text left after the selection is replaced. A second comma in 1,5 is
  // dropped, but with the old comma selected (start 1, length 1) it passes; the selected minus of
  // -15 works the same way. A minus in the wrong place beeps, while other unwanted characters are
  // dropped silently. With Ctrl held even x passes.
  for (const Case& c :
       {Case{u"1", 1, 0, u',', false, TCharVerdict::Pass}, Case{u"1,5", 3, 0, u',', false, TCharVerdict::Drop},
        Case{u"1,5", 1, 1, u',', false, TCharVerdict::Pass}, Case{u"15", 1, 0, u'.', false, TCharVerdict::Drop},
        Case{u"15", 0, 0, u'-', false, TCharVerdict::Pass}, Case{u"15", 1, 0, u'-', false, TCharVerdict::Beep},
        Case{u"-15", 0, 1, u'-', false, TCharVerdict::Pass}, Case{u"15", 0, 0, u'x', false, TCharVerdict::Drop},
        Case{u"15", 0, 0, u'x', true, TCharVerdict::Pass}}) {
    SCOPED_TRACE(StringToUtf8(String(c.text) + u" " + c.ch));
    TEditCharContext context;
    context.Text = c.text;
    context.SelStart = c.selStart;
    context.SelLength = c.selLength;
    context.CtrlHeld = c.ctrl;
    EXPECT_EQ(EditButtonCharVerdict(edFloatEditBtn, c.ch, context), c.expected);
    EXPECT_EQ(EditButtonCharVerdict(edFloatUnitEditBtn, c.ch, context), c.expected);
  }
  // The same letter on an empty context gets a different verdict from each of the three kinds, so
  // the numeric beep must not be merged with the silent drop.
  TEditCharContext empty;
  EXPECT_EQ(EditButtonCharVerdict(edNumericEditBtn, u'a', empty), TCharVerdict::Beep);
  EXPECT_EQ(EditButtonCharVerdict(edEditBtn, u'a', empty), TCharVerdict::Pass);
  EXPECT_EQ(EditButtonCharVerdict(edNormal, u'a', empty), TCharVerdict::Drop);
}

TEST_F(GridEditBtnEditorTest, EnterWithARefusedValueKeepsTheEditWithTheValidatedTextSelected) {
  RefuseAndReplace(u"bad", u"fixed");
  OpenEditBtn(edEditBtn, u"good");
  editBtn()->SetText(u"bad");
  Press(VK_RETURN);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(editBtn()->Text(), u"fixed");
  // The selection covers all 5 characters of the replacement, so typing right after a refusal
  // overwrites it.
  EXPECT_EQ(editBtn()->SelLength(), 5);
  // The handler refuses only the text bad, so this value goes through on the second Enter.
  editBtn()->SetText(u"new");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"new");
}

TEST_F(GridEditBtnEditorTest, ARefusedValueShowsTheBalloonOnTheSpecialEditor) {
  grid->SetInvalidEntryTitle(u"Invalid entry");
  grid->SetInvalidEntryText(u"Too long");
  RefuseAndReplace(u"abcd", u"abc");
  struct Case {
    TEditorType kind;
    TCustomEdit* editor;
  };
  // The three editors are handled through their common base, TCustomEdit, which is where the
  // balloon is read from. Each refusal must keep the edit open and show the grid's title and text.
  for (const Case& c : {Case{edEditBtn, grid->EditBtn()}, Case{edUnitEditBtn, grid->UnitEditBtn()},
                        Case{edSpinEdit, grid->SpinEdit()}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    OpenEditor(c.kind, u"x");
    TCustomEdit* editor = c.editor;
    editor->SetText(u"abcd");
    Press(VK_RETURN);
    EXPECT_TRUE(grid->EditMode());
    ASSERT_NE(editor->Balloon(), nullptr);
    EXPECT_EQ(editor->Balloon()->Title(), u"Invalid entry");
    EXPECT_EQ(editor->Balloon()->Text(), u"Too long");
    Press(VK_ESCAPE);
  }
}

TEST_F(GridEditBtnEditorTest, EscapePutsBackTheCellTextOrTheValueARefusalLeft) {
  struct Case {
    TEditorType kind;
    bool refuseFirst;
    const char16_t* expected;
  };
  // Without a refusal Escape returns to the 12 the edit began with. With one, 13 is refused and
  // replaced by 99, and 99 becomes the value to return to: the 45 entered afterwards is thrown
  // away and the cell ends at 99, not 12.
  for (const Case& c : {Case{edEditBtn, false, u"12"}, Case{edEditBtn, true, u"99"}, Case{edUnitEditBtn, false, u"12"},
                        Case{edUnitEditBtn, true, u"99"}}) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.refuseFirst ? " refused" : ""));
    RefuseAndReplace(u"13", u"99");
    OpenEditor(c.kind, u"12");
    TCustomEdit* editor = c.kind == edEditBtn ? static_cast<TCustomEdit*>(grid->EditBtn()) : grid->UnitEditBtn();
    ASSERT_TRUE(editor->Visible());
    if (c.refuseFirst) {
      editor->SetText(u"13");
      Press(VK_RETURN);
      // The refusal must have kept the edit open, or the Escape below would not be ending this
      // edit.
      ASSERT_TRUE(grid->EditMode());
    }
    editor->SetText(u"45");
    Press(VK_ESCAPE);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_EQ(grid->Cells(1, 1), c.expected);
  }
}

TEST_F(GridEditBtnEditorTest, TheCaretWalksPastTheEndIntoTheNextCell) {
  grid->Navigation()->SetCursorWalkEditor(true);
  struct Case {
    bool clickCellNext;
    bool alwaysEdit;
    bool expectedEditing;
  };
  // The walk always reaches column 2, but editing goes on there only with always-edit set and a
  // cell that is edited by typing. The check-box case must come last, because the check box added
  // to (2, 1) is not removed and would affect later cases.
  for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.clickCellNext) + std::to_string(c.alwaysEdit));
    grid->Navigation()->SetCursorWalkAlwaysEdit(c.alwaysEdit);
    // The previous case ended in column 2.
    grid->SetCol(1);
    if (c.clickCellNext) grid->AddCheckBox(2, 1, false, false);
    OpenEditBtn(edEditBtn, u"ab");
    // Position 2 is the end of ab, so Right has no character left to pass and leaves the cell.
    editBtn()->SetSelStart(2);
    editBtn()->SetSelLength(0);
    Press(VK_RIGHT);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(grid->Cells(1, 1), u"ab");
    EXPECT_EQ(grid->EditMode(), c.expectedEditing);
    // The first case is still editing in column 2; closing that editor lets the next case open its
    // own.
    grid->HideInplaceEdit();
  }
}

TEST_F(GridEditBtnEditorTest, TypingCompletesFromTheLookupList) {
  grid->SetLookup(true);
  grid->LookupItems()->Add(u"Salmon");
  grid->LookupItems()->Add(u"Sturgeon");
  OpenEditBtn(edEditBtn, u"");
  Type(u"st");
  // The two typed letters keep their case and only the rest comes from the list, hence the small
  // s. The caret stays at 2 with the 6 added letters selected, so further typing replaces them.
  EXPECT_EQ(editBtn()->Text(), u"sturgeon");
  EXPECT_EQ(editBtn()->SelStart(), 2);
  EXPECT_EQ(editBtn()->SelLength(), 6);
  // Backspace removes the selected completion and must not trigger a new one, or the user could
  // never get back to the bare st.
  Press(VK_BACK);
  EXPECT_EQ(editBtn()->Text(), u"st");
}

// With the caret at the start nothing has been typed to complete: the text
// stays rather than being replaced by the list's first entry.
TEST_F(GridEditBtnEditorTest, TheCaretAtTheStartCompletesNothing) {
  grid->SetLookup(true);
  grid->LookupItems()->Add(u"Salmon");
  OpenEditBtn(edEditBtn, u"eel");
  Press(VK_HOME);
  EXPECT_EQ(editBtn()->Text(), u"eel");
  EXPECT_EQ(editBtn()->SelStart(), 0);
  // The caret now stands after the e, and no entry in the list begins with that letter, so there
  // is still nothing to complete.
  Press(VK_RIGHT);
  EXPECT_EQ(editBtn()->Text(), u"eel");
}

// Select all, copy, paste, cut and undo work in the numeric kinds too, as
// they do in the floating-point ones, where Ctrl lets every character pass.
TEST(EditButtonCharFilterTest, TheNumericKindsTakeTheEditingShortcuts) {
  TEditCharContext context;
  context.Text = u"12";
  context.CtrlHeld = true;
  // The characters come in the order in which the comment above names the shortcuts.
  for (const char16_t shortcut : {char16_t(0x01), char16_t(0x03), char16_t(0x16), char16_t(0x18), char16_t(0x1A)}) {
    SCOPED_TRACE(static_cast<int>(shortcut));
    EXPECT_EQ(EditButtonCharVerdict(edNumericEditBtn, shortcut, context), TCharVerdict::Pass);
    EXPECT_EQ(EditButtonCharVerdict(edNumericUnitEditBtn, shortcut, context), TCharVerdict::Pass);
  }
  // Ctrl is still held here, yet this character beeps: the numeric kinds pass particular
  // shortcuts, not everything typed with Ctrl.
  EXPECT_EQ(EditButtonCharVerdict(edNumericEditBtn, char16_t(0x02), context), TCharVerdict::Beep);
}

TEST_F(GridEditBtnEditorTest, TheButtonRunsTheEllipsisClickOnTheText) {
  grid->OnEllipsClick = [](TObject*, int32_t, int32_t, String& S) { S += u"!"; };
  OpenEditBtn(edEditBtn, u"hi");
  // The click handler is called directly, so this covers what the click does without the mouse
  // handling, which has its own test.
  editBtn()->ButtonClicked(editBtn());
  EXPECT_EQ(editBtn()->Text(), u"hi!");
  // All 3 characters of hi! are selected after the click.
  EXPECT_EQ(editBtn()->SelLength(), 3);
  EXPECT_TRUE(grid->EditMode());
  // With this flag the click first runs the handler, adding the second exclamation mark, and then
  // ends the edit, so the cell receives hi!! and not the earlier text.
  editBtn()->StopEditAfterClick = true;
  editBtn()->ButtonClicked(editBtn());
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"hi!!");
}

TEST_F(GridEditBtnEditorTest, AClickOnTheButtonAndF4RunTheEllipsisClickOnce) {
  int clicks = 0;
  grid->OnEllipsClick = [&clicks](TObject*, int32_t, int32_t, String& S) {
    ++clicks;
    S += u"!";
  };
  OpenEditBtn(edEditBtn, u"hi");
  TControl* button = editBtn()->Button();
  // The middle of the button is clicked; the checks wait until the messages this causes have been
  // handled.
  Driver.Click(At(button, {button->Width() / 2, button->Height() / 2}));
  Driver.RunUntilIdle();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(editBtn()->Text(), u"hi!");
  // F4 takes the same path as the mouse and works on the text the click left, so hi! becomes hi!!
  // and the count goes to 2.
  Press(VK_F4);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(editBtn()->Text(), u"hi!!");
  EXPECT_TRUE(grid->EditMode());
}

TEST_F(GridEditBtnEditorTest, AUnitEditorStoresItsValueWithTheUnit) {
  TGridUnitEditBtn* unit = grid->UnitEditBtn();
  // The units must be known before the editor opens, since that is when the cell text is split:
  // 15mm becomes the value 15 and the unit mm. On Enter the new 20 is joined to the kept unit and
  // stored as 20mm.
  unit->Units()->Add(u"mm");
  unit->Units()->Add(u"cm");
  OpenEditor(edUnitEditBtn, u"15mm");
  ASSERT_TRUE(unit->Visible());
  EXPECT_EQ(unit->Text(), u"15");
  EXPECT_EQ(unit->UnitID(), u"mm");
  unit->SetText(u"20");
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"20mm");
}

TEST_F(GridEditBtnEditorTest, AUnitEditorShowsAValueWithoutAKnownUnitAsItStands) {
  grid->UnitEditBtn()->Units()->Add(u"mm");
  OpenEditor(edUnitEditBtn, u"15 pcs");
  // As pcs is not in Units, the whole text stays in the value part and the unit is empty. Joining
  // the two on Enter therefore gives back 15 pcs unchanged.
  EXPECT_EQ(grid->UnitEditBtn()->Text(), u"15 pcs");
  EXPECT_EQ(grid->UnitEditBtn()->UnitID(), u"");
  Press(VK_RETURN);
  EXPECT_EQ(grid->Cells(1, 1), u"15 pcs");
}

TEST_F(GridEditBtnEditorTest, TheEditorsClaimEnterAndEscapeAndTabOnlyWhenTheGridKeepsIt) {
  OpenEditBtn(edEditBtn, u"");
  for (TWinControl* editor :
       {static_cast<TWinControl*>(grid->EditBtn()), static_cast<TWinControl*>(grid->UnitEditBtn())}) {
    EXPECT_TRUE(Claims(editor, VK_RETURN));
    EXPECT_TRUE(Claims(editor, VK_ESCAPE));
    EXPECT_FALSE(Claims(editor, VK_TAB));
  }
  // The handler does nothing; that it is assigned is enough for the plain editor to claim Tab. The
  // unit editor does not follow this rule.
  grid->OnCellValidate = [](TObject*, int32_t, int32_t, String&, bool&) {};
  EXPECT_TRUE(Claims(grid->EditBtn(), VK_TAB));
  EXPECT_FALSE(Claims(grid->UnitEditBtn(), VK_TAB));
}

TEST_F(GridEditBtnEditorTest, EscapeInAUnitEditorLeavesTheCellWithItsUnit) {
  TGridUnitEditBtn* unit = grid->UnitEditBtn();
  unit->Units()->Add(u"mm");
  OpenEditor(edUnitEditBtn, u"15mm");
  ASSERT_TRUE(unit->Visible());
  unit->SetText(u"20");
  Press(VK_ESCAPE);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"15mm");
}

TEST_F(GridEditBtnEditorTest, ARefusedUnitValueKeepsTheEditOnTheValidatedValue) {
  TGridUnitEditBtn* unit = grid->UnitEditBtn();
  unit->Units()->Add(u"mm");
  // Validation sees value and unit joined, so the refused text is 20mm although only 20 is
  // entered.
  RefuseAndReplace(u"20mm", u"25mm");
  OpenEditor(edUnitEditBtn, u"15mm");
  unit->SetText(u"20");
  Press(VK_RETURN);
  EXPECT_TRUE(grid->EditMode());
  EXPECT_EQ(unit->TextAndUnit(), u"25mm");
  // With the handler gone the second Enter stores the replacement as it stands, which shows that
  // 25mm was taken into the editor as a value with its unit.
  grid->OnCellValidate = nullptr;
  Press(VK_RETURN);
  EXPECT_FALSE(grid->EditMode());
  EXPECT_EQ(grid->Cells(1, 1), u"25mm");
}

TEST_F(GridEditBtnEditorTest, ANumericUnitEditorTakesDigitsOnlyAndTabMovesOnWithGoTabs) {
  // This is a local copy, so it has to be set back on the grid for goTabs to take effect.
  TGridOptions options = grid->Options();
  options.Include(goTabs);
  grid->SetOptions(options);
  TGridUnitEditBtn* unit = grid->UnitEditBtn();
  unit->Units()->Add(u"mm");
  // The cell holds a unit and no digits, which still selects mm. The x is dropped from the typed
  // 1x2, and Tab stores 12 joined with that unit before moving to column 2.
  OpenEditor(edNumericUnitEditBtn, u"mm");
  ASSERT_TRUE(unit->Visible());
  unit->SetText(u"");
  Type(u"1x2");
  EXPECT_EQ(unit->Text(), u"12");
  Press(VK_TAB);
  EXPECT_EQ(grid->Cells(1, 1), u"12mm");
  EXPECT_EQ(grid->Col(), 2);
}

}  // namespace
