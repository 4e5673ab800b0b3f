// The calculator's arithmetic: pending operations evaluated strictly left to
// right in extended precision, and the key pad keys by their tags.
#include <cfloat>
#include <climits>
#include <cmath>

#include "controls/dropdown/calculator/calculator_drop_down.h"
#include "platform/rtl/format.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "controls/dropdown/edit/number_text.h"

namespace {

// The Tag values by which CalcButtonClick tells the keys apart; the digits 0 to 9 use their own
// value as tag. The order matters: CalcButtonClick tests the ranges ktPlus to ktSign and ktClear
// to ktPercent, with ktPoint between them on purpose left out of both.
enum TCalculatorTag {
  ktPlus = 10,
  ktMinus = 11,
  ktMultiply = 12,
  ktDivide = 13,
  ktSign = 14,
  ktPoint = 15,
  ktClear = 16,
  ktEquals = 17,
  ktPercent = 18,
  ktBlank = 30,
  ktBack = 31,
  ktClearEntry = 32,
  ktMemoryClear = 33,
  ktMemoryRecall = 34,
  ktMemoryStore = 35,
  ktMemoryAdd = 36,
  ktSquareRoot = 37,
  ktReciprocal = 38
};

// The value as the edit shows it (in double precision); EOverflow beyond.
long double Displayable(long double value) {
  CheckedResult(value);
  if (std::fabs(value) > DBL_MAX) RaiseOverflow();
  return value;
}

bool IsDigitTag(int32_t tag) { return tag >= 0 && tag <= 9; }

// A number text with the point moved by its exponent and the exponent dropped:
// "1.5E20" becomes "150000000000000000000", "-1.5E-7" becomes "-0.00000015".
// A text without an exponent comes back as it is.
String WrittenOut(const String& text) {
  const size_t e = text.find(u'E');
  if (e == String::npos) return text;
  const char16_t separator = FormatSettings.DecimalSeparator;
  const bool negative = text.starts_with(u'-');
  String digits = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  const size_t point = digits.find(separator);
  if (point != String::npos) digits.erase(point, 1);
  // The place of the decimal point counted from the start of digits. "1.5E20" gives digits "15"
  // and 1 + 20 = 21, so 19 zeros are appended; "1.5E-7" gives 1 - 7 = -6, so six zeros go between
  // the point and "15"; "1.234E2" gives 3 and splits into "123" and "4".
  const int64_t at = int64_t(point == String::npos ? digits.size() : point) + StrToInt(text.substr(e + 1));
  String out;
  if (at <= 0)
    out = String(u"0") + separator + String(size_t(-at), u'0') + digits;
  else if (at >= int64_t(digits.size()))
    out = digits + String(size_t(at) - digits.size(), u'0');
  else
    out = digits.substr(0, size_t(at)) + separator + digits.substr(size_t(at));
  return negative ? u"-" + out : out;
}

}  // namespace

// Replaces an empty, error or unparsable text with "0", so an operation that follows an error
// starts from a number.
void TDazCalculatorDropdown::ZeroUnreadableText() {
  long double ignored = 0;
  const String text = Text();
  if (text.empty() || text == ErrorText || !TryStrToFloat(StripThousandSeparators(text), ignored)) SetText(u"0");
}

// Checked before a long double is narrowed to double; infinities and NaN fail it as well.
bool TDazCalculatorDropdown::FitsTheEdit(long double value) {
  return std::isfinite(value) && std::fabs(value) <= DBL_MAX;
}

void TDazCalculatorDropdown::Show(long double value) {
  if (FitsTheEdit(value))
    SetFloatValue(static_cast<double>(value));
  else
    SetText(ErrorText);
}

// Combines FPrevval with the shown number by the operation chosen earlier, then shows the result.
// FPrevop is 0 for plus, 1 for times, 2 for minus, 3 for divide and -1 for none, when the shown
// number is simply taken over. For 2 + 3 * 4 = the plus key stores 2, the times key stores 2 + 3 =
// 5 and the equals key gives 5 * 4 = 20.
void TDazCalculatorDropdown::ApplyPendingOperation() {
  ZeroUnreadableText();
  const long double x = ShownNumber();
  try {
    switch (FPrevop) {
      case 0: FPrevval = Displayable(FPrevval + x); break;
      case 1: FPrevval = Displayable(FPrevval * x); break;
      case 2: FPrevval = Displayable(FPrevval - x); break;
      case 3:
        if (x == 0) {
          FPrevval = 0;
          SetText(ErrorText);
          // Returns here because Show(FPrevval) below would replace the error text with 0.
          return;
        }
        FPrevval = Displayable(CheckedDivide(FPrevval, x));
        break;
      default: FPrevval = x; break;
    }
  } catch (const Exception&) {
    FPrevval = 0;
  }
  Show(FPrevval);
  // Makes the next digit start a new number instead of extending the result.
  FNewval = true;
}

void TDazCalculatorDropdown::DoPlus() {
  // The earlier operation must be applied before FPrevop is overwritten; the new one waits for its
  // right operand. The other three operator methods keep the same order.
  ApplyPendingOperation();
  FPrevop = 0;
}

void TDazCalculatorDropdown::DoMultiply() {
  ApplyPendingOperation();
  FPrevop = 1;
}

void TDazCalculatorDropdown::DoMinus() {
  ApplyPendingOperation();
  FPrevop = 2;
}

void TDazCalculatorDropdown::DoDivide() {
  ApplyPendingOperation();
  FPrevop = 3;
}

