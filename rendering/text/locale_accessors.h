#pragma once
// The user's separators and short date format as the cell-text routines use
// them: read from the program-wide format settings at every call, so a change
// of the settings takes effect at once.
#include "platform/rtl/strings.h"

char16_t LocaleTimeSeparator();
char16_t LocaleDateSeparator();
char16_t LocaleThousandSeparator();
char16_t LocaleDecimalSeparator();
String LocaleShortDateFormat();
