/*
 * Checks how a TColor value turns into text in several styles, and how colour items report and
 * copy their properties. The text cases call ColorValueText directly and compare whole strings,
 * while the failing name lookup goes through WebColorName itself. The item case needs no window
 * and assigns between two separate collections.
 */
#include "controls/dropdown/colorpicker/color_value_text.h"

#include <gtest/gtest.h>

#include "controls/dropdown/colorpicker/color_item.h"
#include "controls/dropdown/colorpicker/web_color_names.h"

namespace {

TEST(ColorValueText, NamesAColourInEveryStyle) {
  struct Case {
    TColor Color;
    TColorValueText Style;
    const char16_t* Expected;
  };
  // A TColor keeps red in its low byte, so 0x563412 is red 0x12 = 18, green 0x34 = 52 and blue
  // 0x56 = 86. The hex style prints the raw value, the HTML style reverses it to #123456, and a
  // colour without a web name falls back to the HTML form.
  const Case cases[] = {
      {0x563412, cvtNone, u""},
      {0x563412, cvtHex, u"563412"},
      {0x563412, cvtRGB, u"Red:18,Green:52,Blue:86"},
      {0x563412, cvtHTML, u"#123456"},
      {0x563412, cvtWebName, u"#123456"},
      {clRed, cvtHex, u"0000FF"},
      {clBtnFace, cvtHex, u"FF00000F"},
      {0x0080FF, cvtRGB, u"Red:255,Green:128,Blue:0"},
      {0xFAFAFF, cvtWebName, u"clWebSnow"},
      {0xFFFF00, cvtWebName, u"clWebAqua"},     // not Cyan: the first name wins
      {0xFF00FF, cvtWebName, u"clWebFuchsia"},  // not Magenta
      {0x800000, cvtWebName, u"clWebNavy"},
      {clBlack, cvtHTML, u"#000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Color << " style " << c.Style);
    EXPECT_EQ(ColorValueText(c.Color, c.Style), String(c.Expected));
  }
}

TEST(ColorValueText, SystemColoursAreResolvedForRgbTexts) {
  const TColor rgb = ColorToRGB(clBtnFace);
  EXPECT_EQ(ColorValueText(clBtnFace, cvtHTML), ColorValueText(rgb, cvtHTML));
  EXPECT_EQ(ColorValueText(clBtnFace, cvtRGB), ColorValueText(rgb, cvtRGB));
  EXPECT_EQ(ColorValueText(clBtnFace, cvtWebName), ColorValueText(rgb, cvtWebName));
}

TEST(ColorValueText, UnnamedValueHasNoWebName) {
  String name = u"kept";
  EXPECT_FALSE(WebColorName(0x010203, name));
  EXPECT_EQ(name, u"kept");
}

TEST(ColorItems, SettersReportChangesAndAssignCopiesAll) {
  TColorItems items(nullptr);
  int changes = 0;
  items.OnChange = [&](TObject*) { ++changes; };
  TColorItem* item = items.Add();
  item->SetCaption(u"Navy");
  item->SetColor(0x800000);
  item->SetColor(0x800000);
  item->SetHint(u"deep blue");
  // Add and the four setter calls yield two notifications in total, so repeating a colour must
  // stay silent.
  EXPECT_EQ(changes, 2);
  TColorItems others(nullptr);
  TColorItem* copy = others.Add();
  item->SetEnabled(false);
  copy->Assign(item);
  EXPECT_EQ(copy->Caption(), u"Navy");
  EXPECT_EQ(copy->Color(), 0x800000);
  EXPECT_EQ(copy->Hint(), u"deep blue");
  EXPECT_FALSE(copy->Enabled());
}

}  // namespace
