#include "rendering/text/quoting.h"

#include <gtest/gtest.h>

namespace {

TEST(Quoting, EscapeAndCollapse) {
  EXPECT_EQ(EscapeDoubleQuotes(u"say \"hi\""), u"say \"\"hi\"\"");
  EXPECT_EQ(CollapseDoubledChar(u'"', u"say \"\"hi\"\""), u"say \"hi\"");
  EXPECT_EQ(CollapseDoubledChar(u'"', u"\"\"\""), u"\"\"");  // a pair is consumed at once
  EXPECT_EQ(CollapseDoubledChar(u'\'', u"it''s"), u"it's");
  EXPECT_EQ(CollapseDoubledChar(u'"', u""), u"");
  EXPECT_EQ(CountCharInText(u'"', u"\"a\"b\""), 3);
}

TEST(Quoting, ClosingQuotes) {
  struct Case {
    String Text;
    int32_t Closing, Terminators;
  } cases[] = {
      {u"\"ab\",", 1, 2},                           // the opening quote is a run of length one
      {u"ab\",x", 3, 1},   {u"a\"\"b\"\"c", 0, 0},  // doubled quotes only
      {u"a\"\"\"b", 4, 1},                          // a run of three ends at its last quote
      {u"ab\"\"", 4, 1},                            // a text ending in a quote ends there
      {u"\"", 1, 1},       {u"", 0, 0},
      {u"abc", 0, 0},      {u"\"a\"b\"", 1, 3},
  };
  for (const auto& c : cases) {
    int32_t pos = -1;
    EXPECT_EQ(FindClosingQuote(u'"', c.Text, pos), c.Closing) << testing::PrintToString(c.Text);
    EXPECT_EQ(pos, c.Closing);
    EXPECT_EQ(CountQuoteTerminators(u'"', c.Text), c.Terminators) << testing::PrintToString(c.Text);
  }
}

}  // namespace
