/*
 * Checks that markup colour names and "#RRGGBB" text turn into TColor values, whose lowest byte is
 * red.
 */
#include "rendering/markup/markup_colors.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkupColors, Names) {
  struct Case {
    String Name;
    TColor Color;
  } cases[] = {
      {u"clred", 0x0000FF},
      {u"clnavy", 0x800000},
      {u"clteal", 0x808000},
      {u"clbtnface", TColor(0xFF00000F)},
      {u"cl3ddkshadow", TColor(0xFF000015)},
      {u"clgraytext", TColor(0xFF000011)},
      {u"clinfobk", TColor(0xFF000018)},
      {u"clRed", 0},  // names are compared exactly, in lower case
      {u"red", 0},
      {u"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkupColorByName(c.Name), c.Color) << testing::PrintToString(c.Name);
}

TEST(MarkupColors, HexValues) {
  // The pairs are read as red, green, blue but stored in reverse: FF becomes the low byte, 80 the
  // middle one and 00 the high one, giving 0x0080FF.
  EXPECT_EQ(MarkupHexColor(u"#FF8000"), 0x0080FF);
  EXPECT_EQ(MarkupHexColor(u"#102030"), 0x302010);
  EXPECT_EQ(MarkupHexColor(u"#FF"), 0x0000FF) << "missing pairs read as 0";
  EXPECT_EQ(MarkupHexColor(u"#F"), 0);
  EXPECT_EQ(MarkupHexColor(u""), 0);
  EXPECT_EQ(HexPairValue(u"A0"), 160);
  // The letter offset 55 fits "A" (65 - 55 = 10); "a" is 97, so its digit counts as 42 and the
  // result, 672, no longer fits a byte.
  EXPECT_EQ(HexPairValue(u"a0"), (97 - 55) * 16) << "lower-case letters are not expected";
  EXPECT_EQ(HexPairValue(u"#1"), 1);
  // A lone digit is not a pair and gives 0, which is why "#F" above is 0 as well.
  EXPECT_EQ(HexPairValue(u"7"), 0);
}

}  // namespace
