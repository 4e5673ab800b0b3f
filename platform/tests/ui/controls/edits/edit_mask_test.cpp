/*
 * Checks TEditMask without a window: EditTextOf turns stored text into what is shown, TextOf turns
 * that back, Validate finds missing positions and Accept judges a single character. A full mask
 * has three fields parted by semicolons: the pattern, a flag that keeps the literals in the text
 * read back (1) or drops them (0), and the character shown for a blank.
 */
#include "platform/ui/controls/edits/edit_mask.h"

#include <gtest/gtest.h>

namespace {

struct MaskTextCase {
  const char* name;
  const char16_t* mask;
  const char16_t* text;
  const char16_t* editText;  // what the window shows
  const char16_t* back;      // Text read back from it
};

class MaskText : public ::testing::TestWithParam<MaskTextCase> {};

TEST_P(MaskText, TextAndEditTextFollowTheMask) {
  const MaskTextCase& c = GetParam();
  TEditMask mask(c.mask);
  String edit = mask.EditTextOf(c.text);
  // The result goes straight into TextOf below, so the two are tested as a round trip. It need not
  // return the input: "1x3" shows as "1*3" and comes back as "1 3".
  EXPECT_EQ(edit, c.editText);
  EXPECT_EQ(mask.TextOf(edit), c.back);
}

// A leading '!' puts the blanks in front, so "12" becomes "___-_12" instead of "12_-___". '>' and
// '<' set the case for the positions after them, and "<>" ends that.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskText,
    ::testing::Values(
        MaskTextCase{"LeadingBlankWithSavedLiterals", u"!90:00:00;1; ", u"9:30:00", u" 9:30:00", u" 9:30:00"},
        MaskTextCase{"FullTimeWithSavedLiterals", u"!90:00;1; ", u"12:45", u"12:45", u"12:45"},
        MaskTextCase{"PhoneWithoutLiterals", u"(999)000-0000;0;_", u"5551234567", u"(555)123-4567", u"5551234567"},
        MaskTextCase{"ShortTextTrailingBlanks", u"000-000;0;_", u"12", u"12_-___", u"12"},
        MaskTextCase{"ShortTextLeadingBlanks", u"!000-000;0;_", u"12", u"___-_12", u"12"},
        MaskTextCase{"CaseConversion", u">LL<ll;1;_", u"abCD", u"ABcd", u"ABcd"},
        MaskTextCase{"NoCaseAfterBothMarks", u">L<>l;1;_", u"ab", u"Ab", u"Ab"},
        MaskTextCase{"EscapedMaskCharacterIsLiteral", u"\\L00;1;_", u"L42", u"L42", u"L42"},
        MaskTextCase{"RefusedCharactersStayBlank", u"000;1;*", u"1x3", u"1*3", u"1 3"},
        MaskTextCase{"UnderscoreIsALiteralBlank", u"00_00;1;*", u"12 34", u"12 34", u"12 34"},
        MaskTextCase{"EscapedFieldSeparator", u"0\\;0;1;_", u"1;2", u"1;2", u"1;2"},
        MaskTextCase{"LiteralsMissingFromTheTextAreSupplied", u"00:00;1;_", u"1230", u"12:30", u"12:30"},
        MaskTextCase{"DefaultsKeepLiteralsAndUseUnderscore", u"00/00", u"", u"__/__", u"  /  "}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValidateCase {
  const char16_t* mask;
  const char16_t* editText;
  bool valid;
  // Counted from 0 in the edit text, literals included; compared only when valid is false.
  int32_t failedAt;
};

TEST(EditMask, ValidationWantsEveryRequiredPositionOnceSomethingIsEntered) {
  // A wholly blank text passes even where digits are required. In "!90:00" the 9 may stay blank,
  // so " 1:30" passes, while "1 :30" fails at 1, where the 0 wants a digit.
  const ValidateCase cases[] = {
      {u"00:00;1;_", u"12:3_", false, 4},
      {u"00:00;1;_", u"__:__", true, 0},
      {u"!90:00;1; ", u" 1:30", true, 0},
      {u"!90:00;1; ", u"1 :30", false, 1},
      {u"LL;1;_", u"A_", false, 1},
      {u"ll;1;_", u"A_", true, 0},
      {u"#0;1;_", u"-5", true, 0},
  };
  for (const ValidateCase& c : cases) {
    TEditMask mask(c.mask);
    // Starts at a value that is no position, so a failure reported without its position does not
    // match by chance.
    int32_t failed = -1;
    EXPECT_EQ(mask.Validate(c.editText, failed), c.valid) << std::string(c.editText, c.editText + 5);
    if (!c.valid) {
      EXPECT_EQ(failed, c.failedAt);
    }
  }
}

TEST(EditMask, PositionsTakeOnlyTheirKindOfCharacter) {
  TEditMask mask(u"LA0#c");
  // Accept returns the character to store, or 0 when the position refuses it.
  EXPECT_EQ(mask.Accept(0, u'x'), u'x');
  EXPECT_EQ(mask.Accept(0, u'1'), 0);
  EXPECT_EQ(mask.Accept(1, u'1'), u'1');
  EXPECT_EQ(mask.Accept(1, u'-'), 0);
  EXPECT_EQ(mask.Accept(2, u'a'), 0);
  EXPECT_EQ(mask.Accept(3, u'+'), u'+');
  EXPECT_EQ(mask.Accept(4, u'%'), u'%');
  EXPECT_EQ(mask.Accept(5, u'1'), 0);  // past the end
}

TEST(EditMask, FormatMaskTextShowsBlanksAsSpaces) {
  EXPECT_EQ(FormatMaskText(u"!(999)000-0000;0;_", u"5551234567"), u"(555)123-4567");
  // The mask names '_' as its blank, yet unfilled positions come out as spaces; the literals stay.
  EXPECT_EQ(FormatMaskText(u"(999)000-0000;0;_", u"555"), u"(555)   -    ");
  EXPECT_EQ(FormatMaskText(u"", u"free"), u"");
}

}  // namespace
