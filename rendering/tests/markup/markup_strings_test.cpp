/*
 * Covers the small string helpers behind the markup code: replacing and searching text, reading a
 * number from the start of a string, and converting hash tags and line breaks.
 */
#include "rendering/markup/markup_strings.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(MarkupStrings, Replacements) {
  EXPECT_EQ(SpacesToNbsp(u"a b  c"), u"a&nbsp;b&nbsp;&nbsp;c");
  String text = u"one <br> two <BR>";
  // The match ignores case and only the first one is replaced; on failure the text stays as it is.
  EXPECT_TRUE(ReplaceFirst(u"<BR>", u"\r\n", text));
  EXPECT_EQ(text, u"one \r\n two <BR>");
  EXPECT_FALSE(ReplaceFirst(u"<HR>", u"-", text));
  EXPECT_EQ(text, u"one \r\n two <BR>");
  // Positions count from 1, so that 0 can mean not found.
  EXPECT_EQ(PosIgnoreCase(u"Two", u"one TWO"), 5);
  EXPECT_EQ(PosIgnoreCase(u"x", u"one"), 0);
}

// Reading stops at the first character that does not fit: "x1g" is hexadecimal 1. Values out of
// range are clamped to the int32_t limits instead of wrapping.
TEST(MarkupStrings, LeadingIntegers) {
  struct Case {
    String Text;
    int32_t Value;
  } cases[] = {
      {u"42px", 42},
      {u"  -17 ", -17},
      {u"+8", 8},
      {u"$1F", 31},
      {u"0x10", 16},
      {u"x1g", 1},
      {u"-$10", -16},
      {u"", 0},
      {u"px", 0},
      {u"- 5", 0},
      {u"99999999999", INT_MAX},
      {u"-99999999999", INT_MIN},
      {u"2147483647", INT_MAX},
      {u"-2147483648", INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(LeadingInteger(c.Text), c.Value) << testing::PrintToString(c.Text);
}

TEST(MarkupStrings, HashTagsAndLineBreaks) {
  EXPECT_EQ(UnwrapHashTags(u"<#tag> and <#x>y"), u"#tag and #xy");
  EXPECT_EQ(UnwrapHashTags(u"<B>x</B> <#open"), u"<B>x</B> #open");
  EXPECT_EQ(UnwrapHashTags(u"a > b"), u"a > b");
  // A carriage return makes the break and a line feed is dropped, so "\r\n" yields one <BR> and a
  // lone "\n" yields none.
  EXPECT_EQ(LineBreaksToMarkup(u"a\r\nb\rc\nd", true), u"a<BR>b<BR>cd");
  EXPECT_EQ(LineBreaksToMarkup(u"a\r\nb\rc\nd", false), u"abcd");
}

}  // namespace
