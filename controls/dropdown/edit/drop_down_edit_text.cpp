// The value of a drop-down edit: reading and writing it around the prefix and
// suffix, formatting numbers by the edit type, and selecting inside it.
#include <algorithm>
#include <cmath>

#include "controls/dropdown/edit/daz_custom_drop_down.h"
#include "controls/dropdown/edit/number_text.h"
#include "platform/rtl/format.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/scoped_value.h"
#include "platform/rtl/string_utils.h"

namespace {

// "Error" is what the calculator shows; it is never reformatted and reads as 0.
constexpr char16_t kErrorText[] = u"Error";

// Builds the format string from its parts: 'n' with precision 2 gives "%.2n", which groups
// thousands, while 'f' does not. The precision must not be negative; callers use "%g" for that
// case.
String FormatWithPrecision(char16_t conversion, int32_t precision, double value) {
  return Format(u"%." + IntToStr(precision) + String(1, conversion), {value});
}

}  // namespace

// Each affix is removed only if the window text really has it, because AssignEditText can put text
// there without them.
String TDazCustomDropDown::Text() {
  String text = WindowText();
  const String& prefix = ShownPrefix();
  const String& suffix = ShownSuffix();
  if (!prefix.empty() && text.starts_with(prefix)) text.erase(0, prefix.size());
  if (!suffix.empty() && text.ends_with(suffix)) text.erase(text.size() - suffix.size());
  return text;
}

// Cleans up a value, shows it and records it as the unmodified starting point in FOldText. Code
// that acts for the user must set the modified state again afterwards.
void TDazCustomDropDown::SetText(const String& value) {
  const TDropDownEditType type = FEditSettings.EditType;
  const int16_t precision = FEditSettings.Precision;
  String formatted = value;
  if (formatted.empty() && (type == etNumeric || type == etFloat || type == etMoney || type == etHex)) formatted = u"0";
  // At precision 0 or below the text is shown as given. FormatMoneyText relies on this when it
  // holds the precision at 0.
  if (precision > 0 && formatted != kErrorText) {
    if (type == etMoney) formatted = FormatWithPrecision(u'n', precision, TextToFloat(formatted));
    if (type == etFloat) formatted = FormatWithPrecision(u'f', precision, TextToFloat(formatted));
  }
  if (type == etHex) formatted = AnsiUpperCase(formatted);
  ShowValue(formatted);
  FOldText = formatted;
  SetModifiedState(false);
}

// Adds the affixes but does no formatting and leaves FOldText and FIsModified alone, which suits a
// half-typed value such as "-".
void TDazCustomDropDown::ShowValue(const String& value) { SetWindowText(ShownPrefix() + value + ShownSuffix()); }

const String& TDazCustomDropDown::ShownPrefix() const {
  // The function returns a reference, so the empty case needs a string that outlives the call.
  static const String kNone;
  return ShowsPrefixAndSuffix() ? FEditSettings.Prefix : kNone;
}

const String& TDazCustomDropDown::ShownSuffix() const {
  static const String kNone;
  return ShowsPrefixAndSuffix() ? FEditSettings.Suffix : kNone;
}

void TDazCustomDropDown::SetPrefix(const String& value) {
  if (value == FEditSettings.Prefix) return;
  // The value must be read while the old prefix is still set, since Text() strips the current one.
  // Read later, "$5" would keep its "$" and get the new prefix in front of it.
  const String shown = Text();
  FEditSettings.Prefix = value;
  ShowValue(shown);
}

void TDazCustomDropDown::SetSuffix(const String& value) {
  if (value == FEditSettings.Suffix) return;
  const String shown = Text();
  FEditSettings.Suffix = value;
  ShowValue(shown);
}

void TDazCustomDropDown::AssignEditText(const String& value) { SetWindowText(value); }

void TDazCustomDropDown::SetModifiedState(bool value) {
  // Loading and edits that the user cannot change leave both flags as they are.
  if (ComponentState().Contains(csLoading) || !FEditorEnabled || ReadOnly()) return;
  SetModified(value);
  FIsModified = value;
}

