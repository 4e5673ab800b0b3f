// Text to dates and times: StrToDate, StrToTime, StrToDateTime and the lenient
// automation conversion VarDateFromStr.
#include <cmath>
#include <optional>
#include <vector>

#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/messages.h"

namespace {

enum class DateOrder { MDY, DMY, YMD };

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The first E, Y, M or D in the format decides: dd.mm.yyyy gives DMY, yyyy-mm-dd gives YMD, and a
// format with none of them gives MDY.
DateOrder DateOrderOf(const String& shortDateFormat) {
  for (char16_t c : shortDateFormat) {
    switch (Upper(c)) {
      case u'E': case u'Y': return DateOrder::YMD;
      case u'M': return DateOrder::MDY;
      case u'D': return DateOrder::DMY;
      default: break;
    }
  }
  return DateOrder::MDY;
}

uint16_t CurrentYear() {
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(Date(), year, month, day);
  return year;
}

// A year of one or two digits moves into the settings' century window.
int WindowYear(int year, int digits, const TFormatSettings& settings) {
  // Goes by the digits typed, not the value, so 0030 stays the year 30.
  if (digits > 2) return year;
  // With 2024 as the current year and a window of 50, base is 1974: 80 becomes 1980 and stays,
  // while 30 becomes 1930, lies before base and moves to 2030. A window of 0 leaves the year in
  // the current century.
  int base = CurrentYear() - settings.TwoDigitYearCenturyWindow;
  year += base / 100 * 100;
  if (settings.TwoDigitYearCenturyWindow > 0 && year < base) year += 100;
  return year;
}

bool Encode(int year, int month, int day, TDateTime& value) {
  // Only coarse limits: 30 February passes here and is left to TryEncodeDate.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  return TryEncodeDate(static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day), value);
}

// Before day zero the fraction still counts forward in time, so it is subtracted: day -2 at 6:00
// is -2.25.
TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

// The class library's scanner over one text.
class Scanner {
 public:
  Scanner(const String& text, const TFormatSettings& settings) : FText(text), FSettings(settings) {}

  bool AtEnd() {
    SkipBlanks();
    return FPos >= FText.size();
  }

  // Needs two numbers with the date separator between them; a third is optional. Stops after the
  // date without checking what follows, so callers use AtEnd or go on with ScanTime.
  bool ScanDate(TDateTime& value) {
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!(ScanNumber(n1, l1) && ScanChar(FSettings.DateSeparator) && ScanNumber(n2, l2))) return false;
    int year = 0, month = 0, day = 0;
    const DateOrder order = DateOrderOf(FSettings.ShortDateFormat);
    // A second separator commits to a third number: 1/2/ is refused.
    if (ScanChar(FSettings.DateSeparator)) {
      if (!ScanNumber(n3, l3)) return false;
      switch (order) {
        case DateOrder::MDY: year = WindowYear(n3, l3, FSettings); month = n1; day = n2; break;
        case DateOrder::DMY: year = WindowYear(n3, l3, FSettings); month = n2; day = n1; break;
        case DateOrder::YMD: year = WindowYear(n1, l1, FSettings); month = n2; day = n3; break;
      }
    } else {
      // Without a year the current one is used, and YMD reads the two numbers as month and day,
      // like MDY.
      year = CurrentYear();
      if (order == DateOrder::DMY) {
        day = n1;
        month = n2;
      } else {
        month = n1;
        day = n2;
      }
    }
    ScanChar(u'.');
    SkipBlanks();
    return Encode(year, month, day, value);
  }

  bool ScanTime(TDateTime& value) {
    // The AM/PM text may stand before the hour or after the time; the later scan runs only if the
    // first found none, so AM 7 PM leaves PM over and AtEnd fails.
    int baseHour = ScanAmPm();
    if (baseHour >= 0) SkipBlanks();
    int hour = 0, minute = 0, second = 0, millisecond = 0, digits = 0;
    if (!ScanNumber(hour, digits)) return false;
    if (ScanChar(FSettings.TimeSeparator)) {
      if (!ScanNumber(minute, digits)) return false;
      if (ScanChar(FSettings.TimeSeparator)) {
        if (!ScanNumber(second, digits)) return false;
        if (ScanChar(FSettings.DecimalSeparator) && !ScanNumber(millisecond, digits)) return false;
      }
    }
    if (baseHour < 0) baseHour = ScanAmPm();
    if (baseHour >= 0) {
      // On the 12-hour clock 12 AM becomes 0, 12 PM becomes 12 and 7 PM becomes 19; 0 and 13 are
      // refused.
      if (hour == 0 || hour > 12) return false;
      if (hour == 12) hour = 0;
      hour += baseHour;
    }
    SkipBlanks();
    if (hour >= 24 || minute >= 60 || second >= 60 || millisecond >= 1000) return false;
    return TryEncodeTime(static_cast<uint16_t>(hour), static_cast<uint16_t>(minute), static_cast<uint16_t>(second),
                         static_cast<uint16_t>(millisecond), value);
  }

