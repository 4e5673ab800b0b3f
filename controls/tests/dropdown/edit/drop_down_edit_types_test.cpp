// The edit types of the drop-down edit: typing, keys, pastes and the value
// read and written around a prefix and suffix, under '.' and ',' locales.
#include <gtest/gtest.h>

#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "controls/dropdown/editors/track_bar_drop_down.h"
#include "controls/tests/dropdown/drop_down_fixture.h"
#include "platform/rtl/global_memory.h"
#include "platform/rtl/memory_stream.h"
#include "platform/tests/support/locale_scope.h"
#include "platform/ui/controls/containers/panel.h"
#include "platform/ui/controls/edits/edit_messages.h"
#include "platform/ui/windowing/clipboard.h"

namespace {

// Drives a drop-down edit with keys, messages, pastes and clicks and compares the value it reads
// back with the text its window shows. SetText formats a value by the edit type and adds prefix
// and suffix, while AssignEditText puts in a raw window text, which lets a test start from a
// half-typed state. Where a test needs both, it writes the edit type before the settings, because
// a type may change settings of its own, as the password type does with CanUndo. A LocaleScope has
// to stand before the first text that depends on separators. The parameterised classes reuse the
// same helpers for their tables.
class DropDownEditTypes : public DropDownFixture {
 protected:
  // Gaining focus can select the value or move the caret, so a test that needs its own caret
  // position calls PutCaret after Focus.
  void Focus() {
    ShowForm();
    DropDown->SetFocus();
    Driver.RunUntilIdle();
  }
  void Keys(const String& text) {
    Driver.TypeText(text);
    Driver.RunUntilIdle();
  }
  // Sends a virtual key with its shift state, for navigation and shortcuts; characters, the
  // backspace character included, go through Keys.
  void Press(UINT key, TShiftState shift = {}) {
    Driver.PressKey(key, shift);
    Driver.RunUntilIdle();
  }
  // Positions count in the window text, prefix included: in "$ 42 kg" the value lies between 2 and
  // 4.
  void PutCaret(int32_t at) {
    DropDown->SetSelStart(at);
    DropDown->SetSelLength(0);
  }
  static void PutOnClipboard(const String& text) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    // The clipboard takes a moveable global block, and the size is in bytes with room for the
    // terminator: "12" needs (2 + 1) * 2 = 6.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    auto* data = static_cast<char16_t*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = 0;
    GlobalUnlock(block);
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
  }
  static String ClipboardContent() {
    OpenClipboard(nullptr);
    String text;
    HANDLE block = GetClipboardData(CF_UNICODETEXT);
    // The text is copied while the block is locked, and the block is not freed because it belongs
    // to the clipboard. Without Unicode text there the handle is null, the lock fails and the
    // result stays empty.
    if (const auto* data = static_cast<const char16_t*>(GlobalLock(block))) {
      text = data;
      GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
  }
  // Replaces the clipboard's content and then sends the edit a paste message, so it takes the same
  // way as a menu command and needs no key.
  void Paste(const String& text) {
    PutOnClipboard(text);
    DropDown->Perform(WM_PASTE);
    Driver.RunUntilIdle();
  }
  // The cast picks the base class's Text, which gives the whole window text; DropDown->Text()
  // gives the value without prefix and suffix.
  String Window() { return static_cast<TCustomMaskEdit*>(DropDown)->Text(); }
  TDropDownEditSettings& Settings() { return DropDown->EditSettings(); }
};

struct TextWriteCase {
  uint32_t Locale;
  TDropDownEditType Type;
  int16_t Precision;
  String Written;
  String Shown;
};

class DropDownTextWrite : public DropDownEditTypes, public testing::WithParamInterface<TextWriteCase> {};

TEST_P(DropDownTextWrite, FormatsByTheEditType) {
  LocaleScope locale(GetParam().Locale);
  DropDown->SetEditType(GetParam().Type);
  // Precision goes straight into the settings here, so the SetText that follows is what applies
  // it.
  Settings().Precision = GetParam().Precision;
  DropDown->SetText(GetParam().Written);
  EXPECT_EQ(Window(), GetParam().Shown);
  EXPECT_EQ(DropDown->Text(), GetParam().Shown);
}

// An empty text becomes zero with the type's decimals, except for etString, and a text that is no
// number stays as written. The separators come from the locale both when reading and when showing:
// 1234.5 gives 1,234.50 in English, and 1234,5 gives 1.234,50 in German.
INSTANTIATE_TEST_SUITE_P(Table, DropDownTextWrite,
                         testing::Values(TextWriteCase{kEnglish, etFloat, 2, u"3", u"3.00"},
                                         TextWriteCase{kEnglish, etFloat, 2, u"", u"0.00"},
                                         TextWriteCase{kEnglish, etFloat, 2, u"Error", u"Error"},
                                         // Decimals are cut by the number format, which takes
                                         // a half away from zero (Round alone goes to even).
                                         TextWriteCase{kEnglish, etFloat, 2, u"1.125", u"1.13"},
                                         TextWriteCase{kEnglish, etFloat, 1, u"-0.25", u"-0.3"},
                                         TextWriteCase{kEnglish, etMoney, 1, u"2.25", u"2.3"},
                                         TextWriteCase{kGerman, etFloat, 2, u"3", u"3,00"},
                                         TextWriteCase{kGerman, etFloat, 2, u"1,5", u"1,50"},
                                         TextWriteCase{kEnglish, etMoney, 2, u"1234.5", u"1,234.50"},
                                         TextWriteCase{kGerman, etMoney, 2, u"1234,5", u"1.234,50"},
                                         TextWriteCase{kEnglish, etNumeric, 0, u"", u"0"},
                                         TextWriteCase{kEnglish, etHex, 0, u"ab", u"AB"},
                                         TextWriteCase{kEnglish, etString, 0, u"", u""}));

// The password type turns CanUndo off when it is written; a password edit
// whose CanUndo was switched on again keeps it through a form stream.
TEST_F(DropDownEditTypes, APasswordEditKeepsCanUndoThroughAFormStream) {
  DropDown->SetEditType(etPassword);
  ASSERT_FALSE(DropDown->EditSettings().CanUndo);
  DropDown->EditSettings().CanUndo = true;
  auto* copy = Add<TDazCustomDropDown>(Bounds(20, 60, 200, 21));
  TMemoryStream stream;
  stream.WriteComponent(DropDown);
  // Writing leaves the position at the end of the stream; reading has to start at 0.
  stream.SetPosition(0);
  stream.ReadComponent(copy);
  EXPECT_EQ(copy->EditType(), etPassword);
  // This holds only if the stream carries CanUndo and the password type, set while reading, does
  // not have the last word on it.
  EXPECT_TRUE(copy->EditSettings().CanUndo);
}

// A descendant may start with a type that takes no precision (the track bar
// drop-down's is numeric): a precision its later type took comes back through
// a form stream, which names the precision before the type.
TEST_F(DropDownEditTypes, APrecisionTheTypeTookComesBackThroughAFormStream) {
  auto* source = Add<TDazTrackBarDropDown>(Bounds(20, 60, 200, 21));
  // The case depends on this starting type: if a new control already took a precision, the order
  // of the two properties in the stream would not matter.
  ASSERT_EQ(source->EditType(), etNumeric);
  source->SetEditType(etFloat);
  source->SetPrecision(3);
  auto* copy = Add<TDazTrackBarDropDown>(Bounds(20, 100, 200, 21));
  TMemoryStream stream;
  stream.WriteComponent(source);
  stream.SetPosition(0);
  stream.ReadComponent(copy);
  // The precision of 3 is read while the copy is still numeric, so it has to outlast the later
  // change to etFloat.
  EXPECT_EQ(copy->EditType(), etFloat);
  EXPECT_EQ(copy->Precision(), 3);
}

// A descendant's initial text need not be empty (the calculator's is not): an
// emptied text comes back empty through a form stream.
TEST_F(DropDownEditTypes, AnEmptiedTextComesBackEmptyThroughAFormStream) {
  auto* source = Add<TDazCalculatorDropdown>(Bounds(20, 60, 200, 21));
  source->SetEditType(etString);
  source->SetText(u"");
  auto* copy = Add<TDazCalculatorDropdown>(Bounds(20, 100, 200, 21));
  // The copy must start with a text, or an empty result would not show that the stream had cleared
  // it.
  ASSERT_FALSE(copy->Text().empty());
  TMemoryStream stream;
  stream.WriteComponent(source);
  stream.SetPosition(0);
  stream.ReadComponent(copy);
  EXPECT_EQ(copy->Text(), u"");
}

// SetPrefix and SetSuffix rewrite the window at once around the value that is already there, so no
// new SetText is needed after them.
TEST_F(DropDownEditTypes, WritingPrefixOrSuffixKeepsTheValue) {
  DropDown->SetText(u"42");
  DropDown->SetPrefix(u"$ ");
  DropDown->SetSuffix(u" kg");
  EXPECT_EQ(Window(), u"$ 42 kg");
  DropDown->SetPrefix(u"");
  EXPECT_EQ(Window(), u"42 kg");
  EXPECT_EQ(DropDown->Text(), u"42");
}

TEST_F(DropDownEditTypes, PrefixAndSuffixSurroundTheValueAndAreStrippedOnReading) {
  // Prefix and suffix are written into the settings before any text, and SetText then puts them
  // around the value.
  Settings().Prefix = u"$ ";
  Settings().Suffix = u" kg";
  DropDown->SetText(u"42");
  EXPECT_EQ(Window(), u"$ 42 kg");
  EXPECT_EQ(DropDown->Text(), u"42");
  // A text put in without the suffix reads back whole.
  DropDown->AssignEditText(u"12345");
  EXPECT_EQ(DropDown->Text(), u"12345");
  // Without the prefix in front, nothing is removed at the front.
  DropDown->AssignEditText(u"7 kg");
  EXPECT_EQ(DropDown->Text(), u"7");
}

struct MoneyTypingCase {
  uint32_t Locale;
  String Shown;
};

class DropDownMoneyTyping : public DropDownEditTypes, public testing::WithParamInterface<MoneyTypingCase> {};

TEST_P(DropDownMoneyTyping, GroupsThousandsWithTheCaretAtTheEnd) {
  LocaleScope locale(GetParam().Locale);
  DropDown->SetEditType(etMoney);
  Settings().Precision = 2;
  // A raw empty text is needed here, since SetText would turn it into a zero with decimals.
  DropDown->AssignEditText(u"");
  Focus();
  PutCaret(0);
  Keys(u"1234");
  EXPECT_EQ(DropDown->Text(), GetParam().Shown);
  // The grouping adds a character behind the typist's back: after the 4 the text is five
  // characters long, and the caret must stand at 5, not at 4.
  EXPECT_EQ(DropDown->SelStart(), static_cast<int32_t>(GetParam().Shown.size()));
  EXPECT_EQ(DropDown->SelLength(), 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, DropDownMoneyTyping,
                         testing::Values(MoneyTypingCase{kEnglish, u"1,234"}, MoneyTypingCase{kGerman, u"1.234"}));

// With both decimals filled a typed digit replaces the one behind the caret. In 1.25 with the
// caret at 2, 7 takes the place of the 2 and the caret moves to 3; 0 then replaces the 5 and gives
// 1.70. At position 4 there is no digit left to replace, so the next key is refused.
TEST_F(DropDownEditTypes, FullDecimalsOverwriteTheNextDigitAndRefuseAtTheEnd) {
  for (const TDropDownEditType type : {etFloat, etMoney}) {
    LocaleScope locale(kEnglish);
    DropDown->SetEditType(type);
    Settings().Precision = 2;
    DropDown->AssignEditText(u"1.25");
    Focus();
    PutCaret(2);
    Keys(u"7");
    EXPECT_EQ(DropDown->Text(), u"1.75") << type;
    EXPECT_EQ(DropDown->SelStart(), 3) << type;
    Keys(u"0");
    EXPECT_EQ(DropDown->Text(), u"1.70") << type;
    PutCaret(4);
    Keys(u"7");
    EXPECT_EQ(DropDown->Text(), u"1.70") << type;
    // A second decimal separator is refused.
    PutCaret(1);
    Keys(u".");
    EXPECT_EQ(DropDown->Text(), u"1.70") << type;
  }
}

// The minus is a switch for the sign and not a character put in at the caret, which stands at the
// end here. The caret keeps its place among the digits: it goes from 2 to 3 when the sign appears
// and back to 2 when it goes.
TEST_F(DropDownEditTypes, MinusNeedsSignedAndToggles) {
  for (const TDropDownEditType type : {etNumeric, etFloat}) {
    DropDown->SetEditType(type);
    Settings().Signed = false;
    DropDown->AssignEditText(u"12");
    Focus();
    PutCaret(2);
    Keys(u"-");
    EXPECT_EQ(DropDown->Text(), u"12") << type;
    Settings().Signed = true;
    PutCaret(2);
    Keys(u"-");
    EXPECT_EQ(DropDown->Text(), u"-12") << type;
    EXPECT_EQ(DropDown->SelStart(), 3) << type;
    Keys(u"-");
    EXPECT_EQ(DropDown->Text(), u"12") << type;
    EXPECT_EQ(DropDown->SelStart(), 2) << type;
  }
}

TEST_F(DropDownEditTypes, NumericRefusesLettersAndAMinusOverTheWholeValueReplacesIt) {
  DropDown->SetEditType(etNumeric);
  Settings().Signed = true;
  DropDown->AssignEditText(u"12");
  Focus();
  PutCaret(2);
  // The letter and the point are dropped and only the 3 gets in, so 12 becomes 123.
  Keys(u"a.3");
  EXPECT_EQ(DropDown->Text(), u"123");
  DropDown->SelectAll();
  // With the whole value selected the minus does not toggle to -123; it replaces the selection,
  // and the 4 then follows it.
  Keys(u"-");
  EXPECT_EQ(DropDown->Text(), u"-");
  Keys(u"4");
  EXPECT_EQ(DropDown->Text(), u"-4");
}

TEST_F(DropDownEditTypes, RangeRefusesAdjacentSeparators) {
  DropDown->SetEditType(etRange);
  DropDown->AssignEditText(u"");
  Focus();
  // The comma right after the minus and the x are dropped, and the rest gets in. The comma typed
  // at position 0 further down is refused too, as it would start the range.
  Keys(u"1-,5,7;x");
  EXPECT_EQ(DropDown->Text(), u"1-5,7;");
  PutCaret(0);
  Keys(u",");
  EXPECT_EQ(DropDown->Text(), u"1-5,7;");
}

TEST_F(DropDownEditTypes, HexKeepsTypedCaseAndRefusesOtherLetters) {
  DropDown->SetEditType(etHex);
  DropDown->AssignEditText(u"");
  Focus();
  Keys(u"abgF9");
  // Typing keeps the case of the letters, unlike SetText, which turns ab into AB. The value does
  // not depend on case: 0xABF9 is 44025.
  EXPECT_EQ(DropDown->Text(), u"abF9");
  EXPECT_EQ(DropDown->GetFloatValue(), 0xABF9);
}

// Each character is converted or dropped as it is typed. The mixed case raises the first letter of
// a word and also the one after Mc, and the alphanumeric type drops the hyphen and the space.
TEST_F(DropDownEditTypes, CaseTypesConvertTypedCharacters) {
  struct Case {
    TDropDownEditType Type;
    String Typed, Shown;
  };
  for (const Case& c :
       {Case{etUppercase, u"abC", u"ABC"}, Case{etLowerCase, u"AbC", u"abc"},
        Case{etMixedCase, u"john mcdonald", u"John McDonald"}, Case{etAlphaNumeric, u"a-b 1", u"ab1"}}) {
    DropDown->SetEditType(c.Type);
    DropDown->AssignEditText(u"");
    Focus();
    PutCaret(0);
    Keys(c.Typed);
    EXPECT_EQ(DropDown->Text(), c.Shown) << c.Type;
  }
}

// A paste is taken whole or not at all, so the d in abd keeps out the a and b as well. Typed keys
// are judged one by one: of dc only the c is added.
TEST_F(DropDownEditTypes, ValidCharsPastesOnlyItsCharacters) {
  DropDown->SetEditType(etValidChars);
  Settings().ValidChars = u"abc";
  DropDown->AssignEditText(u"");
  Focus();
  Paste(u"abca");
  EXPECT_EQ(DropDown->Text(), u"abca");
  Paste(u"abd");
  EXPECT_EQ(DropDown->Text(), u"abca");
  Keys(u"dc");
  EXPECT_EQ(DropDown->Text(), u"abcac");
}

// A numeric type refuses a paste that does not fit it, such as 1.5 for etNumeric or a minus
// without Signed, and leaves the text empty. etFloat also formats what it takes, 2.5 to 2.50.
// etHex and etRange take no paste in this table, not even AB or 1-2, and etString keeps only the
// part before the line break.
TEST_F(DropDownEditTypes, PastesFollowTheTypeRules) {
  struct Case {
    TDropDownEditType Type;
    bool Signed;
    String Pasted, Shown;
  };
  LocaleScope locale(kEnglish);
  for (const Case& c :
       {Case{etNumeric, false, u"12", u"12"}, Case{etNumeric, false, u"-12", u""},
        Case{etNumeric, true, u"-12", u"-12"}, Case{etNumeric, true, u"1.5", u""},
        Case{etFloat, false, u"2.5", u"2.50"}, Case{etFloat, false, u"x", u""}, Case{etHex, false, u"AB", u""},
        Case{etRange, false, u"1-2", u""}, Case{etUppercase, false, u"abc", u"ABC"},
        Case{etString, false, u"Привет мир", u"Привет мир"}, Case{etString, false, u"one\r\ntwo", u"one"}}) {
    DropDown->SetEditType(c.Type);
    Settings().Signed = c.Signed;
    Settings().Precision = c.Type == etFloat ? 2 : 0;
    DropDown->AssignEditText(u"");
    Focus();
    PutCaret(0);
    Paste(c.Pasted);
    EXPECT_EQ(DropDown->Text(), c.Shown) << c.Type << " " << testing::PrintToString(std::u16string(c.Pasted));
  }
}

// The paste replaces bc, at positions 1 and 2, and the new selection covers the three characters
// that came in instead of a caret behind them.
TEST_F(DropDownEditTypes, PasteIntoASelectionSelectsTheInsertedText) {
  DropDown->AssignEditText(u"abcdef");
  Focus();
  DropDown->SetSelStart(1);
  DropDown->SetSelLength(2);
  Paste(u"XYZ");
  EXPECT_EQ(DropDown->Text(), u"aXYZdef");
  EXPECT_EQ(DropDown->SelStart(), 1);
  EXPECT_EQ(DropDown->SelLength(), 3);
}

TEST_F(DropDownEditTypes, ClipboardEventsSeeTheValueTextAndMayRefuse) {
  Settings().Prefix = u"# ";
  DropDown->SetText(u"hello");
  Focus();
  String copied, cut, pasted;
  DropDown->OnClipboardCopy = [&](TObject*, const String& value, bool&) { copied = value; };
  DropDown->OnClipboardCut = [&](TObject*, const String& value, bool& allow) {
    cut = value;
    allow = false;
  };
  DropDown->OnClipboardPaste = [&](TObject*, const String& value, bool& allow) {
    pasted = value;
    allow = false;
  };
  DropDown->SelectAll();
  DropDown->Perform(WM_COPY);
  EXPECT_EQ(copied, u"hello");
  EXPECT_EQ(ClipboardContent(), u"hello");
  // In the window text "# hello" position 3 is the e, so two characters from there are el.
  DropDown->SetSelStart(3);
  DropDown->SetSelLength(2);
  DropDown->Perform(WM_CUT);
  EXPECT_EQ(cut, u"el");
  EXPECT_EQ(DropDown->Text(), u"hello");
  Paste(u"XY");
  // The paste handler gets the value as it would become, not the clipboard text: XY in place of
  // the selected el turns hello into hXYlo. The selection is still there because the cut was
  // refused.
  EXPECT_EQ(pasted, u"hXYlo");
  EXPECT_EQ(DropDown->Text(), u"hello");
}

// Ctrl+C, Ctrl+X and Ctrl+V reach the same clipboard handling as the edit's
// menu commands, with the edit as Sender.
TEST_F(DropDownEditTypes, TheClipboardKeysRaiseTheClipboardEvents) {
  Settings().Prefix = u"# ";
  DropDown->SetText(u"hello");
  Focus();
  std::vector<std::string> events;
  // Builds a handler that logs its event name, whether the sender is the edit, and the value. It
  // leaves the permission flag alone, so the action goes ahead.
  auto record = [&](const char* name) {
    return [&, name](TObject* sender, const String& value, bool&) {
      events.push_back(std::string(name) + (sender == DropDown ? " self " : " other ") + StringToUtf8(value));
    };
  };
  DropDown->OnClipboardCopy = record("copy");
  DropDown->OnClipboardCut = record("cut");
  DropDown->OnClipboardPaste = record("paste");
  DropDown->SetSelStart(3);
  DropDown->SetSelLength(2);
  Press('C', TShiftState{ssCtrl});
  Press('X', TShiftState{ssCtrl});
  // After the cut the window shows "# hlo", and position 2 is the first one behind the prefix, so
  // el comes back in front of hlo.
  DropDown->SetSelStart(2);
  DropDown->SetSelLength(0);
  Press('V', TShiftState{ssCtrl});
  EXPECT_EQ(events, (std::vector<std::string>{"copy self el", "cut self el", "paste self elhlo"}));
  EXPECT_EQ(DropDown->Text(), u"elhlo");
}

// The value 42 covers positions 2 to 4 of "$ 42 kg", and the caret may not leave them. Delete at 4
// would otherwise take the space that begins the suffix, and a backspace at 2 the one that ends
// the prefix.
TEST_F(DropDownEditTypes, HomeEndLeftAndRightStayInsideTheValue) {
  Settings().Prefix = u"$ ";
  Settings().Suffix = u" kg";
  DropDown->SetText(u"42");
  Focus();
  PutCaret(3);
  Press(VK_HOME);
  EXPECT_EQ(DropDown->SelStart(), 2);
  Press(VK_LEFT);
  EXPECT_EQ(DropDown->SelStart(), 2);
  Press(VK_END);
  EXPECT_EQ(DropDown->SelStart(), 4);
  EXPECT_EQ(DropDown->SelLength(), 0);
  Press(VK_RIGHT);
  EXPECT_EQ(DropDown->SelStart(), 4);
  Press(VK_DELETE);
  EXPECT_EQ(Window(), u"$ 42 kg");
  PutCaret(3);
  Press(VK_HOME, {ssShift});
  EXPECT_EQ(DropDown->SelStart(), 2);
  EXPECT_EQ(DropDown->SelLength(), 2);
  // Backspace at the prefix's end deletes nothing.
  PutCaret(2);
  Keys(u"\b");
  EXPECT_EQ(Window(), u"$ 42 kg");
  PutCaret(4);
  Keys(u"\b");
  EXPECT_EQ(Window(), u"$ 4 kg");
}

TEST_F(DropDownEditTypes, ClicksIntoPrefixOrSuffixLandOnTheValue) {
  Settings().Prefix = u"$ ";
  Settings().Suffix = u" kg";
  DropDown->SetText(u"1234");
  Focus();
  // EM_POSFROMCHAR packs x into the low word and y into the high word. Both are read as signed,
  // since a character scrolled out of view has a negative position, and the small offset moves the
  // point from the corner into the character.
  auto charPoint = [&](int32_t index) {
    const LRESULT r = DropDown->Perform(EM_POSFROMCHAR, static_cast<WPARAM>(index));
    return TTestDriver::ScreenPoint(DropDown->Handle(),
                                    {static_cast<int16_t>(LOWORD(r)) + 1, static_cast<int16_t>(HIWORD(r)) + 3});
  };
  Driver.Click(charPoint(0));
  Driver.RunUntilIdle();
  // The value 1234 covers 2 to 6 of the window text, so a click on the prefix has to leave all
  // four characters selected.
  EXPECT_EQ(DropDown->SelStart(), 2);
  EXPECT_EQ(DropDown->SelLength(), 4);
  // A press inside the selection keeps it until the release, which puts the caret there.
  Driver.MouseDown(charPoint(3));
  Driver.RunUntilIdle();
  EXPECT_EQ(DropDown->SelLength(), 4);
  Driver.MouseUp(charPoint(3));
  Driver.RunUntilIdle();
  EXPECT_EQ(DropDown->SelStart(), 3);
  EXPECT_EQ(DropDown->SelLength(), 0);
  Driver.Click(charPoint(8));
  Driver.RunUntilIdle();
  // Character 8 is the last of the suffix, and the click there is moved back to 6, the end of the
  // value.
  EXPECT_EQ(DropDown->SelStart(), 6);
  EXPECT_EQ(DropDown->SelLength(), 0);
}

// The limit of 3 is used up by 123, so a 5 typed before the point is refused. Behind the point
// only the precision counts: 123.4 still has room for a second decimal and becomes 123.45.
TEST_F(DropDownEditTypes, LengthLimitCountsDigitsBeforeTheDecimalSeparator) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(etFloat);
  Settings().Precision = 2;
  Settings().LengthLimit = 3;
  DropDown->AssignEditText(u"123.4");
  Focus();
  PutCaret(3);
  Keys(u"5");
  EXPECT_EQ(DropDown->Text(), u"123.4");
  PutCaret(5);
  Keys(u"5");
  EXPECT_EQ(DropDown->Text(), u"123.45");
}

TEST_F(DropDownEditTypes, KeypadDecimalKeyTypesTheLocaleSeparator) {
  LocaleScope locale(kGerman);
  DropDown->SetEditType(etFloat);
  Settings().Precision = 2;
  Settings().ExcelStyleDecimalSeparator = true;
  DropDown->AssignEditText(u"12");
  Focus();
  PutCaret(2);
  // The message is sent directly so that its lParam can carry a scan code bit; bits 16 to 23 of a
  // WM_CHAR lParam hold the scan code.
  DropDown->Perform(WM_CHAR, u'.', LPARAM(1) << 22);
  EXPECT_EQ(DropDown->Text(), u"12,");
  // Without the setting the key types its own '.', the German thousands separator.
  Settings().ExcelStyleDecimalSeparator = false;
  DropDown->AssignEditText(u"12");
  PutCaret(2);
  DropDown->Perform(WM_CHAR, u'.', LPARAM(1) << 22);
  EXPECT_EQ(DropDown->Text(), u"12.");
}

TEST_F(DropDownEditTypes, LeavingAnEmptyNumericEditShowsZeroUnlessNullIsAllowed) {
  LocaleScope locale(kEnglish);
  struct Case {
    TDropDownEditType Type;
    bool AllowNull;
    String Shown;
  };
  for (const Case& c : {Case{etNumeric, false, u"0"}, Case{etNumeric, true, u""}, Case{etFloat, false, u"0.00"},
                        Case{etFloat, true, u""}, Case{etMoney, false, u"0.00"}}) {
    DropDown->SetEditType(c.Type);
    Settings().Precision = c.Type == etNumeric ? 0 : 2;
    Settings().AllowNumericNullValue = c.AllowNull;
    Focus();
    // The text is emptied while the edit has the focus, so a zero seen afterwards can only come
    // from leaving it.
    DropDown->AssignEditText(u"");
    Other->SetFocus();
    Driver.RunUntilIdle();
    EXPECT_EQ(DropDown->Text(), c.Shown) << c.Type;
  }
}

TEST_F(DropDownEditTypes, LeavingReformatsDecimals) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(etMoney);
  Settings().Precision = 2;
  // The raw text has neither grouping nor a second decimal; both must be added on leaving, not
  // before.
  DropDown->AssignEditText(u"1234.5");
  Focus();
  Other->SetFocus();
  Driver.RunUntilIdle();
  EXPECT_EQ(DropDown->Text(), u"1,234.50");
}

