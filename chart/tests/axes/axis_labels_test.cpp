/*
 * Checks how a chart axis picks the step between its labels, forms their texts and decides which
 * labels and ticks appear. A test configures the fixture's chart, fixes a range through Scale or
 * AdjustMaxMin, and then asks for a step or calls CalcLabels. CalcLabels leaves its result in two
 * places, the item list and the Tick pixels, and has to run again after a setting changes. Pixel
 * expectations rest on a bottom axis 300 pixels long and a left axis of 200 with pixel 0 at the
 * top. GoogleTest builds a new fixture for each test, so handlers and custom items don't leak
 * between tests.
 */
#include <cmath>

#include "chart/axes/chart_axis.h"
#include "chart/settings/zad_font.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/utils/chart_text.h"
#include "chart/utils/date_steps.h"
#include "platform/rtl/date_time.h"

namespace {

using AxisLabelsTest = AxisTest;

// Keeps the order of the list, which differs by kind: computed value labels on a linear axis run
// from the highest value down, while point, logarithmic and event labels come in the order they
// are produced.
std::vector<String> ItemTexts(const TChartAxis& axis) {
  std::vector<String> texts;
  for (int32_t i = 0; i < axis.Items()->Count(); ++i) texts.push_back(axis.Items()->Items(i)->Text());
  return texts;
}

// Whether Step is 1, 2 or 5 times a power of ten.
bool OnNiceSeries(double Step) {
  // The 1e-9 keeps a logarithm that lands a hair under a whole number from being floored one power
  // too low, which would turn a mantissa of 1 into 10. For 0.05 the exponent is -2, so the
  // mantissa is 0.05 / 0.01 = 5. Step must be positive and finite.
  const double mantissa = Step / std::pow(10, std::floor(std::log10(Step) + 1e-9));
  return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9;
}

// The next step is strictly larger: 1 gives 2 and 5 gives 10, while values between two steps, such
// as 7, go up to the nearer one above. Infinity has nothing above it and comes back as 1.
TEST_F(AxisLabelsTest, NextNiceStepClimbsTheOneTwoFiveSeries) {
  struct Case {
    double x, step;
  } const cases[] = {{1, 2},   {2, 5},   {5, 10},   {7, 10},      {0.3, 0.5},
                     {20, 50}, {1.5, 2}, {99, 100}, {0.01, 0.02}, {INFINITY, 1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TChartAxis::NextNiceStep(c.x), c.step) << c.x;
}

TEST_F(AxisLabelsTest, TheStepForALabelSize) {
  TChartAxis& bottom = *Chart.BottomAxis();  // 300 pixels
  Scale(bottom, 0, 50);
  // 300 / (20 + 2) rounds to 14 labels; 50 / 15 grows to 5.
  EXPECT_DOUBLE_EQ(bottom.CalcXYIncrement(20), 5);
  bottom.SetLabelsSeparation(0);
  // 300 / 20 makes 15 labels, and the range is divided by one more than that: 50 / 16 = 3.125,
  // which is returned unrounded.
  EXPECT_DOUBLE_EQ(bottom.CalcXYIncrement(20), 50.0 / 16) << "without separation nothing grows";
  // Room for no labels at all still gives a tiny positive step instead of a division by zero.
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(0), 1e-12);
  bottom.SetIncrement(7);
  // With separation off, a fixed increment is returned as it stands, although 50 / 7 makes about 7
  // steps and room was given for only 3.
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(3), 7);
}

TEST_F(AxisLabelsTest, LabelCountsRoundHalvesToTheEvenNeighbour) {
  TChartAxis& bottom = *Chart.BottomAxis();  // 300 pixels
  // 5 / 2 = 2.5 labels count as 2, which fit into room for 2.
  Scale(bottom, 0, 5);
  // The first try is 5 / 3 = 1.67, which climbs to 2. Were 2.5 rounded up to 3 labels, they would
  // not fit and the step would climb on to 5.
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(2), 2);
  // 300 / 24 = 12.5 labels of 24 pixels count as 12: 13 / 13 a step.
  bottom.SetLabelsSeparation(0);
  Scale(bottom, 0, 13);
  EXPECT_DOUBLE_EQ(bottom.CalcXYIncrement(24), 1);
  // With separation 50 a label of 5 pixels takes 5 + 2 (2.5 rounded).
  bottom.SetLabelsSeparation(50);
  bottom.SetIncrement(1);
  Scale(bottom, 0, 43);  // 300 / 7 = 42.9 labels: 43 steps of 1 fit
  // Rounding 2.5 up to 3 would make each label 8 pixels, leaving room for about 38; 43 steps would
  // then be too many and the fixed step of 1 would have to grow.
  EXPECT_DOUBLE_EQ(bottom.CalcXYIncrement(5), 1);
}

