/*
 * Turns a time of day into separator-joined text and reads such text back while it may still be
 * half typed. Writing pads each part to two digits, so an in-range time is always 8 or 5
 * characters long, and the parser tests that length first. It then counts the separators, reads
 * blanks as zeros and checks the range of each part; a failed test gives an empty optional.
 */
#include "controls/dropdown/timepicker/time_text.h"

#include <algorithm>

#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"

namespace {

constexpr size_t kLengthWithSeconds = 8;
constexpr size_t kLengthWithoutSeconds = 5;

bool IsDigit(char16_t ch) { return ch >= u'0' && ch <= u'9'; }

String TrimBlanks(const String& text) {
  const size_t first = text.find_first_not_of(u' ');
  if (first == String::npos) return {};
  const size_t last = text.find_last_not_of(u' ');
  return text.substr(first, last - first + 1);
}

// A text of digits only; an empty text is 0. Longer texts than the format's
// parts fail the range check later rather than overflowing here.
std::optional<uint16_t> TimeNumber(const String& text) {
  if (text.size() > 4 || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  uint16_t value = 0;
  for (const char16_t ch : text) value = static_cast<uint16_t>(value * 10 + (ch - u'0'));
  return value;
}

}  // namespace

// The sign is dropped before the fraction is taken, because a TDateTime counts its time forward
// even on days before its base day: -1.25 gives 0.25, which is 06:00.
TDateTime TimeOfDay(TDateTime value) { return static_cast<TDateTime>(Frac(value < 0 ? -value : value)); }

String TwoDigitText(uint16_t value) {
  const String text = UIntToStr(value);
  return text.size() == 1 ? u"0" + text : text;
}

String FormatTimeText(uint16_t hour, uint16_t minute, uint16_t second, bool showSeconds, char16_t separator) {
  String text = TwoDigitText(hour) + separator + TwoDigitText(minute);
  if (showSeconds) text += separator + TwoDigitText(second);
  return text;
}

String TimeEditMask(bool showSeconds, char16_t separator) {
  String mask = String(u"!90") + separator + u"00";
  if (showSeconds) mask += separator + String(u"00");
  return mask + u";1; ";
}

bool IsCompleteTimeText(const String& text, bool showSeconds, char16_t separator) {
  return std::count(text.begin(), text.end(), separator) == (showSeconds ? 2 : 1);
}

std::optional<TTimeTextParts> ParseTimeText(const String& text, bool showSeconds, char16_t separator) {
  if (text.empty()) return std::nullopt;
  // Only blanks at the ends are trimmed for this count, so "12: 5" keeps its 5 characters and is
  // read as 12:05, while "12:3 " has 4 and is refused.
  if (TrimBlanks(text).size() != (showSeconds ? kLengthWithSeconds : kLengthWithoutSeconds)) return std::nullopt;
  if (!IsCompleteTimeText(text, showSeconds, separator)) return std::nullopt;
  String work = text;
  std::replace(work.begin(), work.end(), u' ', u'0');
  const size_t first = work.find(separator);
  const size_t second = showSeconds ? work.find(separator, first + 1) : String::npos;
  const auto hour = TimeNumber(work.substr(0, first));
  // In "12:34:56" the separators are at 2 and 5, so the minute is 5 - 2 - 1 = 2 characters long;
  // without seconds it runs to the end.
  const auto minute = TimeNumber(work.substr(first + 1, second == String::npos ? String::npos : second - first - 1));
  const auto sec = showSeconds ? TimeNumber(work.substr(second + 1)) : std::optional<uint16_t>{0};
  if (!hour || !minute || !sec) return std::nullopt;
  // The mask lets 25:00 or 12:61 through; such a text waits until it is valid.
  if (*hour > 23 || *minute > 59 || *sec > 59) return std::nullopt;
  return TTimeTextParts{*hour, *minute, *sec};
}
