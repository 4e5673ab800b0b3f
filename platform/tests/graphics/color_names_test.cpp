// The colour-name table and its conversions.
#include "platform/graphics/color_names.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/exceptions.h"

namespace {

TEST(ColorNames, NamesAndValuesConvertBothWays) {
  // The cases mix fixed RGB colours, system colours such as clWindow, and the special values
  // clNone and clDefault.
  const struct {
    TColor Color;
    const char16_t* Name;
  } cases[] = {{clBlack, u"clBlack"},   {clWhite, u"clWhite"},     {clNone, u"clNone"},   {clDefault, u"clDefault"},
               {clWindow, u"clWindow"}, {clBtnFace, u"clBtnFace"}, {clCream, u"clCream"}, {clSilver, u"clSilver"}};
  for (const auto& c : cases) {
    String name;
    EXPECT_TRUE(ColorToIdent(c.Color, name));
    EXPECT_EQ(name, c.Name);
    TColor color = 0;
    EXPECT_TRUE(IdentToColor(c.Name, color));
    EXPECT_EQ(color, c.Color);
  }
  TColor color = 0;
  EXPECT_TRUE(IdentToColor(u"CLWINDOWTEXT", color));  // names ignore case
  EXPECT_EQ(color, clWindowText);
  EXPECT_FALSE(IdentToColor(u"clSalmon", color));
  String name;
  // A colour without a name makes the conversion return false, and the caller has to choose
  // another text form.
  EXPECT_FALSE(ColorToIdent(0x123456, name));
  EXPECT_TRUE(ColorToIdent(clLtGray, name));  // the same value as clSilver, named by its first entry
  EXPECT_EQ(name, u"clSilver");
}

TEST(ColorNames, TextForms) {
  EXPECT_EQ(ColorToString(clRed), u"clRed");
  // Unnamed values are written as '$' and eight hex digits.
  EXPECT_EQ(ColorToString(0x00123456), u"$00123456");
  EXPECT_EQ(StringToColor(u"clNavy"), clNavy);
  // Red sits in the lowest byte and blue in the third, so $00FF0000 is blue and decimal 255 is
  // red.
  EXPECT_EQ(StringToColor(u"$00FF0000"), clBlue);
  EXPECT_EQ(StringToColor(u"255"), clRed);
  EXPECT_THROW(StringToColor(u"reddish"), EConvertError);
}

TEST(ColorNames, TableHoldsEveryNamedColourOnce) {
  std::vector<String> names;
  // The callback runs once per table entry, in table order, which is why clBlack comes first.
  GetColorValues([&](const String& name) { names.push_back(name); });
  EXPECT_EQ(names.size(), ColorIdentMap().size());
  EXPECT_EQ(names.front(), u"clBlack");
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
}

}  // namespace
