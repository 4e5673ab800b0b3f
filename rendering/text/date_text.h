#pragma once
// Dates in cell texts: the locale's date (and time) form, the fixed US and
// European orders, the quick date test of sorting, and stepping a date.
#include <cstdint>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/strings.h"

// Day, month and year in the order of the locale's short date format, split by
// its date separator; an optional time after a blank ("h:m" or "h:m:s" with the
// locale's time separator). No century is added to the year. False for fields
// that are no integers or name no date or time; a time text without a time
// separator gives false with value set to the date at midnight.
bool ParseLocaleDateTime(const String& text, TDateTime& value);

// month/day/year and day/month/year, split by the first "/", else ".", else
// "-". Two-digit years get a century (up to 25: 2000, else 1900); longer years
// stand as written. 0 for a malformed text; EConvertError (the date encoding's
// message) for fields that name no date.
TDateTime ParseUsDate(const String& text);
TDateTime ParseEuDate(const String& text);

// The locale's date separator at position 2 or later and again at least two
// characters further on: "1/2/3" yes, "/1/2" and "1//2" no.
bool LooksLikeDate(const String& text);

// Days alone: date + days; years alone: the same month and day years later;
// months alone: the month moved, wrapped into the previous or next year once;
// any other combination: date + step. EConvertError for a day the target month
// lacks.
TDateTime StepDate(int16_t years, int16_t months, int16_t days, TDateTime date, double step);