 private:
  void SkipBlanks() {
    while (FPos < FText.size() && FText[FPos] == u' ') ++FPos;
  }

  // Up to four digits, as the class library reads them.
  bool ScanNumber(int& value, int& digits) {
    SkipBlanks();
    value = 0;
    digits = 0;
    // The limit is on the value, so leading zeros do not use it up: 00012 is read whole, while
    // 12345 stops after 1234 and leaves the 5 for the next scan to trip over.
    while (FPos < FText.size() && IsDigit(FText[FPos]) && value < 1000) {
      value = value * 10 + (FText[FPos++] - u'0');
      ++digits;
    }
    return digits > 0;
  }

  bool ScanChar(char16_t c) {
    SkipBlanks();
    if (c == 0 || FPos >= FText.size() || FText[FPos] != c) return false;
    ++FPos;
    return true;
  }

  bool ScanString(const String& word) {
    SkipBlanks();
    // FPos is at most the text size here, so the subtraction cannot wrap. An empty word would
    // match everywhere and is refused.
    if (word.empty() || FText.size() - FPos < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
      if (Upper(FText[FPos + i]) != Upper(word[i])) return false;
    FPos += word.size();
    return true;
  }

  // 0 for an AM text, 12 for a PM text, -1 for neither.
  int ScanAmPm() {
    if (ScanString(FSettings.TimeAMString) || ScanString(u"AM")) return 0;
    if (ScanString(FSettings.TimePMString) || ScanString(u"PM")) return 12;
    return -1;
  }

  // Both are references, so the text and settings must outlive the scanner.
  const String& FText;
  const TFormatSettings& FSettings;
  size_t FPos = 0;
};

bool ParseDate(const String& text, const TFormatSettings& settings, TDateTime& value) {
  Scanner scanner(text, settings);
  // Scans into a local, so value keeps its old content when the text is refused.
  TDateTime date = 0;
  if (!scanner.ScanDate(date) || !scanner.AtEnd()) return false;
  value = date;
  return true;
}

bool ParseTime(const String& text, const TFormatSettings& settings, TDateTime& value) {
  Scanner scanner(text, settings);
  TDateTime time = 0;
  if (!scanner.ScanTime(time) || !scanner.AtEnd()) return false;
  value = time;
  return true;
}

bool ParseDateTime(const String& text, const TFormatSettings& settings, TDateTime& value) {
  Scanner scanner(text, settings);
  TDateTime date = 0;
  TDateTime time = 0;
  // One scanner runs through both parts, so the time starts where the date stopped; a date alone
  // keeps time 0. If this fails, the whole text is tried again as a time, which is how 12:30 is
  // accepted where the date separator is a slash.
  if (scanner.ScanDate(date) && (scanner.AtEnd() || (scanner.ScanTime(time) && scanner.AtEnd()))) {
    value = Combine(date, time);
    return true;
  }
  return ParseTime(text, settings, value);
}

// The lenient conversion: tokens of numbers, month names and one time group.
class LenientDateReader {
 public:
  LenientDateReader(const String& text, const TFormatSettings& settings) : FText(text), FSettings(settings) {}

  bool Read(TDateTime& value) {
    if (!Tokenize()) return false;
    // Only a time was found, or nothing at all; empty text ends here with false.
    if (FNumbers.empty() && !FMonthName) {
      if (!FTime) return false;
      value = *FTime;
      return true;
    }
    TDateTime date = 0;
    if (!ResolveDate(date)) return false;
    value = Combine(date, FTime.value_or(0));
    return true;
  }

