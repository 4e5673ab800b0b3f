#pragma once
// Date and time patterns ("dd/mm/yyyy", "h:nn am/pm", "c") for both the class
// library's FormatDateTime and the spreadsheet engine's date formats. A pattern
// is compiled once into steps and then applied to any number of values (days
// since 30 December 1899, the time of day as the fraction).
//
// Letters count in runs of the same letter, in any case: d, dd (day), ddd, dddd
// (short and long day name), ddddd (the short date pattern), dddddd or more (the
// long date pattern); m, mm (month), mmm, mmmm or more (short and long month
// name), and an m whose previous letter is h is the minute; y, yy (two-digit
// year), yyy or more (four digits); h, hh (hour, 1 to 12 when am/pm, a/p or
// ampm follows before the next h); n, nn (minute); s, ss (second); z, zz, zzz
// (milliseconds); am/pm, a/p (in the case written), ampm (the settings' strings);
// aaa, aaaa (day names); c (short date, then the long time unless the time is
// 00:00:00); t (short time), tt (long time); e (year), ee (two-digit year); g
// (era name: none). "/" and ":" are the settings' separators (nothing when they
// have none); quoted text is copied without its quotes; everything else is
// copied. The patterns that c, ddddd, dddddd, t and tt insert are read by the
// same rules, one level deep; an empty pattern means c.
#include <vector>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"

// Where the class library and the spreadsheet engine are specified to differ.
struct TDatePatternRules {
  // A value outside the calendar (the years 1 to 9999, or no number) raises
  // EConvertError once a code needs its date or time (engine); otherwise its
  // parts read as zeros and names are left out (class library).
  bool RaiseOutsideCalendar;
};

inline constexpr TDatePatternRules ClassLibraryDateRules{false};
inline constexpr TDatePatternRules SpreadsheetDateRules{true};

class TCompiledDatePattern {
 public:
  TCompiledDatePattern(const String& pattern, const TDatePatternRules& rules);

  String Format(double value, const TFormatSettings& settings) const;

  // A code (upper case; 0 for literal text) and its run length. Day names
  // written "aaa"/"aaaa" are the codes of "ddd"/"dddd"; "am/pm", "a/p" and
  // "ampm" are code 'A' with their length (5, 3, 4) and their letters.
  struct TStep {
    char16_t Code = 0;
    int Count = 0;
    bool TwelveHour = false;
    String Text;
  };

 private:
  std::vector<TStep> FSteps;
  TDatePatternRules FRules;
};