TEST_F(AxisLabelsTest, WithoutSeparationTheStepRepeatsFromOne) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.LabelsFont()->SetSize(16);
  bottom.SetLabelsSeparation(0);
  Scale(bottom, 0, 50);
  const int32_t width = bottom.LabelWidth(50);
  // Guards the setup: since the plain estimate is at least 2 whatever the font measures, the step
  // of 1 expected below cannot be that estimate.
  ASSERT_GE(50.0 / (std::round(300.0 / width) + 1), 2) << "the first estimate is at least 2";
  EXPECT_DOUBLE_EQ(bottom.CalcIncrement(), 1) << "every integer gets a label";
  // A trial value left behind would act as a fixed increment in later calls, so it has to be back
  // at 0, the state without one.
  EXPECT_EQ(bottom.Increment(), 0) << "the trial increment is reset";
}

TEST_F(AxisLabelsTest, WithSeparationTheStepLiesOnTheOneTwoFiveSeries) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.LabelsFont()->SetSize(16);
  // The maxima cover a fraction below 1, ordinary sizes and millions, because the label width
  // changes with the value and so does the room for labels.
  for (double max : {50.0, 200.0, 17.0, 1234.0, 0.7, 3e6}) {
    Scale(bottom, 0, max);
    const double step = bottom.CalcIncrement();
    EXPECT_TRUE(OnNiceSeries(step)) << max << " gives " << step;
    // Compares the number of steps with the number of widest labels the axis holds. If a label
    // were 30 pixels wide there would be room for 10, and a step of 5 over a range of 50 would
    // just pass.
    EXPECT_LE(max / step, 300.0 / bottom.LabelWidth(max)) << max << ": the labels fit";
  }
}

TEST_F(AxisLabelsTest, SmallSeriesAlongTheAxisGetWholeSteps) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetLabelsSeparation(0);
  Scale(bottom, 0, 17);
  EXPECT_NEAR(bottom.LabelsIncrement(20), 17.0 / 21, 1e-12) << "no series";
  TChartSeries& bars = AddSeries(std::vector<double>(16, 3.0));
  // The raw step of 17 / 21 = 0.81 would put labels between the points, so with these 16 points it
  // is raised to 1.
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(20), 1) << "16 points along the axis";
  bars.SetActive(false);
  EXPECT_NEAR(bottom.LabelsIncrement(20), 17.0 / 21, 1e-12) << "inactive series do not count";
}

TEST_F(AxisLabelsTest, DateTimeStepsClimbTheDateTable) {
  TChartAxis& bottom = *Chart.BottomAxis();
  const double start = EncodeDate(2026, 3, 2);
  Scale(bottom, start, start + 10);
  // Set by hand after each Scale, because no series with date values is attached that could turn
  // it on.
  bottom.IAxisDateTime = true;
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(5), 2) << "10 days in 5 labels: 2 days";
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(10), 1);
  // Date values count in days, so 10 days over 240 labels make 1/24 of a day, one hour.
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(240), 1.0 / 24);
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(0), DateStepTable[0]);
  Scale(bottom, start, start + 3650);
  bottom.IAxisDateTime = true;
  // From 365 the step goes to 730, which still gives 5 labels, and then to 1460, where 3650 / 1460
  // = 2.5 counts as 2 and fits into 3.
  EXPECT_DOUBLE_EQ(bottom.LabelsIncrement(3), 1460) << "past a year the step doubles";
}

TEST_F(AxisLabelsTest, AlternateLabelsHalveTheStep) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.LabelsFont()->SetSize(16);
  Scale(bottom, 0, 1000);
  const double single = bottom.CalcIncrement();
  bottom.SetLabelsAlternate(true);
  // The result may leave the 1, 2, 5 series, since half of 500 is 250; tests of that series
  // therefore hold for unalternated labels only.
  EXPECT_DOUBLE_EQ(bottom.CalcIncrement(), single / 2);
}

