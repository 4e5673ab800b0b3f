#include "grid/model/wide_text.h"

#include <gtest/gtest.h>

TEST(WideText, PacksEachCodeUnitHighByteFirst) {
  EXPECT_EQ(PackWideText(u"AB"), String(u"|\\\0A\0B", 6));
  EXPECT_EQ(PackWideText(u""), u"|\\");
  EXPECT_EQ(PackWideText(u"\u20AC"), String(u"|\\\x20\xAC", 4));
}

TEST(WideText, UnpacksPackedAndPassesPlainTexts) {
  struct Case { String in, out; };
  const Case cases[] = {
      {u"|\\", u""},
      {String(u"|\\\0A\x01", 5), u"A"},  // odd last character ignored
      {u"x|\\", u"x|\\"},
      {u"plain", u"plain"},
      {u"", u""},
      {String(u"|\\\x20\xAC", 4), u"\u20AC"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnpackWideText(c.in), c.out);
}

TEST(WideText, RoundTripsAnyCodeUnit) {
  String all;
  // The step of 97 varies both bytes and takes in zero and surrogate units.
  for (char32_t u = 0; u < 0x10000; u += 97) all.push_back(static_cast<char16_t>(u));
  EXPECT_EQ(UnpackWideText(PackWideText(all)), all);
}
