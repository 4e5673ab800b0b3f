/*
 * Checks which keystrokes the spin edit lets into its text, partly by asking its character filter
 * directly and partly by sending keys and window messages. The parameterized tests set the kind,
 * text and selection before the key, because the answer depends on all three. Beep counts are
 * compared as absolute numbers, which works because the fixture resets the counter once the edit
 * has the focus.
 */
#include "controls/tests/spin/spin_edit_fixture.h"
#include "platform/ui/windowing/window_messages.h"

namespace {

// A selection counts as already replaced: at the start of "-12" a second minus is refused, but
// with the old minus selected (start 0, length 1) it is accepted.
struct CharCase {
  TZezSpinType Type;
  const char16_t* Text;
  int32_t SelStart, SelLength;
  char16_t Key;
  bool Accepted;
};

class SpinEditCharTest : public SpinEditFixture, public ::testing::WithParamInterface<CharCase> {};

// The filter is only asked here, nothing is typed. Backspace has to pass because it arrives as a
// character too, while Enter is refused.
TEST_P(SpinEditCharTest, FilterKeepsTheTextPlausible) {
  const CharCase& c = GetParam();
  Edit->SetSpinType(c.Type);
  Edit->SetText(c.Text);
  Edit->SetSelStart(c.SelStart);
  Edit->SetSelLength(c.SelLength);
  EXPECT_EQ(Edit->AcceptsChar(c.Key), c.Accepted);
}

// Locale: decimal ",", thousands ".", date ".", time ":".
INSTANTIATE_TEST_SUITE_P(
    Chars, SpinEditCharTest,
    ::testing::Values(CharCase{sptNormal, u"12", 2, 0, u'7', true}, CharCase{sptNormal, u"12", 2, 0, u'a', false},
                      CharCase{sptNormal, u"12", 2, 0, u'+', false}, CharCase{sptNormal, u"12", 2, 0, u' ', false},
                      CharCase{sptNormal, u"12", 0, 0, u'-', true}, CharCase{sptNormal, u"12", 1, 0, u'-', false},
                      CharCase{sptNormal, u"-12", 0, 0, u'-', false}, CharCase{sptNormal, u"-12", 0, 1, u'-', true},
                      CharCase{sptNormal, u"12", 2, 0, u'\r', false}, CharCase{sptNormal, u"12", 2, 0, u'\b', true},
                      CharCase{sptNormal, u"12", 2, 0, u':', false}, CharCase{sptNormal, u"12", 2, 0, u',', false},
                      CharCase{sptFloat, u"1", 1, 0, u',', true}, CharCase{sptFloat, u"1,2", 3, 0, u',', false},
                      CharCase{sptFloat, u"1,2", 1, 1, u',', true}, CharCase{sptFloat, u"1", 1, 0, u'.', false},
                      CharCase{sptFloat, u"1,2", 3, 0, u'5', true}, CharCase{sptDate, u"1", 1, 0, u'.', true},
                      CharCase{sptDate, u"1", 1, 0, u':', false}, CharCase{sptTime, u"1:2", 3, 0, u':', true},
                      CharCase{sptTime, u"1:2:3", 5, 0, u':', false}, CharCase{sptTime, u"1:2", 3, 0, u'.', false}));

struct PrecisionCase {
  int32_t SelStart, SelLength;
  bool Accepted;
};

class SpinEditPrecisionTest : public SpinEditFixture, public ::testing::WithParamInterface<PrecisionCase> {};

TEST_P(SpinEditPrecisionTest, AtMostPrecisionDigitsAfterTheSeparator) {
  Edit->SetSpinType(sptFloat);
  Edit->SetPrecision(2);
  Edit->SetText(u"1,23");
  Edit->SetSelStart(GetParam().SelStart);
  Edit->SetSelLength(GetParam().SelLength);
  Type(u"4");
  // A changed text means the digit went in; a refused one must leave "1,23" as it was and beep
  // once.
  EXPECT_EQ(Edit->Text() != u"1,23", GetParam().Accepted);
  EXPECT_EQ(BeepCount(), GetParam().Accepted ? 0 : 1);
}

// With two decimals allowed, a 4 at caret 4 or 3 would give three ("1,234", "1,243"). Replacing
// the 3 gives "1,24", and at caret 0 the digit lands before the separator, "41,23".
INSTANTIATE_TEST_SUITE_P(Carets, SpinEditPrecisionTest,
                         ::testing::Values(PrecisionCase{4, 0, false}, PrecisionCase{3, 0, false},
                                           PrecisionCase{3, 1, true}, PrecisionCase{0, 0, true}));

TEST_F(SpinEditFixture, KeypadDecimalTypesTheLocaleSeparator) {
  // Both keys send the same full stop, so only the scan code in bits 16 to 23 of the message's
  // LPARAM tells them apart.
  constexpr LPARAM keypadDecimal = LPARAM(0x53) << 16, fullStop = LPARAM(0x34) << 16;
  Edit->SetSpinType(sptFloat);
  Edit->SetExcelStyleDecimalSeparator(true);
  Show(u"1", 1);
  Edit->Perform(WM_CHAR, u'.', fullStop);
  EXPECT_EQ(Edit->Text(), u"1");
  EXPECT_EQ(BeepCount(), 1);
  Edit->Perform(WM_CHAR, u'.', keypadDecimal);
  EXPECT_EQ(Edit->Text(), u"1,");
  Edit->SetExcelStyleDecimalSeparator(false);
  Show(u"1", 1);
  Edit->Perform(WM_CHAR, u'.', keypadDecimal);
  EXPECT_EQ(Edit->Text(), u"1");
}

TEST_F(SpinEditFixture, EditorDisabledKeepsTheTextButStillSteps) {
  Edit->SetEditorEnabled(false);
  Show(u"12", 2);
  Type(u"5");
  Press(VK_BACK);
  // Delete removes what follows the caret, so at the end of the text it would change nothing even
  // in an enabled editor.
  Edit->SetSelStart(0);
  Press(VK_DELETE);
  Edit->SelectAll();
  Edit->Perform(WM_CUT);
  EXPECT_EQ(Edit->Text(), u"12");
  Press(VK_UP);
  EXPECT_EQ(Edit->Text(), u"13");
  EXPECT_EQ(Edit->SelLength(), 2);  // a value write selects the whole text
}

TEST_F(SpinEditFixture, EnterBeepsAndWithReturnIsTabMovesOn) {
  auto* next = Add<TZezSpinEdit>({10, 50, 120, 24});
  // Gives the focus a place to go when Enter acts as Tab.
  next->SetTabStop(true);
  Press(VK_RETURN);
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_TRUE(Edit->Focused());
  Edit->SetReturnIsTab(true);
  Press(VK_RETURN);
  EXPECT_TRUE(next->Focused());
}

}  // namespace
