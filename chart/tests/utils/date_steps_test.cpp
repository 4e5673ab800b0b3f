/*
 * Checks the table of date steps and the functions that pick, find, round to and walk by those
 * steps. Dates and steps are counted in days, so an hour is 1 / 24, and a step's kind is its index
 * in the table. Rounding and exact stepping follow the calendar from half a month up and plain day
 * arithmetic below that, while plain stepping ignores the calendar. Two tests depend on the global
 * FormatSettings, and the one that changes it puts it back.
 */
#include <gtest/gtest.h>

#include "chart/utils/date_steps.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/messages.h"

TEST(DateStepTest, TheTableRunsFromAMicrosecondToAYear) {
  EXPECT_DOUBLE_EQ(DateStepTable[0], 1.0 / 86400000000.0);
  EXPECT_DOUBLE_EQ(DateStepTable[dtOneDay], 1);
  EXPECT_DOUBLE_EQ(DateStepTable[dtOneWeek], 7);
  EXPECT_DOUBLE_EQ(DateStepTable[dtHalfMonth], 15);
  EXPECT_DOUBLE_EQ(DateStepTable[25], 182);
  EXPECT_DOUBLE_EQ(DateStepTable[dtOneYear], 365);
  // The steps must rise strictly: a search for the next larger step relies on that order, and two
  // equal steps could not be told apart by their size.
  for (int32_t i = 1; i < DateStepCount; ++i) EXPECT_LT(DateStepTable[i - 1], DateStepTable[i]) << i;
}

// A step between two entries goes to the upper one, 1.5 to 2, and a step equal to an entry goes to
// the one after it, 7 to 15. Nothing follows a year, so 400 gives 365. A step below the first
// entry, such as 0 or 1e-13, gives a year too and not the smallest step.
TEST(DateStepTest, NextDateStepGivesTheNextLargerTableStep) {
  const struct {
    double Step, Expected;
  } cases[] = {{1, 2},       {1.5, 2},  {400, 365}, {0, 365}, {182, 365}, {0.9, 1}, {7, 15}, {1.0 / 86400, 5.0 / 86400},
               {1e-13, 365}, {364, 365}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NextDateStep(c.Step), c.Expected) << "step " << c.Step;
}

// 1e-12 of a day is about 0.09 microseconds, so an hour with that error is still found as entry
// 12. 0 gives NoDateStep although it lies just one microsecond below entry 0.
TEST(DateStepTest, FindDateStepMatchesWithinOneMicrosecond) {
  const struct {
    double Step;
    int32_t Expected;
  } cases[] = {{7, dtOneWeek}, {8, NoDateStep},        {365, dtOneYear}, {1.0 / 86400000000.0, 0},
               {1.0 / 24, 12}, {1.0 / 24 + 1e-12, 12}, {0, NoDateStep},  {15, dtHalfMonth}};
  for (const auto& c : cases) EXPECT_EQ(FindDateStep(c.Step), c.Expected) << "step " << c.Step;
}

// Kinds from a day to a week go to the nearest boundary, while half a month and longer go back to
// an earlier one: the 20th to the 15th, the 14th to the 1st. Kind 25, half a year, goes to the
// first of the date's own month and not to January. Kinds below a day and NoDateStep leave the
// value alone.
TEST(DateStepTest, RoundDateToStepMovesToTheStepsBoundary) {
  const TDateTime twentieth = EncodeDate(2024, 3, 20) + 0.75;
  const struct {
    TDateTime Value;
    int32_t Kind;
    TDateTime Expected;
  } cases[] = {
      {0, dtOneDay, 0},
      {45000.6, 5, 45000.6},
      {45000.6, dtOneDay, 45001},
      {45000.5, dtOneDay, 45000},  // halves to the even neighbour
      {45001.5, dtOneDay, 45002},
      {45001, dtOneDay + 1, 45000},
      {45001, dtOneDay + 2, 45000},
      {45000.6, dtOneWeek, 44998},  // 44998 = 7 * 6428 + 2, the nearer of the days 7k + 2
      {twentieth, dtHalfMonth, EncodeDate(2024, 3, 15)},
      {EncodeDate(2024, 3, 14) + 0.5, dtHalfMonth, EncodeDate(2024, 3, 1)},
      {twentieth, dtOneMonth, EncodeDate(2024, 3, 1)},
      {twentieth, 25, EncodeDate(2024, 3, 1)},
      {twentieth, dtOneYear, EncodeDate(2024, 1, 1)},
      {twentieth, NoDateStep, twentieth},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundDateToStep(c.Value, c.Kind), c.Expected) << c.Value << " kind " << c.Kind;
}

