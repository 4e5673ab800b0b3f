#pragma once
// The date pattern language of the engine's number formatting: the shared date
// pattern core (platform/rtl/date_pattern.h) under the spreadsheet's rules.
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

// Raises EConvertError when a code needs the calendar and the value is outside
// the years 1 to 9999 (or not a number).
String FormatDatePattern(const String& pattern, const TFormatSettings& settings, double value);
