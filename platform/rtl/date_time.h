#pragma once
// TDateTime routines with the class library's behaviour: encoding and decoding,
// the clock, FormatDateTime and the text-to-date conversions.
//
// A serial's integer part counts days from 30 December 1899 (toward zero for
// earlier days) and the magnitude of its fraction is the time of day, so -1.25
// is 29 December 1899, 06:00. Valid dates run from 1 January 1 to 31 December 9999.
#include <cstdint>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

constexpr double MSecsPerDay = 86400000.0;
// Days from 1 January 1 (day 1) to 30 December 1899.
constexpr int32_t DateDelta = 693594;

bool IsLeapYear(uint16_t year);
uint16_t DaysInAMonth(uint16_t year, uint16_t month);

// EConvertError "Ungültiges Argument zum Codieren des Datums" for an impossible date.
TDateTime EncodeDate(uint16_t year, uint16_t month, uint16_t day);
bool TryEncodeDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& value);
// EConvertError "Ungültiges Argument zum Codieren der Uhrzeit" for an impossible time.
TDateTime EncodeTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond);
bool TryEncodeTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond, TDateTime& value);
// Date and time together; before 30 December 1899 the time is subtracted, as the
// serial's fraction counts away from zero there.
TDateTime EncodeDateTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                         uint16_t second, uint16_t millisecond);
bool TryEncodeDateTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                       uint16_t second, uint16_t millisecond, TDateTime& value);
// A serial outside the valid dates (or NaN) decodes as 0/0/0.
void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day);
void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& millisecond);
void DecodeDateTime(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour,
                    uint16_t& minute, uint16_t& second, uint16_t& millisecond);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime value);
// Moves by whole months; the day is clamped to the length of the target month.
TDateTime IncMonth(TDateTime value, int months = 1);

// From the program's clock (platform/rtl/clock.h).
TDateTime Now();
TDateTime Date();
TDateTime Time();

// Pattern letters (case-insensitive): c, d, dd, ddd, dddd, ddddd, dddddd, e, ee,
// g, gg, m, mm, mmm, mmmm (minutes right after an hour), n, nn, h, hh (12-hour
// when an am/pm specifier follows), s, ss, z, zzz, t, tt, am/pm, a/p, ampm, y, yy,
// yyyy, "/" (date separator), ":" (time separator), text in quotes. The era name
// is empty for the Gregorian calendar; "e" gives the year. An empty pattern is "c".
String FormatDateTime(const String& pattern, TDateTime value);
String FormatDateTime(const String& pattern, TDateTime value, const TFormatSettings& settings);
String DateToStr(TDateTime value);
String DateToStr(TDateTime value, const TFormatSettings& settings);
String TimeToStr(TDateTime value);
String TimeToStr(TDateTime value, const TFormatSettings& settings);
String DateTimeToStr(TDateTime value);
String DateTimeToStr(TDateTime value, const TFormatSettings& settings);

// Dates in the order of ShortDateFormat (day, month, year as numbers joined by
// DateSeparator; without a year the current one); two-digit years through
// TwoDigitYearCenturyWindow. Times are hour[:minute[:second[.millisecond]]] with
// TimeSeparator and an optional AM/PM text before or after. Blanks around are
// allowed. The plain forms raise EConvertError with the German texts.
TDateTime StrToDate(const String& text);
TDateTime StrToDate(const String& text, const TFormatSettings& settings);
bool TryStrToDate(const String& text, TDateTime& value);
bool TryStrToDate(const String& text, TDateTime& value, const TFormatSettings& settings);
TDateTime StrToTime(const String& text);
TDateTime StrToTime(const String& text, const TFormatSettings& settings);
bool TryStrToTime(const String& text, TDateTime& value);
bool TryStrToTime(const String& text, TDateTime& value, const TFormatSettings& settings);
// A date, a time, or a date followed by a time.
TDateTime StrToDateTime(const String& text);
TDateTime StrToDateTime(const String& text, const TFormatSettings& settings);
bool TryStrToDateTime(const String& text, TDateTime& value);
bool TryStrToDateTime(const String& text, TDateTime& value, const TFormatSettings& settings);

// The automation library's lenient text-to-date conversion under the user's
// settings: what TryStrToDateTime takes, plus "-", "/", "." and blanks as date
// separators, month names (the settings' and English, long or short) in any
// position, and ISO dates "yyyy-mm-dd". False when the text is no date or time.
bool VarDateFromStr(const String& text, TDateTime& value);
bool VarDateFromStr(const String& text, TDateTime& value, const TFormatSettings& settings);
