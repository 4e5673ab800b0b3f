#pragma once
// The English (1033) and German (1031) settings records the conversion tests use.
#include <gtest/gtest.h>

#include "platform/rtl/format_settings.h"

inline TFormatSettings LocaleSettings(uint32_t localeId) {
  TFormatSettings settings;
  EXPECT_TRUE(GetLocaleFormatSettings(localeId, settings)) << localeId;
  return settings;
}

inline const TFormatSettings kEnglishSettings = LocaleSettings(1033);
inline const TFormatSettings kGermanSettings = LocaleSettings(1031);
