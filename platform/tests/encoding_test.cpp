/*
 * Checks the conversions between String and its UTF-8 and Windows-1252 bytes in both directions,
 * including what malformed bytes and unmappable characters turn into.
 */
#include <gtest/gtest.h>

#include "platform/rtl/strings.h"

TEST(Encoding, Utf8RoundTripsAllPlanes) {
  const String text = u"Fl\u00fcsse \u20ac \U0001F41F";
  EXPECT_EQ(Utf8ToString(StringToUtf8(text)), text);
}

TEST(Encoding, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    String expected;
  } cases[] = {
      {"\xC3", u"\uFFFD"},                 // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"a\xFFz", u"a\uFFFDz"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToString(c.bytes), c.expected) << c.bytes;
}

TEST(Encoding, Windows1252MapsTheHighControlRange) {
  EXPECT_EQ(AnsiToString("\x80\x9F\xE4"), u"\u20AC\u0178\u00E4");
  // U+4E00 has no place in Windows-1252, so it comes back as a question mark.
  EXPECT_EQ(StringToAnsi(u"\u20AC\u0178\u00E4\u4E00"), "\x80\x9F\xE4?");
}
