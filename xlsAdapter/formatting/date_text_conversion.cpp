/*
 * Reads user text into a day count with its display format, and formats day counts without letting
 * an engine exception out. TryTextToDateTime converts the text, has IsPlausibleDateText turn down
 * number-like texts, then picks patterns by the separators found in the text. DateTimeValueFormat
 * makes the same choice from the value alone, and both build the result in JoinDateTimeFormat.
 */
#include "xlsAdapter/formatting/date_text_conversion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/number_parse.h"
#include "xlsAdapter/formatting/date_pattern_formatter.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/engine_utilities.h"

namespace {

bool ContainsAny(const String& text, std::u16string_view characters) {
  return text.find_first_of(characters.data(), 0, characters.size()) != String::npos;
}

// The date pattern, the time pattern, or both with one blank between; AMPM
// in the time pattern becomes AM/PM.
String JoinDateTimeFormat(bool hasDate, bool hasTime, const String& date, const String& time) {
  String format = hasDate ? date : String();
  if (hasTime) format += (hasDate ? u" " : u"") + ReplaceOutsideQuotes(time, u"AMPM", u"AM/PM");
  return format;
}

}  // namespace

bool IsPlausibleDateText(const String& text, double value) {
  // A non-zero day part is accepted without looking at the text.
  if (std::trunc(value) != 0) return true;
  std::vector<String> pieces;
  for (size_t start = 0;;) {
    const size_t dot = text.find(u'.', start);
    pieces.push_back(text.substr(start, dot == String::npos ? String::npos : dot - start));
    if (dot == String::npos) break;
    start = dot + 1;
  }
  if (pieces.size() < 2) return true;
  const size_t checked = std::min<size_t>(pieces.size(), 3);
  for (size_t k = 0; k < checked; ++k) {
    int32_t number = 0;
    // One piece among the first three that is not a non-negative integer is enough to accept:
    // "12.30" gives 12 and 30 and is refused, while "12.x" passes.
    if (!TryStrToInt(pieces[k], number) || number < 0) return true;
  }
  return false;
}

bool TryTextToDateTime(const String& text, double& value, String& format, bool& hasDate, bool& hasTime,
                       const String& datePattern, const String& timePattern, const TFormatSettings* settings) {
  format.clear();
  const TFormatSettings& used = settings ? *settings : ThreadLocaleFormatSettings();
  const String date = datePattern.empty() ? used.ShortDateFormat : datePattern;
  const String time = timePattern.empty() ? used.ShortTimeFormat : timePattern;

  double converted = 0;
  const bool result = VarDateFromStr(text, converted) && IsPlausibleDateText(text, converted);
  // The value and the format are filled in even when the result is false, so callers must test the
  // result.
  value = converted;

  String dateMarks = u"./-";
  // A separator of 0 means none is set; adding it would put a null character in the search set.
  if (used.DateSeparator != 0) dateMarks += used.DateSeparator;
  String timeMarks = u":";
  if (used.TimeSeparator != 0) timeMarks += used.TimeSeparator;
  // A dot or dash alone is not enough: the day part must also be positive, so a pure time is not
  // given a date pattern.
  hasDate = ContainsAny(text, dateMarks) && std::trunc(converted) > 0;
  hasTime = ContainsAny(text, timeMarks);
  format = JoinDateTimeFormat(hasDate, hasTime, date, time);
  return result && (hasDate || hasTime);
}

String DateTimeValueFormat(double value) {
  const TFormatSettings& used = ThreadLocaleFormatSettings();
  const bool hasTime = value != std::trunc(value);
  // 1.5 shows date and time, 0.5 the time alone, and 0 counts as a date so that the format is not
  // empty.
  const bool hasDate = std::trunc(value) != 0 || !hasTime;
  return JoinDateTimeFormat(hasDate, hasTime, used.ShortDateFormat, used.ShortTimeFormat);
}

String FormatDateTimeSafe(const String& pattern, bool dates1904, const TFormatSettings& settings, double value) {
  try {
    return FormatDatePattern(pattern, settings, dates1904 ? value + Dates1904Offset : value);
  } catch (const Exception&) {
    return u"##";
  }
}

String FormatDateTimeDefault(const String& pattern, bool dates1904, double value) {
  return FormatDateTimeSafe(pattern, dates1904, FormatSettings, value);
}
