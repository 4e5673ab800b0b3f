#pragma once
// Small routines shared by the spreadsheet engine and its callers: column
// letters, case-insensitive comparison text, file search, locale-independent
// number parsing, range offsets and the first state of a named range.
#include <cstdint>

#include "platform/rtl/strings.h"
#include "platform/rtl/variant.h"
#include "xlsAdapter/interface_types.h"

// 1 "A", 26 "Z", 27 "AA", 256 "IV", 703 "AAA". Callers pass 1 or more.
String ColumnNumberToLetters(int32_t column);

// Every UTF-16 unit upper-cased; for comparing sheet and defined names.
String UpperCaseUnicode(const String& text);

// A drive ("C:"), a UNC server and share, or a leading "\" or "/".
bool IsAbsoluteFileName(const String& fileName);

// The full name of an existing file: the name itself when absolute, else in
// `folder`, else beside the program. Raises Exception "Can't find the file "%s"".
String SearchFile(const String& folder, const String& fileName);

// A decimal number with "." as decimal point, an optional sign and exponent,
// after optional leading blanks; `value` is 0 unless the whole text is one.
bool TryParseInvariantNumber(const String& text, long double& value);

// True when `text` holds `pattern` at the 1-based `position`.
bool MatchesAt(const String& pattern, const String& text, int position);

// Every occurrence of `pattern`, ignoring case, replaced outside double quotes.
String ReplaceOutsideQuotes(const String& text, const String& pattern, const String& replacement);

// The plain text of a value with the program-wide settings: integers in decimal
// digits, floats with at most 15 significant digits, Booleans as "True"/"False".
String VariantToText(const Variant& value);

// The range with Top and Bottom moved by DeltaRow, Left and Right by DeltaCol.
TXlsCellRange OffsetRange(const TXlsCellRange& Range, int32_t DeltaRow, int32_t DeltaCol);

// No name, no definition, no option flags and sheet index 0.
void InitNamedRange(TXlsNamedRange& NamedRange);
