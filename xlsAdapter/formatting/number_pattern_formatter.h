#pragma once
// The number pattern language of the engine's number formatting: the shared
// number pattern core (platform/rtl/number_pattern.h) under the spreadsheet's
// rules: 18 significant digits, "?" placeholders and fractions, no sections
// (the caller cuts them).
#include "platform/rtl/number_pattern.h"

// A pattern scanned once and applied to any number of values.
class TNumberPattern : public TCompiledNumberPattern {
 public:
  explicit TNumberPattern(String pattern) : TCompiledNumberPattern(std::move(pattern), SpreadsheetNumberRules) {}
};

String FormatNumberPattern(const String& pattern, long double value, const TFormatSettings& settings);
