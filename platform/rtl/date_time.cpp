/*
 * Converts between calendar fields and serials, and does month arithmetic, weekday lookup, clock
 * reads and default text forms on top of that. Decoding goes through SplitSerial, which checks the
 * range and rounds to whole milliseconds, and DecodeDay then turns the day number into a date.
 * Encoding runs the other way, with the Try functions holding the checks and the arithmetic, and
 * the plain ones raising EConvertError. Before day zero the time's magnitude is subtracted from
 * the date, so code that joins the two must look at the date's sign.
 */
#include "platform/rtl/date_time.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/clock.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {

constexpr uint16_t kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                        {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
constexpr int64_t kMillisecondsPerDay = 86400000;
// Serials of 1 January 1 and of the day after 31 December 9999.
constexpr double kFirstSerial = 1 - DateDelta;
constexpr double kEndSerial = 2958466;

// Day number (days since 30 December 1899) and milliseconds of the day; the
// milliseconds carry into the day when they round up to a whole day.
bool SplitSerial(TDateTime value, int64_t& day, int64_t& milliseconds) {
  // Written as a negated range test so that NaN, which fails every comparison, is refused too. The
  // lower bound lies one day below the first serial because times on 1 January 1 run from -693593
  // down towards -693594.
  if (!(value > kFirstSerial - 1 && value < kEndSerial)) return false;
  day = static_cast<int64_t>(std::trunc(value));
  milliseconds = static_cast<int64_t>(std::nearbyint(std::fabs(value - std::trunc(value)) * MSecsPerDay));
  // For example, 1.9999999999 gives 86399999.99 milliseconds, which round to 86400000 and become
  // day 2 at 00:00.
  if (milliseconds >= kMillisecondsPerDay) {
    milliseconds -= kMillisecondsPerDay;
    day += value < 0 ? -1 : 1;
  }
  return true;
}

void DecodeDay(int64_t day, uint16_t& year, uint16_t& month, uint16_t& dayOfMonth) {
  int64_t t = day + DateDelta;  // 1 = 1 January 1
  // Still needed after SplitSerial's range check, since the last half millisecond of 31 December
  // 9999 rounds up to day 3652060.
  if (t <= 0 || t > 3652059) {
    year = month = dayOfMonth = 0;
    return;
  }
  --t;
  int64_t y = 1;
  constexpr int64_t d400 = 146097, d100 = 36524, d4 = 1461;
  y += (t / d400) * 400;
  t %= d400;
  int64_t i = t / d100;
  t %= d100;
  // The last day of a 400-year cycle divides to a fifth century: offset 146096 gives 4, remainder
  // 0. It belongs to the fourth, so 31 December 2000 stays in 2000. The 365-day step below needs
  // the same correction for the last day of a leap year.
  if (i == 4) {
    --i;
    t += d100;
  }
  y += i * 100;
  y += (t / d4) * 4;
  t %= d4;
  i = t / 365;
  t %= 365;
  if (i == 4) {
    --i;
    t += 365;
  }
  y += i;
  year = static_cast<uint16_t>(y);
  const auto& table = kMonthDays[IsLeapYear(year) ? 1 : 0];
  month = 1;
  // Stops by December at the latest, because t is at most 364 in a common year and 365 in a leap
  // year.
  while (t >= table[month - 1]) {
    t -= table[month - 1];
    ++month;
  }
  dayOfMonth = static_cast<uint16_t>(t + 1);
}

}  // namespace

bool IsLeapYear(uint16_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

uint16_t DaysInAMonth(uint16_t year, uint16_t month) {
  if (month < 1 || month > 12) return 0;
  return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

// On failure value keeps what it held. The month is tested before DaysInAMonth is called.
bool TryEncodeDate(uint16_t year, uint16_t month, uint16_t day, TDateTime& value) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month)) return false;
  const auto& table = kMonthDays[IsLeapYear(year) ? 1 : 0];
  int64_t days = day;
  for (int m = 0; m < month - 1; ++m) days += table[m];
  const int64_t y = year - 1;
  // Days of the y completed years plus the day within this one. For 30 December 1899, y is 1898
  // and days is 364: 692770 + 474 - 18 + 4 + 364 - 693594 = 0.
  value = static_cast<double>(y * 365 + y / 4 - y / 100 + y / 400 + days - DateDelta);
  return true;
}

TDateTime EncodeDate(uint16_t year, uint16_t month, uint16_t day) {
  TDateTime value = 0;
  if (!TryEncodeDate(year, month, day, value)) throw EConvertError(Messages::SDateEncodeError);
  return value;
}

