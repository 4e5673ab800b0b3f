#pragma once
// The filter-condition language of row filtering and search.
//
// Clauses are joined by "&" (and) and by "|", "^" or ";" (or), evaluated from
// left to right, and may be grouped in parentheses. A clause compares with
// ">", ">=", "<" or "<=" (numbers numerically, dates by date, anything else as
// text) or matches a pattern: "*" any run of characters, "?" one character, a
// leading "!" negates. Blanks outside double quotes do not count; a leading
// "=" is dropped. Without caseSensitive both sides are upper-cased.
//
// Filter texts come from users and settings: nesting depth costs no stack, and
// patterns with many "*" are matched in time bounded by the product of the
// pattern's and the value's length.
#include <vector>

#include "platform/rtl/strings.h"

bool MatchesFilterExpression(const String& expression, const String& value, bool caseSensitive);

// A filter expression read once, for matching many values: its clauses are
// found, its comparison operands converted and its patterns cut up when it is
// made, so each value costs only its own conversion and match. Answers as
// MatchesFilterExpression does under the number and date settings in force
// when it was made.
class TFilterExpression {
 public:
  TFilterExpression(const String& expression, bool caseSensitive);
  TFilterExpression(TFilterExpression&&) noexcept;
  TFilterExpression& operator=(TFilterExpression&&) noexcept;
  ~TFilterExpression();

  bool Matches(const String& value) const;
  // The same, upper-casing into scratch, which a caller matching value after
  // value keeps, so that a value costs no allocation.
  bool Matches(const String& value, String& scratch) const;

  struct TClause;

 private:
  String FText;
  std::vector<size_t> FClosing;
  std::vector<TClause> FClauses;
  bool FCaseSensitive;
};

// The helpers, as the matcher uses them.

// Every blank outside double quotes removed (a blank is inside when an odd
// number of double quotes precede it).
String RemoveBlanksOutsideQuotes(const String& text);
// The 1-based position of the first of chars that stands outside double quotes
// (an even number of quotes up to and including it); 0 when there is none.
int FindCharOutsideQuotes(const String& chars, const String& text);
// For a text that begins with "(": the 1-based position of the ")" that closes
// it; 0 when it is never closed.
int MatchingParenPos(const String& text);
// One clause, upper-casing both texts unless caseSensitive.
bool MatchFilterClause(const String& clause, const String& value, bool caseSensitive);
// One clause against a value as they are.
bool EvaluateFilterClause(const String& clause, const String& value);