TEST_F(AxisLabelsTest, LabelTextsFollowTheFormats) {
  TChartAxis& left = *Chart.LeftAxis();
  // The default format groups thousands and keeps at most three decimals, rounding .5678 to .568.
  EXPECT_EQ(left.LabelValue(1234.5678), u"1,234.568");
  left.SetAxisValuesFormat(u"0");
  EXPECT_EQ(left.LabelValue(47.6), u"48");
  Chart.OnGetAxisLabel = [](TChartAxis*, TChartSeries* Series, int32_t Index, String& Text) {
    // A label made from a plain value has no point behind it, which the handler sees as a null
    // series and index -1.
    if (!Series && Index == -1) Text += u" t";
  };
  EXPECT_EQ(left.LabelValue(3), u"3 t");
  left.SetLabelsMultiLine(true);
  const String twoLines = left.LabelValue(3);
  // In multi-line mode the space in the text becomes the line separator, after the handler has
  // added its part.
  EXPECT_EQ(twoLines, String(u"3") + LabelLineSeparator + u"t");
  int32_t lines = 0;
  Chart.MultiLineTextWidth(twoLines, lines);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(left.LabelHeight(3), 2 * Chart.Canvas()->FontHeight()) << "drawn on two lines";
  Chart.OnGetAxisLabel = nullptr;

  // The next format contains spaces, which multi-line mode would turn into line breaks.
  left.SetLabelsMultiLine(false);
  left.SetAxisValuesFormat(u"#.0 \"x10\" E+0");
  // The quoted part is copied literally and the exponent is written with its sign: 1234 is 1.2
  // times ten to the 3rd.
  EXPECT_EQ(left.LabelValue(1234), u"1.2 x10 E+3");

  // With this flag on, the text comes from the date format and the number format set above no
  // longer applies.
  left.IAxisDateTime = true;
  left.SetDateTimeFormat(u"yyyy-mm-dd");
  EXPECT_EQ(left.LabelValue(EncodeDate(2026, 5, 17)), u"2026-05-17");
}

TEST_F(AxisLabelsTest, ValueLabelsRunFromTheTopDown) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talValue);
  left.SetAxisValuesFormat(u"0");
  left.SetIncrement(10);
  Scale(left, 0, 50);
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"50", u"40", u"30", u"20", u"10", u"0"}));
  // Each value maps to its distance from the top: 40 on a range of 0 to 50 lies at 200 * (50 - 40)
  // / 50 = 40.
  EXPECT_EQ(left.Tick, (std::vector<int32_t>{0, 40, 80, 120, 160, 200}));
  EXPECT_EQ(left.Items()->Items(1)->LabelPos, 40);
  EXPECT_TRUE(left.Items()->Automatic) << "computed labels keep the list automatic";

  // Turning this off drops labels that fall exactly on the minimum or maximum, here 50 and 0, and
  // keeps those in between.
  left.SetLabelsOnAxis(false);
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"40", u"30", u"20", u"10"})) << "not at the ends";
  left.SetLabelStyle(talNone);
  left.CalcLabels();
  EXPECT_EQ(left.Items()->Count(), 0);
}

TEST_F(AxisLabelsTest, AMaximumOnAMultipleOfTheStepGetsItsLabelDespiteBinaryError) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talValue);
  left.SetIncrement(0.1);
  // 0.3 / 0.1 and 0.7 / 0.1 fall just short of 3 and 7 in binary.
  Scale(left, 0, 0.3);
  left.CalcLabels();
  // Both ends are at risk. Flooring 0.3 / 0.1 would give 2 and lose the top label, and subtracting
  // 0.1 three times ends near -2.8e-17, below the minimum, which would lose the 0.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"0.3", u"0.2", u"0.1", u"0"}));
  Scale(left, 0, 0.7);
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left).front(), u"0.7");
  EXPECT_EQ(left.Tick.front(), 0) << "at the top end";
  Scale(left, -0.7, 0);
  left.SetIncrement(0.1);
  left.CalcLabels();
  // The mirrored range puts the same error at the lower end, where the last label has to survive.
  EXPECT_EQ(ItemTexts(left).back(), u"-0.7");
}

