/*
 * Checks that locale queries return the length including the closing null, so "," gives 2, and 0
 * on failure.
 */
#include "platform/rtl/locale_info.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleInfoTest, AnswersSeparatorsOfNamedLocales) {
  char16_t buffer[16] = {};
  EXPECT_EQ(GetLocaleInfoEx(u"de-DE", LOCALE_SDECIMAL, buffer, 16), 2);
  EXPECT_EQ(String(buffer), u",");
  EXPECT_EQ(GetLocaleInfoEx(u"en-US", LOCALE_STHOUSAND, buffer, 16), 2);
  EXPECT_EQ(String(buffer), u",");
  // With no buffer, only the needed size is returned.
  EXPECT_EQ(GetLocaleInfoEx(u"de-DE", LOCALE_STHOUSAND, nullptr, 0), 2);
  EXPECT_EQ(GetLocaleInfoEx(u"xx-XX", LOCALE_SDECIMAL, buffer, 16), 0);
  EXPECT_EQ(GetLocaleInfoEx(u"de-DE", 0xFFFF, buffer, 16), 0);
  EXPECT_EQ(GetLocaleInfoEx(u"de-DE", LOCALE_SDECIMAL, buffer, 1), 0);
}

}  // namespace