TEST_F(DropDownEditTypes, EscapeWithCanUndoSelectsTheValueAndClearsModified) {
  Settings().Prefix = u"> ";
  DropDown->SetText(u"abc");
  Focus();
  PutCaret(3);
  Keys(u"d");
  // Modified has to be true first, or its being false after Escape would show nothing.
  EXPECT_TRUE(DropDown->Modified());
  Press(VK_ESCAPE);
  EXPECT_EQ(DropDown->SelStart(), 2);
  EXPECT_EQ(DropDown->SelLength(), 4);
  EXPECT_FALSE(DropDown->Modified());
}

TEST_F(DropDownEditTypes, FocusSelectsTheValueOrPutsTheCaretBeforeTheDecimals) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(etFloat);
  Settings().Precision = 2;
  Settings().Prefix = u"= ";
  DropDown->SetText(u"12.5");
  Focus();
  // The window shows "= 12.50", so the value starts at 2 and is five characters long.
  EXPECT_EQ(DropDown->SelStart(), 2);
  EXPECT_EQ(DropDown->SelLength(), 5);
  // The focus has to leave and come back, because the selection is chosen when the edit gains it.
  Other->SetFocus();
  Driver.RunUntilIdle();
  DropDown->SetAutoSelect(false);
  Focus();
  // With AutoSelect off the caret goes in front of the decimal point, two digits behind the
  // prefix: 2 + 2 = 4.
  EXPECT_EQ(DropDown->SelStart(), 4);
  EXPECT_EQ(DropDown->SelLength(), 0);
}