// The result stays below 1, as 24:00 and a 60th second are refused; 18:00 gives 0.75.
bool TryEncodeTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond, TDateTime& value) {
  if (hour >= 24 || minute >= 60 || second >= 60 || millisecond >= 1000) return false;
  value = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / MSecsPerDay;
  return true;
}

TDateTime EncodeTime(uint16_t hour, uint16_t minute, uint16_t second, uint16_t millisecond) {
  TDateTime value = 0;
  if (!TryEncodeTime(hour, minute, second, millisecond, value)) throw EConvertError(Messages::STimeEncodeError);
  return value;
}

bool TryEncodeDateTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                       uint16_t second, uint16_t millisecond, TDateTime& value) {
  TDateTime date = 0;
  TDateTime time = 0;
  if (!TryEncodeDate(year, month, day, date) || !TryEncodeTime(hour, minute, second, millisecond, time)) return false;
  value = date >= 0 ? date + time : date - time;
  return true;
}

TDateTime EncodeDateTime(uint16_t year, uint16_t month, uint16_t day, uint16_t hour, uint16_t minute,
                         uint16_t second, uint16_t millisecond) {
  // The date is encoded first, so when both parts are impossible the error is the one about the
  // date.
  const TDateTime date = EncodeDate(year, month, day);
  const TDateTime time = EncodeTime(hour, minute, second, millisecond);
  return date >= 0 ? date + time : date - time;
}

void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day) {
  int64_t days = 0;
  int64_t milliseconds = 0;
  if (!SplitSerial(value, days, milliseconds)) {
    year = month = day = 0;
    return;
  }
  DecodeDay(days, year, month, day);
}

void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& minute, uint16_t& second, uint16_t& millisecond) {
  int64_t days = 0;
  int64_t milliseconds = 0;
  if (!SplitSerial(value, days, milliseconds)) milliseconds = 0;
  // 45296789 milliseconds decode as 12:34:56.789.
  hour = static_cast<uint16_t>(milliseconds / 3600000);
  minute = static_cast<uint16_t>(milliseconds / 60000 % 60);
  second = static_cast<uint16_t>(milliseconds / 1000 % 60);
  millisecond = static_cast<uint16_t>(milliseconds % 1000);
}

void DecodeDateTime(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour,
                    uint16_t& minute, uint16_t& second, uint16_t& millisecond) {
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, millisecond);
}

// Returns 0 for a serial outside the calendar. Day 0 gives 693594 % 7 = 6, hence 7 for Saturday.
int DayOfWeek(TDateTime value) {
  int64_t days = 0;
  int64_t milliseconds = 0;
  if (!SplitSerial(value, days, milliseconds)) return 0;
  // 30 December 1899 was a Saturday.
  return static_cast<int>(((days + DateDelta) % 7 + 7) % 7) + 1;
}

TDateTime IncMonth(TDateTime value, int months) {
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  // A value that decodes to no date comes back unchanged instead of raising.
  if (year == 0) return value;
  // Months counted from year 0, so one division carries across years either way. 31 January 2024
  // plus one month is 24289, which splits into 2024 and February, and the day is cut to 29.
  int64_t index = static_cast<int64_t>(year) * 12 + (month - 1) + months;
  if (index < 12 || index >= 10000 * 12) throw EConvertError(Messages::SDateEncodeError);
  const uint16_t newYear = static_cast<uint16_t>(index / 12);
  const uint16_t newMonth = static_cast<uint16_t>(index % 12 + 1);
  const uint16_t newDay = std::min(day, DaysInAMonth(newYear, newMonth));
  const TDateTime date = EncodeDate(newYear, newMonth, newDay);
  // Kept as a magnitude because the move may cross day zero: 16.25 (15 January 1900, 06:00) less
  // one month is -15.25, not -14.75.
  const TDateTime time = std::fabs(value - std::trunc(value));
  return date >= 0 ? date + time : date - time;
}

TDateTime Now() { return ClockNow(); }

TDateTime Date() { return std::trunc(ClockNow()); }

TDateTime Time() {
  // One reading serves both terms, so midnight passing between two readings cannot distort the
  // result.
  const TDateTime now = ClockNow();
  return now - std::trunc(now);
}

String DateToStr(TDateTime value) { return DateToStr(value, FormatSettings); }
String DateToStr(TDateTime value, const TFormatSettings& settings) { return FormatDateTime(u"ddddd", value, settings); }
String TimeToStr(TDateTime value) { return TimeToStr(value, FormatSettings); }
String TimeToStr(TDateTime value, const TFormatSettings& settings) { return FormatDateTime(u"tt", value, settings); }
String DateTimeToStr(TDateTime value) { return DateTimeToStr(value, FormatSettings); }
String DateTimeToStr(TDateTime value, const TFormatSettings& settings) { return FormatDateTime(u"c", value, settings); }
