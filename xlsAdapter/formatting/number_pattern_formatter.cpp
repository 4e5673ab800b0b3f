/*
 * Scans the pattern on every call; keep a TNumberPattern for repeated use.
 */
#include "xlsAdapter/formatting/number_pattern_formatter.h"

String FormatNumberPattern(const String& pattern, long double value, const TFormatSettings& settings) {
  return TNumberPattern(pattern).Format(value, settings);
}