// An empty value, a lone minus and the error text read as 0 instead of reaching the number parser.
// In etString a text that does not parse completely also gives 0.
double TDazCustomDropDown::GetFloatValue() {
  const String value = Text();
  switch (FEditSettings.EditType) {
    case etString: {
      long double number = 0;
      int code = 0;
      Val(value, number, code);
      return code == 0 ? static_cast<double>(number) : 0;
    }
    case etNumeric:
    case etFloat:
      if (value.empty() || value == kErrorText || value == u"-") return 0;
      return TextToFloat(value);
    case etMoney: {
      // Grouping and a trailing separator are dropped before parsing, so a half-typed "1,234."
      // reads as 1234.
      String digits = StripThousandSeparators(value);
      if (!digits.empty() && digits.back() == FormatSettings.DecimalSeparator) digits.pop_back();
      if (digits.empty() || digits == u"-") return 0;
      return TextToFloat(digits);
    }
    case etHex: return value.empty() ? 0 : HexToInt(value);
    default: return 0;
  }
}

// The number goes through SetText, which may format it again, and the edit is then marked
// modified.
void TDazCustomDropDown::SetFloatValue(double value) {
  const int16_t precision = FEditSettings.Precision;
  switch (FEditSettings.EditType) {
    case etString:
    case etFloat: SetText(precision < 0 ? Format(u"%g", {value}) : FormatWithPrecision(u'f', precision, value)); break;
    case etNumeric:
      SetText(precision < 0 ? Format(u"%g", {value}) : FormatWithPrecision(u'n', precision, value));
      break;
    case etMoney:
      SetText(precision < 0 ? Format(u"%g", {value}) : FormatWithPrecision(u'f', precision, value));
      FormatMoneyText();
      break;
    // The clamp keeps the value inside the 64-bit range, which ends near 9.22e18; converting a
    // larger double would be undefined.
    case etHex: SetText(IntToHex(static_cast<int64_t>(std::trunc(std::clamp(value, -9.0e18, 9.0e18))), 0)); break;
    default: break;
  }
  SetModifiedState(true);
}

void TDazCustomDropDown::SetIntValue(int32_t value) {
  switch (FEditSettings.EditType) {
    case etNumeric:
    case etFloat: SetText(IntToStr(value)); break;
    case etMoney:
      SetText(IntToStr(value));
      FormatMoneyText();
      break;
    case etHex: SetText(IntToHex(value, 0)); break;
    default: break;
  }
  SetModifiedState(true);
}

// Regroups the integer part while the user types and keeps the decimals exactly as typed.
// "-1234.5" with the caret at 7 splits into "-", 1234 and ".5", becomes "-1,234.5", and the caret
// moves to 8.
void TDazCustomDropDown::FormatMoneyText() {
  String value = Text();
  if (value.empty()) return;
  const auto oldLength = static_cast<int32_t>(value.size());
  const int32_t caret = SelStart();
  // The sign is kept as text because the number cannot carry it for amounts below one: "-0.5" has
  // the integer part 0.
  String sign;
  if (value.front() == u'-') {
    value.erase(0, 1);
    sign = u"-";
  }
  const size_t decimalAt = value.find(FormatSettings.DecimalSeparator);
  const String decimals = decimalAt == String::npos ? String() : value.substr(decimalAt, 255);
  // The integer part stays a double: amounts beyond 64-bit integers keep their digits.
  const double integral = std::trunc(std::fabs(GetFloatValue()));
  String integerText = Format(FEditSettings.AutoThousandSeparator ? u"%n" : u"%f", {integral});
  const size_t integerDecimal = integerText.find(FormatSettings.DecimalSeparator);
  if (integerDecimal != String::npos) integerText.erase(integerDecimal);
  const String newValue = sign + integerText + decimals;
  // Set only when the text will differ; with equal text no notification would come to clear the
  // flag.
  FBlockChange = newValue != Text();
  {
    // With the real precision, SetText would pad a half-typed "1.5" to "1.50" under the user's
    // caret.
    TScopedValue<int16_t> unformatted(FEditSettings.Precision, 0);
    SetText(newValue);
  }
  // The caret keeps its distance from the end of the value, so separators added to its left push
  // it along.
  const int32_t newCaret = std::max(0, caret + static_cast<int32_t>(newValue.size()) - oldLength);
  SetSelStart(newCaret);
  SetSelLength(0);
}

