#pragma once
// The date pattern language of the engine's number formatting: letters d, m, y,
// h, n, s, z, am/pm, a/p, ampm, c, t, e, g (any case), the separators "/" and
// ":", and quoted literal text. Values are days since 30 December 1899 with the
// time of day as the fraction.
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

// Raises EConvertError when a code needs the calendar and the value is outside
// the years 1 to 9999 (or not a number).
String FormatDatePattern(const String& pattern, const TFormatSettings& settings, double value);
