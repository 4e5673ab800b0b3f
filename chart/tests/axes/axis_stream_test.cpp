/*
 * Writes a chart or a series to stream bytes, reads them into a second object and compares the
 * settings that come back. Searches in the raw bytes check which properties were stored at all,
 * and getters on the target check their values. The chart tests read into a fresh chart, so a
 * non-default value found there must come from the stream. The series test instead reads into a
 * second series of the same chart, because it compares axis pointers. The last test streams
 * nothing and checks the bounds proposed for sample points.
 */
#include "chart/axes/chart_axis.h"
#include "chart/settings/zad_font.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/tests/settings/stream_record.h"

namespace {

using AxisStreamTest = AxisTest;

TEST_F(AxisStreamTest, DefaultAxesWriteNoneOfTheirSettings) {
  // The search is for plain substrings, so a stored property whose name merely contains one of
  // these words would also fail the test.
  const std::string bytes = StreamBytes(&Chart);
  for (const char* name : {"Maximum", "Minimum", "AxisValuesFormat", "CustomAxes", "ZPosition", "Horizontal"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
}

TEST_F(AxisStreamTest, TheApplicationsAxisSettingsTravelThroughAFormStream) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetAutomatic(false);
  left.SetMaximum(200);
  left.SetAxisValuesFormat(u"0");
  left.LabelsFont()->SetSize(7);
  TChartAxis& bottom = *Chart.BottomAxis();
  // Zero and false are set on purpose here: they must be written when they differ from the
  // default, not dropped as empty values.
  bottom.SetLabelsSeparation(0);
  bottom.SetMinorTickCount(0);
  bottom.SetExactDateTime(false);
  // Only the minimum is fixed. The maximum stays automatic, which is why BottomAxis.Maximum must
  // be missing from the bytes further down.
  bottom.SetAutomaticMinimum(false);
  bottom.SetMinimum(-5);
  Chart.RightAxis()->Grid()->SetZPosition(0);
  // Constructing the axis with the chart is enough to enter it among the custom axes; no separate
  // add call is needed.
  auto* custom = new TChartAxis(&Chart);
  custom->SetHorizontal(true);
  custom->SetLogarithmicBase(2);
  const std::string bytes = StreamBytes(&Chart);
  EXPECT_NE(bytes.find("LeftAxis.Maximum"), std::string::npos);
  EXPECT_EQ(bytes.find("BottomAxis.Maximum"), std::string::npos) << "an automatic maximum is not stored";
  // The zero Z position of the right axis' grid is marked by an entry of this name, and must be
  // read back as 0 below.
  EXPECT_NE(bytes.find("ZZero"), std::string::npos);

  TCountingChart target(nullptr);
  ReadStreamBytes(bytes, &target);
  EXPECT_FALSE(target.LeftAxis()->Automatic());
  EXPECT_FALSE(target.LeftAxis()->AutomaticMaximum());
  EXPECT_EQ(target.LeftAxis()->Maximum(), 200);
  EXPECT_EQ(target.LeftAxis()->AxisValuesFormat(), u"0");
  EXPECT_EQ(target.LeftAxis()->LabelsFont()->Size(), 7);
  EXPECT_EQ(target.BottomAxis()->LabelsSeparation(), 0);
  EXPECT_EQ(target.BottomAxis()->MinorTickCount(), 0);
  EXPECT_FALSE(target.BottomAxis()->ExactDateTime());
  EXPECT_TRUE(target.BottomAxis()->AutomaticMaximum());
  EXPECT_FALSE(target.BottomAxis()->AutomaticMinimum());
  EXPECT_EQ(target.BottomAxis()->Minimum(), -5);
  EXPECT_EQ(target.RightAxis()->Grid()->ZPosition(), 0);
  ASSERT_EQ(target.CustomAxes()->Count(), 1);
  EXPECT_TRUE(target.CustomAxes()->Items(0)->Horizontal());
  EXPECT_EQ(target.CustomAxes()->Items(0)->LogarithmicBase(), 2);
  // The six built-in axes plus the one custom axis; reading must not add built-in axes a second
  // time.
  EXPECT_EQ(target.Axes()->Count(), 7);
}

TEST_F(AxisStreamTest, LessCommonSettingsTravelThroughAFormStream) {
  TChartAxis& left = *Chart.LeftAxis();
  left.SetAutomatic(false);
  left.SetMaximum(1000);
  left.SetMinimum(1);
  left.SetLogarithmic(true);
  // One full turn too many: 450 - 360 = 90, the angle expected after reading.
  left.SetLabelsAngle(450);
  left.Title()->SetCaption(u"Count");
  left.SetIncrement(0.5);
  left.Grid()->SetCentered(true);
  left.Grid()->SetDrawEvery(2);
  left.Axis()->SetLineMode(lmCylinder);
  TChartAxis& bottom = *Chart.BottomAxis();
  bottom.Title()->SetCaption(u"Year");
  bottom.Title()->SetAngle(45);
  bottom.SetDateTimeFormat(u"yyyy");
  bottom.SetLabelsAlign(alOpposite);
  Chart.DepthAxis()->SetInverted(true);
  const std::string bytes = StreamBytes(&Chart);
  EXPECT_EQ(bytes.find("LeftAxis.Title.Angle"), std::string::npos) << "the left title's own angle is its default";

  TCountingChart target(nullptr);
  ReadStreamBytes(bytes, &target);
  TChartAxis& readLeft = *target.LeftAxis();
  EXPECT_TRUE(readLeft.Logarithmic());
  EXPECT_EQ(readLeft.Minimum(), 1);
  EXPECT_EQ(readLeft.Maximum(), 1000);
  EXPECT_EQ(readLeft.LabelsAngle(), 90);
  EXPECT_EQ(readLeft.Title()->Caption(), u"Count");
  EXPECT_EQ(readLeft.Title()->Angle(), 90);
  EXPECT_EQ(readLeft.Increment(), 0.5);
  // Set through the grid but read through the axis, so both routes must reach the same setting.
  EXPECT_TRUE(readLeft.GridCentered());
  EXPECT_EQ(readLeft.Grid()->DrawEvery(), 2);
  EXPECT_EQ(readLeft.Axis()->LineMode(), lmCylinder);
  TChartAxis& readBottom = *target.BottomAxis();
  EXPECT_EQ(readBottom.Title()->Angle(), 45);
  EXPECT_EQ(readBottom.DateTimeFormat(), u"yyyy");
  EXPECT_EQ(readBottom.LabelsAlign(), alOpposite);
  EXPECT_TRUE(target.DepthAxis()->Inverted());
  // Only the depth axis was inverted before writing, yet the depth top axis must come back
  // inverted too.
  EXPECT_TRUE(target.DepthTopAxis()->Inverted());
  // A logarithmic axis read from a form maps its values logarithmically.
  target.ChartRect = {0, 0, 300, 200};
  target.ReCalcWidthHeight();
  readLeft.RecalcPositions();
  readLeft.AdjustMaxMin();
  // The range 1 to 1000 spans three decades and 10 lies one decade up, so the position is a third
  // of the 200 pixels above the bottom: 200 - 66.7, which gives 133. A linear scale would put it
  // near 198.
  EXPECT_EQ(readLeft.CalcPosValue(10), 133);
}

TEST_F(AxisStreamTest, PartnerAxesTravelThroughAFormStream) {
  auto* custom = new TChartAxis(&Chart);
  Chart.LeftAxis()->SetPartnerAxis(Chart.RightAxis());
  Chart.LeftAxis()->SetUsePartnerAxis(true);
  // The bottom axis refers to a custom axis, so its reference can only be settled once that axis
  // has been read too.
  Chart.BottomAxis()->SetPartnerAxis(custom);
  custom->SetPartnerAxis(Chart.LeftAxis());
  const std::string bytes = StreamBytes(&Chart);
  EXPECT_NE(bytes.find("LeftAxis.PartnerAxis"), std::string::npos);
  // This substring also occurs in DepthTopAxis.PartnerAxis, so the check covers both top axes.
  EXPECT_EQ(bytes.find("TopAxis.PartnerAxis"), std::string::npos) << "no partner, no property";

  TCountingChart target(nullptr);
  ReadStreamBytes(bytes, &target);
  ASSERT_EQ(target.CustomAxes()->Count(), 1);
  // Compared with the target's own axes: a partner must be found again in the new chart and not
  // point back into the source chart.
  EXPECT_EQ(target.LeftAxis()->PartnerAxis(), target.RightAxis());
  EXPECT_TRUE(target.LeftAxis()->UsePartnerAxis());
  EXPECT_EQ(target.BottomAxis()->PartnerAxis(), target.CustomAxes()->Items(0)) << "a custom axis read later";
  EXPECT_EQ(target.CustomAxes()->Items(0)->PartnerAxis(), target.LeftAxis());
  EXPECT_EQ(target.TopAxis()->PartnerAxis(), nullptr);
}

// Two custom axes are made and the second is used, so that a reader falling back to position 0
// would be caught.
TEST_F(AxisStreamTest, ASeriesKeepsItsCustomAxesByPosition) {
  new TChartAxis(&Chart);
  auto* second = new TChartAxis(&Chart);
  second->SetHorizontal(true);
  TChartSeries& series = AddSeries({1});
  series.SetCustomHorizAxis(second);
  const std::string bytes = StreamBytes(&series);
  EXPECT_NE(bytes.find("CustomHorizAxis"), std::string::npos);
  EXPECT_EQ(bytes.find("CustomVertAxis"), std::string::npos) << "no custom vertical axis";

  TChartSeries& target = AddSeries({});
  ReadStreamBytes(bytes, &target);
  EXPECT_EQ(target.CustomHorizAxis(), second) << "the axis at position 1";
  // The kind of axis was never set explicitly on the target; it must follow from the custom axis
  // that was read.
  EXPECT_EQ(target.HorizAxis(), aCustomHorizAxis);
  EXPECT_EQ(target.GetHorizAxis(), second);
}

TEST_F(AxisStreamTest, SamplePointsFollowTheRangesOfTheChart) {
  AddSeries({500, 800}, {100, 300});
  TChartSeries& sample = AddSeries({});
  // Five points leave four gaps, so the X step is (300 - 100) / 4 = 50. DifY is the height of the
  // Y range, 800 - 500 = 300.
  const TSeriesRandomBounds bounds = sample.RandomBounds(5);
  EXPECT_EQ(bounds.MinX, 100);
  EXPECT_EQ(bounds.MaxX, 300);
  EXPECT_EQ(bounds.StepX, 50);
  EXPECT_EQ(bounds.MinY, 500);
  EXPECT_EQ(bounds.DifY, 300);
}

}  // namespace
