/*
 * Turns a picker format into a list of fields and does the text and arithmetic for each one. A
 * locale format passes through PickerFormatFromLocale and then ParseDateTimeFormat; the resulting
 * fields are shown with FormatDateField and changed with StepDateField or SetDateField. All work
 * on TDateTimeParts, plain integers split from a TDateTime by From and joined again by ToDateTime.
 * Nothing is kept between calls. The parts must form a real date before they are encoded, which is
 * why both changing functions end by pulling the day back into its month.
 */
#include "platform/ui/controls/dates/date_time_fields.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "platform/rtl/date_time.h"
#include "platform/rtl/number_format.h"

namespace {
String Padded(int32_t value, int32_t width) {
  String text = IntToStr(value);
  while (static_cast<int32_t>(text.size()) < width) text.insert(text.begin(), u'0');
  return text;
}

// Brings value into low..high, both ends included. The remainder of a negative number is negative
// in C++, so span is added before the second remainder: Wrap(0, 1, 12) gives (-1 + 12) % 12 + 1 =
// 12.
int32_t Wrap(int32_t value, int32_t low, int32_t high) {
  int32_t span = high - low + 1;
  return ((value - low) % span + span) % span + low;
}

// Needed after a change of month or year: 31 January stepped to February becomes the 28th or 29th.
// Year and Month must already be in range, since the month's length is looked up from them.
void ClampDay(TDateTimeParts& parts) {
  parts.Day = std::min<int32_t>(parts.Day, DaysInAMonth(static_cast<uint16_t>(parts.Year), static_cast<uint16_t>(parts.Month)));
}

bool StartsWithNoCase(const String& text, size_t at, const String& word) {
  if (at + word.size() > text.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (std::towlower(text[at + i]) != std::towlower(word[i])) return false;
  }
  return true;
}
}  // namespace

TDateTimeParts TDateTimeParts::From(TDateTime value) {
  uint16_t y, mo, d, h, mi, s, ms;
  DecodeDateTime(value, y, mo, d, h, mi, s, ms);
  return {y, mo, d, h, mi, s};
}

// A TDateTime before day zero keeps its time as a fraction counted away from zero, so the time is
// subtracted there. Day -1 at 06:00 is -1.25, not -0.75, which would be 18:00 on day 0.
TDateTime TDateTimeParts::ToDateTime() const {
  TDateTime date = EncodeDate(static_cast<uint16_t>(Year), static_cast<uint16_t>(Month), static_cast<uint16_t>(Day));
  TDateTime time = EncodeTime(static_cast<uint16_t>(Hour), static_cast<uint16_t>(Minute), static_cast<uint16_t>(Second), 0);
  return date < 0 ? date - time : date + time;
}

std::vector<TDateField> ParseDateTimeFormat(const String& format) {
  std::vector<TDateField> fields;
  // Joins neighbouring literals into one field, so quoted text followed by a space or a comma is
  // measured and drawn as one piece.
  auto literal = [&](const String& text) {
    if (!fields.empty() && fields.back().Kind == TDateFieldKind::Literal) {
      fields.back().Text += text;
    } else {
      fields.push_back({TDateFieldKind::Literal, 0, text});
    }
  };
  size_t i = 0;
  while (i < format.size()) {
    char16_t c = format[i];
    if (c == u'\'') {
      size_t end = i + 1;
      String text;
      while (end < format.size()) {
        if (format[end] == u'\'') {
          // A doubled quote inside quoted text stands for one quote and does not end the text. If
          // the closing quote is missing, the text runs to the end of the format.
          if (end + 1 < format.size() && format[end + 1] == u'\'') {
            text += u'\'';
            end += 2;
            continue;
          }
          break;
        }
        text += format[end++];
      }
      // Two quotes with nothing between them stand for a quote character. The loop above stops at
      // the second one with text still empty, so the quote is put in here.
      if (i + 1 < format.size() && format[i + 1] == u'\'' && text.empty()) text = u"'";
      literal(text);
      i = end + 1;
      continue;
    }
    size_t run = i;
    while (run < format.size() && format[run] == c) ++run;
    int32_t letters = static_cast<int32_t>(run - i);
    TDateFieldKind kind;
    switch (c) {
      // One or two letters give the day's number, three or more its name. The name is a separate
      // kind because it can be neither stepped nor typed.
      case u'd': kind = letters >= 3 ? TDateFieldKind::DayName : TDateFieldKind::Day; break;
      case u'M': kind = TDateFieldKind::Month; break;
      case u'y': kind = TDateFieldKind::Year; break;
      case u'h': kind = TDateFieldKind::Hour12; break;
      case u'H': kind = TDateFieldKind::Hour24; break;
      case u'm': kind = TDateFieldKind::Minute; break;
      case u's': kind = TDateFieldKind::Second; break;
      case u't': kind = TDateFieldKind::AmPm; break;
      default:
        literal(format.substr(i, letters));
        i = run;
        continue;
    }
    // Runs longer than four letters count as four, so FormatDateField only has to tell 1 to 4
    // apart.
    fields.push_back({kind, std::min(letters, 4), {}});
    i = run;
  }
  return fields;
}

