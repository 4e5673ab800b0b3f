#include "xlsAdapter/formatting/date_pattern_formatter.h"

#include <cmath>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr int MaxNesting = 2;  // a pattern and the sub-patterns it inserts
// The calendar covers the years 1 to 9999.
constexpr double FirstDay = -693593;
constexpr double LastDay = 2958465;

struct TDateParts {
  uint16_t Year = 0, Month = 0, Day = 0, DayOfWeek = 0;  // DayOfWeek 1 = Sunday
};
struct TTimeParts {
  uint16_t Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

void CheckCalendarRange(double value) {
  if (!(std::trunc(value) >= FirstDay && std::trunc(value) <= LastDay))
    throw EConvertError(Messages::SInvalidDate, {FloatToStr(value)});
}

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }
bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool MatchesIgnoringCase(const String& text, size_t at, std::u16string_view word) {
  if (at + word.size() > text.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (AsciiUpper(text[at + k]) != word[k]) return false;
  return true;
}

class TDatePatternWriter {
 public:
  TDatePatternWriter(const TFormatSettings& settings, double value) : FSettings(settings), FValue(value) {}

  String Run(const String& pattern) {
    Append(pattern.empty() ? String(u"c") : pattern, 1);
    return std::move(FOut);
  }

 private:
  void Append(const String& pattern, int level);
  void AppendNested(const String& pattern, int level) {
    if (level < MaxNesting) Append(pattern, level + 1);
  }
  void AppendNumber(int number, int digits) {
    const String text = IntToStr(number);
    if (static_cast<int>(text.size()) < digits) FOut.append(digits - text.size(), u'0');
    FOut += text;
  }
  void AppendAmPm(const String& pattern, size_t& i);
  static bool FollowedByAmPm(const String& pattern, size_t from);

  const TDateParts& Date();
  const TTimeParts& Time();

  const TFormatSettings& FSettings;
  double FValue;
  String FOut;
  bool FDateDecoded = false, FTimeDecoded = false;
  TDateParts FDate;
  TTimeParts FTime;
};

const TDateParts& TDatePatternWriter::Date() {
  if (!FDateDecoded) {
    CheckCalendarRange(FValue);
    DecodeDate(FValue, FDate.Year, FDate.Month, FDate.Day);
    FDate.DayOfWeek = static_cast<uint16_t>(DayOfWeek(FValue));
    FDateDecoded = true;
  }
  return FDate;
}

const TTimeParts& TDatePatternWriter::Time() {
  if (!FTimeDecoded) {
    CheckCalendarRange(FValue);
    DecodeTime(FValue, FTime.Hour, FTime.Minute, FTime.Second, FTime.Millisecond);
    FTimeDecoded = true;
  }
  return FTime;
}

// True when an AM-PM code (outside quotes) comes after `from` before the next h.
bool TDatePatternWriter::FollowedByAmPm(const String& pattern, size_t from) {
  char16_t quote = 0;
  for (size_t j = from; j < pattern.size(); ++j) {
    const char16_t c = pattern[j];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == u'"' || c == u'\'') {
      quote = c;
    } else if (AsciiUpper(c) == u'H') {
      return false;
    } else if (MatchesIgnoringCase(pattern, j, u"AM/PM") || MatchesIgnoringCase(pattern, j, u"A/P") ||
               MatchesIgnoringCase(pattern, j, u"AMPM")) {
      return true;
    }
  }
  return false;
}

