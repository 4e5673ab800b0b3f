#pragma once
// The steps between date-time labels: a table of 27 durations in days from
// one microsecond to one year, whose index is the step kind of the axes, with
// the routines that pick a step, round a date down to a step's boundary and
// move a date by one step.
#include <array>
#include <cstdint>

#include "platform/rtl/date_time_type.h"
#include "platform/rtl/strings.h"

inline constexpr int32_t DateStepCount = 27;
// What FindDateStep answers for a duration that is no table step.
inline constexpr int32_t NoDateStep = DateStepCount;
// Step kinds the calendar routines treat specially.
inline constexpr int32_t dtOneDay = 16;
inline constexpr int32_t dtOneWeek = 19;
inline constexpr int32_t dtHalfMonth = 20;
inline constexpr int32_t dtOneMonth = 21;
inline constexpr int32_t dtOneYear = 26;

// Durations in days, indexed by step kind (one microsecond first, one year last).
extern const std::array<double, DateStepCount> DateStepTable;

// The table step after the largest one that Step reaches; 365 when Step
// reaches six months or no step at all.
double NextDateStep(double Step);
// The kind of the table step within one microsecond of Step (searching from
// the year down); NoDateStep when there is none.
int32_t FindDateStep(double Step);
// Value moved to the start of its step: days, pairs and triples of days and
// weeks (starting on day 2, a Monday) to the nearest, halves to even; half
// months to the 1st or 15th, months to the 1st, years to 1 January. Kinds
// below one day and the value 0 stay as they are.
TDateTime RoundDateToStep(TDateTime Value, int32_t StepKind);
// The shortest decimal text of Value read back: what a label shows, free of
// the binary error of the arithmetic that gave Value.
long double ThroughText(double Value);
// Moves Value one step forward or backward. Without ExactMonths it adds or
// subtracts Amount after both passed through their shortest decimal text, so
// that repeated steps gather no binary error. With ExactMonths, half months,
// months and years step on the calendar (the time of day is dropped); years
// repeat until Value reaches Value ± Amount. Kinds below half a month add
// Amount. A date the calendar lacks (29 February of a common year) raises the
// date-encoding EConvertError.
void StepDateTime(bool ExactMonths, bool Forward, TDateTime& Value, int32_t StepKind, double Amount);
// The user's short date format for a span above one day, else the short time format.
String DefaultDateTimeFormat(double Span);