void TDazCustomDropDown::SetEditType(TDropDownEditType value) {
  if (value == FEditSettings.EditType) return;
  // The new type is stored before the value is checked, because SetIntValue and SetFloatValue
  // format by it.
  FEditSettings.EditType = value;
  if (value == etPassword) {
    SetPasswordChar(u'*');
    FEditSettings.CanUndo = false;
    if (HandleAllocated()) RecreateWnd();
  } else {
    SetPasswordChar(0);
  }
  // A value the new type cannot hold is replaced by 0. The comparison with nkFloat depends on the
  // order of the number kinds: those above it are not decimal numbers.
  const uint8_t kind = GetNumberKind(Text());
  if (value == etNumeric && kind != number_text::nkInteger) SetIntValue(0);
  if ((value == etFloat || value == etMoney) && kind > number_text::nkFloat) SetFloatValue(0);
  if (value == etHex && kind != number_text::nkInteger && kind != number_text::nkHex) SetIntValue(0);
  if (Designing() && value == etFloat && FEditSettings.Precision == 0) SetPrecision(2);
}

// A form holds only a precision its type took, and names it before the type:
// while it is read, the precision is taken whatever the type is then.
void TDazCustomDropDown::SetPrecision(int16_t value) {
  const TDropDownEditType type = FEditSettings.EditType;
  const bool takes = type == etString || type == etFloat || type == etMoney || ComponentState().Contains(csLoading);
  if (value == FEditSettings.Precision || !takes) return;
  FEditSettings.Precision = value;
  // The value is shown again in the new precision; text that is no number becomes 0.
  SetFloatValue(GetNumberKind(Text()) > number_text::nkFloat ? 0 : GetFloatValue());
}

// Leaves the affixes out of the selection, so typing over it cannot remove them.
void TDazCustomDropDown::SelectAll() {
  SetSelStart(PrefixLength());
  SetSelLength(static_cast<int32_t>(Text().size()));
}

// In "12.50" the caret goes to 2, in front of the separator; without a separator it goes to the
// start of the value.
void TDazCustomDropDown::SelectBeforeDecimal() {
  const size_t at = Text().find(FormatSettings.DecimalSeparator);
  SetSelStart(PrefixLength() + (at == String::npos ? 0 : static_cast<int32_t>(at)));
  SetSelLength(0);
}

void TDazCustomDropDown::SelectAfterDecimal() {
  const size_t at = Text().find(FormatSettings.DecimalSeparator);
  SetSelStart(PrefixLength() + (at == String::npos ? 0 : static_cast<int32_t>(at) + 1));
  SetSelLength(0);
}

// Returns the number of integer digits plus one, with or without a decimal separator: "1,234.56"
// and "1234" both give 5. In a signed number the minus is not counted, so "-123" gives 4 just like
// "123".
int32_t TDazCustomDropDown::IntegerPartLength(const String& value) const {
  const String digits = StripThousandSeparators(value);
  const size_t at = digits.find(FormatSettings.DecimalSeparator);
  auto length = static_cast<int32_t>(at == String::npos ? digits.size() + 1 : at + 1);
  if (FEditSettings.Signed && IsNumericType() && digits.find(u'-') != String::npos) --length;
  return length;
}

int32_t TDazCustomDropDown::DecimalCaretPos() {
  const String value = Text();
  const size_t at = value.find(FormatSettings.DecimalSeparator);
  // Without a separator the result lies past the end of the whole window text, so any caret
  // position counts as inside the integer part.
  if (at == String::npos) return PrefixLength() + static_cast<int32_t>(value.size() + ShownSuffix().size()) + 1;
  return PrefixLength() + static_cast<int32_t>(at) + 1;
}

bool TDazCustomDropDown::IsSignedMinus(char16_t ch) const {
  return FEditSettings.Signed && IsNumericType() && ch == u'-';
}

// etHex is left out, so the Signed rules do not apply to it.
bool TDazCustomDropDown::IsNumericType() const {
  const TDropDownEditType type = FEditSettings.EditType;
  return type == etNumeric || type == etFloat || type == etMoney;
}
