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
