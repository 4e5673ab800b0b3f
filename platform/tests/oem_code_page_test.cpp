/*
 * Checks the conversion between Unicode text and single-byte OEM text, by known byte values and by
 * a round trip over all 256 bytes.
 */
#include "platform/rtl/oem_code_page.h"

#include <gtest/gtest.h>

TEST(OemCodePage, WesternLettersAndBoxDrawingHaveTheirBytes) {
  struct Case {
    String text;
    AnsiString oem;
  } cases[] = {
      {u"Fl\u00fcsse", "Fl\x81sse"},  // ü
      {u"\u00c4\u00d6\u00dc\u00df", "\x8e\x99\x9a\xe1"},
      {u"\u00e9\u00e8\u00e7", "\x82\x8a\x87"},
      {u"\u2500\u2502\u2588", "\xc4\xb3\xdb"},  // box drawing and the full block
      {u"\u00a0", "\xff"},
      {u"\u20ac\u4e00", "??"},  // the code page has no euro sign and no CJK
      {u"a\tb\r\n", "a\tb\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CharToOem(c.text), c.oem);
    // Characters without a byte become ?, which cannot be turned back.
    if (c.oem.find('?') == AnsiString::npos) {
      EXPECT_EQ(OemToChar(c.oem), c.text);
    }
  }
}

TEST(OemCodePage, EveryByteReadsAsADistinctCharacterAndWritesBack) {
  AnsiString all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const String text = OemToChar(all);
  ASSERT_EQ(text.size(), 256u);
  // Two bytes that read as the same character could not both be restored here.
  EXPECT_EQ(CharToOem(text), all);
}
