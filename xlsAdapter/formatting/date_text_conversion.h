#pragma once
// User text to date-time values with the number format that shows them back,
// and date formatting that never fails.
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

// A day count refused as a date: whole-day part 0 and a text like "12.30".
bool IsPlausibleDateText(const String& text, double value);

// User text to a date-time value and the number format that shows it back.
// Empty patterns mean the settings' short date and short time patterns; absent
// settings mean the engine's thread-locale settings.
bool TryTextToDateTime(const String& text, double& value, String& format, bool& hasDate, bool& hasTime,
                       const String& datePattern, const String& timePattern,
                       const TFormatSettings* settings = nullptr);

// The format a date-time value given without text is shown with: the
// engine's short date pattern, the short time pattern when it has a time of
// day, or the time pattern alone for a time without days.
String DateTimeValueFormat(double value);

// The value formatted by the date pattern formatter (1462 days added for the
// 1904 date system); "##" when the value cannot be formatted.
String FormatDateTimeSafe(const String& pattern, bool dates1904, const TFormatSettings& settings, double value);
// The same with the program-wide format settings.
String FormatDateTimeDefault(const String& pattern, bool dates1904, double value);

// Days between the two date systems' day 0.
inline constexpr double Dates1904Offset = 1462;
