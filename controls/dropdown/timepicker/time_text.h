#pragma once
// The time-of-day text of the time picker drop-down: two-digit hours,
// minutes and optionally seconds joined by a separator, and reading such a
// text back as the user types it into the edit mask.
#include <cstdint>
#include <optional>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/strings.h"

struct TTimeTextParts {
  uint16_t Hour = 0;
  uint16_t Minute = 0;
  uint16_t Second = 0;
};

// The time of day of a value, whatever its date.
TDateTime TimeOfDay(TDateTime value);
// The decimal text of a number with a "0" in front of a single digit.
String TwoDigitText(uint16_t value);
String FormatTimeText(uint16_t hour, uint16_t minute, uint16_t second, bool showSeconds, char16_t separator);
// The edit mask: an optional first hour digit, literals kept, blanks for
// empty positions.
String TimeEditMask(bool showSeconds, char16_t separator);
// A separator, a second one exactly when showSeconds, and none after that.
bool IsCompleteTimeText(const String& text, bool showSeconds, char16_t separator);
// The parts of a text trimmed to the full length of the format, blanks read
// as zeros; nothing for an incomplete text, a part that is no number, or a
// part out of range (hour above 23, minute or second above 59).
std::optional<TTimeTextParts> ParseTimeText(const String& text, bool showSeconds, char16_t separator);
