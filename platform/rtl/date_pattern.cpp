/*
 * Formats a date-time in two stages. Compile turns the pattern into a list of steps, literals and
 * letter codes with their repeat counts, without looking at a value or settings; TDateWriter then
 * walks the steps and fills in the numbers, names and separators. One compiled pattern can
 * therefore be used with different values and settings. Codes that insert a format from the
 * settings compile it while formatting. The value is decoded into date and time parts when a step
 * first needs them.
 */
#include "platform/rtl/date_pattern.h"

#include <array>
#include <cmath>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"
#include "platform/rtl/number_format.h"

namespace {

using TStep = TCompiledDatePattern::TStep;

constexpr int MaxNesting = 2;  // a pattern and the sub-patterns it inserts
// The calendar covers the years 1 to 9999.
constexpr double FirstDay = -693593;
constexpr double LastDay = 2958465;

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }
bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// word must be given in upper case, since only the text is folded.
bool MatchesIgnoringCase(const String& text, size_t at, std::u16string_view word) {
  if (at + word.size() > text.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (AsciiUpper(text[at + k]) != word[k]) return false;
  return true;
}

// True when an AM-PM code (outside quotes) comes after `from` before the next h.
bool FollowedByAmPm(const String& pattern, size_t from) {
  // In h:nn am/pm the h gets the 12-hour clock; in h:nn h am/pm the first h stops at the second
  // and stays on 24 hours.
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

class TStepList {
 public:
  void Literal(String text) {
    if (text.empty()) return;
    // Neighbouring literals join into one step, so plain text does not become a step per
    // character.
    if (!FSteps.empty() && FSteps.back().Code == 0)
      FSteps.back().Text += text;
    else
      FSteps.push_back(TStep{0, 0, false, std::move(text)});
  }
  void Code(char16_t code, int count, bool twelveHour = false, String text = {}) {
    FSteps.push_back(TStep{code, count, twelveHour, std::move(text)});
  }
  std::vector<TStep> Take() { return std::move(FSteps); }

 private:
  std::vector<TStep> FSteps;
};

// The codes that start with "a" at `i`; returns their length.
size_t CompileAmPm(const String& pattern, size_t i, TStepList& steps) {
  for (const std::u16string_view code : {u"AM/PM", u"AMPM", u"A/P"}) {
    if (MatchesIgnoringCase(pattern, i, code)) {
      // The length becomes the count, by which AppendAmPm tells the forms apart, and the text
      // keeps the pattern's own case.
      steps.Code(u'A', static_cast<int>(code.size()), false, pattern.substr(i, code.size()));
      return code.size();
    }
  }
  // Four is tried before three, since AAAA also matches AAA; both act as the day-name codes dddd
  // and ddd.
  for (const int count : {4, 3}) {
    if (MatchesIgnoringCase(pattern, i, std::u16string_view(u"AAAA", count))) {
      steps.Code(u'D', count);
      return count;
    }
  }
  steps.Literal(String(1, pattern[i]));
  return 1;
}

std::vector<TStep> Compile(const String& pattern) {
  TStepList steps;
  char16_t previousLetter = 0;
  for (size_t i = 0; i < pattern.size();) {
    const char16_t c = pattern[i];
    if (c == u'"' || c == u'\'') {
      const size_t close = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern as text.
      const size_t end = close == String::npos ? pattern.size() : close;
      steps.Literal(pattern.substr(i + 1, end - i - 1));
      i = close == String::npos ? end : end + 1;
      continue;
    }
    if (c == u'/' || c == u':') {
      // Kept as a code because the separator comes from the settings at formatting time.
      steps.Code(c, 1);
      ++i;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      steps.Literal(String(1, c));
      ++i;
      continue;
    }
    char16_t code = AsciiUpper(c);
    // Separators and quoted text do not reset previousLetter, so mm in hh:mm means minutes. It
    // then becomes N, so a further mm in hh:mm mm is the month again.
    if (code == u'M' && previousLetter == u'H') code = u'N';
    previousLetter = code;
    if (code == u'A') {
      i += CompileAmPm(pattern, i, steps);
      continue;
    }
    // Compares with c rather than code, which may have changed from M to N.
    size_t end = i + 1;
    while (end < pattern.size() && AsciiUpper(pattern[end]) == AsciiUpper(c)) ++end;
    const int count = static_cast<int>(end - i);
    switch (code) {
      case u'H': steps.Code(code, count, FollowedByAmPm(pattern, end)); break;
      case u'Y':
      case u'M':
      case u'D':
      case u'N':
      case u'S':
      case u'Z':
      case u'T':
      case u'C':
      case u'E':
      case u'G': steps.Code(code, count); break;
      default:
        // Takes one letter only; a repeat is read afresh in the next round.
        end = i + 1;
        steps.Literal(String(1, c));
        break;
    }
    i = end;
  }
  return steps.Take();
}

class TDateWriter {
 public:
  TDateWriter(const TFormatSettings& settings, double value, const TDatePatternRules& rules)
      : FSettings(settings), FValue(value), FRules(rules) {}

  void Append(const std::vector<TStep>& steps, int level);
  String Take() { return std::move(FOut); }

 private:
  struct TDateParts {
    uint16_t Year = 0, Month = 0, Day = 0, DayOfWeek = 0;  // DayOfWeek 1 = Sunday, 0 = none
  };
  struct TTimeParts {
    uint16_t Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
  };

  void AppendNested(const String& pattern, int level) {
    // Format starts at level 1, so an inserted format runs at level 2 and its own insertions are
    // dropped. Without the limit a ShortDateFormat containing c would insert itself without end.
    if (level < MaxNesting) Append(Compile(pattern), level + 1);
  }
  void AppendNumber(int number, int digits) {
    const String text = IntToStr(number);
    // Pads but never cuts: year 33 with four digits gives 0033, day 25 with one gives 25.
    if (static_cast<int>(text.size()) < digits) FOut.append(digits - text.size(), u'0');
    FOut += text;
  }
  template <size_t N>
  void AppendName(const std::array<String, N>& names, int index) {
    if (index >= 1 && index <= static_cast<int>(N)) FOut += names[index - 1];
  }
  void AppendAmPm(const TStep& step) {
    const bool afternoon = Time().Hour >= 12;
    // Count 5 copies two letters of the pattern's am/pm, from 0 or 3; count 3 copies one letter of
    // a/p, from 0 or 2; AMPM uses the settings' texts.
    if (step.Count == 5)
      FOut.append(step.Text, afternoon ? 3 : 0, 2);
    else if (step.Count == 3)
      FOut += step.Text[afternoon ? 2 : 0];
    else
      FOut += afternoon ? FSettings.TimePMString : FSettings.TimeAMString;
  }
  void CheckCalendarRange() const {
    // Truncation lets the last day through with its time, 2958465.75, and the negated test refuses
    // NaN too.
    if (FRules.RaiseOutsideCalendar && !(std::trunc(FValue) >= FirstDay && std::trunc(FValue) <= LastDay))
      throw EConvertError(Messages::SInvalidDate, {FloatToStr(FValue)});
  }
  const TDateParts& Date() {
    if (!FDateDecoded) {
      // Checked only when a part is needed, so a pattern of literals alone formats a value outside
      // the calendar.
      CheckCalendarRange();
      DecodeDate(FValue, FDate.Year, FDate.Month, FDate.Day);
      FDate.DayOfWeek = static_cast<uint16_t>(DayOfWeek(FValue));
      FDateDecoded = true;
    }
    return FDate;
  }
  const TTimeParts& Time() {
    if (!FTimeDecoded) {
      CheckCalendarRange();
      DecodeTime(FValue, FTime.Hour, FTime.Minute, FTime.Second, FTime.Millisecond);
      FTimeDecoded = true;
    }
    return FTime;
  }

  const TFormatSettings& FSettings;
  double FValue;
  const TDatePatternRules& FRules;
  String FOut;
  bool FDateDecoded = false, FTimeDecoded = false;
  TDateParts FDate;
  TTimeParts FTime;
};

void TDateWriter::Append(const std::vector<TStep>& steps, int level) {
  for (const TStep& step : steps) {
    const int count = step.Count;
    switch (step.Code) {
      case 0: FOut += step.Text; break;
      case u'/':
      case u':': {
        const char16_t separator = step.Code == u'/' ? FSettings.DateSeparator : FSettings.TimeSeparator;
        if (separator != 0) FOut += separator;
        break;
      }
      case u'Y':
        if (count <= 2)
          AppendNumber(Date().Year % 100, 2);
        else
          AppendNumber(Date().Year, 4);
        break;
      case u'M':
        if (count <= 2)
          AppendNumber(Date().Month, count);
        else
          AppendName(count == 3 ? FSettings.ShortMonthNames : FSettings.LongMonthNames, Date().Month);
        break;
      case u'D':
        if (count <= 2)
          AppendNumber(Date().Day, count);
        else if (count <= 4)
          AppendName(count == 3 ? FSettings.ShortDayNames : FSettings.LongDayNames, Date().DayOfWeek);
        else
          AppendNested(count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, level);
        break;
      case u'H': {
        int hour = Time().Hour;
        // 0 becomes 12, 12 stays 12 and 13 becomes 1.
        if (step.TwelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
        AppendNumber(hour, count > 2 ? 2 : count);
        break;
      }
      case u'N': AppendNumber(Time().Minute, count > 2 ? 2 : count); break;
      case u'S': AppendNumber(Time().Second, count > 2 ? 2 : count); break;
      // Pads 7 milliseconds to 007 for zzz; longer runs count as three.
      case u'Z': AppendNumber(Time().Millisecond, count > 3 ? 3 : count); break;
      case u'T': AppendNested(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, level); break;
      case u'C': {
        AppendNested(FSettings.ShortDateFormat, level);
        const TTimeParts& time = Time();
        // Milliseconds are not looked at: half a second past midnight prints the date only.
        if (time.Hour != 0 || time.Minute != 0 || time.Second != 0) {
          FOut += u' ';
          AppendNested(FSettings.LongTimeFormat, level);
        }
        break;
      }
      case u'E':  // the Gregorian calendar has one era: its year is the year
        if (count == 1)
          AppendNumber(Date().Year, 1);
        else
          AppendNumber(Date().Year % 100, 2);
        break;
      case u'G': break;  // and its era has no name of its own
      case u'A': AppendAmPm(step); break;
    }
  }
}

}  // namespace

// An empty pattern acts as c: short date, then the time unless it is midnight.
TCompiledDatePattern::TCompiledDatePattern(const String& pattern, const TDatePatternRules& rules)
    : FSteps(Compile(pattern.empty() ? String(u"c") : pattern)), FRules(rules) {}

String TCompiledDatePattern::Format(double value, const TFormatSettings& settings) const {
  TDateWriter writer(settings, value, FRules);
  writer.Append(FSteps, 1);
  return writer.Take();
}