TEST_F(AxisLabelsTest, NegativeAndInvertedRangesLabelTheirMultiplesOfTheStep) {
  TChartAxis& left = *Chart.LeftAxis();  // 200 pixels
  left.SetLabelStyle(talValue);
  left.SetAxisValuesFormat(u"0");
  left.SetIncrement(10);
  // Labels stand on multiples of the step, not at offsets from an end. Between -25 and -5 a unit
  // is 200 / 20 = 10 pixels, so -10 lies 5 units below the top, at 50, and -20 at 150. Inverting
  // mirrors each pixel (50 becomes 200 - 50 = 150) but leaves the labels running from high to low.
  struct Case {
    double min, max;
    bool inverted, onAxis;
    std::vector<String> texts;
    std::vector<int32_t> ticks;
  } const cases[] = {
      {-25, -5, false, true, {u"-10", u"-20"}, {50, 150}},
      {-25, -5, true, true, {u"-10", u"-20"}, {150, 50}},
      {-23, -3, false, true, {u"-10", u"-20"}, {70, 170}},
      {-20, 20, false, true, {u"20", u"10", u"0", u"-10", u"-20"}, {0, 50, 100, 150, 200}},
      {-20, 20, true, true, {u"20", u"10", u"0", u"-10", u"-20"}, {200, 150, 100, 50, 0}},
      {-20, 20, true, false, {u"10", u"0", u"-10"}, {150, 100, 50}},
  };
  for (const Case& c : cases) {
    left.SetInverted(c.inverted);
    left.SetLabelsOnAxis(c.onAxis);
    Scale(left, c.min, c.max);
    left.CalcLabels();
    EXPECT_EQ(ItemTexts(left), c.texts) << c.min << " .. " << c.max;
    EXPECT_EQ(left.Tick, c.ticks) << c.min << " .. " << c.max;
  }
  // Steps through 0 leave no negative zero and no binary error.
  left.SetInverted(false);
  left.SetLabelsOnAxis(true);
  left.SetAxisValuesFormat(u"#,##0.###");
  left.SetIncrement(0.1);
  Scale(left, -0.3, 0.1);
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"0.1", u"0", u"-0.1", u"-0.2", u"-0.3"}));
}

TEST_F(AxisLabelsTest, ValueLabelsStepWithoutGatheringBinaryError) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talValue);
  left.SetIncrement(0.1);
  Scale(left, 0, 0.5);
  left.CalcLabels();
  // In doubles, taking 0.1 from 0.5 five times leaves about 2.8e-17 rather than 0, and the texts
  // must show nothing of it.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"0.5", u"0.4", u"0.3", u"0.2", u"0.1", u"0"}));
}

TEST_F(AxisLabelsTest, ExactDateLabelsStandOnDayBoundaries) {
  // Both points lie 0.3 of a day past midnight, so labels derived from the range's ends would not
  // stand on whole days.
  TChartSeries& series = AddSeries({1, 2}, {EncodeDate(2026, 3, 2) + 0.3, EncodeDate(2026, 3, 12) + 0.3});
  series.XValues()->SetDateTime(true);
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetDateTimeFormat(u"dd.mm");
  bottom.SetIncrement(2);
  bottom.AdjustMaxMin();
  // AdjustMaxMin takes the date flag over from the X values of the series, so it must run before
  // the labels are computed.
  EXPECT_TRUE(bottom.IAxisDateTime);
  bottom.CalcLabels();
  // Pairs of days start on even day numbers (11 March 2026 is day 46092).
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"11.03", u"09.03", u"07.03", u"05.03", u"03.03"}));
}

TEST_F(AxisLabelsTest, MonthlyDateLabelsStepOnTheCalendar) {
  TChartSeries& series = AddSeries({1, 2}, {EncodeDate(2026, 1, 10), EncodeDate(2026, 6, 20)});
  series.XValues()->SetDateTime(true);
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetDateTimeFormat(u"d mmm");
  // An increment of 30 is taken as one calendar month. Counting back 30 days from 1 June would
  // give 2 May and drift further with each label. 1 January is missing because the range begins on
  // the 10th.
  bottom.SetIncrement(30);
  bottom.AdjustMaxMin();
  bottom.CalcLabels();
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"1 Jun", u"1 May", u"1 Apr", u"1 Mar", u"1 Feb"}));
}

TEST_F(AxisLabelsTest, HugeAndOddRangesEndTheirLoops) {
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetLabelStyle(talValue);
  // Both ends are finite, but their difference of 2e308 overflows a double to infinity, which then
  // reaches the step search.
  Scale(bottom, -1e308, 1e308);
  EXPECT_TRUE(std::isinf(bottom.CalcIncrement()));
  bottom.CalcLabels();
  EXPECT_EQ(bottom.Items()->Count(), 0) << "no label step fits an infinite range";
  bottom.IAxisDateTime = true;
  EXPECT_GT(bottom.LabelsIncrement(5), 0) << "date steps end too";

  // A logarithmic base below 1 still widens the step.
  TChartAxis& left = *Chart.LeftAxis();
  left.SetMinMax(1, 1e6);
  left.SetLogarithmic(true);
  left.SetLogarithmicBase(0.5);
  left.AdjustMaxMin();
  // The step can't grow by multiplying with a base of 0.5, as that would shrink it, so it doubles.
  // 1e6 / 262144 = 3.8 counts as 4 labels and is too many for 2; 1e6 / 524288 = 1.9 counts as 2
  // and fits.
  EXPECT_DOUBLE_EQ(left.LabelsIncrement(2), 524288) << "2^18 gave 4 labels, so the step doubled";
  left.SetLabelStyle(talValue);
  left.CalcLabels();
  // Only an upper bound is checked, since what matters is that the walk over the values ends.
  EXPECT_LE(left.Items()->Count(), 10000);
}

