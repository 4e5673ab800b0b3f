// The value readers and writers of the spin edit and their clamping.
#include "controls/spin/spin_edit.h"

#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"
#include "platform/rtl/string_utils.h"

namespace {
constexpr int kSignificantDigits = 15;

// Equal bounds mean no limit: with 0 and 0 a value of 250 passes unchanged, while 0 and 100 turn
// it into 100.
template <class T>
T ClampRange(T value, T low, T high) {
  if (low == high) return value;
  if (value < low) return low;
  if (value > high) return high;
  return value;
}
}  // namespace

int32_t TZezSpinEdit::ClampInt(int32_t value) const { return ClampRange(value, FMinValue, FMaxValue); }
double TZezSpinEdit::ClampFloat(double value) const { return ClampRange(value, FMinFloatValue, FMaxFloatValue); }
TDateTime TZezSpinEdit::ClampDate(TDateTime value) const { return ClampRange(value, FMinDateValue, FMaxDateValue); }

// StepDate and StepTime pick the field to change from the caret, so replacing the text must not
// move it, or a repeated step could land on another field.
void TZezSpinEdit::ShowKeepingCaret(const String& text) {
  const int32_t caret = SelStart();
  SetText(text);
  SetSelStart(caret);
}

// Empty text counts as 0 even when 0 lies outside the range, while text that does not parse gives
// FMinValue.
int32_t TZezSpinEdit::Value() {
  const String text = Trim(Text());
  if (text.empty()) return 0;
  int32_t value = 0;
  return TryStrToInt(text, value) ? value : FMinValue;
}

// While loading, the range may still follow the value in the stream: the
// value is shown as it is, and Loaded clamps it with the range loaded.
void TZezSpinEdit::SetValue(int32_t value) {
  SetText(IntToStr(ComponentState().Contains(csLoading) ? value : ClampInt(value)));
  if (!FEditorEnabled) SelectAll();
}

double TZezSpinEdit::FloatValue() {
  double value = 0;
  return TryStrToFloat(Text(), value, FormatSettings) ? value : FMinFloatValue;
}

void TZezSpinEdit::SetFloatValue(double value) {
  const double clamped = ComponentState().Contains(csLoading) ? value : ClampFloat(value);
  // The number is kept only as text, so formatting also rounds what FloatValue reads back: with
  // FPrecision 2, 1.238 becomes "1.24" and is read as 1.24 from then on.
  SetText(FPrecision > 0 ? FloatToStrF(clamped, ffFixed, kSignificantDigits, FPrecision)
                         : FloatToStrF(clamped, ffGeneral, kSignificantDigits, 0));
}

TDateTime TZezSpinEdit::DateValue() {
  const String text = Text();
  if (text.empty() || text == u"0") return Now();
  TDateTime value = 0;
  return TryStrToDate(text, value, FormatSettings) ? value : FMinDateValue;
}

void TZezSpinEdit::SetDateValue(TDateTime value) {
  FDateValue = value;
  // While loading, only the field is set; Loaded later turns it into text and has it clamped.
  if (ComponentState().Contains(csLoading)) return;
  FDateValue = ClampDate(value);
  ShowKeepingCaret(DateToStr(FDateValue, FormatSettings));
}

TDateTime TZezSpinEdit::TimeValue() {
  TDateTime value = 0;
  return TryStrToTime(Text(), value, FormatSettings) ? value : 0;
}

void TZezSpinEdit::SetTimeValue(TDateTime value) {
  FTimeValue = value;
  if (ComponentState().Contains(csLoading)) return;
  FTimeValue = ClampDate(value);
  ShowKeepingCaret(TimeText(FTimeValue));
}

String TZezSpinEdit::TimeText(TDateTime value) const {
  return FShowSeconds ? TimeToStr(value, FormatSettings) : FormatDateTime(u"h:nn", value, FormatSettings);
}

void TZezSpinEdit::Loaded() {
  TCustomMaskEdit::Loaded();
  // The stored date or time must reach the text first, since SetSpinType reads the text back and
  // would otherwise convert the initial text over it.
  if (FSpinType == sptDate) SetText(DateToStr(FDateValue, FormatSettings));
  if (FSpinType == sptTime) SetText(TimeText(FTimeValue));
  SetSpinType(FSpinType);
}

void TZezSpinEdit::SetSpinType(TZezSpinType value) {
  FSpinType = value;
  // While loading, the text is still the initial one: converting it would
  // replace a date or time stored earlier in the stream. Loaded shows it.
  if (ComponentState().Contains(csLoading)) return;
  // Each case reads the current text as the new kind and writes it back clamped, so text that does
  // not parse takes that kind's fallback: "abc" becomes FMinValue under sptNormal.
  switch (value) {
    case sptNormal: SetValue(Value()); break;
    case sptFloat: SetFloatValue(FloatValue()); break;
    case sptDate: SetDateValue(DateValue()); break;
    case sptTime: SetTimeValue(TimeValue()); break;
  }
}

void TZezSpinEdit::SetPrecision(int32_t value) {
  FPrecision = value;
  if (FSpinType == sptFloat) SetFloatValue(FloatValue());
}
