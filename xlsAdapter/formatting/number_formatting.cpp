/*
 * Turns a cell value into its shown text by sorting it on its variant type: numbers and dates go
 * to the compiled format's number formatting, strings to its text formatting, and the other types
 * get a fixed or plain text. Callers that hold just a format text go through a per-thread store of
 * compiled formats. All entry points end in FormatValueCore, so the test for date formats sees the
 * same flags as real formatting.
 */
#include "xlsAdapter/formatting/number_formatting.h"

#include <cmath>
#include <unordered_map>

#include "xlsAdapter/engine_utilities.h"

namespace {

enum class TValuePath { Empty, Numeric, DateTime, Text, Boolean, PlainText };

TValuePath PathOf(const Variant& value) {
  switch (VarType(value)) {
    case varEmpty:
    case varNull:
      return TValuePath::Empty;
    case varSmallint:
    case varInteger:
    case varInt64:
    case varByte:
    case varSingle:
    case varDouble:
    case varCurrency:
      return TValuePath::Numeric;
    case varDate:
      return TValuePath::DateTime;
    case varOleStr:
    case varStrArg:
    case varString:
    case varUString:
      return TValuePath::Text;
    case varBoolean:
      return TValuePath::Boolean;
    default:
      return TValuePath::PlainText;
  }
}

// Formats read from their text and kept by it: a workbook has few formats for
// many cells. The engine formats on one thread; the store starts afresh when it
// holds more formats than any workbook needs.
const TCellFormat& CellFormatOf(const String& text) {
  constexpr size_t MaxFormats = 1024;
  static thread_local std::unordered_map<String, TCellFormat> formats;
  if (const auto found = formats.find(text); found != formats.end()) return found->second;
  // Clearing destroys the stored formats, so a reference returned earlier may dangle after a later
  // call: use it at once and don't keep it. The lookup comes first, so a known format is still
  // served from a full store.
  if (formats.size() >= MaxFormats) formats.clear();
  return formats.try_emplace(text, text).first->second;
}

}  // namespace

String FormatValueCore(const Variant& value, const TCellFormat& format, bool dates1904, int32_t& colour,
                       bool& hasDate, bool& hasTime, const TFormatSettings* settings) {
  hasDate = false;
  hasTime = false;
  const TValuePath path = PathOf(value);
  if (path == TValuePath::Empty) return String();
  // Without a format text even a boolean takes this way, and the colour and both flags stay as
  // they are.
  if (format.Text().empty()) return VariantToText(value);
  switch (path) {
    case TValuePath::Numeric:
    case TValuePath::DateTime: {
      const double number = value.AsDouble();
      // The absolute form goes through a plain double, so -5 gives the text of 5; the other form
      // keeps the value's own variant type.
      const auto plainText = [&](bool absolute) {
        return absolute ? VariantToText(Variant(std::fabs(number))) : VariantToText(value);
      };
      return format.FormatNumber(number, path == TValuePath::DateTime, dates1904, colour, hasDate, hasTime, settings,
                                 plainText);
    }
    case TValuePath::Text:
      return format.FormatText(value.AsString(), colour);
    case TValuePath::Boolean:
      return value.AsBoolean() ? u"TRUE" : u"FALSE";
    default:
      return VariantToText(value);
  }
}

String FormatCellValue(const Variant& value, const TCellFormat& format, bool dates1904, int32_t& colour,
                       const TFormatSettings* settings) {
  bool hasDate = false, hasTime = false;
  return FormatValueCore(value, format, dates1904, colour, hasDate, hasTime, settings);
}

String FormatCellValue(const Variant& value, const String& format, bool dates1904, int32_t& colour,
                       const TFormatSettings* settings) {
  return FormatCellValue(value, CellFormatOf(format), dates1904, colour, settings);
}

bool IsDateTimeFormat(const String& format, bool& hasDate, bool& hasTime, const TFormatSettings* settings) {
  int32_t unusedColour = 0;
  // An int32 takes the numeric path, not the date one, so the flags can come just from the format.
  FormatValueCore(Variant(int32_t(10)), CellFormatOf(format), false, unusedColour, hasDate, hasTime, settings);
  return hasDate || hasTime;
}
