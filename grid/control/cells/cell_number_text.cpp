#include "grid/control/cells/cell_number_text.h"

#include <algorithm>
#include <cstdint>

#include "grid/control/core/grid_error.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"
#include "rendering/text/locale_accessors.h"
#include "rendering/text/number_kinds.h"

namespace {

// An optional sign followed by decimal digits only ("$FF" and "1e3" are no
// cell integers).
bool IsDecimalIntegerText(const String& s) {
  size_t i = (!s.empty() && (s[0] == u'-' || s[0] == u'+')) ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (s[i] < u'0' || s[i] > u'9') return false;
  return true;
}

// "-123.45" with at most 15 digits, read exactly: both parts fit a double, so
// one division rounds correctly. The separators are the ones the text is
// written with: thousands separators are skipped, the decimal separator
// starts the decimals. Other forms (blanks, signs elsewhere, exponents, long
// mantissas) answer false and go the longer way.
bool ReadPlainDecimal(const String& s, char16_t decimal, char16_t thousand, double& value) {
  constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t i = !s.empty() && s[0] == u'-' ? 1 : 0;
  const bool negative = i == 1;
  uint64_t mantissa = 0;
  int32_t digits = 0, decimals = -1;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == thousand) continue;
    if (c == decimal && decimals < 0 && digits > 0) {
      decimals = 0;
      continue;
    }
    if (c < u'0' || c > u'9' || ++digits > 15) return false;
    mantissa = mantissa * 10 + (c - u'0');
    if (decimals >= 0) ++decimals;
  }
  if (digits == 0 || decimals == 0) return false;
  const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[std::max(decimals, 0)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

int32_t ReadCellInt(const String& Text) {
  const String s = Trim(Text);
  if (s.empty() || s == u"-") return 0;
  int32_t value = 0;
  if (!IsDecimalIntegerText(s) || !TryStrToInt(s, value)) throw EDazGridError(u"Cell does not contain integer value");
  return value;
}

double ReadCellFloat(const String& Text) {
  // Most cells hold a plain number in the locale's own form: read it where it
  // stands, as the normalisation below would read it, without a copy.
  double plain = 0;
  if (ReadPlainDecimal(Text, LocaleDecimalSeparator(), LocaleThousandSeparator(), plain)) return plain;
  const String s = NormalizeNumberText(Text);
  if (s.empty() || s == u"-") return 0;
  if (ReadPlainDecimal(s, u'.', u'\0', plain)) return plain;
  long double value = 0;
  int code = 0;
  Val(s, value, code);
  if (code != 0) throw EDazGridError(u"Cell does not contain a float value");
  return static_cast<double>(value);
}