void TDazCalculatorDropdown::DoEquals() {
  ApplyPendingOperation();
  if (Text().empty()) SetText(u"0");
  FPrevop = -1;
  // Reread from the edit, so FPrevval matches the number on display, including what formatting did
  // to it. With no operation pending, the next operator key takes the shown number as its left
  // operand.
  if (!ShowsError()) FPrevval = ShownNumber();
}

void TDazCalculatorDropdown::DoPercent() {
  ZeroUnreadableText();
  // Takes the percentage of the running value and leaves the pending operation in place: 200 + 10
  // % shows 200 * 10 / 100 = 20, and equals then gives 220.
  const long double percent = FPrevval * ShownNumber() / 100;
  if (FitsTheEdit(percent))
    SetText(Format(u"%g", {static_cast<double>(percent)}));
  else
    SetText(ErrorText);
}

// Drops the running value and the pending operation, but leaves the memory value FMVal alone.
void TDazCalculatorDropdown::ClearAll() {
  SetText(u"0");
  FPrevval = 0;
  FPrevop = -1;
}

bool TDazCalculatorDropdown::AtMaxLength() {
  // A MaxLength of 0 means no limit.
  return MaxLength() > 0 && static_cast<int32_t>(Text().size()) == MaxLength();
}

void TDazCalculatorDropdown::CalcButtonClick(TObject*, int32_t Index) {
  if (!FDazButtonPanel || Index < 0 || Index >= FDazButtonPanel->Buttons()->Count()) return;
  BeforeCalcAction();
  const int32_t tag = FDazButtonPanel->Buttons()->Items(Index)->Tag();
  // FDecim above 0 means that fraction digits are being typed, and these keys end that. ktPoint is
  // not among them because DecimalPointKey sets FDecim itself.
  if ((tag >= ktPlus && tag <= ktSign) || (tag >= ktClear && tag <= ktPercent) || tag == ktBlank || tag == ktClearEntry)
    FDecim = 0;
  // Only keys that lengthen the text are refused at the limit; operators and Back still work. A
  // refused key does not reach SetModifiedState.
  if ((IsDigitTag(tag) || tag == ktSign || tag == ktPoint) && AtMaxLength()) return;
  if (IsDigitTag(tag)) {
    DigitKey(tag);
  } else {
    switch (tag) {
      case ktPlus: DoPlus(); break;
      case ktMinus: DoMinus(); break;
      case ktMultiply: DoMultiply(); break;
      case ktDivide: DoDivide(); break;
      case ktSign: ToggleSignKey(); break;
      case ktPoint: DecimalPointKey(); break;
      case ktClear:
      case ktBlank:
      case ktClearEntry: ClearAll(); break;
      case ktEquals: DoEquals(); break;
      case ktPercent: DoPercent(); break;
      case ktBack: BackKey(); break;
      case ktMemoryClear: FMVal = 0; break;
      case ktMemoryRecall: Show(FMVal); break;
      // ShownNumber reads an unparsable text as 0, so that is what gets stored.
      case ktMemoryStore: FMVal = ShownNumber(); break;
      case ktMemoryAdd: FMVal += ShownNumber(); break;
      case ktSquareRoot: {
        const double v = GetFloatValue();
        if (v < 0)
          SetText(ErrorText);
        else
          Show(std::sqrt(static_cast<long double>(v)));
        break;
      }
      case ktReciprocal: {
        const double v = GetFloatValue();
        if (v == 0)
          SetText(ErrorText);
        else
          Show(1.0L / v);
        break;
      }
      default: break;
    }
  }
  SetModifiedState(true);
}

void TDazCalculatorDropdown::DigitKey(int32_t digit) {
  long double v = GetFloatValue();
  // Replaces a lone 0, so no leading zero builds up, and replaces a finished result. The FDecim
  // test keeps 0 followed by the point and 5 out of this branch, so that it becomes 0.5.
  if ((v == 0 && FDecim == 0) || FNewval) {
    SetText(String(1, static_cast<char16_t>(u'0' + digit)));
    FNewval = false;
    return;
  }
  if (FDecim > 0) {
    // Digits beyond the divisor's range lie far below what the edit shows.
    if (FDecim > INT32_MAX / 10) return;
    // FDecim is the next digit's divisor: typing 2 and 5 after "1." adds 2 / 10 and then 5 / 100.
    // A negative value has the digit subtracted so that it grows away from zero.
    v += (v < 0 ? -digit : digit) / static_cast<long double>(FDecim);
    FDecim *= 10;
  } else {
    // With 3 typed, 12 becomes 123 and -12 becomes -123.
    v = v * 10 + (v < 0 ? -digit : digit);
  }
  Show(v);
}

void TDazCalculatorDropdown::ToggleSignKey() {
  const String text = Text();
  SetText(text.find(u'-') != String::npos ? text.substr(1) : u"-" + text);
}

void TDazCalculatorDropdown::DecimalPointKey() {
  const char16_t separator = FormatSettings.DecimalSeparator;
  const String text = Text();
  if (text.find(separator) == String::npos) SetText(text + separator);
  FDecim = 10;
  // After an operator the point begins a new number. The edit shows "0", and FDecim at 10 makes a
  // following 5 into 0.5; FNewval has to be cleared or DigitKey would replace the text with "5".
  if (FNewval) SetText(u"0");
  FNewval = false;
}

void TDazCalculatorDropdown::BackKey() {
  // Back does nothing while an operation is pending.
  if (FPrevop >= 0) return;
  // Written out in full, the last character is always the last digit: of
  // "1E20" it would be the exponent's, and Back would make 100 of 10^20.
  String text = WrittenOut(FloatToStr(static_cast<long double>(GetFloatValue())));
  if (!text.empty()) text.pop_back();
  // Removing the only digit leaves the edit empty, which Value and ZeroUnreadableText later turn
  // into "0".
  SetText(text);
}