// Half months walk between the 1st and the 15th, and longer steps land on the first of a month, so
// December 15 plus a month is January 1. Kinds 22 to 25 move by 2, 3, 4 and 6 months whatever
// their lengths. For a year step the amount counts in started years: 800 / 365 is 2.19, which
// moves three years.
TEST(DateStepTest, ExactStepsFollowTheCalendar) {
  const struct {
    int32_t Kind;
    bool Forward;
    TDateTime From;
    double Amount;
    TDateTime Expected;
  } cases[] = {
      {dtHalfMonth, false, EncodeDate(2024, 3, 20), 15, EncodeDate(2024, 3, 15)},
      {dtHalfMonth, false, EncodeDate(2024, 3, 15), 15, EncodeDate(2024, 3, 1)},
      {dtHalfMonth, false, EncodeDate(2024, 3, 1), 15, EncodeDate(2024, 2, 15)},
      {dtHalfMonth, false, EncodeDate(2024, 1, 1), 15, EncodeDate(2023, 12, 15)},
      {dtHalfMonth, true, EncodeDate(2024, 3, 1), 15, EncodeDate(2024, 3, 15)},
      {dtHalfMonth, true, EncodeDate(2024, 3, 15), 15, EncodeDate(2024, 4, 1)},
      {dtOneMonth, true, EncodeDate(2023, 12, 15), 30, EncodeDate(2024, 1, 1)},
      {22, true, EncodeDate(2023, 11, 1), 60, EncodeDate(2024, 1, 1)},
      {23, false, EncodeDate(2024, 2, 1), 90, EncodeDate(2023, 11, 1)},
      {24, true, EncodeDate(2024, 10, 1), 120, EncodeDate(2025, 2, 1)},
      {25, false, EncodeDate(2024, 3, 1), 182, EncodeDate(2023, 9, 1)},
      {dtOneYear, true, EncodeDate(2020, 1, 1), 365, EncodeDate(2021, 1, 1)},
      {dtOneYear, true, EncodeDate(2020, 1, 1), 800, EncodeDate(2023, 1, 1)},
      {dtOneYear, false, EncodeDate(2020, 1, 1), 800, EncodeDate(2017, 1, 1)},
      {dtOneWeek, true, 45000.25, 7, 45007.25},
  };
  for (const auto& c : cases) {
    // StepDateTime changes the date in place, so each case works on a copy.
    TDateTime value = c.From;
    StepDateTime(true, c.Forward, value, c.Kind, c.Amount);
    EXPECT_DOUBLE_EQ(value, c.Expected) << "kind " << c.Kind << (c.Forward ? " forward from " : " back from ")
                                        << c.From;
  }
}

// February 29, 2025 does not exist, and the step raises the error instead of moving to a
// neighbouring day.
TEST(DateStepTest, AYearStepFromTheTwentyNinthOfFebruaryRaisesTheEncodingError) {
  TDateTime value = EncodeDate(2024, 2, 29);
  try {
    StepDateTime(true, true, value, dtOneYear, 365);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), Messages::SDateEncodeError);
  }
}

TEST(DateStepTest, PlainStepsGoThroughDecimalTextSoNoBinaryErrorGathers) {
  TDateTime value = 0;
  double naive = 0;
  for (int i = 0; i < 10; ++i) {
    StepDateTime(false, true, value, dtOneDay, 0.1);
    naive += 0.1;
  }
  // The comparison is exact on purpose, since a tolerance would hide the drift: ten binary
  // additions of 0.1 end just below 1.
  EXPECT_EQ(value, 1.0);
  EXPECT_NE(naive, 1.0) << "plain addition would have drifted";
  for (int i = 0; i < 10; ++i) StepDateTime(false, false, value, dtOneDay, 0.1);
  EXPECT_EQ(value, 0.0);
  TDateTime exactTime = 45000.5;
  StepDateTime(true, true, exactTime, dtOneDay, 1);
  EXPECT_EQ(exactTime, 45001.5) << "below half a month an exact step adds the amount";
}

TEST(DateStepTest, DefaultDateTimeFormatShowsDatesForSpansAboveADay) {
  EXPECT_EQ(DefaultDateTimeFormat(2), FormatSettings.ShortDateFormat);
  // A span of exactly one day still counts as a time.
  EXPECT_EQ(DefaultDateTimeFormat(1), FormatSettings.ShortTimeFormat);
  EXPECT_EQ(DefaultDateTimeFormat(0.5), FormatSettings.ShortTimeFormat);
}

TEST(DateStepTest, PairsTriplesAndWeeksRoundHalvesToTheEvenNeighbour) {
  // It is the number of steps that turns even, not the day: 15001.5 triples become 15002, which is
  // day 45006.
  const struct {
    TDateTime Value;
    int32_t Kind;
    TDateTime Expected;
  } cases[] = {
      {45003, dtOneDay + 1, 45004},    // 22501.5 pairs -> 22502
      {45001.5, dtOneDay + 2, 45000},  // 15000.5 triples -> 15000
      {45004.5, dtOneDay + 2, 45006},  // 15001.5 triples -> 15002
      {45001.5, dtOneWeek, 44998},     // 6428.5 weeks after day 2 -> 6428
      {45008.5, dtOneWeek, 45012},     // 6429.5 weeks after day 2 -> 6430
      {-0.5, dtOneDay, 0},             // before the epoch too
      {-1.5, dtOneDay, -2},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundDateToStep(c.Value, c.Kind), c.Expected) << c.Value << " kind " << c.Kind;
}

TEST(DateStepTest, PlainStepsReadTheirTextWithTheLocalesDecimalSeparator) {
  const TFormatSettings saved = FormatSettings;
  // With the two separators exchanged, a text written with a fixed decimal point would meet the
  // thousand separator where the fraction starts. The steps give 45000.25 + 0.5 - 0.1 = 45000.65.
  FormatSettings.DecimalSeparator = u',';
  FormatSettings.ThousandSeparator = u'.';
  TDateTime value = 45000.25;
  StepDateTime(false, true, value, dtOneDay, 0.5);
  StepDateTime(false, false, value, dtOneDay, 0.1);
  // The settings are global, so they go back before the next test reads them.
  FormatSettings = saved;
  EXPECT_DOUBLE_EQ(value, 45000.65);
}