TEST_F(DropDownEditTypes, TypingOverTheWholeValueChangesOnceAfterTheMoneyFormat) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(etMoney);
  DropDown->SetText(u"5");
  // Focusing selects the value, so the first key replaces the 5 instead of joining it.
  Focus();
  int changes = 0;
  DropDown->OnChange = [&](TObject*) { ++changes; };
  Keys(u"1");
  Keys(u"2");
  Keys(u"3");
  Keys(u"4");
  EXPECT_EQ(DropDown->Text(), u"1,234");
  // Each key changed the text once: the money format's rewrite is not a second change.
  EXPECT_EQ(changes, 3);
}

struct FloatValueCase {
  TDropDownEditType Type;
  int16_t Precision;
  double Value;
  String Shown;
  double ReadBack;
};

class DropDownFloatValue : public DropDownEditTypes, public testing::WithParamInterface<FloatValueCase> {};

TEST_P(DropDownFloatValue, WritesAndReadsByTheEditType) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(GetParam().Type);
  Settings().Precision = GetParam().Precision;
  DropDown->SetFloatValue(GetParam().Value);
  EXPECT_EQ(DropDown->Text(), GetParam().Shown);
  EXPECT_DOUBLE_EQ(DropDown->GetFloatValue(), GetParam().ReadBack);
}

