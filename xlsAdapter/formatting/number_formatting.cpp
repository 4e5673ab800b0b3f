#include "xlsAdapter/formatting/number_formatting.h"

#include <cmath>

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

}  // namespace

String FormatValueCore(const Variant& value, const TCellFormat& format, bool dates1904, int32_t& colour,
                       bool& hasDate, bool& hasTime, const TFormatSettings* settings) {
  hasDate = false;
  hasTime = false;
  const TValuePath path = PathOf(value);
  if (path == TValuePath::Empty) return String();
  if (format.Text().empty()) return VariantToText(value);
  switch (path) {
    case TValuePath::Numeric:
    case TValuePath::DateTime: {
      const double number = value.AsDouble();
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
  return FormatCellValue(value, TCellFormat(format), dates1904, colour, settings);
}

bool IsDateTimeFormat(const String& format, bool& hasDate, bool& hasTime, const TFormatSettings* settings) {
  int32_t unusedColour = 0;
  FormatValueCore(Variant(int32_t(10)), TCellFormat(format), false, unusedColour, hasDate, hasTime, settings);
  return hasDate || hasTime;
}
