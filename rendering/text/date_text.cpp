#include "rendering/text/date_text.h"

#include <array>
#include <cmath>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/locale_accessors.h"

namespace {

// The date of three integers, or the date encoding's conversion error.
TDateTime EncodeDateOrRaise(int32_t year, int32_t month, int32_t day) {
  TDateTime value = 0;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      !TryEncodeDate(uint16_t(year), uint16_t(month), uint16_t(day), value))
    throw EConvertError(Messages::SDateEncodeError);
  return value;
}

// A date and a time of day as one serial; before 30 December 1899 the time
// counts away from zero, as the serial's fraction does there.
TDateTime WithTimeOfDay(TDateTime date, double time) { return date >= 0 ? date + time : date - time; }

bool TryEncodeDateOf(int32_t year, int32_t month, int32_t day, TDateTime& value) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         TryEncodeDate(uint16_t(year), uint16_t(month), uint16_t(day), value);
}

// Where day, month and year stand in the locale's short date format: the
// index (0, 1 or 2) of the field that holds each.
struct TDateOrder {
  int Day = 0, Month = 1, Year = 2;
};

TDateOrder LocaleDateOrder() {
  const String format = UpperCase(LocaleShortDateFormat());
  // A letter the format lacks counts as standing after the others.
  auto rank = [&](char16_t letter) {
    const size_t at = format.find(letter);
    return at == String::npos ? format.size() : at;
  };
  const std::array<size_t, 3> at = {rank(u'D'), rank(u'M'), rank(u'Y')};
  auto place = [&](int k) {
    int index = 0;
    for (int other = 0; other < 3; ++other)
      if (at[other] < at[k] || (at[other] == at[k] && other < k)) ++index;
    return index;
  };
  return {place(0), place(1), place(2)};
}

// The time of "h:m" or "h:m:s"; false for fields that are no integers or name
// no time.
bool ParseTimeText(const String& timeText, char16_t separator, TDateTime& time) {
  const size_t first = timeText.find(separator);
  int32_t hour = 0, minute = 0, second = 0;
  if (!TryStrToInt(timeText.substr(0, first), hour) || hour < 0 || hour > 23) return false;
  const size_t next = timeText.find(separator, first + 1);
  if (next != String::npos) {
    if (!TryStrToInt(timeText.substr(first + 1, next - first - 1), minute) ||
        !TryStrToInt(timeText.substr(next + 1), second))
      return false;
  } else if (!TryStrToInt(timeText.substr(first + 1), minute)) {
    return false;
  }
  if (minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  time = EncodeTime(uint16_t(hour), uint16_t(minute), uint16_t(second), 0);
  return true;
}

// Splits "a<sep>b<sep>c" into its three fields; false without both separators.
bool SplitDateFields(const String& text, char16_t separator, std::array<String, 3>& fields) {
  const size_t first = text.find(separator);
  if (first == String::npos) return false;
  const size_t second = text.find(separator, first + 1);
  if (second == String::npos) return false;
  fields = {text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
  return true;
}

// The fixed-order parsers: fields in the order month, day, year (US) or day,
// month, year (European).
TDateTime ParseFixedOrderDate(const String& text, bool monthFirst) {
  size_t at = text.find(u'/');
  if (at == String::npos) at = text.find(u'.');
  if (at == String::npos) at = text.find(u'-');
  if (at == String::npos) return 0;
  std::array<String, 3> fields;
  if (!SplitDateFields(text, text[at], fields)) return 0;
  std::array<int32_t, 3> numbers{};
  for (size_t i = 0; i < 3; ++i)
    if (!TryStrToInt(fields[i], numbers[i])) return 0;
  int32_t year = numbers[2];
  // Only two-digit years get a century; a year written in full stays as it is.
  if (year >= 0 && year < 100) year += year <= 25 ? 2000 : 1900;
  return monthFirst ? EncodeDateOrRaise(year, numbers[0], numbers[1]) : EncodeDateOrRaise(year, numbers[1], numbers[0]);
}

}  // namespace

bool ParseLocaleDateTime(const String& text, TDateTime& value) {
  std::array<String, 3> fields;
  if (!SplitDateFields(text, LocaleDateSeparator(), fields)) return false;
  String timeText;
  fields[2] = Trim(fields[2]);
  if (const size_t blank = fields[2].find(u' '); blank != String::npos) {
    timeText = fields[2].substr(blank);
    fields[2].resize(blank);
  }
  std::array<int32_t, 3> numbers{};
  for (size_t i = 0; i < 3; ++i)
    if (!TryStrToInt(fields[i], numbers[i])) return false;
  const TDateOrder order = LocaleDateOrder();
  const int32_t day = numbers[order.Day], month = numbers[order.Month], year = numbers[order.Year];
  if (day >= 32 || month > 12) return false;
  TDateTime date = 0;
  if (!TryEncodeDateOf(year, month, day, date)) return false;
  if (timeText.empty()) {
    value = date;
    return true;
  }
  if (timeText.find(LocaleTimeSeparator()) == String::npos) {
    value = date;
    return false;
  }
  TDateTime time = 0;
  if (!ParseTimeText(timeText, LocaleTimeSeparator(), time)) return false;
  value = WithTimeOfDay(date, time);
  return true;
}

TDateTime ParseUsDate(const String& text) { return ParseFixedOrderDate(text, true); }

TDateTime ParseEuDate(const String& text) { return ParseFixedOrderDate(text, false); }

bool LooksLikeDate(const String& text) {
  const size_t first = text.find(LocaleDateSeparator());
  if (first == String::npos || first < 1) return false;
  const size_t second = text.find(LocaleDateSeparator(), first + 1);
  return second != String::npos && second - first >= 2;
}

TDateTime StepDate(int16_t years, int16_t months, int16_t days, TDateTime date, double step) {
  if (days != 0 && years == 0 && months == 0) return date + days;
  const bool onlyYears = years != 0 && months == 0 && days == 0;
  const bool onlyMonths = months != 0 && years == 0 && days == 0;
  if (!onlyYears && !onlyMonths) return date + step;
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  int32_t newYear = year + years, newMonth = month + months;
  if (newMonth < 1) {
    newMonth += 12;
    --newYear;
  } else if (newMonth > 12) {
    newMonth -= 12;
    ++newYear;
  }
  // The time of day goes along.
  return WithTimeOfDay(EncodeDateOrRaise(newYear, newMonth, day), std::fabs(date - std::trunc(date)));
}
