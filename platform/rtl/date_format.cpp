// FormatDateTime: a date-time through the class library's pattern letters.
#include <algorithm>
#include <cmath>

#include "platform/rtl/date_time.h"
#include "platform/rtl/number_format.h"

namespace {

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }

bool StartsWithNoCase(const String& text, size_t at, const char16_t* prefix) {
  for (size_t i = 0; prefix[i] != 0; ++i)
    if (at + i >= text.size() || Upper(text[at + i]) != Upper(prefix[i])) return false;
  return true;
}

String TwoDigits(int value) {
  String text = IntToStr(value);
  return text.size() < 2 ? u'0' + text : text;
}

String Padded(int value, size_t width) {
  String text = IntToStr(value);
  if (text.size() < width) text.insert(0, width - text.size(), u'0');
  return text;
}

class DateTimeWriter {
 public:
  DateTimeWriter(TDateTime value, const TFormatSettings& settings) : FSettings(settings) {
    DecodeDateTime(value, FYear, FMonth, FDay, FHour, FMinute, FSecond, FMillisecond);
    FDayOfWeek = DayOfWeek(value);
    FHasTime = value != std::trunc(value);
  }

  String Write(const String& pattern) {
    Append(pattern.empty() ? String(u"c") : pattern, 0);
    return FOut;
  }

 private:
  // Nested patterns (c, ddddd, t ...) go two levels deep at most.
  void Append(const String& pattern, int level) {
    char16_t lastToken = 0;
    size_t i = 0;
    while (i < pattern.size()) {
      const char16_t starter = pattern[i];
      char16_t token = Upper(starter);
      if (token >= u'A' && token <= u'Z') {
        if (token == u'M' && lastToken == u'H') token = u'N';
        lastToken = token;
      }
      size_t count = 1;
      auto countRun = [&](size_t limit) {
        count = 1;
        while (i + count < pattern.size() && Upper(pattern[i + count]) == Upper(starter) && count < limit) ++count;
      };
      switch (token) {
        case u'Y':
          countRun(4);
          FOut += count <= 2 ? TwoDigits(FYear % 100) : Padded(FYear, 4);
          break;
        case u'G':
          countRun(2);  // era name: none for the Gregorian calendar
          break;
        case u'E':
          countRun(2);
          FOut += count == 1 ? IntToStr(FYear) : TwoDigits(FYear % 100);
          break;
        case u'M':
          countRun(4);
          if (count == 1) FOut += IntToStr(FMonth);
          else if (count == 2) FOut += TwoDigits(FMonth);
          else if (FMonth >= 1) FOut += count == 3 ? FSettings.ShortMonthNames[FMonth - 1] : FSettings.LongMonthNames[FMonth - 1];
          break;
        case u'D':
          countRun(6);
          if (count == 1) FOut += IntToStr(FDay);
          else if (count == 2) FOut += TwoDigits(FDay);
          else if (count == 3 || count == 4) {
            if (FDayOfWeek >= 1) FOut += count == 3 ? FSettings.ShortDayNames[FDayOfWeek - 1] : FSettings.LongDayNames[FDayOfWeek - 1];
          } else if (level < 2) {
            Append(count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat, level + 1);
          }
          break;
        case u'H': {
          countRun(2);
          int hour = FHour;
          if (TwelveHourClock(pattern, i + count)) hour = hour % 12 == 0 ? 12 : hour % 12;
          FOut += count == 1 ? IntToStr(hour) : TwoDigits(hour);
          break;
        }
        case u'N':
          countRun(2);
          FOut += count == 1 ? IntToStr(FMinute) : TwoDigits(FMinute);
          break;
        case u'S':
          countRun(2);
          FOut += count == 1 ? IntToStr(FSecond) : TwoDigits(FSecond);
          break;
        case u'Z':
          countRun(3);
          FOut += count == 1 ? IntToStr(FMillisecond) : Padded(FMillisecond, 3);
          break;
        case u'T':
          countRun(2);
          if (level < 2) Append(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat, level + 1);
          break;
        case u'C':
          if (level < 2) {
            Append(FSettings.ShortDateFormat, level + 1);
            if (FHasTime) {
              FOut += u' ';
              Append(FSettings.LongTimeFormat, level + 1);
            }
          }
          break;
        case u'A':
          count = AmPm(pattern, i);
          break;
        case u'/':
          if (FSettings.DateSeparator != 0) FOut += FSettings.DateSeparator;
          break;
        case u':':
          if (FSettings.TimeSeparator != 0) FOut += FSettings.TimeSeparator;
          break;
        case u'"':
        case u'\'': {
          const size_t close = pattern.find(starter, i + 1);
          const size_t end = close == String::npos ? pattern.size() : close;
          FOut.append(pattern, i + 1, end - i - 1);
          count = end + 1 - i;
          break;
        }
        default:
          FOut += starter;
          break;
      }
      i += std::min(count, pattern.size() - i);
    }
  }

  // "am/pm", "a/p" or "ampm" at `at`: writes it and returns its length; a lone
  // "a" is written as it stands.
  size_t AmPm(const String& pattern, size_t at) {
    const bool pm = FHour >= 12;
    if (StartsWithNoCase(pattern, at, u"am/pm")) {
      FOut.append(pattern, at + (pm ? 3 : 0), 2);
      return 5;
    }
    if (StartsWithNoCase(pattern, at, u"a/p")) {
      FOut += pattern[at + (pm ? 2 : 0)];
      return 3;
    }
    if (StartsWithNoCase(pattern, at, u"ampm")) {
      FOut += pm ? FSettings.TimePMString : FSettings.TimeAMString;
      return 4;
    }
    FOut += pattern[at];
    return 1;
  }

  // Whether the next "a" outside quotes, before another hour, starts an am/pm specifier.
  static bool TwelveHourClock(const String& pattern, size_t from) {
    char16_t quote = 0;
    for (size_t i = from; i < pattern.size(); ++i) {
      const char16_t c = pattern[i];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == u'"' || c == u'\'') {
        quote = c;
      } else if (Upper(c) == u'A') {
        return StartsWithNoCase(pattern, i, u"am/pm") || StartsWithNoCase(pattern, i, u"a/p") ||
               StartsWithNoCase(pattern, i, u"ampm");
      } else if (Upper(c) == u'H') {
        return false;
      }
    }
    return false;
  }

  const TFormatSettings& FSettings;
  uint16_t FYear = 0, FMonth = 0, FDay = 0, FHour = 0, FMinute = 0, FSecond = 0, FMillisecond = 0;
  int FDayOfWeek = 0;
  bool FHasTime = false;
  String FOut;
};

}  // namespace

String FormatDateTime(const String& pattern, TDateTime value) { return FormatDateTime(pattern, value, FormatSettings); }

String FormatDateTime(const String& pattern, TDateTime value, const TFormatSettings& settings) {
  return DateTimeWriter(value, settings).Write(pattern);
}
