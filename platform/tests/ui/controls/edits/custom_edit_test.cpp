/*
 * These tests drive a single-line edit as a user would, with keys, mouse, clipboard and the
 * virtual clock, and with the EM_ messages a program can send. They then read back its text,
 * selection, caret, beeps, balloon and pixels. Typical tests make an edit, set its text, focus it
 * and act. Setting the text puts the caret at the start and leaves nothing to undo, so a test that
 * needs the caret elsewhere moves it first. Character positions are asked from the edit rather
 * than computed, which keeps the mouse tests independent of the font.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/tests/support/middle_east_scope.h"
#include "platform/system/platform_profile.h"
#include "platform/tests/ui/controls/edits/edit_test_support.h"
#include "platform/ui/components/application.h"
#include "platform/ui/components/hint_window.h"
#include "platform/ui/controls/edits/edit_balloon.h"
#include "platform/ui/windowing/caret.h"
#include "platform/ui/windowing/menus.h"
#include "platform/ui/windowing/painting.h"
#include "platform/ui/windowing/window.h"

namespace {

TEST_F(EditTest, TypingInsertsAtTheCaretAndReportsEachChange) {
  TEdit* edit = AddEdit();
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  Focus(edit);
  Type(u"Hello");
  EXPECT_EQ(edit->Text(), u"Hello");
  EXPECT_EQ(changes, 5);
  // The caret moves from 5 to 3, so the X goes in after "Hel" and leaves the caret at 4.
  Press(VK_LEFT);
  Press(VK_LEFT);
  Type(u"X");
  EXPECT_EQ(edit->Text(), u"HelXlo");
  EXPECT_EQ(edit->SelStart(), 4);
  // Backspace takes the X before the caret, then Delete takes the "l" after it, which turns
  // "Hello" into "Helo".
  Press(VK_BACK);
  Press(VK_DELETE);
  EXPECT_EQ(edit->Text(), u"Helo");
  EXPECT_TRUE(edit->Modified());
}

TEST_F(EditTest, SettingTheTextFiresOnChangeOnceAndPutsTheCaretFirst) {
  TEdit* edit = AddEdit();
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText(u"abc");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(edit->SelStart(), 0);
  // Modified reports changes made by the user, so a text set by the program leaves it false.
  EXPECT_FALSE(edit->Modified());
  // Setting the text it already has is no change and fires nothing.
  edit->SetText(u"abc");
  EXPECT_EQ(changes, 1);
}

TEST_F(EditTest, ChangeWithoutAWindowStillFiresOnChange) {
  // This edit gets no parent, so it has no window to report through and must fire the event
  // itself. Setting the text must not create a window either.
  auto* edit = new TEdit(Form);
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  edit->SetText(u"x");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(edit->HandleAllocated());
}

// One row of the table below: where the caret starts, which keys follow and the selection expected
// after them.
struct KeySelectionCase {
  const char* name;
  int32_t start;  // caret before the keys, no selection
  std::vector<std::pair<UINT, TShiftState>> keys;
  // selStart is the lower end of the selection whichever way it was extended, and a length of 0
  // means just a caret.
  int32_t selStart, selLength;
};

class EditKeySelection : public EditTest, public ::testing::WithParamInterface<KeySelectionCase> {};

TEST_P(EditKeySelection, KeysMoveAndExtendTheSelection) {
  const KeySelectionCase& c = GetParam();
  TEdit* edit = AddEdit();
  // The words start at 0, 4 and 9, with two blanks at 7 and 8, and the text ends at 14. The
  // offsets in the table refer to this string.
  edit->SetText(u"one two  three");
  Focus(edit);
  // Equal ends place the caret without selecting anything.
  edit->Perform(EM_SETSEL, static_cast<WPARAM>(c.start), c.start);
  for (auto [key, shift] : c.keys) Press(key, shift);
  EXPECT_EQ(edit->SelStart(), c.selStart);
  EXPECT_EQ(edit->SelLength(), c.selLength);
}

// Ctrl+Right from 4 passes "two" and both blanks and lands on 9. Ctrl+Shift+Left from 14 goes back
// to 9 and selects 5. A plain Left with 2 to 4 selected goes to 2, the start of the selection, and
// not to 3, one before the caret.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeySelection,
    ::testing::Values(
        KeySelectionCase{"ShiftRightTwice", 0, {{VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}}, 0, 2},
        KeySelectionCase{"ShiftLeftFromMiddle", 5, {{VK_LEFT, {ssShift}}}, 4, 1},
        KeySelectionCase{"ShiftHome", 5, {{VK_HOME, {ssShift}}}, 0, 5},
        KeySelectionCase{"ShiftEnd", 5, {{VK_END, {ssShift}}}, 5, 9},
        KeySelectionCase{"CtrlRightToNextWord", 0, {{VK_RIGHT, {ssCtrl}}}, 4, 0},
        KeySelectionCase{"CtrlRightSkipsAllBlanks", 4, {{VK_RIGHT, {ssCtrl}}}, 9, 0},
        KeySelectionCase{"CtrlLeftToWordStart", 11, {{VK_LEFT, {ssCtrl}}}, 9, 0},
        KeySelectionCase{"CtrlShiftLeftSelectsWord", 14, {{VK_LEFT, {ssCtrl, ssShift}}}, 9, 5},
        KeySelectionCase{"LeftCollapsesToSelectionStart", 2,
                         {{VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}, {VK_LEFT, {}}}, 2, 0},
        KeySelectionCase{"ShiftRightThenShiftLeftShrinks", 2,
                         {{VK_RIGHT, {ssShift}}, {VK_RIGHT, {ssShift}}, {VK_LEFT, {ssShift}}}, 2, 1},
        KeySelectionCase{"DownActsAsRightOnOneLine", 0, {{VK_DOWN, {ssShift}}}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, SetSelKeepsTheAnchorWhereTheFirstIndexSays) {
  TEdit* edit = AddEdit();
  edit->SetText(u"abcdefgh");
  Focus(edit);
  // The anchor at 5 and the caret at 2: Shift+Left grows the selection leftwards.
  edit->Perform(EM_SETSEL, 5, 2);
  Press(VK_LEFT, {ssShift});
  // The caret went from 2 to 1 while the anchor stayed at 5, so four characters are selected. With
  // the ends swapped, the selection would have shrunk instead.
  EXPECT_EQ(edit->SelStart(), 1);
  EXPECT_EQ(edit->SelLength(), 4);
  // An end of -1 stands for the end of the text, so this selects everything. A start of -1, used
  // next, drops the selection.
  edit->Perform(EM_SETSEL, 0, -1);
  EXPECT_EQ(edit->SelLength(), 8);
  edit->Perform(EM_SETSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(edit->SelLength(), 0);
}

TEST_F(EditTest, MousePlacesTheCaretDragsASelectionAndDoubleClickSelectsAWord) {
  TEdit* edit = AddEdit();
  edit->SetText(u"alpha beta gamma");
  // "beta" starts at 6 and "gamma" at 11, and 13 lies inside "gamma". The clicks go 3 pixels below
  // these points, so that they fall within the line and not on its upper edge.
  TPoint beforeB = CharPos(edit, 6), beforeG = CharPos(edit, 11), insideG = CharPos(edit, 13);
  Driver.Click(At(edit, {beforeB.x, beforeB.y + 3}));
  Driver.RunUntilIdle();
  EXPECT_TRUE(edit->Focused());
  EXPECT_EQ(edit->SelStart(), 6);
  EXPECT_EQ(edit->SelLength(), 0);  // a click does not auto-select

  // The clock moves on so that the next press is not taken as the second half of a double click.
  Driver.AdvanceClock(1000);
  Driver.MouseDown(At(edit, {beforeB.x, beforeB.y + 3}));
  Driver.MouseMove(At(edit, {beforeG.x, beforeG.y + 3}));
  Driver.MouseUp(At(edit, {beforeG.x, beforeG.y + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->SelStart(), 6);
  // The drag runs from 6 to 11, so it includes the blank after "beta": a plain drag selects by
  // characters, not by words.
  EXPECT_EQ(edit->SelText(), u"beta ");

  Driver.AdvanceClock(1000);
  Driver.DoubleClick(At(edit, {insideG.x, insideG.y + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->SelText(), u"gamma");
}

TEST_F(EditTest, DraggingAfterADoubleClickSelectsWholeWords) {
  TEdit* edit = AddEdit();
  edit->SetText(u"alpha beta gamma");
  TPoint inBeta = CharPos(edit, 7), inGamma = CharPos(edit, 13), inAlpha = CharPos(edit, 2);
  TPoint beta = At(edit, {inBeta.x + 1, inBeta.y + 3});
  Driver.Click(beta);
  Driver.MouseDown(beta);  // the second press is the double click
  Driver.MouseMove(At(edit, {inGamma.x + 1, inGamma.y + 3}));
  Driver.RunUntilIdle();
  // The word that was double-clicked stays selected as the anchor, and the other end snaps to
  // whole words.
  EXPECT_EQ(edit->SelText(), u"beta gamma");
  // Dragging back past the anchor drops "gamma" but keeps "beta", so the selection now reaches
  // from the start of "alpha" to the end of "beta".
  Driver.MouseMove(At(edit, {inAlpha.x + 1, inAlpha.y + 3}));
  Driver.MouseUp(At(edit, {inAlpha.x + 1, inAlpha.y + 3}));
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->SelText(), u"alpha beta");
}

TEST_F(EditTest, ShiftClickExtendsFromTheCaret) {
  TEdit* edit = AddEdit();
  edit->SetText(u"alpha beta");
  Focus(edit);
  edit->SetSelStart(2);
  TPoint p = CharPos(edit, 7);
  // Shift is held down around the click, since the click itself is given no shift state.
  Driver.KeyDown(VK_SHIFT);
  Driver.Click(At(edit, {p.x, p.y + 3}));
  Driver.KeyUp(VK_SHIFT);
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->SelStart(), 2);
  EXPECT_EQ(edit->SelLength(), 5);
}

TEST_F(EditTest, PasteReplacesTheSelectionAndStopsAtALineBreak) {
  TEdit* edit = AddEdit();
  edit->SetText(u"one two");
  Focus(edit);
  // This selects "two", which the paste has to replace.
  edit->Perform(EM_SETSEL, 4, 7);
  SetClipboardText(u"six\r\nseven");
  Press('V', {ssCtrl});
  // The text from the line break on is left out, and the caret ends after the three pasted
  // characters, at 4 + 3 = 7.
  EXPECT_EQ(edit->Text(), u"one six");
  EXPECT_EQ(edit->SelStart(), 7);
}

TEST_F(EditTest, PasteTakesAnsiTextAndCopyGivesBothFormats) {
  TEdit* edit = AddEdit();
  Focus(edit);
  // The clipboard is filled in the ANSI format alone, so the accented letter has to survive the
  // conversion to the edit's UTF-16 text.
  SetClipboardText(u"caf\u00e9", CF_TEXT);
  Press(VK_INSERT, {ssShift});
  EXPECT_EQ(edit->Text(), u"caf\u00e9");

  edit->Perform(EM_SETSEL, 1, 3);
  Press('C', {ssCtrl});
  EXPECT_EQ(ClipboardText(), u"af");
  OpenClipboard(nullptr);
  // The edit copied Unicode text, and programs that ask for ANSI text must find it as well.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  CloseClipboard();

  Press('X', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"c\u00e9");
  EXPECT_EQ(ClipboardText(), u"af");
  // The caret goes behind the two characters that are left, so the cut text comes back at the end.
  edit->SetSelStart(2);
  Press(VK_INSERT, {ssShift});
  EXPECT_EQ(edit->Text(), u"c\u00e9af");
}

TEST_F(EditTest, NumberOnlyEditRefusesLettersWithABeepAndABalloon) {
  TEdit* edit = AddEdit();
  edit->SetNumbersOnly(true);
  Focus(edit);
  Type(u"12");
  EXPECT_EQ(BeepCount(), 0);
  Type(u"a");
  EXPECT_EQ(edit->Text(), u"12");
  // A refused character leaves the text alone, beeps once and puts up the balloon checked below.
  EXPECT_EQ(BeepCount(), 1);
  ASSERT_NE(edit->Balloon(), nullptr);
  EXPECT_EQ(edit->Balloon()->Title(), u"Unacceptable Character");
  EXPECT_EQ(edit->Balloon()->Text(), u"You can only type a number here.");
  EXPECT_TRUE(IsWindowVisible(edit->Balloon()->Handle()));

  Type(u"3");
  EXPECT_EQ(edit->Text(), u"123");
  // The next accepted digit takes the balloon down.
  EXPECT_EQ(edit->Balloon(), nullptr);

  // Pasted text must be digits too.
  SetClipboardText(u"4x");
  Press('V', {ssCtrl});
  // A paste with one bad character is refused whole, so the 4 does not get in either. The beep
  // count runs on from the first refusal, which makes it 2.
  EXPECT_EQ(edit->Text(), u"123");
  EXPECT_EQ(BeepCount(), 2);
  SetClipboardText(u"45\r\n");  // a copied line: its break is dropped, not refused
  Press('V', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"12345");
}

// The balloon goes after a while on its own, as tooltips do, and no hint of
// the field covers it.
TEST_F(EditTest, TheRefusalBalloonGoesByItselfAndNoHintCoversIt) {
  TEdit* edit = AddEdit();
  edit->SetNumbersOnly(true);
  edit->SetHint(u"Digits only");
  edit->SetShowHint(true);
  Focus(edit);
  Driver.MouseMove(At(edit, {5, 5}));
  Driver.RunUntilIdle();
  // The clock goes just past the hint's delay, so the hint is up before the balloon has to replace
  // it.
  Driver.AdvanceClock(Application()->HintPause() + 50);
  ASSERT_NE(Application()->HintWindow(), nullptr) << "the field's hint shows";
  Type(u"a");
  ASSERT_NE(edit->Balloon(), nullptr);
  EXPECT_EQ(Application()->HintWindow(), nullptr) << "the balloon takes the hint's place";
  // Moving within the field would normally start the hint again, so these moves and the wait after
  // them test that the balloon holds it back.
  Driver.MouseMove(At(edit, {8, 6}));
  Driver.MouseMove(At(edit, {10, 7}));
  Driver.RunUntilIdle();
  Driver.AdvanceClock(Application()->HintPause() + 50);
  EXPECT_EQ(Application()->HintWindow(), nullptr) << "no hint over the balloon";
  // Ten times the double-click time is the default showing time of a tooltip, and the balloon
  // follows the same rule.
  Driver.AdvanceClock(10 * PlatformProfile().DoubleClickTime);
  EXPECT_EQ(edit->Balloon(), nullptr) << "gone after the tooltip's showing time";
  EXPECT_EQ(edit->Text(), u"");
}

TEST_F(EditTest, BalloonTipMessageShowsTitleAndTextAndHidesOnFocusLoss) {
  TEdit* edit = AddEdit();
  TEdit* other = Add<TEdit>({10, 50, 130, 71});
  Focus(edit);
  EDITBALLOONTIP tip;
  tip.pszTitle = u"Invalid entry";
  tip.pszText = u"Type a date";
  tip.ttiIcon = TTI_WARNING;
  EXPECT_EQ(edit->Perform(EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&tip)), TRUE);
  ASSERT_NE(edit->Balloon(), nullptr);
  EXPECT_EQ(edit->Balloon()->Text(), u"Type a date");
  EXPECT_EQ(edit->Balloon()->Icon(), TTI_WARNING);
  // A balloon shown by message goes when the edit loses the focus.
  Focus(other);
  EXPECT_EQ(edit->Balloon(), nullptr);
}

TEST_F(EditTest, UndoTakesBackATypingRunAndASecondUndoRedoes) {
  TEdit* edit = AddEdit();
  edit->SetText(u"base");
  Focus(edit);
  Press(VK_END);
  // Neither setting the text nor moving the caret leaves anything to undo.
  EXPECT_FALSE(edit->CanUndo());
  Type(u" one");
  // Moving the caret ends the typing run, so the X becomes a step of its own and the undo below
  // leaves " one" in place.
  Press(VK_HOME);
  Type(u"X");
  EXPECT_EQ(edit->Text(), u"Xbase one");
  Press('Z', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"base one");
  // There is one level of undo, and an undo can itself be undone, so the second one brings the X
  // back rather than removing " one".
  Press('Z', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"Xbase one");
  edit->Undo();
  edit->ClearUndo();
  EXPECT_FALSE(edit->CanUndo());
  // After ClearUndo this call has nothing to take back and must leave the text as it is.
  edit->Undo();
  EXPECT_EQ(edit->Text(), u"base one");
}

TEST_F(EditTest, UndoTakesBackABackspaceRunWhole) {
  TEdit* edit = AddEdit();
  edit->SetText(u"abcdef");
  Focus(edit);
  Press(VK_END);
  Press(VK_BACK);
  Press(VK_BACK);
  Press(VK_BACK);
  EXPECT_EQ(edit->Text(), u"abc");
  // Three backspaces in a row form one step, so a single undo restores all three characters.
  edit->Undo();
  EXPECT_EQ(edit->Text(), u"abcdef");
}

TEST_F(EditTest, MaxLengthCutsTypingAndPastingWithABeep) {
  TEdit* edit = AddEdit();
  edit->SetMaxLength(5);
  Focus(edit);
  Type(u"abcdefg");
  EXPECT_EQ(edit->Text(), u"abcde");
  // Five of the seven letters fit. The "f" and the "g" are refused one by one, with a beep for
  // each.
  EXPECT_EQ(BeepCount(), 2);
  // One selected character is replaced in a full edit, which leaves room for one: only the "X" of
  // "XYZ" gets in.
  edit->Perform(EM_SETSEL, 1, 2);
  SetClipboardText(u"XYZ");
  Press('V', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"aXcde");
  // Text set from the program is not cut.
  edit->SetText(u"1234567");
  EXPECT_EQ(edit->Text(), u"1234567");
  // The limit is still 5 although the text now holds seven characters.
  EXPECT_EQ(edit->Perform(EM_GETLIMITTEXT), 5);
}

TEST_F(EditTest, ReadOnlyRefusesChangesButSelectsAndCopies) {
  TEdit* edit = AddEdit();
  edit->SetText(u"fixed");
  edit->SetReadOnly(true);
  Focus(edit);
  Press(VK_END);
  Type(u"x");
  Press(VK_BACK);
  EXPECT_EQ(edit->Text(), u"fixed");
  // Two changes were refused here, but the test fixes no number of beeps, only that there was one.
  EXPECT_GE(BeepCount(), 1);
  Press(VK_HOME, {ssShift});
  Press('C', {ssCtrl});
  EXPECT_EQ(ClipboardText(), u"fixed");
  // Cut must not remove the text, although the selection it would act on is there.
  Press('X', {ssCtrl});
  EXPECT_EQ(edit->Text(), u"fixed");
  // The property has to reach the window as a style, where code that knows only the handle can
  // read it.
  EXPECT_TRUE(GetWindowLong(edit->Handle(), GWL_STYLE) & ES_READONLY);
}

TEST_F(EditTest, CharCaseConvertsTypedAndSetText) {
  TEdit* edit = AddEdit();
  edit->SetCharCase(ecUpperCase);
  Focus(edit);
  Type(u"abc");
  EXPECT_EQ(edit->Text(), u"ABC");
  // A new case converts the text that is already there, not just what is typed from now on.
  edit->SetCharCase(ecLowerCase);
  EXPECT_EQ(edit->Text(), u"abc");
  edit->SetText(u"MiXeD");
  EXPECT_EQ(edit->Text(), u"mixed");
}

// A text given before the window is made takes the case as a set text does.
TEST_F(EditTest, CharCaseConvertsATextGivenBeforeTheWindow) {
  TEdit* upper = Add<TEdit>({10, 10, 130, 31});
  TEdit* lower = Add<TEdit>({10, 50, 130, 71});
  upper->SetCharCase(ecUpperCase);
  lower->SetCharCase(ecLowerCase);
  // The text is given before ShowForm, and the "Ä" shows that the conversion is not limited to
  // ASCII letters.
  for (TEdit* edit : {upper, lower}) edit->SetText(u"Äsche");
  ShowForm();
  EXPECT_EQ(upper->Text(), u"ÄSCHE");
  EXPECT_EQ(lower->Text(), u"äsche");
}

TEST_F(EditTest, PasswordEditDrawsThePasswordCharAndKeepsTheTextFromTheClipboard) {
  TEdit* secret = AddEdit({10, 10, 130, 31});
  TEdit* plain = Add<TEdit>({10, 50, 130, 71});
  secret->SetPasswordChar(u'*');
  secret->SetText(u"abc");
  // The plain edit holds the very characters that the other should draw, so the two windows can be
  // compared pixel by pixel.
  plain->SetText(u"***");
  Driver.RunUntilIdle();
  EXPECT_EQ(secret->Text(), u"abc");
  // A caret drawn in one of the two edits would count as a difference.
  HideCaret(nullptr);
  int32_t differing = 0, inked = 0;
  for (int32_t y = 0; y < secret->ClientHeight(); ++y)
    for (int32_t x = 0; x < secret->ClientWidth(); ++x) {
      COLORREF a = TTestDriver::Pixel(secret->Handle(), {x, y}), b = TTestDriver::Pixel(plain->Handle(), {x, y});
      differing += a != b;
      // Two blank windows would be equal too, so the pixels that are not white are counted to
      // prove that something was drawn.
      inked += a != 0xFFFFFF;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(inked, 0);
  Focus(secret);
  // A known text goes on the clipboard first. If it is still there after Ctrl+C and Ctrl+X,
  // neither key copied anything.
  SetClipboardText(u"before");
  Press('A', {ssCtrl});
  Press('C', {ssCtrl});
  Press('X', {ssCtrl});
  EXPECT_EQ(ClipboardText(), u"before");
  EXPECT_EQ(secret->Text(), u"abc");
  EXPECT_EQ(secret->Perform(EM_GETPASSWORDCHAR), u'*');
}

TEST_F(EditTest, PositionsAndCharactersMapBothWaysInsideTheFormattingRectangle) {
  TEdit* edit = AddEdit();
  // The letters differ in width, so a mapping that assumed one width for all would fail.
  edit->SetText(u"WiW");
  TRect rect;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(CharPos(edit, 0).x, rect.Left);
  EXPECT_EQ(CharPos(edit, 0).y, rect.Top);
  EXPECT_LT(CharPos(edit, 0).x, CharPos(edit, 1).x);
  EXPECT_EQ(edit->Perform(EM_POSFROMCHAR, 3), -1);  // past the last character
  for (int32_t i = 0; i < 3; ++i) {
    TPoint p = CharPos(edit, i);
    // The point lies a little inside the character, and the low word of the result is its index.
    EXPECT_EQ(LOWORD(edit->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(p.x + 1, p.y + 2))), i);
  }
  // A point far to the right of the text gives the position after the last character, 3.
  EXPECT_EQ(LOWORD(edit->Perform(EM_CHARFROMPOS, 0, MAKELPARAM(200, 2))), 3);

  TRect narrowed{20, 3, 80, 15};
  edit->Perform(EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&narrowed));
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect, narrowed);
  EXPECT_EQ(CharPos(edit, 0).x, 20);
  EXPECT_EQ(CharPos(edit, 0).y, 3);

  // New margins work the formatting rectangle out again from the client area and so replace the
  // one set above.
  edit->Perform(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(7, 9));
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.Left, 7);
  EXPECT_EQ(rect.Right, edit->ClientWidth() - 9);
  EXPECT_EQ(edit->Perform(EM_GETMARGINS), MAKELRESULT(7, 9));
}

TEST_F(EditTest, LongTextScrollsSidewaysToKeepTheCaretInView) {
  TEdit* edit = AddEdit({10, 10, 70, 31});
  Focus(edit);
  Type(u"a fairly long line of text that does not fit");
  TRect rect;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  TPoint caret;
  GetCaretPos(&caret);
  EXPECT_GE(caret.x, rect.Left);
  EXPECT_LE(caret.x, rect.Right);
  // With the caret in view at the end of the text, the first character must have moved out past
  // the left edge of the formatting rectangle.
  EXPECT_LT(CharPos(edit, 0).x, rect.Left);  // the start scrolled out on the left
  // Home must scroll back fully, so that the first character and the caret both stand at the left
  // edge.
  Press(VK_HOME);
  EXPECT_EQ(CharPos(edit, 0).x, rect.Left);
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, rect.Left);
}

TEST_F(EditTest, AutoSelectSelectsAllWhenTabbedIntoButNotWhenClicked) {
  TEdit* first = AddEdit({10, 10, 130, 31});
  TEdit* second = Add<TEdit>({10, 50, 130, 71});
  second->SetText(u"content");
  Driver.RunUntilIdle();
  Focus(first);
  Press(VK_TAB);
  EXPECT_TRUE(second->Focused());
  EXPECT_EQ(second->SelLength(), 7);
  // The focus goes back so that the next Tab enters the second edit again, this time with auto
  // select off.
  Focus(first);
  second->SetAutoSelect(false);
  second->SetSelStart(2);
  Press(VK_TAB);
  EXPECT_EQ(second->SelLength(), 0);
}

TEST_F(EditTest, SelectionIsHighlightedOnlyWithTheFocusUnlessHideSelectionIsOff) {
  TEdit* edit = AddEdit();
  TEdit* other = Add<TEdit>({10, 50, 130, 71});
  edit->SetText(u"WWWW");
  Focus(edit);
  edit->SelectAll();
  Driver.RunUntilIdle();
  // The point is one pixel inside the first character's cell, in the background that the highlight
  // fills.
  TPoint inside{CharPos(edit, 0).x + 1, CharPos(edit, 0).y + 1};
  COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_EQ(TTestDriver::Pixel(edit->Handle(), inside), highlight);
  Focus(other);
  EXPECT_TRUE(other->Focused());
  EXPECT_FALSE(edit->Focused());
  EXPECT_NE(TTestDriver::Pixel(edit->Handle(), inside), highlight);
  // With HideSelection off, the highlight must come back although the focus is still in the other
  // edit.
  edit->SetHideSelection(false);
  Driver.RunUntilIdle();
  EXPECT_EQ(TTestDriver::Pixel(edit->Handle(), inside), highlight);
}

TEST_F(EditTest, SingleBorderIsTheSunkenClassicEdge) {
  TEdit* edit = AddEdit({10, 10, 130, 31});
  Driver.RunUntilIdle();
  HWND h = edit->Handle();
  int32_t w = edit->Width(), hgt = edit->Height();
  // The last argument has the pixel read from the whole window, because the border lies outside
  // the client area.
  auto at = [&](int32_t x, int32_t y) { return TTestDriver::Pixel(h, {x, y}, true); };
  // The border is two rings: shadow and highlight outside, dark shadow and light inside. That is
  // why the edit's own colour starts at (2, 2).
  EXPECT_EQ(at(0, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(at(w / 2, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(at(w - 1, hgt / 2), GetSysColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(at(w / 2, hgt - 1), GetSysColor(COLOR_3DHIGHLIGHT));
  EXPECT_EQ(at(1, 1), GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(at(w - 2, hgt / 2), GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(at(2, 2), GetSysColor(COLOR_WINDOW));
  edit->SetBorderStyle(bsNone);
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->ClientWidth(), edit->Width());
}

TEST_F(EditTest, AutoSizeFitsTheHeightToTheFont) {
  // The edit is made by hand and given no bounds, so its height is its own choice.
  auto* edit = new TEdit(Form);
  edit->SetParent(Form);
  TEXTMETRICW tm;
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, edit->Font()->Handle());
  GetTextMetrics(dc, &tm);
  // The old font goes back into the screen DC before the DC is released, so the edit's font is not
  // left selected there.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The fitted height is the font's line height plus 8 pixels: a font 13 high gives 21.
  EXPECT_EQ(edit->Height(), tm.tmHeight + 8);
  edit->Font()->SetSize(20);
  EXPECT_GT(edit->Height(), tm.tmHeight + 8);
}

// A height given to an edit that sizes itself stays until its font's height
// changes: joining a parent with the same font, or a new font colour, keeps
// it; a larger font fits the height again.
TEST_F(EditTest, AGivenHeightStaysUntilTheFontsHeightChanges) {
  auto* edit = new TEdit(Form);
  // The fonts must match for this test to mean anything, as joining a parent with another font
  // could refit the height by itself.
  ASSERT_EQ(edit->Font()->Name(), Form->Font()->Name());
  ASSERT_EQ(edit->Font()->Height(), Form->Font()->Height());
  const int32_t fitted = edit->Height();
  edit->SetHeight(fitted + 15);
  edit->SetParent(Form);
  ShowForm();
  EXPECT_EQ(edit->Height(), fitted + 15);
  edit->Font()->SetColor(clRed);
  EXPECT_EQ(edit->Height(), fitted + 15);
  edit->Font()->SetSize(20);
  EXPECT_GT(edit->Height(), fitted);
  // The given height is above the fitted one too, so the check before this would pass if nothing
  // had been refitted. This one shows that the given height was dropped.
  EXPECT_NE(edit->Height(), fitted + 15);
}

// A descendant that takes letters away in KeyPress and the Delete key in KeyDown.
class TFilteringEdit : public TEdit {
 public:
  using TEdit::TEdit;
  // Setting the key to 0 takes the character away. The base method still runs, but with nothing
  // left to insert.
  void KeyPress(char16_t& Key) override {
    if (Key == u'q') Key = 0;
    TEdit::KeyPress(Key);
  }
  void KeyDown(WORD& Key, TShiftState Shift) override {
    if (Key == VK_DELETE) Key = 0;
    TEdit::KeyDown(Key, Shift);
  }
};

TEST_F(EditTest, KeysTakenInKeyDownOrKeyPressNeverReachTheEdit) {
  auto* edit = AddEdit<TFilteringEdit>();
  Focus(edit);
  Type(u"aqb");
  Press(VK_HOME);
  Press(VK_DELETE);
  // The "q" never went in, and Delete at the start did not remove the "a".
  EXPECT_EQ(edit->Text(), u"ab");
}

TEST_F(EditTest, ParentHearsChangesByWmCommand) {
  AddEdit();
  TEdit* edit = Add<TEdit>({10, 50, 130, 71});
  std::vector<WORD> codes;
  // The old procedure is kept and called for each message, so the form goes on working while the
  // test listens.
  TWndMethod old = Form->WindowProc;
  Form->WindowProc = [&](TMessage& m) {
    // For a notification from a control, LParam holds the control's handle and the high word of
    // WParam the code. The handle check leaves out the other edit on the form.
    if (m.Msg == WM_COMMAND && reinterpret_cast<HWND>(m.LParam) == edit->Handle()) codes.push_back(m.WParamHi());
    old(m);
  };
  Focus(edit);
  Type(u"a");
  // The procedure is put back before the test returns, because the lambda refers to locals that
  // end with it.
  Form->WindowProc = old;
  EXPECT_NE(std::find(codes.begin(), codes.end(), EN_SETFOCUS), codes.end());
  EXPECT_NE(std::find(codes.begin(), codes.end(), EN_CHANGE), codes.end());
}

}  // namespace

namespace {

TEST_F(EditTest, RightClickOffersTheEditMenuWithItsCommands) {
  TEdit* edit = AddEdit();
  edit->SetText(u"abc");
  SetClipboardText(u"xyz");
  Focus(edit);
  edit->SelectAll();
  // The key is arranged before the click, because an open menu runs its own message loop and the
  // test would not get to press it afterwards.
  Driver.WhenIdle([&] { Driver.PressKey('P'); });
  Driver.Click(At(edit), MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->Text(), u"xyz");
  // Choosing a command must also close the menu.
  EXPECT_EQ(PopupMenuWindow(), nullptr);

  // Undo is offered after the paste; choosing it brings the text back.
  Driver.WhenIdle([&] { Driver.PressKey('U'); });
  Driver.Click(At(edit), MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->Text(), u"abc");
}

TEST_F(EditTest, ReadOnlyEditMenuOnlyCopies) {
  TEdit* edit = AddEdit();
  edit->SetText(u"abc");
  edit->SetReadOnly(true);
  SetClipboardText(u"xyz");
  Focus(edit);
  edit->SelectAll();
  Driver.WhenIdle([&] {
    Driver.PressKey('P');  // grayed: the menu stays open
    Driver.PressKey(VK_ESCAPE);
  });
  Driver.Click(At(edit), MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_EQ(edit->Text(), u"abc");
  // The menu is opened a second time to show that Copy works on a read-only edit. The clipboard
  // held "xyz" until now, so "abc" can only have come from this.
  Driver.WhenIdle([&] { Driver.PressKey('C'); });
  Driver.Click(At(edit), MouseButton::Right);
  Driver.RunUntilIdle();
  EXPECT_EQ(ClipboardText(), u"abc");
}

}  // namespace

namespace {

TEST_F(EditTest, WithoutCtl3DTheBorderIsAFlatFrame) {
  TEdit* edit = AddEdit();
  edit->SetCtl3D(false);
  Driver.RunUntilIdle();
  HWND h = edit->Handle();
  int32_t w = edit->Width(), hgt = edit->Height();
  for (TPoint p : {TPoint{0, 0}, TPoint{w - 1, hgt / 2}, TPoint{w / 2, hgt - 1}})
    EXPECT_EQ(TTestDriver::Pixel(h, p, true), GetSysColor(COLOR_WINDOWFRAME));
  EXPECT_EQ(TTestDriver::Pixel(h, {1, 1}, true), GetSysColor(COLOR_WINDOW));
  // The flat frame is one pixel wide on each side, so the client area is 2 narrower than the
  // window.
  EXPECT_EQ(edit->ClientWidth(), w - 2);
}

}  // namespace

namespace {

// An editor that right-aligns its text on a multi-line window, as the grid's
// numeric editors do.
class TRightEdit : public TEdit {
 public:
  using TEdit::TEdit;

 protected:
  // The styles are added after the base class has filled in the parameters, so they join its
  // choice and are there when the window is made.
  void CreateParams(TCreateParams& Params) override {
    TEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE | ES_RIGHT;
  }
};

TEST_F(EditTest, StylesFromCreateParamsAlignTheText) {
  auto* edit = AddEdit<TRightEdit>();
  edit->SetText(u"42");
  TRect rect;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  TPoint first = CharPos(edit, 0), second = CharPos(edit, 1);
  EXPECT_GT(first.x, rect.Left + rect.Width() / 2);
  // The second digit starts one digit's width after the first and ends at the same distance again.
  // The last pixel before the right edge stays free, and the caret check below finds the caret
  // there.
  EXPECT_EQ(second.x + (second.x - first.x), rect.Right - 1);  // two digits of one width
  // The multi-line style must not split this short text.
  EXPECT_EQ(edit->Perform(EM_GETLINECOUNT), 1);
  Focus(edit);
  Press(VK_END);
  TPoint caret;
  GetCaretPos(&caret);
  EXPECT_EQ(caret.x, rect.Right - 1);
}

TEST_F(EditTest, LaidOutRightToLeftTheTextStandsAtTheRight) {
  MiddleEastScope hebrew;
  TEdit* edit = AddEdit({10, 10, 110, 31});
  edit->SetText(u"42");
  TRect rect;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // Before the mode changes, the text starts in the left half. This is the baseline for the two
  // checks that follow.
  EXPECT_LT(CharPos(edit, 0).x, rect.Left + rect.Width() / 2);
  edit->SetBiDiMode(bdRightToLeft);
  EXPECT_GT(CharPos(edit, 0).x, rect.Left + rect.Width() / 2);
  // Reading order alone keeps the alignment.
  edit->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_LT(CharPos(edit, 0).x, rect.Left + rect.Width() / 2);
}

}  // namespace

namespace {

TEST_F(EditTest, HoldingADragSelectionOutsideKeepsItGrowing) {
  TEdit* edit = AddEdit({10, 10, 70, 31});
  edit->SetText(u"a line far too long for this narrow edit box");
  Focus(edit);
  edit->SetSelStart(0);
  TPoint start = At(edit, {3, 5});
  Driver.MouseDown(start);
  // The mouse stops 20 pixels beyond the right edge with the button still down, and no further
  // move is sent.
  Driver.MouseMove(At(edit, {edit->ClientWidth() + 20, 5}));
  Driver.RunUntilIdle();
  int32_t first = edit->SelLength();
  Driver.AdvanceClock(1000);
  int32_t later = edit->SelLength();
  // Only the clock has moved since the first reading, so the growth comes from the edit's own
  // timed scrolling: at least 8 characters in a second.
  EXPECT_GE(later, first + 8);
  TRect rect;
  edit->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_LT(CharPos(edit, 0).x, rect.Left);  // scrolled along
  Driver.MouseUp(At(edit, {edit->ClientWidth() + 20, 5}));
  Driver.RunUntilIdle();
  int32_t released = edit->SelLength();
  // After the release the same wait must add nothing, which shows that the scrolling has stopped.
  Driver.AdvanceClock(1000);
  EXPECT_EQ(edit->SelLength(), released);
}

}  // namespace
