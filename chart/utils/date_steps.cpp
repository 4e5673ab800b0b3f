#include "chart/utils/date_steps.h"

#include <cmath>

#include "platform/rtl/date_time.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/math.h"
#include "platform/rtl/number_format.h"
#include "platform/rtl/number_parse.h"

const std::array<double, DateStepCount> DateStepTable = {
    1.0 / 86400000000.0,  // one microsecond
    1.0 / 86400000.0,     // one millisecond
    1.0 / 86400,          // one second
    5.0 / 86400,          // five seconds
    10.0 / 86400,         // ten seconds
    15.0 / 86400,         // fifteen seconds
    30.0 / 86400,         // thirty seconds
    1.0 / 1440,           // one minute
    5.0 / 1440,           // five minutes
    10.0 / 1440,          // ten minutes
    15.0 / 1440,          // fifteen minutes
    30.0 / 1440,          // thirty minutes
    1.0 / 24,             // one hour
    2.0 / 24,             // two hours
    0.25,                 // six hours
    0.5,                  // twelve hours
    1,                    // one day
    2,                    // two days
    3,                    // three days
    7,                    // one week
    15,                   // half a month
    30,                   // one month
    60,                   // two months
    90,                   // three months
    120,                  // four months
    182,                  // six months
    365,                  // one year
};

double NextDateStep(double Step) {
  for (int32_t i = DateStepCount - 2; i >= 0; --i)
    if (Step >= DateStepTable[i]) return DateStepTable[i + 1];
  return DateStepTable[DateStepCount - 1];
}

int32_t FindDateStep(double Step) {
  for (int32_t i = DateStepCount - 1; i >= 0; --i)
    if (std::fabs(DateStepTable[i] - Step) < DateStepTable[0]) return i;
  return NoDateStep;
}

namespace {

// Value rounded to a multiple of Days counted from Origin, halves to even.
double RoundToDays(double Value, int32_t Days, int32_t Origin = 0) {
  return static_cast<double>(Round((Value - Origin) / Days)) * Days + Origin;
}

// Year and month moved by Months (negative backwards) across year ends.
void MoveMonths(uint16_t& Year, uint16_t& Month, int32_t Months) {
  const int32_t index = Year * 12 + (Month - 1) + Months;
  Year = static_cast<uint16_t>(index / 12);
  Month = static_cast<uint16_t>(index % 12 + 1);
}

}  // namespace

long double ThroughText(double Value) { return StrToFloat(FloatToStr(Value)); }

TDateTime RoundDateToStep(TDateTime Value, int32_t StepKind) {
  if (Value == 0) return Value;
  switch (StepKind) {
    case dtOneDay: return RoundToDays(Value, 1);
    case dtOneDay + 1: return RoundToDays(Value, 2);
    case dtOneDay + 2: return RoundToDays(Value, 3);
    case dtOneWeek: return RoundToDays(Value, 7, 2);
    default: break;
  }
  if (StepKind < dtHalfMonth || StepKind > dtOneYear) return Value;
  uint16_t year, month, day;
  DecodeDate(Value, year, month, day);
  if (StepKind == dtHalfMonth) {
    day = day < 15 ? 1 : 15;
  } else {
    day = 1;
    if (StepKind == dtOneYear) month = 1;
  }
  return EncodeDate(year, month, day);
}

void StepDateTime(bool ExactMonths, bool Forward, TDateTime& Value, int32_t StepKind, double Amount) {
  const int32_t sign = Forward ? 1 : -1;
  if (!ExactMonths || StepKind < dtHalfMonth) {
    if (!ExactMonths)
      Value = static_cast<TDateTime>(ThroughText(Value) + sign * ThroughText(Amount));
    else
      Value += sign * Amount;
    return;
  }
  uint16_t year, month, day;
  DecodeDate(Value, year, month, day);
  const double limit = Value + sign * Amount;
  if (StepKind == dtHalfMonth) {
    // Half months step between the 1st and the 15th, each way in its own
    // direction. Forward, the backward rule would move the 20th back to the
    // 15th and the 15th back to the 1st, so labels stepped forward would walk
    // backwards; from the 1st it would skip the next month's 1st.
    if (Forward) {
      if (day < 15) {
        day = 15;
      } else {
        MoveMonths(year, month, 1);
        day = 1;
      }
    } else if (day > 15) {
      day = 15;
    } else if (day > 1) {
      day = 1;
    } else {
      MoveMonths(year, month, -1);
      day = 15;
    }
  } else if (StepKind < dtOneYear) {
    static constexpr int32_t kMonths[] = {1, 2, 3, 4, 6};
    MoveMonths(year, month, sign * kMonths[StepKind - dtOneMonth]);
    day = 1;
  } else {
    year = static_cast<uint16_t>(year + sign);
  }
  Value = EncodeDate(year, month, day);
  if (StepKind != dtOneYear) return;
  while (Forward ? Value < limit : Value > limit) {
    year = static_cast<uint16_t>(year + sign);
    Value = EncodeDate(year, month, day);
  }
}

String DefaultDateTimeFormat(double Span) {
  return Span > 1 ? FormatSettings.ShortDateFormat : FormatSettings.ShortTimeFormat;
}
