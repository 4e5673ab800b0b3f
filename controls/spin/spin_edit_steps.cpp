// Stepping the spin edit's value: integers and floats by their increments,
// dates by the part under the caret, times by the field under the caret.
#include <algorithm>
#include <cmath>

#include "controls/spin/spin_edit.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/string_utils.h"
#include "platform/ui/windowing/beep.h"

namespace {
constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerDay = 24.0 * 60;
constexpr double kSecondsPerDay = 24.0 * 60 * 60;
constexpr double kMillisecondsPerDay = kSecondsPerDay * 1000;

// 1-based positions of the first separator and of the next one after it (0
// when missing).
void SeparatorPositions(const String& text, char16_t separator, int& first, int& second) {
  const String sep(1, separator);
  first = Pos(sep, text);
  second = first > 0 ? Pos(sep, text, first + 1) : 0;
}

// The same date one year on (or back), with the time of day kept; 29 February
// becomes the 28th in a year that is not a leap year.
TDateTime AddYears(TDateTime value, int years) {
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(value, year, month, day);
  const auto newYear = static_cast<uint16_t>(year + years);
  TDateTime date = 0;
  if (!TryEncodeDate(newYear, month, std::min(day, DaysInAMonth(newYear, month)), date)) return value;
  const double time = std::fabs(value - std::trunc(value));
  return date >= 0 ? date + time : date - time;
}

double RoundToMilliseconds(double value) { return std::round(value * kMillisecondsPerDay) / kMillisecondsPerDay; }
}  // namespace

void TZezSpinEdit::StepUp(bool Page) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  switch (FSpinType) {
    case sptNormal: SetValue(Value() + FIncrement); break;
    case sptFloat: SetFloatValue(FloatValue() + (Page ? FIncrementFloatPage : FIncrementFloat)); break;
    case sptDate: StepDate(1); break;
    case sptTime: StepTime(1); break;
  }
}

void TZezSpinEdit::StepDown(bool Page) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  switch (FSpinType) {
    case sptNormal: SetValue(Value() - FIncrement); break;
    case sptFloat: SetFloatValue(FloatValue() - (Page ? FIncrementFloatPage : FIncrementFloat)); break;
    case sptDate: StepDate(-1); break;
    case sptTime: StepTime(-1); break;
  }
}

void TZezSpinEdit::StepDate(int sign) {
  const String format = UpperCase(FormatSettings.ShortDateFormat);
  const bool monthFirst = Pos(u"M", format) < Pos(u"D", format);
  int s1 = 0, s2 = 0;
  SeparatorPositions(Text(), FormatSettings.DateSeparator, s1, s2);
  const int caret = SelStart();
  const TDateTime value = DateValue();
  const auto stepMonth = [&] { return IncMonth(value, sign); };
  const auto stepDay = [&] { return value + sign; };
  TDateTime result;
  if (caret < s1)
    result = monthFirst ? stepMonth() : stepDay();
  else if (caret < s2)
    result = monthFirst ? stepDay() : stepMonth();
  else
    result = AddYears(value, sign);
  SetDateValue(result);
}

void TZezSpinEdit::StepTime(int sign) {
  int t1 = 0, t2 = 0;
  SeparatorPositions(Text(), FormatSettings.TimeSeparator, t1, t2);
  const int caret = SelStart();
  double span;
  if (caret < t1)
    span = FIncrementHours / kHoursPerDay;
  else if (FShowSeconds && caret >= t2)
    span = FIncrementSeconds / kSecondsPerDay;
  else
    span = FIncrementMinutes / kMinutesPerDay;
  const TDateTime value = TimeValue();
  if (sign > 0) {
    SetTimeValue(RoundToMilliseconds(value + span));
  } else {
    // Going down wraps into the previous day's time of day.
    const double x = value - span;
    SetTimeValue(RoundToMilliseconds(x - std::floor(x)));
  }
}
