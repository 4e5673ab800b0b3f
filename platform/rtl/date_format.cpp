// FormatDateTime: a date-time through a date pattern of the class library.
#include "platform/rtl/date_pattern.h"
#include "platform/rtl/date_time.h"

String FormatDateTime(const String& pattern, TDateTime value) { return FormatDateTime(pattern, value, FormatSettings); }

String FormatDateTime(const String& pattern, TDateTime value, const TFormatSettings& settings) {
  return TCompiledDatePattern(pattern, ClassLibraryDateRules).Format(value, settings);
}
