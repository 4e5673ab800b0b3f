/*
 * Checks integer, text position, string and colour helpers against fixed inputs, mostly at the
 * edges: equal or reversed limits, absent matches, empty fields.
 */
#include "rendering/text/small_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(SmallHelpers, Integers) {
  EXPECT_EQ(LargerInt(-3, 2), 2);
  EXPECT_EQ(SmallerInt(-3, 2), -3);
  // Limits apply only where Max lies above Min: 5 with 10 and 10 stays 5, and 25 with 10 and 0
  // stays 25.
  struct Case {
    int32_t Value, Min, Max, Result;
  } cases[] = {{5, 10, 10, 5}, {5, 10, 20, 10}, {25, 10, 20, 20}, {15, 10, 20, 15},
               {5, 0, 20, 5},  {25, 0, 20, 20}, {25, 10, 0, 25},  {-5, -10, 0, -5}};
  for (const auto& c : cases) EXPECT_EQ(ApplySizeLimits(c.Value, c.Min, c.Max), c.Result);
  const TGridRect rect{1, 2, 3, 4};
  EXPECT_TRUE(CellInGridRect(rect, 1, 2));
  // Both corners belong to the rectangle, so 3, 4 is inside and 3, 5 is not.
  EXPECT_TRUE(CellInGridRect(rect, 3, 4));
  EXPECT_FALSE(CellInGridRect(rect, 0, 2));
  EXPECT_FALSE(CellInGridRect(rect, 3, 5));
}

TEST(SmallHelpers, Positions) {
  int32_t pos = -1;
  EXPECT_EQ(FindSubPos(u"lo", u"hello", pos), 4);
  EXPECT_EQ(pos, 4);
  // Positions count from 1, and a failed substring search overwrites pos with 0, unlike the
  // character search below.
  EXPECT_EQ(FindSubPos(u"x", u"hello", pos), 0);
  EXPECT_EQ(pos, 0);
  pos = 9;
  EXPECT_EQ(FindCharPos(u'x', u"hello", pos), 0);
  EXPECT_EQ(pos, 9) << "untouched when absent";
  EXPECT_EQ(FindCharPos(u'l', u"hello", pos), 3);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(FirstCharPos(u'o', u"hello"), 5);
  EXPECT_EQ(UpperTextPos(u"LL", u"hello"), 3);
  EXPECT_EQ(WideTextPos(u"\u6cb3", u"a\u6cb3"), 2);
}

TEST(SmallHelpers, Strings) {
  struct Case {
    String Text, Delimiter, Field, Rest;
  } cases[] = {{u"a;b;c", u";", u"a", u"b;c"},
               {u"a::b", u"::", u"a", u":b"},  // only one character after the field leaves
               {u"abc", u";", u"", u"abc"},
               {u";x", u";", u"", u"x"}};
  for (const auto& c : cases) {
    // The preset "old" proves that a missing delimiter empties the field.
    String text = c.Text, field = u"old";
    TakeLeadingField(text, c.Delimiter, field);
    EXPECT_EQ(field, c.Field);
    EXPECT_EQ(text, c.Rest);
  }
  TStringList list;
  list.Add(u"a");
  list.Add(u"");
  list.Add(u"bc");
  EXPECT_EQ(ConcatAllStrings(list), u"abc");
  String secret = u"pa\u00dfwort";
  MaskAllChars(secret, u'*');
  EXPECT_EQ(secret, u"*******");
  // The lowest byte comes first: 0x99, 0x66, 0x33.
  EXPECT_EQ(ColorToHtmlHex(0x00336699), u"996633");
  EXPECT_EQ(ColorToHtmlHex(clBtnFace), u"0F0000") << "system colours stay unresolved";
}

}  // namespace