// A precision of -1 keeps the number's own decimals, etHex drops the fraction (255.9 gives FF,
// which reads as 255), and etAlphaNumeric shows nothing for a number and so reads as 0.
INSTANTIATE_TEST_SUITE_P(Table, DropDownFloatValue,
                         testing::Values(FloatValueCase{etFloat, 2, 3.14159, u"3.14", 3.14},
                                         FloatValueCase{etFloat, -1, 2.5, u"2.5", 2.5},
                                         FloatValueCase{etNumeric, 0, 1234, u"1,234", 1234},
                                         FloatValueCase{etMoney, 2, -1234.5, u"-1,234.50", -1234.5},
                                         FloatValueCase{etHex, 0, 255.9, u"FF", 255},
                                         FloatValueCase{etString, 1, 0.25, u"0.3", 0.3},
                                         FloatValueCase{etAlphaNumeric, 0, 7, u"", 0},
                                         // Amounts beyond 64-bit integers are formatted as doubles (more
                                         // than 18 digits show an exponent) and read back whole.
                                         FloatValueCase{etMoney, 0, 1e20, u"1E20", 1e20}));

TEST_F(DropDownEditTypes, TypingAMoneyAmountBeyond64BitIntegersKeepsItsValue) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(etMoney);
  DropDown->AssignEditText(u"9999999999999999999");
  Focus();
  PutCaret(19);
  Keys(u"9");
  // Twenty nines exceed a 64-bit integer, whose unsigned maximum is about 1.8e19, and the nearest
  // double to them is 1e20 itself.
  EXPECT_DOUBLE_EQ(DropDown->GetFloatValue(), 1e20);
}