 private:
  // digits keeps the typed length, which ResolveDate uses to tell a year from a day: 05 and 2005
  // differ in it.
  struct Number {
    int value;
    int digits;
  };

  bool IsDateSeparator(char16_t c) const {
    return c == u' ' || c == u',' || c == u'/' || c == u'-' || c == u'.' || c == FSettings.DateSeparator;
  }

  // Splits the text into numbers, one month name and one time; separators only divide and may
  // repeat or mix. The order of the numbers is kept for ResolveDate.
  bool Tokenize() {
    size_t i = 0;
    while (i < FText.size()) {
      const char16_t c = FText[i];
      if (IsDigit(c)) {
        size_t end = i;
        while (end < FText.size() && IsDigit(FText[end])) ++end;
        // Longer runs are refused, which also keeps std::stoi below in range.
        if (end - i > 4) return false;
        const bool timeFollows = end < FText.size() && (FText[end] == FSettings.TimeSeparator || FText[end] == u':');
        if (timeFollows) {
          if (FTime) return false;
          if (!ReadTime(i)) return false;
          continue;
        }
        FNumbers.push_back({std::stoi(StringToUtf8(FText.substr(i, end - i))), static_cast<int>(end - i)});
        i = end;
      } else if (IsDateSeparator(c)) {
        ++i;
      } else if (!ReadWord(i)) {
        return false;
      }
    }
    return FNumbers.size() <= 3;
  }

  // A time group "h:m[:s]" with an optional AM/PM word after it.
  bool ReadTime(size_t& i) {
    size_t end = i;
    while (end < FText.size() && (IsDigit(FText[end]) || FText[end] == FSettings.TimeSeparator || FText[end] == u':' ||
                                  FText[end] == FSettings.DecimalSeparator))
      ++end;
    while (end < FText.size() && FText[end] == u' ') ++end;
    size_t wordEnd = end;
    while (wordEnd < FText.size() && !IsDigit(FText[wordEnd]) && !IsDateSeparator(FText[wordEnd])) ++wordEnd;
    String group = FText.substr(i, end - i);
    const String word = FText.substr(end, wordEnd - end);
    TFormatSettings settings = FSettings;
    // Both separators become a colon, in the group and in a copy of the settings, so 12:30 parses
    // even where the locale uses another one.
    settings.TimeSeparator = u':';
    for (char16_t& ch : group)
      if (ch == FSettings.TimeSeparator) ch = u':';
    TDateTime time = 0;
    // Tried with the word first: 3:30 pm takes both. In 3:30 May 5 the word is no AM/PM text, so
    // the group alone is parsed and i stops before May, which the main loop then reads as a month.
    if (!word.empty() && ParseTime(group + word, settings, time)) {
      i = wordEnd;
    } else if (ParseTime(group, settings, time)) {
      i = end;
    } else {
      return false;
    }
    FTime = time;
    return true;
  }

  bool ReadWord(size_t& i) {
    size_t end = i;
    while (end < FText.size() && !IsDigit(FText[end]) && !IsDateSeparator(FText[end])) ++end;
    const String word = FText.substr(i, end - i);
    i = end;
    // In 2024-05-06T07:08 the word ends at the digit after T, so 07:08 follows as a time group.
    if (word.size() == 1 && Upper(word[0]) == u'T') return true;  // ISO date-time joint
    const int month = MonthOf(word);
    // An unknown word or a second month name fails the whole text.
    if (month == 0 || FMonthName) return false;
    FMonthName = month;
    return true;
  }

  static bool SameText(const String& a, const String& b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
  }

  int MonthOf(const String& word) const {
    // The English names, made once: every word of a text is tried as a month.
    static const TFormatSettings english = [] {
      TFormatSettings settings;
      GetLocaleFormatSettings(1033, settings);
      return settings;
    }();
    // The caller's names win over the English ones, and the first match in month order counts.
    for (const TFormatSettings* settings : {&FSettings, &english})
      for (int m = 0; m < 12; ++m)
        if (SameText(word, settings->LongMonthNames[m]) || SameText(word, settings->ShortMonthNames[m])) return m + 1;
    return 0;
  }

