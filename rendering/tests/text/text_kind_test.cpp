#include "rendering/text/text_kind.h"

#include <gtest/gtest.h>

namespace {

// A text in the packed wide form: "|\" and the high and low byte of each unit.
String Packed(const String& wide) {
  String packed = u"|\\";
  for (char16_t unit : wide) {
    packed.push_back(unit >> 8);
    packed.push_back(unit & 0xFF);
  }
  return packed;
}

TEST(TextKind, EveryKindWithAndWithoutMarkup) {
  struct Case {
    String Text;
    int32_t WithHtml, WithoutHtml;
  } cases[] = {
      {u"", tkPlain, tkPlain},
      {u"plain", tkPlain, tkPlain},
      {u"=A1", tkFormula, tkFormula},
      {u"<b>x</b>", tkMarkup, tkPlain},
      {u"<b>x", tkPlain, tkPlain},  // lower-case tag without "</"
      {u"<B>x", tkMarkup, tkPlain},
      {u"a <I>b", tkMarkup, tkPlain},
      {u"<CONTROL ID=\"a\">", tkMarkup, tkPlain},
      {u"1 < 2", tkPlain, tkPlain},
      {u"a <", tkPlain, tkPlain},          // "<" as the last character
      {u"1 < 2 <C>x", tkMarkup, tkPlain},  // a tag after a plain "<"
      {u"<<I>", tkMarkup, tkPlain},        // the tag right after another "<"
      {u"x </", tkMarkup, tkPlain},        // "</" at the very end
      {u"a < /b", tkPlain, tkPlain},  // a blank between "<" and "/"
      {u"a<", tkPlain, tkPlain},
      {u"<<B", tkMarkup, tkPlain},
      {u"a<C", tkMarkup, tkPlain},
      {u"a<c", tkPlain, tkPlain},
      {u"{\\rtf1 x}", tkRichText, tkRichText},
      {Packed(u"=1"), tkFormula, tkFormula},
      {Packed(u"="), tkPackedWide, tkPackedWide},  // too short to be a packed formula
      {Packed(u"\u4e00"), tkPackedWide, tkPackedWide},
      {Packed(u"=\u4e00"), tkPackedWide, tkPackedWide},  // the second unit has a high byte
      {u"|\\", tkPackedWide, tkPackedWide},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DetectTextKind(c.Text, true), c.WithHtml) << testing::PrintToString(c.Text);
    EXPECT_EQ(DetectTextKind(c.Text, false), c.WithoutHtml) << testing::PrintToString(c.Text);
  }
}

}  // namespace
