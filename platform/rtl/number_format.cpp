/*
 * Turns integers and floating-point values into text. A floating value first becomes decimal
 * digits with a sign and an Exponent, the count of digits before the decimal separator; the
 * helpers then lay those digits out without further arithmetic on the value. FloatToText limits
 * its arguments and picks the layout, and the shorter floating-point functions lead to it, except
 * CurrToStr, which lays out its digits itself. Overloads without settings use the global
 * FormatSettings.
 */
#include "platform/rtl/number_format.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/decimal_digits.h"
#include "platform/rtl/float_decimal.h"
#include "platform/rtl/text_buffer.h"

namespace {

// Digits [from, from + count) of the number, with zeros outside its digits.
void AppendDigits(TTextBuffer& out, const TFloatDecimal& number, int from, int count) {
  for (int i = from; i < from + count; ++i) out.Append(static_cast<char16_t>(number.DigitAt(i)));
}

void AppendExponent(TTextBuffer& out, int exponent, int minDigits, bool alwaysSign) {
  out.Append(u'E');
  if (exponent < 0)
    out.Append(u'-');
  else if (alwaysSign)
    out.Append(u'+');
  out.AppendNumber(static_cast<uint64_t>(std::abs(exponent)), minDigits);
}

String SpecialText(const TFloatDecimal& number) {
  // NaN is tested first, so its sign never shows.
  if (number.NaN) return u"NAN";
  return number.Negative ? u"-INF" : u"INF";
}

// The unsigned digits in fixed notation with just the decimals they have.
void AppendPlainText(TTextBuffer& out, const TFloatDecimal& number, const TFormatSettings& settings) {
  if (number.IsZero()) {
    out.Append(u'0');
    return;
  }
  // Here the number starts behind the separator: digits 15 with Exponent -2 give "0", the
  // separator, two zeros and "15", that is 0.0015.
  if (number.Exponent <= 0) {
    out.Append(u'0');
    out.Append(settings.DecimalSeparator);
    out.Append(static_cast<size_t>(-number.Exponent), u'0');
    AppendDigits(out, number, 0, number.Length);
    return;
  }
  // Digits 12 with Exponent 4 print as 1200, because positions past the last digit yield zeros.
  AppendDigits(out, number, 0, number.Exponent);
  if (number.Length > number.Exponent) {
    out.Append(settings.DecimalSeparator);
    AppendDigits(out, number, number.Exponent, number.Length - number.Exponent);
  }
}

String GeneralText(long double value, int precision, int exponentDigits, const TFormatSettings& settings) {
  // Allowing 9999 decimals leaves the precision as the effective limit on the digits.
  const TFloatDecimal number = FloatToDecimal(value, precision, 9999);
  if (number.NaN || number.Infinite) return SpecialText(number);
  if (number.IsZero()) return u"0";
  TTextBuffer out;
  if (number.Negative) out.Append(u'-');
  // 0.0001 has Exponent -3 and stays in fixed notation; 0.00001 has -4 and becomes 1E-5.
  if (number.Exponent > std::clamp(precision, 1, 18) || number.Exponent < -3) {
    AppendDigits(out, number, 0, 1);
    if (number.Length > 1) {
      out.Append(settings.DecimalSeparator);
      AppendDigits(out, number, 1, number.Length - 1);
    }
    // One digit stands before the separator, so the printed power is one less than Exponent: 1E20
    // has Exponent 21.
    AppendExponent(out, number.Exponent - 1, exponentDigits, false);
  } else {
    AppendPlainText(out, number, settings);
  }
  return out.Str();
}

String ExponentText(long double value, int precision, int exponentDigits, const TFormatSettings& settings) {
  precision = std::clamp(precision, 1, 18);
  const TFloatDecimal number = FloatToDecimal(value, precision, 9999);
  if (number.NaN || number.Infinite) return SpecialText(number);
  TTextBuffer out;
  if (number.Negative) out.Append(u'-');
  AppendDigits(out, number, 0, 1);
  if (precision > 1) {
    out.Append(settings.DecimalSeparator);
    // Unlike the general format this pads with zeros: 2 at precision 4 gives 2, the separator and
    // 000.
    AppendDigits(out, number, 1, precision - 1);
  }
  // Zero has no leading digit to derive a power from, so its exponent is set to 0.
  AppendExponent(out, number.IsZero() ? 0 : number.Exponent - 1, exponentDigits, true);
  return out.Str();
}

// The unsigned amount with `decimals` decimals, thousands grouped on request.
String FixedAmount(const TFloatDecimal& number, int decimals, bool grouped, const TFormatSettings& settings) {
  TTextBuffer out;
  if (number.Exponent <= 0) {
    out.Append(u'0');
  } else {
    for (int i = 0; i < number.Exponent; ++i) {
      // With 7 integer digits, separators go before indexes 1 and 4, as in 1.234.567. The test for
      // i > 0 stops 123456 from starting with one, and a zero separator turns grouping off.
      if (grouped && i > 0 && (number.Exponent - i) % 3 == 0 && settings.ThousandSeparator != 0)
        out.Append(settings.ThousandSeparator);
      AppendDigits(out, number, i, 1);
    }
  }
  if (decimals > 0) {
    out.Append(settings.DecimalSeparator);
    // Exponent may be negative here: 0.05 has digit 5 and Exponent -1, so two decimals read
    // indexes -1 and 0 and give "05".
    AppendDigits(out, number, number.Exponent, decimals);
  }
  return out.Str();
}

// Expects the amount without a sign; the sign or brackets come from the pattern chosen here.
String CurrencyText(const String& amount, bool negative, const TFormatSettings& settings) {
  const String& c = settings.CurrencyString;
  if (!negative) {
    switch (settings.CurrencyFormat) {
      case 1: return amount + c;
      case 2: return c + u' ' + amount;
      case 3: return amount + u' ' + c;
      default: return c + amount;
    }
  }
  // Pattern 8 turns 1,50 into "-1,50 " followed by the currency string. Pattern 0 and values
  // outside 1 to 15 use the brackets of the default.
  switch (settings.NegCurrFormat) {
    case 1: return u'-' + c + amount;
    case 2: return c + u'-' + amount;
    case 3: return c + amount + u'-';
    case 4: return u'(' + amount + c + u')';
    case 5: return u'-' + amount + c;
    case 6: return amount + u'-' + c;
    case 7: return amount + c + u'-';
    case 8: return u'-' + amount + u' ' + c;
    case 9: return u'-' + c + u' ' + amount;
    case 10: return amount + u' ' + c + u'-';
    case 11: return c + u' ' + amount + u'-';
    case 12: return c + u' ' + u'-' + amount;
    case 13: return amount + u'-' + u' ' + c;
    case 14: return u'(' + c + u' ' + amount + u')';
    case 15: return u'(' + amount + u' ' + c + u')';
    default: return u'(' + c + amount + u')';
  }
}

}  // namespace

