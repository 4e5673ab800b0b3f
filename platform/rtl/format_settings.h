#pragma once
// Locale settings for number and date texts: `TFormatSettings`, the program-wide
// `FormatSettings` (read from the process locale at start-up and on request) and
// the settings of a numeric locale id from a fixed table.
#include <array>
#include <cstdint>

#include "platform/rtl/strings.h"

// A plain record as in the class library: a default-constructed one is empty
// (null separators, empty texts); fill it with GetLocaleFormatSettings.
struct TFormatSettings {
  // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $".
  uint8_t CurrencyFormat = 0;
  // 0 "($1)" 1 "-$1" 2 "$-1" 3 "$1-" 4 "(1$)" 5 "-1$" 6 "1-$" 7 "1$-" 8 "-1 $" 9 "-$ 1"
  // 10 "1 $-" 11 "$ 1-" 12 "$ -1" 13 "1- $" 14 "($ 1)" 15 "(1 $)".
  uint8_t NegCurrFormat = 0;
  char16_t ThousandSeparator = 0;
  char16_t DecimalSeparator = 0;
  uint8_t CurrencyDecimals = 0;
  char16_t DateSeparator = 0;
  char16_t TimeSeparator = 0;
  char16_t ListSeparator = 0;
  String CurrencyString;
  String ShortDateFormat;
  String LongDateFormat;
  String TimeAMString;
  String TimePMString;
  String ShortTimeFormat;
  String LongTimeFormat;
  std::array<String, 12> ShortMonthNames;
  std::array<String, 12> LongMonthNames;
  std::array<String, 7> ShortDayNames;  // Sunday first
  std::array<String, 7> LongDayNames;   // Sunday first
  uint16_t TwoDigitYearCenturyWindow = 0;
};

// The user's settings, used by every conversion without a settings argument.
extern TFormatSettings FormatSettings;

// The settings of a numeric locale id (1033 English (United States), 1031 German
// (Germany), ...); false, with `settings` untouched, for an id not in the table.
bool GetLocaleFormatSettings(uint32_t localeId, TFormatSettings& settings);

// The settings of a POSIX locale name ("de_DE.UTF-8"; "" = the environment's
// LC_NUMERIC, LC_TIME and LC_MONETARY). "C", "POSIX" and names the system cannot
// load give the settings of locale 1033.
TFormatSettings FormatSettingsFromLocaleName(const char* localeName);

// Reads the environment's locale into FormatSettings again.
void GetFormatSettings();
