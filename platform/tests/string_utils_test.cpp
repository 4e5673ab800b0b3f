/*
 * Table-driven checks of the string routines, each row pairing an input with the result it must
 * give. Positions passed to Pos, Copy, Delete and Insert count from 1, whereas
 * AnsiExtractQuotedStr moves a zero-based index. The plain case and comparison routines touch
 * ASCII letters only, and their Wide and Ansi counterparts handle accented letters too. No state
 * is shared between the tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/rtl/string_utils.h"

// Everything from NUL up to the blank counts as trimmable, control characters included. The row
// with embedded NULs passes explicit lengths, because a bare literal would end at its first NUL
// and test an empty string.
TEST(StringUtils, TrimRemovesEveryCharUpToBlank) {
  struct Case {
    String in, both, left, right;
  } cases[] = {
      {u"", u"", u"", u""},
      {u" \t\r\n\x01", u"", u"", u""},
      {u"\x1f a b \x0b", u"a b", u"a b \x0b", u"\x1f a b"},
      {u"\u00a0x\u00a0", u"\u00a0x\u00a0", u"\u00a0x\u00a0", u"\u00a0x\u00a0"},  // no-break space stays
      {String(u"\0x\0", 3), u"x", String(u"x\0", 2), String(u"\0x", 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both);
    EXPECT_EQ(TrimLeft(c.in), c.left);
    EXPECT_EQ(TrimRight(c.in), c.right);
  }
}

TEST(StringUtils, CaseMappingKeepsTheLength) {
  EXPECT_EQ(UpperCase(u"abc\u00e4z"), u"ABC\u00e4Z");
  EXPECT_EQ(LowerCase(u"ABC\u00c4Z"), u"abc\u00c4z");
  EXPECT_EQ(WideUpperCase(u"stra\u00dfe \u00e4\u03b1\u0451"), u"STRA\u00dfE \u00c4\u0391\u0401");  // sharp s stays one unit
  // U+0130 becomes a plain i, one unit for one unit; a full Unicode mapping would add a combining
  // dot and lengthen the text.
  EXPECT_EQ(WideLowerCase(u"\u00c4\u0391\u0130"), u"\u00e4\u03b1i");
  EXPECT_EQ(AnsiUpperCase(u"\U0001F41F\u00e9"), u"\U0001F41F\u00c9");  // surrogates untouched
  EXPECT_EQ(WideUpperChar(u'\u01c6'), u'\u01c4');
}

TEST(StringUtils, CharacterClasses) {
  EXPECT_TRUE(IsLetterChar(u'\u00e4'));
  EXPECT_FALSE(IsLetterChar(u'1'));
  // A number is more than a decimal digit here: an Arabic-Indic digit, the Roman numeral four and
  // the fraction one half all count.
  for (char16_t c : {u'7', u'\u0663', u'\u2163', u'\u00bd'}) EXPECT_TRUE(IsNumberChar(c)) << int(c);
  for (char16_t c : {u'a', u'-', u'\xD800'}) EXPECT_FALSE(IsNumberChar(c)) << int(c);
}

TEST(StringUtils, PosAndCopyAreOneBasedAndClamped) {
  struct PosCase {
    String sub, s;
    // The result counts from the start of s, not from offset: searching "abcb" for "b" from 3
    // gives 4. An offset of 0 finds nothing, even though "a" stands at position 1.
    int offset, expected;
  } positions[] = {
      {u"b", u"abcb", 1, 2}, {u"b", u"abcb", 3, 4}, {u"b", u"abcb", 5, 0}, {u"", u"abc", 1, 0},
      {u"x", u"abc", 1, 0},  {u"a", u"abc", 0, 0},  {u"abcd", u"abc", 1, 0},
  };
  for (const auto& c : positions) EXPECT_EQ(Pos(c.sub, c.s, c.offset), c.expected);

  struct CopyCase {
    // An index below 1 is raised to 1 without shortening the count, so Copy from 0 with count 2
    // still gives "ab".
    int index, count;
    String expected;
  } copies[] = {{1, 2, u"ab"}, {0, 2, u"ab"}, {-5, 1, u"a"}, {3, 100, u"cd"}, {5, 1, u""}, {2, 0, u""}, {2, -1, u""}};
  for (const auto& c : copies) EXPECT_EQ(Copy(u"abcd", c.index, c.count), c.expected) << c.index << "," << c.count;
}

TEST(StringUtils, DeleteAndInsert) {
  struct Case {
    int index, count;
    // Unlike Copy, Delete does not clamp its index: 0 leaves the string whole. Only a count that
    // runs too far is cut, so 3 with 99 leaves "ab".
    String expected;
  } deletes[] = {{2, 2, u"ad"}, {0, 2, u"abcd"}, {5, 1, u"abcd"}, {3, 99, u"ab"}, {1, 0, u"abcd"}};
  for (const auto& c : deletes) {
    String s = u"abcd";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected);
  }
  struct InsertCase {
    int index;
    // Insert clamps at both ends: -3 puts the text in front and 99 appends it.
    String expected;
  } inserts[] = {{1, u"XYab"}, {2, u"aXYb"}, {3, u"abXY"}, {99, u"abXY"}, {-3, u"XYab"}};
  for (const auto& c : inserts) {
    String s = u"ab";
    Insert(u"XY", s, c.index);
    EXPECT_EQ(s, c.expected);
  }
}

TEST(StringUtils, StringReplaceFlags) {
  // The search goes on behind each match, so "aaa" with "aa" replaced gives "ba". In the Section
  // row the quoted word stays because a quote, not a blank, follows it.
  struct Case {
    String s, from, to;
    TReplaceFlags flags;
    String expected;
  } cases[] = {
      {u"1.5.2", u".", u",", {rfReplaceAll}, u"1,5,2"},
      {u"1.5.2", u".", u",", {}, u"1,5.2"},
      {u"Section A \"Section\"", u"section ", u"", {rfReplaceAll, rfIgnoreCase}, u"A \"Section\""},
      {u"\"x\"\"y\"", u"\"", u"", {rfReplaceAll}, u"xy"},
      {u"aaa", u"aa", u"b", {rfReplaceAll}, u"ba"},
      {u"abc", u"", u"x", {rfReplaceAll}, u"abc"},
      {u"\u00c4\u00e4", u"\u00e4", u"o", {rfReplaceAll, rfIgnoreCase}, u"oo"},
      {u"aXa", u"x", u"yy", {rfReplaceAll}, u"aXa"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringReplace(c.s, c.from, c.to, c.flags), c.expected);
}

TEST(StringUtils, Quoting) {
  EXPECT_EQ(QuotedStr(u"it's"), u"'it''s'");
  EXPECT_EQ(AnsiQuotedStr(u"a\"b", u'"'), u"\"a\"\"b\"");
  struct Case {
    // Text without an opening quote, or with one that is never closed, comes back unchanged, but a
    // lone quote gives an empty string. Whatever follows the closing quote is dropped.
    String in, expected;
  } dequote[] = {
      {u"'it''s'", u"it's"}, {u"plain", u"plain"}, {u"'open", u"'open"}, {u"''", u""},
      {u"'a'rest", u"a"},    {u"", u""},           {u"'", u""},
  };
  for (const auto& c : dequote) EXPECT_EQ(AnsiDequotedStr(c.in, u'\''), c.expected) << StringToUtf8(c.in);

  // Index 2 is the opening quote and 7 the closing one, so pos must end at 8, on the comma, ready
  // for the next field.
  size_t pos = 2;
  EXPECT_EQ(AnsiExtractQuotedStr(u"x,\"a\"\"b\",c", pos, u'"'), u"a\"b");
  EXPECT_EQ(pos, 8u);
}

TEST(StringUtils, Comparisons) {
  EXPECT_LT(CompareStr(u"B", u"a"), 0);
  EXPECT_GT(CompareStr(u"ab", u"a"), 0);
  EXPECT_EQ(CompareText(u"Abc", u"aBC"), 0);
  EXPECT_LT(CompareText(u"a", u"B"), 0);
  EXPECT_GT(CompareText(u"_", u"a"), 0);  // '_' sorts after the upper-cased letters
  EXPECT_FALSE(SameText(u"\u00e4", u"\u00c4"));  // ASCII only
  EXPECT_TRUE(AnsiSameText(u"\u00e4bc", u"\u00c4BC"));
  // The Ansi comparisons are checked for exactly -1, 0 or 1, the ones above only for their sign.
  EXPECT_EQ(AnsiCompareText(u"\u00e4", u"b"), -1);  // accented letters sort with their base letter
  EXPECT_EQ(AnsiCompareText(u"a", u"\u00e4"), -1);
  EXPECT_EQ(AnsiCompareText(u"B", u"a"), 1);
  // Case only breaks ties, lower case first: "a" comes before "A", yet "A" still comes before "b".
  EXPECT_EQ(AnsiCompareStr(u"a", u"A"), -1);
  EXPECT_EQ(AnsiCompareStr(u"A", u"b"), -1);
  EXPECT_EQ(AnsiCompareStr(u"abc", u"abc"), 0);
}

TEST(StringUtils, RepetitionAndByteStrings) {
  EXPECT_EQ(StringOfChar(u'#', 3), u"###");
  EXPECT_EQ(StringOfChar(u'#', -1), u"");
  EXPECT_EQ(DupeString(u"ab", 3), u"ababab");
  EXPECT_EQ(DupeString(u"ab", 0), u"");
  // Each unit keeps only its low byte, so U+20AC becomes 0xAC.
  EXPECT_EQ(WideToByteString(u"A\u00e4\u20ac"), "A\xe4\xac");
  EXPECT_EQ(ByteToWideString("A\x80\xff"), u"A\u0080\u00ff");  // code for code, no code page
}