TEST_F(AxisLabelsTest, LogarithmicLabelsArePowersOfTheBase) {
  AddSeries({2, 5000});
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLogarithmic(true);
  left.SetAxisValuesFormat(u"0");
  left.AdjustMaxMin();
  left.CalcLabels();
  // 1 and 10000 are powers of ten too but lie outside 2 to 5000. The labels rise here, unlike
  // those of a linear axis.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"10", u"100", u"1000"}));
}

TEST_F(AxisLabelsTest, ALogarithmicAxisFromZeroStartsAtATenthAndTheMinorGridAddsEndTicks) {
  AddSeries({0, 500});
  TChartAxis& left = *Chart.LeftAxis();  // 200 pixels
  left.SetLogarithmic(true);
  left.AdjustMaxMin();
  left.CalcLabels();
  // Zero has no logarithm, so the working minimum becomes 0.1 and the powers start there; 1000 is
  // past the maximum of 500.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"0.1", u"1", u"10", u"100"}));
  EXPECT_EQ(left.IMinimum, 0.1) << "the working range itself";
  EXPECT_EQ(left.Tick.front(), 200) << "0.1 at the bottom";
  const std::vector<int32_t> labelTicks = left.Tick;
  left.MinorGrid()->Show();
  left.AdjustMaxMin();
  left.CalcLabels();
  // Asserted rather than expected, because the last check cuts one element off each end and needs
  // them to exist. The two extra ticks may lie outside the range; they bound the outermost
  // stretches of the minor grid.
  ASSERT_EQ(left.Tick.size(), labelTicks.size() + 2);
  EXPECT_EQ(left.Tick.front(), left.CalcPosValue(0.01)) << "one power below the first label";
  EXPECT_EQ(left.Tick.back(), left.CalcPosValue(1000)) << "closing the range above the maximum";
  EXPECT_EQ(std::vector<int32_t>(left.Tick.begin() + 1, left.Tick.end() - 1), labelTicks);
}

TEST_F(AxisLabelsTest, EventLabelsComeFromTheChart) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talValue);
  left.SetAxisValuesFormat(u"0");
  Scale(left, 0, 100);
  Chart.OnGetNextAxisLabel = [](TChartAxis*, int32_t Index, double& Value, bool& Stop) {
    Value = Index * 30;
    Stop = false;
  };
  left.CalcLabels();
  // The handler never stops by itself: the fifth value, 120, is above the maximum of 100 and ends
  // the labels.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"0", u"30", u"60", u"90"})) << "ends at the first value outside";
  // Stop is already true when the handler is first called, so one that leaves it alone supplies
  // nothing and the axis falls back to its own value labels.
  Chart.OnGetNextAxisLabel = [](TChartAxis*, int32_t, double&, bool&) {};
  left.SetIncrement(50);
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"100", u"50", u"0"})) << "stopped at once: value labels";
}

TEST_F(AxisLabelsTest, TheStopFlagOfEventLabelsCarriesFromOneCallToTheNext) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talValue);
  left.SetAxisValuesFormat(u"0");
  Scale(left, 0, 100);
  std::vector<TChartAxis*> senders;
  // The handler lets the labels run once and then only moves the value on.
  Chart.OnGetNextAxisLabel = [&](TChartAxis* Sender, int32_t Index, double& Value, bool& Stop) {
    senders.push_back(Sender);
    if (Index == 0) Stop = false;
    if (Index == 3) Stop = true;
    Value = Index * 25;
  };
  left.CalcLabels();
  // Calls 1 and 2 leave Stop as call 0 set it. Call 3 gives 75, which is inside the range, but its
  // Stop discards that value, so four calls make three labels.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"0", u"25", u"50"}));
  EXPECT_EQ(senders, (std::vector<TChartAxis*>(4, &left)));
}

