// TXLSFile::SetCellString: a user's text stored as the number, boolean, date
// or text it reads as, with a number format that shows it back.
#include <optional>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "xlsAdapter/formatting/builtin_number_formats.h"
#include "xlsAdapter/formatting/date_text_conversion.h"
#include "xlsAdapter/formatting/engine_locale.h"
#include "xlsAdapter/interface/xls_file.h"

namespace {

constexpr int32_t PercentFormat = 9;          // "0%"
constexpr int32_t PercentDecimalsFormat = 10;  // "0.00%"
constexpr int32_t ExponentFormat = 11;         // "0.00E+00"

enum class TNumberMark { None, Percent, Currency };

// 1-based position of c in s, 0 when absent.
size_t Pos(char16_t c, const String& s) {
  const size_t at = s.find(c);
  return at == String::npos ? 0 : at + 1;
}

bool StartsWith(const String& s, const String& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool EndsWith(const String& s, const String& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Drops a leading or trailing percent sign or currency symbol from W. An
// empty currency symbol marks nothing: every text begins with it, so every
// number would otherwise be taken for a currency amount.
TNumberMark TakeMark(String& W, const String& currency) {
  if (StartsWith(W, u"%")) {
    W.erase(0, 1);
    return TNumberMark::Percent;
  }
  if (W.size() > 1 && EndsWith(W, u"%")) {
    W.pop_back();
    return TNumberMark::Percent;
  }
  if (currency.empty()) return TNumberMark::None;
  if (StartsWith(W, currency)) {
    W.erase(0, currency.size());
    return TNumberMark::Currency;
  }
  if (EndsWith(W, currency)) {
    W.erase(W.size() - currency.size());
    return TNumberMark::Currency;
  }
  return TNumberMark::None;
}

// Removes the thousands separators when every one of them stands at a group
// position of the integer part; otherwise W stays as it is.
void DropThousandsSeparators(String& W, char16_t decimal, char16_t thousands) {
  if (thousands == 0 || W.empty() || W[0] == thousands) return;
  const size_t decimalAt = W.find(decimal);
  const size_t integerLength = decimalAt == String::npos ? W.size() : decimalAt;
  const size_t lastThousands = W.rfind(thousands);
  if (lastThousands == String::npos || lastThousands >= integerLength) return;
  // 1-based positions n - 3, n - 7, ... of the integer part.
  for (int64_t position = static_cast<int64_t>(integerLength) - 3; position >= 1; position -= 4) {
    const char16_t c = W[static_cast<size_t>(position - 1)];
    if (c != thousands && c != u'-') return;
  }
  std::erase(W, thousands);
}

// The currency format of the settings; N gets decimals when the text had them.
String CurrencyFormat(const TFormatSettings& S, bool withDecimals) {
  const String C = S.CurrencyString;
  String N = u"###,###";
  if (withDecimals) N += u"." + String(S.CurrencyDecimals, u'0');
  const String space = u"\\ ";
  String positive;
  switch (S.CurrencyFormat) {
    case 0: positive = C + N; break;
    case 1: positive = N + C; break;
    case 2: positive = C + space + N; break;
    default: positive = N + space + C; break;
  }
  const String red = u";[Red]";
  const String bracketed = u"_);[Red]";
  switch (S.NegCurrFormat) {
    case 1: return positive + red + u"-" + C + N;
    case 2: return positive + red + C + u"-" + N;
    case 3: return positive + red + C + N + u"-";
    case 4: return positive + bracketed + u"\\(" + N + C + u"\\)";
    case 5: return positive + red + u"-" + N + C;
    case 6: return positive + red + N + u"-" + C;
    case 7: return positive + red + N + C + u"-";
    case 8: return positive + red + u"-" + N + space + C;
    case 9: return positive + red + u"-" + C + space + N;
    case 10: return positive + red + N + space + C + u"-";
    case 11: return positive + red + C + space + N + u"-";
    case 12: return positive + red + C + space + u"-" + N;
    case 13: return positive + red + N + u"-" + space + C;
    case 14: return positive + bracketed + u"\\(" + C + space + N + u"\\)";
    case 15: return positive + bracketed + u"\\(" + N + space + C + u"\\)";
    default: return positive + bracketed + u"\\(" + C + N + u"\\)";
  }
}

}  // namespace

void TXLSFile::SetCellString(int32_t aRow, int32_t aCol, const String& Text, const String& DateFormat,
                             const String& TimeFormat) {
  StoreCellString(aRow, aCol, Text, nullptr, DateFormat, TimeFormat);
}

void TXLSFile::SetCellString(int32_t aRow, int32_t aCol, const String& Text, const TRazFormat& Fm,
                             const String& DateFormat, const String& TimeFormat) {
  StoreCellString(aRow, aCol, Text, &Fm, DateFormat, TimeFormat);
}

void TXLSFile::StoreCellString(int32_t aRow, int32_t aCol, const String& Text, const TRazFormat* Fm,
                               const String& DateFormat, const String& TimeFormat) {
  const TFormatSettings& S = ThreadLocaleFormatSettings();
  const String T = Trim(Text);
  auto baseFormat = [&] { return Fm ? *Fm : GetFormatList(GetCellFormat(aRow, aCol)); };
  auto store = [&](const Variant& value, const TRazFormat* format) {
    if (format) {
      TXlsCellValue cell;
      cell.Value = value;
      cell.XF = AddFormat(*format);
      SetCellValueX(aRow, aCol, cell);
    } else {
      SetCellValue(aRow, aCol, value);
    }
  };

  String W = T;
  // The exponent mark is looked for once the percent sign or currency symbol
  // is gone: an "E" of a symbol such as "EUR" is no exponent, and one after
  // it still is.
  const TNumberMark mark = TakeMark(W, S.CurrencyString);
  const bool hasExponent = W.find_first_of(u"eE", 1) != String::npos;
  DropThousandsSeparators(W, S.DecimalSeparator, S.ThousandSeparator);

  double number = 0;
  std::optional<TRazFormat> numberFormat;
  if (TryStrToFloat(W, number)) {
    try {
      if (mark == TNumberMark::Percent) number /= 100;
      TRazFormat F = baseFormat();
      const bool hasDecimals = Pos(S.DecimalSeparator, W) >= 2;
      if (hasExponent)
        F.Format = BuiltInFormat(ExponentFormat);
      else if (mark == TNumberMark::Percent)
        F.Format = BuiltInFormat(hasDecimals ? PercentDecimalsFormat : PercentFormat);
      else if (mark == TNumberMark::Currency)
        F.Format = CurrencyFormat(S, hasDecimals);
      numberFormat = F;
    } catch (const Exception&) {
    }
  }
  if (numberFormat) return store(Variant(number), &*numberFormat);

  const String upper = UpperCase(T);
  if (upper == u"FALSE" || upper == u"TRUE") return store(Variant(upper == u"TRUE"), Fm);

  double dateTime = 0;
  String dateFormat;
  bool hasDate = false, hasTime = false;
  if (TryTextToDateTime(T, dateTime, dateFormat, hasDate, hasTime, DateFormat, TimeFormat)) {
    TRazFormat F = baseFormat();
    F.Format = dateFormat;
    // Stored as a date, not a plain number, so that a workbook counting from
    // 1904 holds its own serial and shows the date that was typed.
    return store(Variant::FromDate(dateTime), &F);
  }
  store(Variant(Text), Fm);
}
