#pragma once
// Number formatting of cell values: a value and the number-format text of its
// cell format give the text a spreadsheet shows, the text colour the format asks
// for, and whether the format shows a date or a time.
#include <cstdint>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/strings.h"
#include "platform/rtl/variant.h"
#include "xlsAdapter/formatting/cell_format.h"

// `colour` (red in the low byte) changes only when the chosen section starts
// with a colour tag. `settings` (absent: the engine's thread-locale settings)
// only name the long date and long time patterns of "[$-F800]" and "[$-F400]".
String FormatCellValue(const Variant& value, const String& format, bool dates1904, int32_t& colour,
                       const TFormatSettings* settings = nullptr);
// The same with a format read once.
String FormatCellValue(const Variant& value, const TCellFormat& format, bool dates1904, int32_t& colour,
                       const TFormatSettings* settings = nullptr);

// Formats the number 10: true when that shows a date or a time.
bool IsDateTimeFormat(const String& format, bool& hasDate, bool& hasTime, const TFormatSettings* settings = nullptr);

// What both rest on; clears the two flags first.
String FormatValueCore(const Variant& value, const TCellFormat& format, bool dates1904, int32_t& colour,
                       bool& hasDate, bool& hasTime, const TFormatSettings* settings);