// The codes that start with "a" at `i`; moves `i` past the code.
void TDatePatternWriter::AppendAmPm(const String& pattern, size_t& i) {
  const bool afternoon = Time().Hour >= 12;
  if (MatchesIgnoringCase(pattern, i, u"AM/PM")) {
    FOut.append(pattern, afternoon ? i + 3 : i, 2);
    i += 5;
  } else if (MatchesIgnoringCase(pattern, i, u"A/P")) {
    FOut += pattern[afternoon ? i + 2 : i];
    i += 3;
  } else if (MatchesIgnoringCase(pattern, i, u"AMPM")) {
    FOut += afternoon ? FSettings.TimePMString : FSettings.TimeAMString;
    i += 4;
  } else if (MatchesIgnoringCase(pattern, i, u"AAAA")) {
    FOut += FSettings.LongDayNames[Date().DayOfWeek - 1];
    i += 4;
  } else if (MatchesIgnoringCase(pattern, i, u"AAA")) {
    FOut += FSettings.ShortDayNames[Date().DayOfWeek - 1];
    i += 3;
  } else {
    FOut += pattern[i];
    i += 1;
  }
}

void TDatePatternWriter::Append(const String& pattern, int level) {
  char16_t previousLetter = 0;
  for (size_t i = 0; i < pattern.size();) {
    const char16_t c = pattern[i];
    if (c == u'"' || c == u'\'') {
      const size_t close = pattern.find(c, i + 1);
      const size_t end = close == String::npos ? pattern.size() : close;
      FOut.append(pattern, i + 1, end - i - 1);
      i = close == String::npos ? end : end + 1;
      continue;
    }
    if (c == u'/' || c == u':') {
      const char16_t separator = c == u'/' ? FSettings.DateSeparator : FSettings.TimeSeparator;
      if (separator != 0) FOut += separator;
      ++i;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      FOut += c;
      ++i;
      continue;
    }
    char16_t code = AsciiUpper(c);
    if (code == u'M' && previousLetter == u'H') code = u'N';
    previousLetter = code;
    if (code == u'A') {
      AppendAmPm(pattern, i);
      continue;
    }
    size_t end = i + 1;
    while (end < pattern.size() && AsciiUpper(pattern[end]) == AsciiUpper(c)) ++end;
    const int count = static_cast<int>(end - i);
    switch (code) {
      case u'Y':
        if (count <= 2)
          AppendNumber(Date().Year % 100, 2);
        else
          AppendNumber(Date().Year, 4);
        break;
      case u'M':
        if (count <= 2)
          AppendNumber(Date().Month, count);
        else if (count == 3)
          FOut += FSettings.ShortMonthNames[Date().Month - 1];
        else
          FOut += FSettings.LongMonthNames[Date().Month - 1];
        break;
      case u'D':
        if (count <= 2)
          AppendNumber(Date().Day, count);
        else if (count == 3)
          FOut += FSettings.ShortDayNames[Date().DayOfWeek - 1];
        else if (count == 4)
          FOut += FSettings.LongDayNames[Date().DayOfWeek - 1];
        else
          AppendNested(count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, level);
        break;
      case u'H': {
        int hour = Time().Hour;
        if (FollowedByAmPm(pattern, end)) hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
        AppendNumber(hour, count > 2 ? 2 : count);
        break;
      }
      case u'N':
        AppendNumber(Time().Minute, count > 2 ? 2 : count);
        break;
      case u'S':
        AppendNumber(Time().Second, count > 2 ? 2 : count);
        break;
      case u'Z':
        AppendNumber(Time().Millisecond, count > 3 ? 3 : count);
        break;
      case u'T':
        AppendNested(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, level);
        break;
      case u'C': {
        AppendNested(FSettings.ShortDateFormat, level);
        const TTimeParts& time = Time();
        if (time.Hour != 0 || time.Minute != 0 || time.Second != 0) {
          FOut += u' ';
          AppendNested(FSettings.LongTimeFormat, level);
        }
        break;
      }
      case u'E':  // the Gregorian calendar has one era: its year is the year
        AppendNumber(Date().Year, count);
        break;
      case u'G':  // and its era has no name of its own
        break;
      default:
        end = i + 1;
        FOut += c;
        break;
    }
    i = end;
  }
}

}  // namespace

String FormatDatePattern(const String& pattern, const TFormatSettings& settings, double value) {
  return TDatePatternWriter(settings, value).Run(pattern);
}