TEST_F(AxisLabelsTest, CustomItemsOutsideTheRangeAreLeftOut) {
  TChartAxis& left = *Chart.LeftAxis();  // 200 pixels
  left.SetMinMax(0, 100);
  left.AdjustMaxMin();
  const int repaints = Chart.Repaints;
  left.Items()->Add(25, u"quarter");
  // Adding an item asks the chart to repaint by itself, without a call from the user of the list.
  EXPECT_GT(Chart.Repaints, repaints);
  left.Items()->Add(150, u"far");
  left.Items()->Add(-1, u"below");
  EXPECT_FALSE(left.Items()->Automatic);
  left.CalcLabels();
  // 25 on a range of 0 to 100 lies at 200 * 0.75 = 150. The items at 150 and -1 get no tick but
  // remain in the list.
  EXPECT_EQ(left.Tick, (std::vector<int32_t>{150})) << "one tick, for the item inside";
  EXPECT_EQ(left.Items()->Items(0)->LabelPos, 150);
  EXPECT_EQ(left.Items()->Count(), 3) << "custom items stay";

  TChartAxis& right = *Chart.RightAxis();
  right.Items()->CopyFrom(left.Items());
  EXPECT_FALSE(right.Items()->Automatic);
  EXPECT_EQ(ItemTexts(right), (std::vector<String>{u"quarter", u"far", u"below"}));
  // Hiding one item must not reach the format of the whole list, which the other items go by.
  left.Items()->Items(0)->Format()->SetVisible(false);
  EXPECT_TRUE(left.Items()->Format()->Visible()) << "an item's own look";
}

TEST_F(AxisLabelsTest, TheFirstCustomItemReplacesTheLabelsOfTheLastAutomaticPass) {
  TChartAxis& left = *Chart.LeftAxis();  // 200 pixels
  left.SetLabelStyle(talValue);
  left.SetIncrement(10);
  Scale(left, 0, 100);
  left.CalcLabels();
  ASSERT_GT(left.Items()->Count(), 1);
  left.Items()->Add(25, u"quarter");
  // An automatic list is emptied when the first custom item arrives, or the new label would be
  // mixed with the computed ones. Later additions only append.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"quarter"}));
  left.Items()->Add(75, u"three quarters");
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"quarter", u"three quarters"}));
  EXPECT_EQ(left.Tick, (std::vector<int32_t>{150, 50})) << "ticks only at the custom labels";
}

TEST_F(AxisLabelsTest, ClosePointLabelsOfOneSeriesHideEachOther) {
  TChartAxis& bottom = *Chart.BottomAxis();  // 300 pixels
  bottom.SetLabelStyle(talText);
  TChartSeries& first = AddSeries({1, 1, 1}, {0, 1, 50});
  first.SetXLabel(0, u"Spring");
  first.SetXLabel(1, u"Summer");
  first.SetXLabel(2, u"Autumn");
  Scale(bottom, 0, 100);
  bottom.CalcLabels();
  // A unit is 300 / 100 = 3 pixels, so Summer at 1 would overlap Spring at 0. The earlier label
  // wins, and Autumn at 50 is far enough from it.
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"Spring", u"Autumn"})) << "3 pixels apart: dropped";

  TChartSeries& second = AddSeries({1}, {1});
  first.Delete(1);
  second.SetXLabel(0, u"Summer");
  bottom.CalcLabels();
  // Summer again stands 3 pixels from Spring, but overlap is only checked within a series. The
  // second series' labels follow all of the first's, whatever their position.
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"Spring", u"Autumn", u"Summer"})) << "each series on its own";
}

TEST_F(AxisLabelsTest, DepthLabelsNameTheSeries) {
  AddSeries({1}).SetTitle(u"Rhine");
  AddSeries({2}).SetTitle(u"Main");
  Chart.SetMaxZOrder(1);
  TChartAxis& depth = *Chart.DepthAxis();
  Chart.SetWidth3D(40);
  depth.AdjustMaxMin();
  depth.RecalcPositions();
  // The two series have depth positions 0 and 1, and the range reaches half a position beyond
  // each.
  EXPECT_EQ(depth.IMinimum, -0.5);
  EXPECT_EQ(depth.IMaximum, 1.5);
  depth.CalcLabels();
  EXPECT_EQ(ItemTexts(depth), (std::vector<String>{u"Rhine", u"Main"}));
}

