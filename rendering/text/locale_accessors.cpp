/*
 * Thin getters over the global FormatSettings, so that the cell-text routines depend on these
 * functions and not on the settings' own layout.
 */
#include "rendering/text/locale_accessors.h"

#include "platform/rtl/format_settings.h"

char16_t LocaleTimeSeparator() { return FormatSettings.TimeSeparator; }
char16_t LocaleDateSeparator() { return FormatSettings.DateSeparator; }
char16_t LocaleThousandSeparator() { return FormatSettings.ThousandSeparator; }
char16_t LocaleDecimalSeparator() { return FormatSettings.DecimalSeparator; }
String LocaleShortDateFormat() { return FormatSettings.ShortDateFormat; }
