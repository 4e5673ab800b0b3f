/*
 * Tests the mapping between markup and the text a reader sees, and the search highlighting built
 * on it. Tags are hidden, entities are left as written, and an unclosed tag counts as text when
 * tags are removed. Highlighting searches the visible text but inserts its tags into the markup,
 * so a match may span other tags; removing the highlight must restore the input.
 */
#include "rendering/markup/markup_text.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkupText, PlainAndVisibleText) {
  // The two results differ only for line tags: the plain text turns BR and HR into "\r\n", while
  // the visible text drops them.
  struct Case {
    String Text, Plain, Visible;
  } cases[] = {
      {u"<B>x</B><BR>y", u"x\r\ny", u"xy"},
      {u"a<br>b<Hr>c<bR/>d",
       u"a\r\nb\r\nc"
       u"d",
       u"abcd"},
      {u"x<B", u"x<B", u"x<B"},  // an unclosed tag is kept once
      {u"<B>x</B> and <I", u"x and <I", u"x and <I"},
      {u"a<b<c>d", u"ad", u"ad"},                              // a tag runs to the next ">"
      {u"1 > 0 &amp; 2", u"1 > 0 &amp; 2", u"1 > 0 &amp; 2"},  // entities stay
      {u"<<<<", u"<<<<", u"<<<<"},
      {u"", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkupToPlainText(c.Text), c.Plain) << testing::PrintToString(c.Text);
    EXPECT_EQ(MarkupVisibleText(c.Text), c.Visible) << testing::PrintToString(c.Text);
  }
}

TEST(MarkupText, VisibleToTextPositions) {
  // Both counts start at 1. The third visible character, "c", follows the closing tag and sits at
  // 10. Asking for one past the last gives 11, the end of the text, which lets a range be closed
  // there; anything further gives 0.
  const String text = u"<B>ab</B>c";
  struct Case {
    int32_t N, Pos;
  } cases[] = {{1, 4}, {2, 5}, {3, 10}, {4, 11}, {5, 0}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(VisibleToTextPos(text, c.N), c.Pos) << c.N;
  EXPECT_EQ(VisibleToTextPos(u"", 1), 1);
  // Here the unclosed tag is skipped, so the third position is already the end: 5 characters plus
  // 1.
  EXPECT_EQ(VisibleToTextPos(u"ab<Bc", 3), 6) << "an unclosed tag hides the rest";
}

TEST(MarkupText, FindTextFrom) {
  // Start and result count from 1, and a start of 0 behaves like 1. The start itself is included,
  // so searching from 2 would find the match at 2 only if the text began there; from 2 on this
  // call's text, see the third line.
  EXPECT_EQ(FindTextFrom(u"ab", u"xabab", 0, true), 2);
  EXPECT_EQ(FindTextFrom(u"ab", u"xabab", 1, true), 2);
  EXPECT_EQ(FindTextFrom(u"ab", u"xabab", 2, true), 4);
  EXPECT_EQ(FindTextFrom(u"AB", u"xabab", 0, true), 0);
  EXPECT_EQ(FindTextFrom(u"\u00c4B", u"x\u00e4b", 0, false), 2);
}

TEST(MarkupText, WrapAndRemoveHighlights) {
  // The opening tag goes directly before the first matched visible character and the closing tag
  // to where the next visible one starts. That is why </HI> lands after </B> in the first row.
  struct Case {
    String Text, Search;
    bool CaseSensitive;
    String Wrapped;
  } cases[] = {
      {u"<B>x</B>", u"x", false, u"<B><HI>x</B></HI>"},
      {u"axbx", u"X", false, u"a<HI>x</HI>b<HI>x</HI>"},
      {u"axbx", u"X", true, u"axbx"},
      {u"xx", u"x", true, u"<HI>x</HI><HI>x</HI>"},
      {u"xxx", u"xx", true, u"<HI>xx</HI>x"},  // the next search starts after a match
      {u"a<B>bc</B>d", u"bcd", true, u"a<B><HI>bc</B>d</HI>"},
      {u"1 < 2", u"<", true, u"1 <HI>&lt;</HI> 2"},  // visible "<" turns the text into escaped plain text
      {u"no match", u"zz", true, u"no match"},
      {u"text", u"", true, u"text"},
  };
  for (const auto& c : cases) {
    const String wrapped = WrapMatchesInTag(c.Text, c.Search, u"HI", c.CaseSensitive);
    EXPECT_EQ(wrapped, c.Wrapped) << testing::PrintToString(c.Text);
    // The tag name is given in lower case on purpose: removal ignores case. It also decodes
    // entities, which brings the escaped "1 &lt; 2" row back to its input.
    EXPECT_EQ(RemoveTagPairs(wrapped, u"hi"), c.Text) << testing::PrintToString(c.Text);
  }
  EXPECT_EQ(RemoveTagPairs(u"<hi>a</HI> &lt;b&gt;", u"HI"), u"a <b>");
  // StripTagPairs removes the same tags but leaves entities encoded.
  EXPECT_EQ(StripTagPairs(u"<hi>a</HI> &lt;b&gt; <e>c</e>", u"HI"), u"a &lt;b&gt; <e>c</e>");
}

}  // namespace