// Reading must not fail on a lone sign, a sign with a point, words or an empty text, as such texts
// occur while someone is still typing.
TEST_F(DropDownEditTypes, TextsThatAreNoNumbersReadAsZero) {
  LocaleScope locale(kEnglish);
  struct Case {
    TDropDownEditType Type;
    String Text;
  };
  for (const Case& c : {Case{etFloat, u"Error"}, Case{etFloat, u"-"}, Case{etMoney, u"-."}, Case{etString, u"abc"},
                        Case{etNumeric, u""}, Case{etHex, u""}}) {
    DropDown->SetEditType(c.Type);
    DropDown->AssignEditText(c.Text);
    EXPECT_EQ(DropDown->GetFloatValue(), 0) << c.Type;
  }
}

// The type change itself rewrites the text when it does not fit: abc becomes 0 under etNumeric. A
// text that fits survives, as FF does through the password type and back to etString, which also
// takes the mask character off again.
TEST_F(DropDownEditTypes, SwitchingTheEditTypeConvertsWhatItCannotHold) {
  DropDown->SetText(u"abc");
  DropDown->SetEditType(etNumeric);
  EXPECT_EQ(DropDown->Text(), u"0");
  DropDown->SetEditType(etHex);
  DropDown->SetText(u"ff");
  DropDown->SetEditType(etPassword);
  EXPECT_EQ(DropDown->PasswordChar(), u'*');
  EXPECT_FALSE(Settings().CanUndo);
  DropDown->SetEditType(etString);
  EXPECT_EQ(DropDown->PasswordChar(), 0);
  EXPECT_EQ(DropDown->Text(), u"FF");
}