// Works from left to right, remembering the last field letter to settle what an m means. For
// example "h:mm AMPM" with ':' as the separator becomes "h':'mm tt". Separators are quoted so that
// ParseDateTimeFormat takes them as literals whatever characters they hold.
String PickerFormatFromLocale(const String& localeFormat, const TFormatSettings& settings) {
  String result;
  // The last field letter, upper case: an m right after an hour is the minute, else the month.
  char16_t lastLetter = 0;
  for (size_t i = 0; i < localeFormat.size();) {
    char16_t c = localeFormat[i];
    if (c == u'm' || c == u'M') {
      char16_t field = lastLetter == u'H' ? u'm' : u'M';
      for (; i < localeFormat.size() && (localeFormat[i] == u'm' || localeFormat[i] == u'M'); ++i) result += field;
      // After a run of m the letter is no longer an hour, so a later m counts as the month unless
      // another h comes first.
      lastLetter = u'M';
      continue;
    }
    if (std::iswalpha(c)) lastLetter = static_cast<char16_t>(std::towupper(c));
    // The whole marker is consumed at its first letter; otherwise the m inside it would reach the
    // month and minute branch above.
    if (StartsWithNoCase(localeFormat, i, u"ampm") || StartsWithNoCase(localeFormat, i, u"am/pm")) {
      result += u"tt";
      i += StartsWithNoCase(localeFormat, i, u"ampm") ? 4 : 5;
    } else if (StartsWithNoCase(localeFormat, i, u"a/p")) {
      result += u"t";
      i += 3;
    } else if (c == u'/') {
      result += String(u"'") + settings.DateSeparator + u"'";
      ++i;
    } else if (c == u':') {
      result += String(u"'") + settings.TimeSeparator + u"'";
      ++i;
    } else if (c == u'n' || c == u'N') {
      result += u'm';
      ++i;
    } else if (c == u'"') {
      size_t end = localeFormat.find(u'"', i + 1);
      // Without a closing quote the rest of the format is literal.
      if (end == String::npos) end = localeFormat.size();
      result += u"'" + localeFormat.substr(i + 1, end - i - 1) + u"'";
      i = end + 1;
    } else {
      result += c;
      ++i;
    }
  }
  // A 12-hour clock needs an AM/PM field; without one the hour runs 0-23.
  if (result.find(u't') == String::npos) {
    for (char16_t& ch : result) {
      if (ch == u'h') ch = u'H';
    }
  }
  return result;
}

String FormatDateField(const TDateField& field, const TDateTimeParts& parts, const TFormatSettings& settings) {
  int32_t two = field.Letters >= 2 ? 2 : 1;
  switch (field.Kind) {
    case TDateFieldKind::Literal: return field.Text;
    case TDateFieldKind::Day: return Padded(parts.Day, two);
    case TDateFieldKind::DayName: {
      TDateTimeParts date = parts;
      // The weekday depends on the date alone, so the time is cleared first. DayOfWeek counts from
      // 1 for Sunday, while the name arrays start at 0.
      date.Hour = date.Minute = date.Second = 0;
      int32_t weekDay = DayOfWeek(date.ToDateTime()) - 1;
      return field.Letters == 3 ? settings.ShortDayNames[static_cast<size_t>(weekDay)]
                                : settings.LongDayNames[static_cast<size_t>(weekDay)];
    }
    case TDateFieldKind::Month:
      if (field.Letters == 3) return settings.ShortMonthNames[static_cast<size_t>(parts.Month - 1)];
      if (field.Letters >= 4) return settings.LongMonthNames[static_cast<size_t>(parts.Month - 1)];
      return Padded(parts.Month, two);
    case TDateFieldKind::Year:
      // For 2005, y shows "5", yy shows "05", and three or more letters show "2005".
      return field.Letters <= 2 ? Padded(parts.Year % 100, two) : Padded(parts.Year, 4);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case TDateFieldKind::Hour12: return Padded(parts.Hour % 12 == 0 ? 12 : parts.Hour % 12, two);
    case TDateFieldKind::Hour24: return Padded(parts.Hour, two);
    case TDateFieldKind::Minute: return Padded(parts.Minute, two);
    case TDateFieldKind::Second: return Padded(parts.Second, two);
    case TDateFieldKind::AmPm: {
      const String& text = parts.Hour < 12 ? settings.TimeAMString : settings.TimePMString;
      return field.Letters == 1 ? text.substr(0, 1) : text;
    }
  }
  return {};
}

