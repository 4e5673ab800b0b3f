/*
 * Gives the format text for a built-in number format id. Most ids come straight from a fixed
 * table, while ids 14 and 22 are first built from the thread locale's date order and separators.
 * If the locale's short date pattern names no day, month or year, these two fall back to the table
 * as well.
 */
#include "xlsAdapter/formatting/builtin_number_formats.h"

#include "xlsAdapter/formatting/engine_locale.h"

namespace {

const char16_t* TableFormat(int32_t id) {
  switch (id) {
    case 1: return u"0";
    case 2: return u"0.00";
    case 3: return u"#,##0";
    case 4: return u"#,##0.00";
    case 9: return u"0%";
    case 10: return u"0.00%";
    case 11: return u"0.00E+00";
    case 12: return u"# ?/?";  // as other programs read id 12: "?/?" alone showed 7.25 as 29/4
    case 13: return u"# ?\?/??";
    case 14: return u"mm/dd/YYYY";
    case 15: return u"DD-MMM-YY";
    case 16: return u"DD-MMM";
    case 17: return u"MMM-YY";
    case 18: return u"h:mm AM/PM";
    case 19: return u"h:mm:ss AM/PM";
    case 20: return u"hh:mm";
    case 21: return u"hh:mm:ss";
    case 22: return u"mm/dd/YYYY hh:mm";
    case 37: return u"#,##0 _$;-#,##0 _$";
    case 38: return u"#,##0 _$;[Red]-#,##0 _$";
    case 39: return u"#,##0.00 _$;-#,##0.00 _$";
    case 40: return u"#,##0.00 _$;[Red]-#,##0.00 _$";
    case 45: return u"mm:ss";
    case 46: return u"[h]:mm:ss";
    case 47: return u"mm:ss,0";
    case 48: return u"##0.0E+0";
    case 49: return u"@";
    // Covers id 0, the gaps such as 5 to 8 and 23 to 36, and ids outside the range.
    default: return u"";
  }
}

// Day, month and year in the order of the locale's short date format, or the
// empty text when that format names none of them.
String LocaleShortDate() {
  const TFormatSettings& settings = ThreadLocaleFormatSettings();
  const String separator(1, settings.DateSeparator);
  // The first date letter decides the whole order. With "d.M.yy" and separator "." the result is
  // "dd.mm.YYYY"; the digit counts of the locale's pattern are not kept.
  for (char16_t c : settings.ShortDateFormat) {
    switch (c) {
      case u'y':
      case u'Y': return u"YYYY" + separator + u"mm" + separator + u"dd";
      case u'm':
      case u'M': return u"mm" + separator + u"dd" + separator + u"YYYY";
      case u'd':
      case u'D': return u"dd" + separator + u"mm" + separator + u"YYYY";
    }
  }
  return String();
}

}  // namespace

String BuiltInFormat(int32_t FormatId) {
  if (FormatId == 14 || FormatId == 22) {
    String date = LocaleShortDate();
    if (!date.empty()) {
      if (FormatId == 14) return date;
      return date + u" hh" + String(1, ThreadLocaleFormatSettings().TimeSeparator) + u"mm";
    }
  }
  return TableFormat(FormatId);
}