TEST_F(DropDownEditTypes, PrecisionReformatsOnlyTheDecimalTypes) {
  LocaleScope locale(kEnglish);
  DropDown->SetEditType(etFloat);
  DropDown->SetText(u"1.5");
  DropDown->SetPrecision(3);
  EXPECT_EQ(DropDown->Text(), u"1.500");
  DropDown->SetEditType(etNumeric);
  DropDown->SetPrecision(1);
  // etNumeric takes no precision, so the 1 is ignored and the 3 set under etFloat stays.
  EXPECT_EQ(DropDown->Precision(), 3);
}

TEST_F(DropDownEditTypes, SelectAroundTheDecimalSeparator) {
  LocaleScope locale(kEnglish);
  Settings().Prefix = u"~";
  DropDown->AssignEditText(u"~12.34");
  DropDown->SelectBeforeDecimal();
  // In ~12.34 the point is at index 3: before it means caret 3, after it caret 4.
  EXPECT_EQ(DropDown->SelStart(), 3);
  DropDown->SelectAfterDecimal();
  EXPECT_EQ(DropDown->SelStart(), 4);
  DropDown->AssignEditText(u"~12");
  DropDown->SelectAfterDecimal();
  // Without a separator the caret goes to the start of the value, right behind the one-character
  // prefix.
  EXPECT_EQ(DropDown->SelStart(), 1);
}

