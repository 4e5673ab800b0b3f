/*
 * Compiles the pattern anew on each call, under the spreadsheet's date rules, and formats one
 * value.
 */
#include "xlsAdapter/formatting/date_pattern_formatter.h"

#include "platform/rtl/date_pattern.h"

String FormatDatePattern(const String& pattern, const TFormatSettings& settings, double value) {
  return TCompiledDatePattern(pattern, SpreadsheetDateRules).Format(value, settings);
}