String IntToStr(int64_t value) {
  if (value >= 0) return UIntToStr(static_cast<uint64_t>(value));
  // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude 2^63 has no
  // positive int64_t.
  return u'-' + UIntToStr(0 - static_cast<uint64_t>(value));
}

String UIntToStr(uint64_t value) {
  // The largest uint64_t, 18446744073709551615, has exactly 20 digits; no terminator is stored, as
  // the length is passed along.
  char16_t digits[20];
  const int count = DecimalDigitCount(value);
  WriteDecimalDigits(value, count, digits + count);
  return String(digits, count);
}

String IntToHex(int64_t value, int digits) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  // An unsigned shift brings in zeros, so the loop ends for negative values too; -1 gives sixteen
  // F digits.
  uint64_t bits = static_cast<uint64_t>(value);
  String out;
  do {
    out += kHex[bits & 15];
    bits >>= 4;
  } while (bits != 0);
  // Digits are collected lowest first, so padding goes at the end before the reversal: 255 with 4
  // digits goes from "FF" to "FF00" to "00FF".
  if (static_cast<int>(out.size()) < digits) out.append(digits - out.size(), u'0');
  std::reverse(out.begin(), out.end());
  return out;
}

String FloatToText(long double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings) {
  precision = std::clamp(precision, 1, 18);
  switch (format) {
    case ffGeneral: return GeneralText(value, precision, std::clamp(digits, 0, 4), settings);
    case ffExponent: return ExponentText(value, precision, std::clamp(digits, 0, 4), settings);
    case ffFixed:
    case ffNumber:
    case ffCurrency: break;
  }
  // In these three formats digits means decimals, whereas above it is the minimum length of the
  // exponent.
  digits = std::clamp(digits, 0, 18);
  const TFloatDecimal number = FloatToDecimal(value, precision, digits);
  if (number.NaN || number.Infinite) return SpecialText(number);
  // 1234567 at precision 5 has 7 integer digits, so it becomes 1,2346E6 with a decimal comma.
  if (number.Exponent > precision) return GeneralText(value, precision, 0, settings);
  const String amount = FixedAmount(number, digits, format != ffFixed, settings);
  if (format == ffCurrency) return CurrencyText(amount, number.Negative, settings);
  return number.Negative ? u'-' + amount : amount;
}

String FloatToStrF(long double value, TFloatFormat format, int precision, int digits) {
  return FloatToText(value, format, precision, digits, FormatSettings);
}

String FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                   const TFormatSettings& settings) {
  return FloatToText(value, format, precision, digits, settings);
}

String FloatToStr(long double value) { return FloatToText(value, ffGeneral, 15, 0, FormatSettings); }

String FloatToStr(long double value, const TFormatSettings& settings) {
  return FloatToText(value, ffGeneral, 15, 0, settings);
}

String CurrToStr(long double value) { return CurrToStr(value, FormatSettings); }

String CurrToStr(long double value, const TFormatSettings& settings) {
  const TFloatDecimal number = FloatToDecimal(value, 18, 4);
  if (number.NaN || number.Infinite) return SpecialText(number);
  TTextBuffer out;
  if (number.Negative) out.Append(u'-');
  // The plain layout never turns to an exponent, however large the amount.
  AppendPlainText(out, number, settings);
  return out.Str();
}