TEST_F(DropDownEditTypes, ClearingTheWholeValueWithBackspaceChangesOnce) {
  DropDown->SetText(u"abc");
  Focus();
  int changes = 0;
  DropDown->OnChange = [&](TObject*) { ++changes; };
  DropDown->SelectAll();
  Keys(u"\b");
  EXPECT_EQ(DropDown->Text(), u"");
  EXPECT_EQ(changes, 1);
  // A refused character leaves no swallowed change behind.
  DropDown->SetEditType(etNumeric);
  DropDown->SetText(u"12");
  DropDown->SelectAll();
  // The count restarts after the type and the text are set, so that it covers only the keys below.
  changes = 0;
  Keys(u"x");
  // The refused x leaves 12 selected; the caret has to be put at the end, or the 3 would replace
  // the value instead of extending it.
  PutCaret(2);
  Keys(u"3");
  EXPECT_EQ(DropDown->Text(), u"123");
  EXPECT_EQ(changes, 1);
}

TEST_F(DropDownEditTypes, ReturnIsTabMovesToTheNextControl) {
  Settings().ReturnIsTab = true;
  DropDown->SetText(u"abc");
  Focus();
  Press(VK_RETURN);
  EXPECT_TRUE(Other->Focused());
  EXPECT_EQ(DropDown->Text(), u"abc");
}

