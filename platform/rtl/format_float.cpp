// FormatFloat: a value through a number pattern of the class library.
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_pattern.h"

String FormatFloat(const String& pattern, long double value) { return FormatFloat(pattern, value, FormatSettings); }

String FormatFloat(const String& pattern, long double value, const TFormatSettings& settings) {
  if (pattern.empty()) return FloatToText(value, ffGeneral, 15, 0, settings);
  return TCompiledNumberPattern(pattern, ClassLibraryNumberRules).Format(value, settings);
}
