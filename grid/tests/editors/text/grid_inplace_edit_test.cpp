// The grid's text editor driven with real keys and pastes: filtering by
// editor kind, the keypad decimal key, fixed-length auto advance, lookup
// completion, Escape and the end of an edit by a focus change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/control/core/grid_control.h"
#include "grid/editors/text/grid_edit_char_filter.h"
#include "grid/editors/text/grid_inplace_edit.h"
#include "grid/options/navigation.h"
#include "grid/settings/size_while_typing.h"
#include "grid/tests/editors/cell_editor_fixture.h"
#include "platform/rtl/string_list.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/tests/ui/control_test_support.h"
#include "platform/ui/components/clipboard_object.h"
#include "platform/ui/windowing/window.h"

namespace {

// Drives the grid's own text editor with key presses and clipboard pastes and checks what the
// editor, the cell and the edit mode hold afterwards. A test sets options on the grid, chooses the
// kind with UseKind before the editor opens, then starts the edit through OpenEditor or by typing
// straight into the cell. The grid and the driver belong to the base fixture, so options and cell
// texts set in one pass of a loop are still there in the next. For that reason the loops see to it
// that a pass ends with the edit closed.
class GridInplaceEditTest : public CellEditorTest {
 protected:
  // Opens the editor on the current cell with F2, the caret at the end.
  void OpenEditor(const String& cellText) {
    // The text is put into the cell before F2, because the editor takes its starting text from the
    // cell. The ASSERT macros leave a function with a plain return, so this helper has to stay
    // void.
    grid->SetCells(grid->Col(), grid->Row(), cellText);
    Driver.PressKey(VK_F2);
    Driver.RunUntilIdle();
    ASSERT_NE(grid->NormalEdit(), nullptr);
    ASSERT_TRUE(grid->NormalEdit()->Visible());
  }
  void Paste(const String& text) {
    // Replaces whatever the clipboard held, then goes through the Ctrl+V key path, so the paste
    // events and the filter of the editor kind take part. The text lands at the caret, which
    // OpenEditor leaves at the end.
    Clipboard()->SetAsText(text);
    Press('V', TShiftState{ssCtrl});
  }
  String EditorText() { return grid->NormalEdit()->Text(); }
};

TEST_F(GridInplaceEditTest, TheGridHostsItsOwnTextEditor) {
  UseKind(edNormal);
  OpenEditor(u"text");
  // The cast gives null for an editor of another class, and OpenEditor has already found
  // NormalEdit not null, so equality proves both the class and the identity.
  EXPECT_EQ(grid->NormalEdit(), dynamic_cast<TDazInplaceEdit*>(grid->InplaceEditor()));
  EXPECT_EQ(EditorText(), u"text");
}

TEST_F(GridInplaceEditTest, AMinusSignGoesOnlyInFrontOfANumericText) {
  struct Case {
    int rightMoves;
    const char16_t* expected;
  };
  // After Home, 0 moves put the minus in front of "12" and it is taken. After 1 move it would
  // stand between the digits, so the key is dropped and the text stays "12".
  for (const Case& c : {Case{0, u"-12"}, Case{1, u"12"}}) {
    SCOPED_TRACE(c.rightMoves);
    UseKind(edNumeric);
    OpenEditor(u"12");
    Press(VK_HOME);
    for (int i = 0; i < c.rightMoves; ++i) Press(VK_RIGHT);
    Type(u"-");
    EXPECT_EQ(EditorText(), c.expected);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridInplaceEditTest, APasteMustLeaveANumberOfTheKind) {
  struct Case {
    TEditorType kind;
    const char16_t* pasted;
    const char16_t* expected;
  };
  // A paste is taken or refused as a whole: "3-4" leaves the editor empty and is not cut down to
  // "34". A leading minus passes for edNumeric but not for edPositiveNumeric, and a trailing line
  // break, as in "34\r\n", is dropped before the check.
  for (const Case& c : {Case{edNumeric, u"3-4", u""}, Case{edPositiveNumeric, u"3-4", u""},
                        Case{edNumeric, u"-34", u"-34"}, Case{edPositiveNumeric, u"-34", u""},
                        Case{edPositiveNumeric, u"34\r\n", u"34"}}) {
    SCOPED_TRACE(String(c.pasted).size());
    UseKind(c.kind);
    OpenEditor(u"");
    Paste(c.pasted);
    EXPECT_EQ(EditorText(), c.expected);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridInplaceEditTest, AFloatCellTakesOneLocaleDecimalSeparatorAndNoThousandSeparator) {
  LocaleScope german(kGerman);
  struct Case {
    const char16_t* start;
    bool selectAll;
    const char16_t* typed;
    const char16_t* expected;
  };
  // In the German locale the comma is the decimal separator and the full stop groups thousands. A
  // second comma in "1,5" is refused, but with the whole text selected the comma replaces it and
  // so counts as the first. The lone "," that remains shows that typing may pass through texts
  // that are not numbers yet.
  for (const Case& c : {Case{u"1,5", false, u",", u"1,5"}, Case{u"1", false, u",", u"1,"},
                        Case{u"1", false, u".", u"1"}, Case{u"1,5", true, u",", u","},
                        Case{u"15", false, u"x", u"15"}}) {
    SCOPED_TRACE(std::to_string(String(c.start).size()) + " " + std::to_string(static_cast<int>(c.typed[0])));
    UseKind(edFloat);
    OpenEditor(c.start);
    if (c.selectAll) Press('A', TShiftState{ssCtrl});
    Type(c.typed);
    EXPECT_EQ(EditorText(), c.expected);
    Press(VK_ESCAPE);
  }
}

// Where the locale groups thousands with a space, a full stop is neither of
// its separators: a float cell takes it no more than a letter.
TEST_F(GridInplaceEditTest, AFloatCellRefusesAFullStopOrCommaThatIsNoSeparatorOfTheLocale) {
  LocaleScope spaced;
  FormatSettings.DecimalSeparator = u',';
  FormatSettings.ThousandSeparator = u' ';
  UseKind(edFloat);
  OpenEditor(u"1");
  // Of the four keys both full stops are dropped, while the comma and the 5 are taken, which turns
  // "1" into "1,5".
  Type(u".,5.");
  EXPECT_EQ(EditorText(), u"1,5");
  Press(VK_ESCAPE);
}

TEST_F(GridInplaceEditTest, TheKeypadDecimalKeyTypesTheLocaleSeparator) {
  LocaleScope german(kGerman);
  grid->SetExcelStyleDecimalSeparator(true);
  UseKind(edFloat);
  OpenEditor(u"1");
  // The full stop as a character is refused here, since it is the thousand separator. The
  // conversion to a comma hangs on the keypad key VK_DECIMAL, not on the character.
  Type(u".");
  EXPECT_EQ(EditorText(), u"1");
  Press(VK_DECIMAL);
  EXPECT_EQ(EditorText(), u"1,");
}

TEST_F(GridInplaceEditTest, CaseKindsConvertTypedAndPastedText) {
  struct Case {
    TEditorType kind;
    const char16_t* typed;
    const char16_t* expected;
  };
  // Conversion happens character by character while typing. edMixedCase raises the first letter
  // and the one after the space.
  for (const Case& c : {Case{edUpperCase, u"ab", u"AB"}, Case{edLowerCase, u"AB", u"ab"},
                        Case{edMixedCase, u"anna smith", u"Anna Smith"}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    UseKind(c.kind);
    OpenEditor(u"");
    Type(c.typed);
    EXPECT_EQ(EditorText(), c.expected);
    Press(VK_ESCAPE);
  }
}

TEST_F(GridInplaceEditTest, ValidCharsLimitTypingAndPasting) {
  grid->SetValidChars(u"abc");
  UseKind(edValidChars);
  OpenEditor(u"");
  // Typing is filtered per character, so "axb" loses just the x. A paste is judged whole: "cd" is
  // refused because of the d although c is allowed, and "ca" is appended to give "abca".
  Type(u"axb");
  EXPECT_EQ(EditorText(), u"ab");
  Paste(u"cd");
  EXPECT_EQ(EditorText(), u"ab");
  Paste(u"ca");
  EXPECT_EQ(EditorText(), u"abca");
}

// Without ValidChars the 8-bit character set decides; a wider character is
// never in it.
TEST_F(GridInplaceEditTest, WithoutValidCharsTheValidCharSetLimitsTyping) {
  grid->SetValidCharSet(TValidCharSet{u'a', u'b', u'1'});
  UseKind(edValidChars);
  OpenEditor(u"");
  Type(u"a1xb2");
  EXPECT_EQ(EditorText(), u"a1b");
  // Changed while the editor is open, ValidChars applies from the next key on and takes the place
  // of the set: x is now accepted and a, still in the set, is refused.
  grid->SetValidChars(u"x");
  Type(u"xa");
  EXPECT_EQ(EditorText(), u"a1bx");
  // The filter is called directly here with no ValidChars in the context. It returns the character
  // itself when it is allowed and 0 when it is refused.
  TEditCharContext context;
  context.ValidCharSet = TValidCharSet{u'a', u'\u00E9'};
  EXPECT_EQ(FilterEditChar(edValidChars, u'\u00E9', context), u'\u00E9');
  EXPECT_EQ(FilterEditChar(edValidChars, u'\u0101', context), 0);
}

// A paste is held to the same characters as typing: without ValidChars the
// character set decides.
TEST_F(GridInplaceEditTest, WithoutValidCharsTheValidCharSetLimitsPasting) {
  grid->SetValidCharSet(TValidCharSet{u'a', u'b', u'1'});
  UseKind(edValidChars);
  OpenEditor(u"");
  // The x is not in the set, so the two allowed characters before it are not inserted either.
  Paste(u"a1x");
  EXPECT_EQ(EditorText(), u"");
  Paste(u"b1a");
  EXPECT_EQ(EditorText(), u"b1a");
  Paste(u"\u0101");
  EXPECT_EQ(EditorText(), u"b1a");
}

TEST_F(GridInplaceEditTest, PastedTextOutsideLatin1ArrivesIntact) {
  const String text = u"Gr\u00F6\u00DFe \u2014 \u6771\u4EAC \u0416";
  std::vector<String> after;
  // The event has to come once for the paste, with the full text and not with pieces of it.
  grid->OnClipboardAfterPasteCell = [&](TObject*, int32_t, int32_t, const String& Value) { after.push_back(Value); };
  UseKind(edNormal);
  OpenEditor(u"");
  Paste(text);
  EXPECT_EQ(EditorText(), text);
  EXPECT_EQ(after, std::vector<String>{text});
}

TEST_F(GridInplaceEditTest, ThePasteEventsMayRefuseOrChangeThePaste) {
  UseKind(edNormal);
  grid->OnClipboardPaste = [](TObject*, bool& Allow) { Allow = false; };
  OpenEditor(u"x");
  Paste(u"refused");
  EXPECT_EQ(EditorText(), u"x");
  // The refusing handler must go first, or the second paste would never get as far as the handler
  // that changes the value.
  grid->OnClipboardPaste = nullptr;
  // The changed value is inserted at the caret behind "x", hence "xchanged".
  grid->OnClipboardBeforePasteCell = [](TObject*, int32_t, int32_t, String& Value, bool&) { Value = u"changed"; };
  Paste(u"original");
  EXPECT_EQ(EditorText(), u"xchanged");
}

TEST_F(GridInplaceEditTest, ReachingMaxEditLengthAdvancesToTheNextCell) {
  grid->SetMaxEditLength(3);
  grid->Navigation()->SetAdvanceAuto(true);
  grid->Navigation()->SetAdvanceOnEnter(true);
  UseKind(edNormal);
  // No OpenEditor here: the first character itself starts the edit. The third one reaches the
  // length of 3, which stores the text, closes the editor and moves from column 1 to column 2.
  Type(u"abc");
  EXPECT_EQ(grid->Cells(1, 1), u"abc");
  EXPECT_EQ(grid->Col(), 2);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_FALSE(grid->NormalEdit()->Visible());
}

TEST_F(GridInplaceEditTest, AFilledEditMaskAdvancesWithAdvanceAuto) {
  // The mask has three digit places. Two digits leave the editor open in column 1, and the third
  // fills the mask, stores "123" and moves on.
  grid->OnGetEditMask = [](TObject*, int32_t, int32_t, String& Value) { Value = u"000;1;_"; };
  grid->Navigation()->SetAdvanceAuto(true);
  UseKind(edNormal);
  OpenEditor(u"");
  // Typing has to begin at the first place of the mask, and OpenEditor leaves the caret at the
  // end.
  Press(VK_HOME);
  Type(u"12");
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_TRUE(grid->NormalEdit()->Visible());
  Type(u"3");
  EXPECT_EQ(grid->Cells(1, 1), u"123");
  EXPECT_EQ(grid->Col(), 2);
}

TEST_F(GridInplaceEditTest, TheEditorCoversAMergedCellWhole) {
  grid->MergeCells(1, 1, 2, 2);
  UseKind(edNormal);
  OpenEditor(u"merged");
  const TRect area = grid->CellRect(1, 1);
  // Makes sure that CellRect really covers more than one column, otherwise the comparison below
  // would say nothing about merging. The editor ends one pixel short of the area at the right and
  // at the bottom.
  ASSERT_GT(area.Width(), grid->ColWidths(1));
  const TRect editor = grid->NormalEdit()->BoundsRect();
  EXPECT_EQ(editor, (TRect{area.Left, area.Top, area.Right - 1, area.Bottom - 1}));
}

TEST_F(GridInplaceEditTest, TypingStopsAtMaxEditLengthWithoutAutoAdvance) {
  grid->SetMaxEditLength(3);
  UseKind(edNormal);
  // The fourth character is dropped. AdvanceAuto is not set, so a full editor stays open in its
  // column.
  Type(u"abcd");
  EXPECT_EQ(EditorText(), u"abc");
  EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridInplaceEditTest, LookupCompletesWithTheRestSelectedAndNotAfterBackspace) {
  grid->SetLookup(true);
  grid->LookupItems()->Add(u"Trout");
  grid->LookupItems()->Add(u"Trench");
  UseKind(edNormal);
  // Both items start with "Tr" and the first in the list is offered. The caret stays behind the
  // two typed letters and the added "out" is selected, so the next key replaces it.
  Type(u"Tr");
  EXPECT_EQ(EditorText(), u"Trout");
  EXPECT_EQ(grid->NormalEdit()->SelStart(), 2);
  EXPECT_EQ(grid->NormalEdit()->SelLength(), 3);
  // Backspace removes the selected rest and must not bring it back, or the user could never
  // shorten the text. The e then makes "Tre", which fits "Trench" alone.
  Press(VK_BACK);
  EXPECT_EQ(EditorText(), u"Tr");
  EXPECT_EQ(grid->NormalEdit()->SelLength(), 0);
  Type(u"e");
  EXPECT_EQ(EditorText(), u"Trench");
}

// The first item that starts with the typed text wins, also when it is
// just that text: nothing longer is offered in its place.
TEST_F(GridInplaceEditTest, LookupKeepsTheTypedTextWhenTheFirstMatchingItemIsThatText) {
  grid->SetLookup(true);
  grid->LookupItems()->Add(u"Tr");
  grid->LookupItems()->Add(u"Trout");
  UseKind(edNormal);
  // The editor keeps the lower case as typed, and with nothing added there is no selection.
  Type(u"tr");
  EXPECT_EQ(EditorText(), u"tr");
  EXPECT_EQ(grid->NormalEdit()->SelStart(), 2);
  EXPECT_EQ(grid->NormalEdit()->SelLength(), 0);
}

TEST_F(GridInplaceEditTest, EscapeRestoresTheTextTheEditStartedWith) {
  UseKind(edNormal);
  OpenEditor(u"start");
  // Typed and pasted changes are undone together, as the cell keeps its old text until the edit is
  // accepted.
  Type(u"xyz");
  Paste(u"pasted");
  Press(VK_ESCAPE);
  EXPECT_EQ(grid->Cells(1, 1), u"start");
  EXPECT_FALSE(grid->NormalEdit()->Visible());
  EXPECT_FALSE(grid->EditMode());
}

// A program's validation handler may free the editor it validates: the
// editor's key handling stops there, and the grid edits again with a new one.
TEST_F(GridInplaceEditTest, AValidationHandlerMayFreeTheEditor) {
  grid->OnCellValidate = [this](TObject*, int32_t, int32_t, String&, bool&) { delete grid->InplaceEditor(); };
  UseKind(edNormal);
  OpenEditor(u"old");
  Type(u"new");
  Press(VK_RETURN);
  // The grid has to drop its pointer when the editor is destroyed. The handler is then removed,
  // because it would free the next editor as well when that one is validated.
  EXPECT_EQ(grid->InplaceEditor(), nullptr);
  grid->OnCellValidate = nullptr;
  OpenEditor(u"again");
  EXPECT_EQ(EditorText(), u"again");
}

// A program's handler of the end of an edit may free the editor that ends:
// the editor is not touched after it, and the grid edits again with a new one.
TEST_F(GridInplaceEditTest, AnEditingDoneHandlerMayFreeTheEditor) {
  int32_t done = 0;
  grid->OnEditingDone = [&](TObject*) {
    ++done;
    delete grid->InplaceEditor();
  };
  UseKind(edNormal);
  OpenEditor(u"old");
  Type(u"new");
  Press(VK_RETURN);
  // Freeing the editor inside the handler must not make the end of the edit run a second time.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(grid->InplaceEditor(), nullptr);
  grid->OnEditingDone = nullptr;
  OpenEditor(u"again");
  EXPECT_EQ(EditorText(), u"again");
}

TEST_F(GridInplaceEditTest, LosingTheFocusToAnotherControlValidatesButToTheGridDoesNot) {
  struct Case {
    bool toOtherControl;
    int validations;
  };
  // Both ways end the edit, report it once and store "oldnew". They differ in the validation,
  // which runs when the focus leaves the grid but not when it goes from the editor back to the
  // grid's own window.
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.toOtherControl);
    int validations = 0;
    grid->OnCellValidate = [&](TObject*, int32_t, int32_t, String&, bool&) { ++validations; };
    int done = 0;
    grid->OnEditingDone = [&](TObject*) { ++done; };
    // The first pass leaves the focus on the other control, so it is brought back before the next
    // edit.
    grid->SetFocus();
    Driver.RunUntilIdle();
    UseKind(edNormal);
    OpenEditor(u"old");
    Type(u"new");
    if (c.toOtherControl)
      other->SetFocus();
    else
      ::SetFocus(grid->Handle());
    Driver.RunUntilIdle();
    EXPECT_EQ(validations, c.validations);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(grid->EditMode());
    EXPECT_FALSE(grid->NormalEdit()->Visible());
    EXPECT_EQ(grid->Cells(1, 1), u"oldnew");
  }
}

TEST_F(GridInplaceEditTest, EditChangeReportsTypedTextButNotTheFill) {
  std::vector<String> changes;
  grid->OnEditChange = [&](TObject*, int32_t, int32_t, const String& Value) { changes.push_back(Value); };
  UseKind(edNormal);
  OpenEditor(u"a");
  Type(u"b");
  // One entry with the whole text "ab": the value is the editor's text, not the typed character,
  // and filling in "a" reports nothing.
  EXPECT_EQ(changes, std::vector<String>{u"ab"});
}

TEST_F(GridInplaceEditTest, APasswordCellShowsThePasswordCharacter) {
  UseKind(edPassword);
  OpenEditor(u"secret");
  EXPECT_EQ(grid->NormalEdit()->PasswordChar(), u'*');
  Press(VK_ESCAPE);
  // A normal cell edited after a password cell must show its text again, so the password character
  // has to be reset to 0.
  UseKind(edNormal);
  OpenEditor(u"plain");
  EXPECT_EQ(grid->NormalEdit()->PasswordChar(), 0);
}

TEST_F(GridInplaceEditTest, TheCaretWalksOutOfTheTextIntoTheNeighbourCell) {
  struct Case {
    bool walk, alwaysEdit;
    UINT key;
    int32_t expectedCol;
    bool editing;
  };
  // The caret starts behind "ab", so one Right leaves the text at once, while Left needs Home
  // first. From column 2 this leads to 1 or 3. With CursorWalkAlwaysEdit the next cell opens for
  // editing, and without CursorWalkEditor the caret stays in column 2 with the edit open.
  for (const Case& c : {Case{true, false, VK_LEFT, 1, false}, Case{true, false, VK_RIGHT, 3, false},
                        Case{true, true, VK_RIGHT, 3, true}, Case{false, false, VK_RIGHT, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.walk) + " " + std::to_string(c.alwaysEdit) + " " + std::to_string(c.key));
    grid->Navigation()->SetCursorWalkEditor(c.walk);
    grid->Navigation()->SetCursorWalkAlwaysEdit(c.alwaysEdit);
    grid->SetCol(2);
    Driver.RunUntilIdle();
    UseKind(edNormal);
    OpenEditor(u"ab");
    if (c.key == VK_LEFT) Press(VK_HOME);
    Press(c.key);
    EXPECT_EQ(grid->Col(), c.expectedCol);
    EXPECT_EQ(grid->EditMode(), c.editing);
    EXPECT_EQ(grid->Cells(2, 1), u"ab");
    if (grid->EditMode()) Press(VK_ESCAPE);
  }
}

TEST_F(GridInplaceEditTest, SizeWhileTypingWidensTheColumnToTheText) {
  for (bool sizeWhileTyping : {true, false}) {
    SCOPED_TRACE(sizeWhileTyping);
    grid->SizeWhileTyping()->SetWidth(sizeWhileTyping);
    // Set again in each pass, since the first one has widened the column.
    grid->SetColWidths(1, 40);
    UseKind(edNormal);
    OpenEditor(u"");
    Type(u"a text far wider than forty pixels");
    if (sizeWhileTyping)
      EXPECT_GT(grid->ColWidths(1), 120);
    else
      EXPECT_EQ(grid->ColWidths(1), 40);
    Press(VK_ESCAPE);
  }
}

// Sizing while typing only grows: a column wider than its text keeps its
// width, and so does a widened one when the text gets shorter again.
TEST_F(GridInplaceEditTest, SizeWhileTypingNeverNarrowsTheColumn) {
  grid->SizeWhileTyping()->SetWidth(true);
  grid->SetColWidths(1, 300);
  UseKind(edNormal);
  OpenEditor(u"");
  Type(u"ab");
  EXPECT_EQ(grid->ColWidths(1), 300);
  Press(VK_ESCAPE);
  grid->SetColWidths(1, 40);
  OpenEditor(u"");
  Type(u"a text far wider than forty pixels");
  const int32_t widened = grid->ColWidths(1);
  EXPECT_GT(widened, 120);
  // Twenty of the 34 characters go, and the column still keeps the width it had for the full text.
  for (int i = 0; i < 20; ++i) Press(VK_BACK);
  EXPECT_EQ(grid->ColWidths(1), widened);
  Press(VK_ESCAPE);
}

TEST_F(GridInplaceEditTest, ADoubleClickInTheEditorReportsTheCell) {
  std::vector<TPoint> clicked;
  // The event passes the row before the column, so the two are swapped to build a point of column
  // and row.
  grid->OnDblClickCell = [&](TObject*, int32_t ARow, int32_t ACol) { clicked.push_back(TPoint{ACol, ARow}); };
  UseKind(edNormal);
  OpenEditor(u"text");
  Driver.DoubleClick(TTestDriver::ScreenPoint(grid->NormalEdit()->Handle(), TPoint{5, 5}));
  Driver.RunUntilIdle();
  EXPECT_EQ(clicked, (std::vector<TPoint>{TPoint{1, 1}}));
}

}  // namespace