TEST_F(AxisLabelsTest, TheApplicationsAgeClassAxes) {
  // Bars for 16 age classes on the bottom axis; a fixed vertical scale.
  std::vector<double> counts(16, 10.0);
  TChartSeries& bars = AddSeries(counts);
  for (int32_t age = 0; age < 16; ++age) bars.SetXLabel(age, String(u"A") + ChartIntToStr(age));
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetLabelsSeparation(0);
  bottom.SetMinorTickCount(0);
  bottom.SetLabelStyle(talValue);
  bottom.SetAxisValuesFormat(u"0");
  TChartAxis& left = *Chart.LeftAxis();
  // The bars are all 10 high; a fixed scale keeps the axis at 0 to 50 whatever the counts are.
  left.SetAutomatic(false);
  left.SetMaximum(50);
  left.SetAxisValuesFormat(u"0");
  left.SetLabelsSeparation(0);
  bottom.AdjustMaxMin();
  left.AdjustMaxMin();
  EXPECT_EQ(left.IMaximum, 50);
  EXPECT_EQ(left.IMinimum, 0);
  bottom.CalcLabels();
  EXPECT_EQ(bottom.Items()->Count(), 16) << "every age class gets a label";
  // The same axis lists its labels in opposite orders by style: value labels start at the highest,
  // 15, while the point labels checked below start at the first point, A0.
  EXPECT_EQ(bottom.Items()->Items(0)->Text(), u"15");
  bottom.SetLabelStyle(talAuto);
  bottom.CalcLabels();
  EXPECT_EQ(bottom.Items()->Items(0)->Text(), u"A0") << "the point labels";
  left.CalcLabels();
  EXPECT_EQ(left.Items()->Items(0)->Text(), u"50");
}

TEST_F(AxisLabelsTest, PointLabelsShowValuesOrMarks) {
  TChartSeries& series = AddSeries({7, 8, 9}, {0, 50, 100});
  series.SetValueFormat(u"0.0");
  TChartAxis& bottom = *Chart.BottomAxis();
  TChartAxis& left = *Chart.LeftAxis();
  bottom.SetAxisValuesFormat(u"0");
  left.SetAxisValuesFormat(u"0");
  Scale(bottom, 0, 100);
  Scale(left, 0, 10);
  bottom.SetLabelStyle(talPointValue);
  bottom.CalcLabels();
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"0", u"50", u"100"})) << "the X values along the X axis";
  left.SetLabelStyle(talPointValue);
  left.CalcLabels();
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"7", u"8", u"9"})) << "the mandatory values";
  // 7 on a range of 0 to 10 lies at 200 * 0.3 = 60.
  EXPECT_EQ(left.Items()->Items(0)->LabelPos, 60);
  series.SetXLabel(1, u"mid");
  bottom.SetLabelStyle(talMark);
  bottom.CalcLabels();
  // Marks fall back to the point's Y value in the series' own format, 0.0, not to the X value or
  // the axis format, even on the bottom axis.
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"7.0", u"mid", u"9.0"})) << "labels, else values";
  Chart.OnGetAxisLabel = [](TChartAxis*, TChartSeries*, int32_t Index, String& Text) {
    if (Index == 1) Text.clear();
  };
  bottom.CalcLabels();
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"7.0", u"9.0"})) << "an emptied text is left out";
}

TEST_F(AxisLabelsTest, PointLabelEventsNameTheAxisTheSeriesAndThePointsOwnIndex) {
  TChartSeries& series = AddSeries(std::vector<double>(10, 1.0));
  for (int32_t i = 0; i < 10; ++i) series.SetXLabel(i, String(u"p") + ChartIntToStr(i));
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.SetLabelStyle(talText);
  // Without separation no extra gap is demanded between neighbours, which leaves a label for each
  // of the five points in range.
  bottom.SetLabelsSeparation(0);
  Scale(bottom, 5, 9);
  struct Call {
    TChartAxis* sender;
    TChartSeries* series;
    int32_t index;
    String text;
  };
  std::vector<Call> calls;
  Chart.OnGetAxisLabel = [&](TChartAxis* Sender, TChartSeries* Series, int32_t Index, String& Text) {
    // The step's sample values come without series and with index -1.
    if (Series || Index != -1) calls.push_back({Sender, Series, Index, Text});
  };
  bottom.CalcLabels();
  ASSERT_EQ(calls.size(), 5u);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].sender, &bottom);
    EXPECT_EQ(calls[i].series, &series);
    // The index counts from the start of the series, not from the first visible point, so handlers
    // can use it to look the point up.
    EXPECT_EQ(calls[i].index, int32_t(5 + i)) << "the point's index in the series";
    EXPECT_EQ(calls[i].text, String(u"p") + ChartIntToStr(int32_t(5 + i)));
  }
  EXPECT_EQ(ItemTexts(bottom), (std::vector<String>{u"p5", u"p6", u"p7", u"p8", u"p9"}));
}