TEST_F(DropDownEditTypes, EnterWithoutDefaultHandlingGoesToTheParent) {
  // A parent that notes the key messages reaching it and then handles them as usual.
  struct TKeyLoggingPanel : TPanel {
    using TPanel::TPanel;
    std::vector<std::pair<UINT, WPARAM>> Keys;
    void Dispatch(TMessage& m) override {
      if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP) Keys.emplace_back(m.Msg, m.WParam);
      TPanel::Dispatch(m);
    }
  };
  auto* panel = Add<TKeyLoggingPanel>(Bounds(200, 20, 150, 60));
  // The edit moves into the panel before it gets the focus, so that the panel is the parent the
  // key is passed to.
  DropDown->SetParent(panel);
  DropDown->SetBounds(5, 5, 120, 21);
  Settings().DefaultHandling = false;
  DropDown->SetText(u"abc");
  Focus();
  Press(VK_RETURN);
  const std::vector<std::pair<UINT, WPARAM>> expected{{WM_KEYDOWN, VK_RETURN}, {WM_KEYUP, VK_RETURN}};
  // The comparison covers order and number: one key down, then one key up, and no repeat of
  // either.
  EXPECT_EQ(panel->Keys, expected);
  EXPECT_EQ(DropDown->Text(), u"abc");
}

TEST_F(DropDownEditTypes, WithTheEditorOffNothingIsTyped) {
  DropDown->AssignEditText(u"a");
  DropDown->SetEditorEnabled(false);
  Focus();
  // The character goes straight to the edit, so it is the edit that must refuse it.
  DropDown->Perform(WM_CHAR, u'b');
  EXPECT_EQ(DropDown->Text(), u"a");
}

}  // namespace