  bool ResolveDate(TDateTime& date) const {
    const DateOrder order = DateOrderOf(FSettings.ShortDateFormat);
    auto year = [&](const Number& n) { return WindowYear(n.value, n.digits, FSettings); };
    const size_t count = FNumbers.size();
    if (FMonthName) {
      // The single number is taken as the day, so May 5 works and May 2020 fails.
      if (count == 1) return Encode(CurrentYear(), *FMonthName, FNumbers[0].value, date);
      if (count != 2) return false;
      const Number& a = FNumbers[0];
      const Number& b = FNumbers[1];
      // The first number is the year if it was typed with more than two digits or cannot be a day:
      // 2020 May 5 and 45 May 5 start with the year, but 5 May 20 has day 5.
      if (a.digits > 2 || a.value > 31) return Encode(year(a), *FMonthName, b.value, date);
      return Encode(year(b), *FMonthName, a.value, date);
    }
    if (count == 2) {
      const int first = FNumbers[0].value;
      const int second = FNumbers[1].value;
      // The order of the settings is tried first, the swapped one only if that is no date: 25/12
      // under MDY fails as month 25 and becomes 25 December.
      if (order == DateOrder::DMY) return Encode(CurrentYear(), second, first, date) || Encode(CurrentYear(), first, second, date);
      return Encode(CurrentYear(), first, second, date) || Encode(CurrentYear(), second, first, date);
    }
    if (count != 3) return false;
    const Number& a = FNumbers[0];
    const Number& b = FNumbers[1];
    const Number& c = FNumbers[2];
    // With the year first, month and day are not swapped: 2020-25-12 fails.
    if (order == DateOrder::YMD || a.digits > 2 || a.value > 31) return Encode(year(a), b.value, c.value, date);
    if (order == DateOrder::DMY) return Encode(year(c), b.value, a.value, date) || Encode(year(c), a.value, b.value, date);
    return Encode(year(c), a.value, b.value, date) || Encode(year(c), b.value, a.value, date);
  }

  const String& FText;
  const TFormatSettings& FSettings;
  std::vector<Number> FNumbers;
  std::optional<int> FMonthName;
  std::optional<TDateTime> FTime;
};

}  // namespace

TDateTime StrToDate(const String& text) { return StrToDate(text, FormatSettings); }

// Raises EConvertError naming the text; the Try forms below return false and leave value as it
// was.
TDateTime StrToDate(const String& text, const TFormatSettings& settings) {
  TDateTime value = 0;
  if (!ParseDate(text, settings, value)) throw EConvertError(Messages::SInvalidDate, {text});
  return value;
}

bool TryStrToDate(const String& text, TDateTime& value) { return ParseDate(text, FormatSettings, value); }
bool TryStrToDate(const String& text, TDateTime& value, const TFormatSettings& settings) {
  return ParseDate(text, settings, value);
}

TDateTime StrToTime(const String& text) { return StrToTime(text, FormatSettings); }

TDateTime StrToTime(const String& text, const TFormatSettings& settings) {
  TDateTime value = 0;
  if (!ParseTime(text, settings, value)) throw EConvertError(Messages::SInvalidTime, {text});
  return value;
}

bool TryStrToTime(const String& text, TDateTime& value) { return ParseTime(text, FormatSettings, value); }
bool TryStrToTime(const String& text, TDateTime& value, const TFormatSettings& settings) {
  return ParseTime(text, settings, value);
}

TDateTime StrToDateTime(const String& text) { return StrToDateTime(text, FormatSettings); }

TDateTime StrToDateTime(const String& text, const TFormatSettings& settings) {
  TDateTime value = 0;
  if (!ParseDateTime(text, settings, value)) throw EConvertError(Messages::SInvalidDateTime, {text});
  return value;
}

bool TryStrToDateTime(const String& text, TDateTime& value) { return ParseDateTime(text, FormatSettings, value); }
bool TryStrToDateTime(const String& text, TDateTime& value, const TFormatSettings& settings) {
  return ParseDateTime(text, settings, value);
}

bool VarDateFromStr(const String& text, TDateTime& value) { return VarDateFromStr(text, value, FormatSettings); }

bool VarDateFromStr(const String& text, TDateTime& value, const TFormatSettings& settings) {
  // The strict reading wins; the lenient one sees only text it refused, such as 5 May 2020.
  if (ParseDateTime(text, settings, value)) return true;
  return LenientDateReader(text, settings).Read(value);
}