// Kinds that take no number give 0. SetDateField relies on this: their lowest value is 1, so no
// value passes its range check.
int32_t DateFieldMax(TDateFieldKind kind, const TDateTimeParts& parts) {
  switch (kind) {
    case TDateFieldKind::Day: return DaysInAMonth(static_cast<uint16_t>(parts.Year), static_cast<uint16_t>(parts.Month));
    case TDateFieldKind::Month: return 12;
    case TDateFieldKind::Year: return 9999;
    case TDateFieldKind::Hour12: return 12;
    case TDateFieldKind::Hour24: return 23;
    case TDateFieldKind::Minute: case TDateFieldKind::Second: return 59;
    default: return 0;
  }
}

TDateTimeParts StepDateField(TDateTimeParts parts, TDateFieldKind kind, int32_t delta) {
  switch (kind) {
    case TDateFieldKind::Day: parts.Day = Wrap(parts.Day + delta, 1, DateFieldMax(kind, parts)); break;
    case TDateFieldKind::DayName: break;
    case TDateFieldKind::Month: parts.Month = Wrap(parts.Month + delta, 1, 12); break;
    case TDateFieldKind::Year: parts.Year = Wrap(parts.Year + delta, 1, 9999); break;
    // The half of the day is kept and only the hour within it wraps: 23 plus 1 gives 12 + Wrap(12,
    // 0, 11) = 12, so 11 PM goes to 12 PM and not to midnight.
    case TDateFieldKind::Hour12: parts.Hour = parts.Hour / 12 * 12 + Wrap(parts.Hour % 12 + delta, 0, 11); break;
    case TDateFieldKind::Hour24: parts.Hour = Wrap(parts.Hour + delta, 0, 23); break;
    case TDateFieldKind::Minute: parts.Minute = Wrap(parts.Minute + delta, 0, 59); break;
    case TDateFieldKind::Second: parts.Second = Wrap(parts.Second + delta, 0, 59); break;
    case TDateFieldKind::AmPm:
      // Two steps lead back to the same half, so only an odd delta moves the hour by twelve. The
      // test against 0 also holds for negative deltas, whose remainder is -1.
      if (delta % 2 != 0) parts.Hour = (parts.Hour + 12) % 24;
      break;
    case TDateFieldKind::Literal: break;
  }
  ClampDay(parts);
  return parts;
}

// On false the parts are left untouched. A day is checked against the month already in parts, so
// 31 is refused while the month is April; a new month or year instead shortens the day to fit.
bool SetDateField(TDateTimeParts& parts, TDateFieldKind kind, int32_t value) {
  int32_t low = kind == TDateFieldKind::Hour24 || kind == TDateFieldKind::Minute || kind == TDateFieldKind::Second ? 0 : 1;
  if (value < low || value > DateFieldMax(kind, parts)) return false;
  switch (kind) {
    case TDateFieldKind::Day: parts.Day = value; break;
    case TDateFieldKind::Month: parts.Month = value; break;
    case TDateFieldKind::Year: parts.Year = value; break;
    // A typed 12 means hour 0 of the current half: at 15:00 it gives 12 + 0 = 12, and at 03:00 it
    // gives 0.
    case TDateFieldKind::Hour12: parts.Hour = parts.Hour / 12 * 12 + value % 12; break;
    case TDateFieldKind::Hour24: parts.Hour = value; break;
    case TDateFieldKind::Minute: parts.Minute = value; break;
    case TDateFieldKind::Second: parts.Second = value; break;
    default: return false;
  }
  ClampDay(parts);
  return true;
}

// Zero tells the caller that the field takes no digits. Months shown by name still accept two.
int32_t DateFieldDigits(const TDateField& field) {
  switch (field.Kind) {
    case TDateFieldKind::Year: return field.Letters <= 2 ? 2 : 4;
    case TDateFieldKind::Day: case TDateFieldKind::Month: case TDateFieldKind::Hour12:
    case TDateFieldKind::Hour24: case TDateFieldKind::Minute: case TDateFieldKind::Second: return 2;
    default: return 0;
  }
}
