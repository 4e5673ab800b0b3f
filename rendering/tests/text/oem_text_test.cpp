#include "rendering/text/oem_text.h"

#include <gtest/gtest.h>

#include "platform/rtl/oem_code_page.h"

namespace {

TEST(OemText, CarriedAsAnsiCharactersWithTheOemBytes) {
  String text = u"Fl\u00fcsse \u00e9t\u00e9";
  ConvertToOem(text);
  // The ANSI bytes of the converted text are the OEM bytes of the original.
  EXPECT_EQ(StringToAnsi(text), "Fl\x81sse \x82t\x82");
  ConvertFromOem(text);
  EXPECT_EQ(text, u"Fl\u00fcsse \u00e9t\u00e9");
}

TEST(OemText, EveryOemByteTravelsThroughTheAnsiForm) {
  AnsiString all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  String text = OemToChar(all);
  ConvertToOem(text);
  ConvertFromOem(text);
  EXPECT_EQ(text, OemToChar(all));
}

}  // namespace

namespace {

// Damaged text (a lone half of a surrogate pair, characters the OEM code page
// lacks) converts without harm: what cannot be carried becomes one stand-in
// character each and the rest is kept.
TEST(OemText, DamagedTextConvertsWithoutHarm) {
  String text =
      u"a\xD800"
      u"b\xDC00"
      u"c\u4E2D";
  ConvertToOem(text);
  ASSERT_EQ(text.size(), 6u);
  EXPECT_EQ(text[0], u'a');
  EXPECT_EQ(text[2], u'b');
  EXPECT_EQ(text[4], u'c');
  ConvertFromOem(text);
  EXPECT_EQ(text.size(), 6u);
  EXPECT_EQ(text.substr(0, 1), u"a");
}

}  // namespace
