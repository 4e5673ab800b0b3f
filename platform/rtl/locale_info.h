#pragma once
// Locale facts by locale name ("en-US", "de-DE"; null or "" for the user's
// locale): separators and patterns of the locale's settings.
#include <cstdint>

#include "platform/rtl/strings.h"

enum : uint32_t {
  LOCALE_SLIST = 0x0C, LOCALE_SDECIMAL = 0x0E, LOCALE_STHOUSAND = 0x0F, LOCALE_SDATE = 0x1D,
  LOCALE_STIME = 0x1E, LOCALE_SSHORTDATE = 0x1F, LOCALE_SLONGDATE = 0x20, LOCALE_SCURRENCY = 0x14
};

// Copies the value with its terminator into data (at most cchData
// characters) and answers the characters copied; with cchData 0 answers the
// room needed. 0 for an unknown locale or type, or too small a buffer.
int32_t GetLocaleInfoEx(const char16_t* lpLocaleName, uint32_t LCType, char16_t* lpLCData, int32_t cchData);
