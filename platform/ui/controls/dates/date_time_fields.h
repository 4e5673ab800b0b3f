#pragma once
// The fields of a date-time picker's format and the arithmetic on them.
//
// A format is a run of field letters and literal text: d dd (day), ddd dddd
// (name of the day, shown only), M MM (month as a number), MMM MMMM (its
// name), y yy (two-digit year), yyy yyyy (full year), h hh (hour 1-12), H HH
// (hour 0-23), m mm (minute), s ss (second), t tt (A/P or AM/PM). Text in
// single quotes is literal ('' is a quote); any other character is literal.
#include <cstdint>
#include <vector>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

enum class TDateFieldKind { Literal, Day, DayName, Month, Year, Hour12, Hour24, Minute, Second, AmPm };

struct TDateField {
  TDateFieldKind Kind = TDateFieldKind::Literal;
  int32_t Letters = 0;  // how many letters named the field
  String Text;          // the literal's text
  // Fields the user can step and type into.
  bool Editable() const { return Kind != TDateFieldKind::Literal && Kind != TDateFieldKind::DayName; }
};

// A date and time split into its parts.
struct TDateTimeParts {
  int32_t Year = 1899, Month = 12, Day = 30, Hour = 0, Minute = 0, Second = 0;
  static TDateTimeParts From(TDateTime value);
  TDateTime ToDateTime() const;
  bool operator==(const TDateTimeParts&) const = default;
};

std::vector<TDateField> ParseDateTimeFormat(const String& format);
// The picker format for a locale format ("M/d/yyyy", "h:mm:ss AMPM"): the
// separators '/' and ':' become the locale's, AMPM and am/pm become tt, a/p t,
// n (the minute) m.
String PickerFormatFromLocale(const String& localeFormat, const TFormatSettings& settings);
String FormatDateField(const TDateField& field, const TDateTimeParts& parts, const TFormatSettings& settings);
// The field moved delta steps, wrapping within its range (the day within its
// month, the year from 1 to 9999); the day is kept within the month.
TDateTimeParts StepDateField(TDateTimeParts parts, TDateFieldKind kind, int32_t delta);
// The field set to a typed value; false when the value cannot stand there.
bool SetDateField(TDateTimeParts& parts, TDateFieldKind kind, int32_t value);
// How many digits the user types into a field at most.
int32_t DateFieldDigits(const TDateField& field);
// The largest value a field takes (the day: of the given parts' month).
int32_t DateFieldMax(TDateFieldKind kind, const TDateTimeParts& parts);
