/*
 * Checks the recognition and removal of URL schemes, the wrapping of a link in an anchor, and the
 * reading of cell references such as "R2C3".
 */
#include "rendering/text/links.h"

#include <gtest/gtest.h>

namespace {

TEST(Links, RecogniseAndStripSchemes) {
  EXPECT_TRUE(LooksLikeUrl(u"see http://x.org"));
  EXPECT_TRUE(LooksLikeUrl(u"mailto:a@b.org"));
  EXPECT_FALSE(LooksLikeUrl(u"MAILTO:a@b.org"));
  EXPECT_FALSE(LooksLikeUrl(u"www.x.org"));
  struct Case {
    String Text, Stripped;
  } cases[] = {{u"http://x.org/a", u"x.org/a"},
               {u"mailto:a@b.org", u"a@b.org"},
               {u"mailto:a@b.org?x=ftp://y", u"y"},  // "://" goes first
               {u"plain", u"plain"}};
  for (const auto& c : cases) {
    String text = c.Text;
    RemoveUrlScheme(text);
    EXPECT_EQ(text, c.Stripped);
  }
}

TEST(Links, WrapAsAnchor) {
  String dest = u"unchanged";
  EXPECT_FALSE(WrapUrlAsAnchor(u"no link", u"HTTP://", dest));
  EXPECT_EQ(dest, u"unchanged");
  ASSERT_TRUE(WrapUrlAsAnchor(u"<i>go to Http://x.org/a_b?q=1 now", u"HTTP://", dest));
  // The prefix is found in any letter case and the link keeps its own spelling. The link ends at
  // "?", and markup in the surrounding text is escaped.
  EXPECT_EQ(dest, u"&lt;i&gt;go to <a href=\"Http://x.org/a_b\">Http://x.org/a_b</a>?q=1 now");
  ASSERT_TRUE(WrapUrlAsAnchor(u"www.river.org", u"WWW.", dest));
  EXPECT_EQ(dest, u"<a href=\"www.river.org\">www.river.org</a>");
}

TEST(Links, RowColumnReferences) {
  struct Case {
    String Text;
    bool Valid;
    // The column comes first here although the text names the row first: "r2c3" is column 3, row
    // 2.
    int32_t Col, Row;
  } cases[] = {
      {u"r2c3", true, 3, 2},  {u"R10C20", true, 20, 10}, {u"R2C", false, 0, 0},  {u"RC", false, 0, 0},
      {u"R2X3", false, 0, 0}, {u"A2C3", false, 0, 0},    {u"RxC3", false, 0, 0}, {u"R2C3x", false, 0, 0},
  };
  for (const auto& c : cases) {
    TPoint cell{-1, -1};
    EXPECT_EQ(ParseRowColRef(c.Text, cell), c.Valid) << testing::PrintToString(c.Text);
    if (c.Valid) {
      EXPECT_EQ(cell, (TPoint{c.Col, c.Row}));
    }
  }
}

}  // namespace