TEST_F(AxisLabelsTest, HooksAndSwitchesOfTheValueLabels) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talValue);
  left.SetAxisValuesFormat(u"0");
  left.SetIncrement(10);
  Scale(left, 0, 50);
  left.OnNextLabelValue = [](TChartAxis*, double& Value) { Value -= 5; };
  left.CalcLabels();
  // The hook runs on the starting value as well as after each step: 50 becomes 45, then 45 - 10 =
  // 35 becomes 30, 20 becomes 15 and 5 becomes 0. The next value is below the range.
  EXPECT_EQ(ItemTexts(left), (std::vector<String>{u"45", u"30", u"15", u"0"}));
  left.OnNextLabelValue = nullptr;

  left.SetLabelsBehind(true);
  left.CalcLabels();
  EXPECT_EQ(left.Items()->Count(), 0) << "labels behind are painted, not listed";
  EXPECT_EQ(left.Tick.size(), 6u);
  left.SetLabelsBehind(false);
  left.SetLabels(false);
  left.CalcLabels();
  // Ticks follow the labels by default, so hiding the labels removes both; the switch below
  // separates them again.
  EXPECT_TRUE(left.Tick.empty()) << "ticks only where labels are drawn";
  left.SetTickOnLabelsOnly(false);
  left.CalcLabels();
  EXPECT_EQ(left.Tick.size(), 6u);
  EXPECT_EQ(left.Items()->Count(), 0);
}

TEST_F(AxisLabelsTest, TheVisibleRangeOfASeries) {
  std::vector<double> ys(10, 1.0);
  TChartSeries& series = AddSeries(ys);
  Scale(*Chart.BottomAxis(), 2, 5.5);
  series.CalcFirstLastVisibleIndex();
  EXPECT_EQ(series.FirstValueIndex(), 2);
  EXPECT_EQ(series.LastValueIndex(), 5);
  series.DrawBetweenPoints = true;
  series.CalcFirstLastVisibleIndex();
  // A line leaving the view at 5.5 needs the point beyond the edge, 6, to be drawn up to that
  // edge.
  EXPECT_EQ(series.LastValueIndex(), 6) << "one point past the edge";
  series.CalcVisiblePoints = false;
  series.CalcFirstLastVisibleIndex();
  // With the calculation of visible points off, the range is ignored and the whole series counts,
  // 0 to 9.
  EXPECT_EQ(series.FirstValueIndex(), 0);
  EXPECT_EQ(series.LastValueIndex(), 9);
  Scale(*Chart.BottomAxis(), 20, 30);
  series.CalcVisiblePoints = true;
  series.CalcFirstLastVisibleIndex();
  // Code that loops from the first to the last index must expect -1 here.
  EXPECT_EQ(series.FirstValueIndex(), -1) << "nothing in view";
}

TEST_F(AxisLabelsTest, TheAutomaticStyleFollowsTheSeries) {
  TChartAxis& bottom = *Chart.BottomAxis();
  EXPECT_EQ(bottom.CalcLabelStyle(), talNone) << "no series";
  TChartSeries& series = AddSeries({1, 2});
  EXPECT_EQ(bottom.CalcLabelStyle(), talValue);
  series.SetXLabel(1, u"b");
  // One labelled point is enough to switch the axis the labels run along to texts.
  EXPECT_EQ(bottom.CalcLabelStyle(), talText);
  EXPECT_EQ(Chart.LeftAxis()->CalcLabelStyle(), talValue) << "labels run along the X axis";
  EXPECT_EQ(Chart.DepthAxis()->CalcLabelStyle(), talText);
}

TEST_F(AxisLabelsTest, TheWidestLabel) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetLabelStyle(talNone);
  EXPECT_EQ(left.MaxLabelsWidth(), 0);
  left.SetLabelStyle(talValue);
  left.SetAxisValuesFormat(u"0");
  left.SetIncrement(100);
  Scale(left, 0, 1000);
  Chart.OnGetAxisLabel = [](TChartAxis*, TChartSeries*, int32_t, String& Text) { Text = u"a much longer text"; };
  const int32_t widest = left.MaxLabelsWidth();
  // The event is taken away while measuring and must be put back, or later labels would lose their
  // custom text.
  EXPECT_TRUE(Chart.OnGetAxisLabel) << "the event is back";
  // Cleared before the comparison, since LabelWidth would otherwise measure the handler's long
  // text instead of 1000.
  Chart.OnGetAxisLabel = nullptr;
  EXPECT_EQ(widest, left.LabelWidth(1000) + Chart.Canvas()->TextWidth(u" ")) << "measured without the event";
  left.Items()->Add(5, u"a very long custom label");
  // Custom items are measured by their own text, so a long one widens the result although its
  // value, 5, is short.
  EXPECT_GT(left.MaxLabelsWidth(), widest);
}

}  // namespace
