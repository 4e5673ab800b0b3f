/*
 * Checks what CalcClickedPart answers for a point on a chart, and which part wins where several
 * overlap. The fixture draws its chart once in SetUp, because the tests aim at rectangles such as
 * ChartRect and ShapeBounds that are read after a drawing; PartAt then asks about one point. The
 * two tests outside the fixture put their chart on a form and draw it themselves after changes.
 */
#include <gtest/gtest.h>

#include "chart/axes/axis_settings.h"
#include "chart/axes/chart_axis.h"
#include "chart/control/chart_control.h"
#include "chart/series/chart_series.h"
#include "chart/tests/control/test_chart.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/components/form.h"

namespace {

// A series whose point 1 lies under every pixel.
class TEverywhereSeries : public TChartSeries {
 public:
  using TChartSeries::TChartSeries;
  // Returns -1, no point hit, until a second point has been added.
  int32_t Clicked(int32_t, int32_t) override { return Count() > 1 ? 1 : -1; }
};

// Halves are cut to whole pixels; {100, 100, 160, 110} gives (130, 105).
TPoint CentreOf(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

class ChartClickedPartTest : public testing::Test {
 protected:
  void SetUp() override {
    Chart.Title()->Text()->Add(u"Weir counts");
    Chart.Drawing();
  }
  TChartClickedPart PartAt(TPoint P) {
    TChartClickedPart part;
    // A value no point here can have, so the -1 expected on a miss shows that CalcClickedPart
    // resets the index itself.
    part.PointIndex = 99;
    Chart.CalcClickedPart(P, part);
    return part;
  }

  TTestDriver Driver;
  TStepsChart Chart{nullptr};
};

TEST_F(ChartClickedPartTest, AnEmptyChartAnswersNoneInsideItsRectangleAndTheTitleOnTheTitle) {
  const TChartClickedPart inside = PartAt(CentreOf(Chart.ChartRect));
  EXPECT_EQ(inside.Part, cpNone);
  EXPECT_EQ(inside.PointIndex, -1);
  EXPECT_EQ(PartAt(CentreOf(Chart.Title()->ShapeBounds)).Part, cpTitle);
  // The corner at Right and Bottom still counts as inside the title.
  EXPECT_EQ(PartAt({Chart.Title()->ShapeBounds.Right, Chart.Title()->ShapeBounds.Bottom}).Part, cpTitle)
      << "edges included";
}

TEST_F(ChartClickedPartTest, AnActiveSeriesMakesTheRectangleAPartAndItsPointsComeFirst) {
  TChartSeries quiet(nullptr);
  quiet.SetParentChart(&Chart);
  quiet.AddXY(0, 1);
  // The same centre answered cpNone on the chart without series; one active series is enough to
  // change that.
  EXPECT_EQ(PartAt(CentreOf(Chart.ChartRect)).Part, cpChartRect);

  TEverywhereSeries everywhere(nullptr);
  everywhere.SetParentChart(&Chart);
  everywhere.AddXY(0, 1);
  // The second point is what makes Clicked answer 1 instead of -1.
  everywhere.AddXY(1, 2);
  const TChartClickedPart onTitle = PartAt(CentreOf(Chart.Title()->ShapeBounds));
  EXPECT_EQ(onTitle.Part, cpSeries) << "series before titles";
  EXPECT_EQ(onTitle.ASeries, &everywhere);
  EXPECT_EQ(onTitle.PointIndex, 1);

  // Clicked would still answer 1 here, so the title can win only if an inactive series is not
  // asked or its answer is dropped.
  everywhere.SetActive(false);
  EXPECT_EQ(PartAt(CentreOf(Chart.Title()->ShapeBounds)).Part, cpTitle) << "inactive series are skipped";
}

TEST_F(ChartClickedPartTest, AnUprightAxisTitleIsHitWhereItStands) {
  TChartAxisTitle* title = Chart.LeftAxis()->Title();
  title->SetCaption(u"Adults");
  // The points below are worked out for a quarter turn, so another angle ends the test here.
  ASSERT_EQ(title->Angle(), 90);
  // Laid out level, 60 wide and 10 high, drawn turned about its centre (130, 105).
  title->ShapeBounds = {100, 100, 160, 110};
  // Turned by 90 degrees the title covers x 125 to 135 and y 75 to 135. (130, 125) is inside that,
  // yet 15 below the level rectangle's bottom of 110.
  const TChartClickedPart below = PartAt({130, 125});
  EXPECT_EQ(below.Part, cpAxisTitle) << "inside the upright title";
  EXPECT_EQ(below.AAxis, Chart.LeftAxis());
  // 25 right of the centre: past the upright half width of 5, but within the level half width of
  // 30.
  EXPECT_EQ(PartAt({155, 105}).Part, cpNone) << "inside the level layout only";
  // The bounds stay as they were set; only the angle changes, so the same point now hits.
  title->SetAngle(0);
  EXPECT_EQ(PartAt({155, 105}).Part, cpAxisTitle);
}

TEST_F(ChartClickedPartTest, AHiddenTitleIsNoPart) {
  // Taken while the title is shown. The test does not draw again after hiding it, so visibility
  // has to count at the moment of the query.
  const TPoint onTitle = CentreOf(Chart.Title()->ShapeBounds);
  Chart.Title()->SetVisible(false);
  EXPECT_EQ(PartAt(onTitle).Part, cpNone);
}

TEST_F(ChartClickedPartTest, AClearedTitleIsNoPart) {
  const TPoint onTitle = CentreOf(Chart.Title()->ShapeBounds);
  Chart.Title()->Clear();
  Chart.Drawing();
  // Only "not the title" is required, since the new drawing may have put another part at this
  // point.
  EXPECT_NE(PartAt(onTitle).Part, cpTitle) << "a cleared title";
}

}  // namespace

TEST(ChartClickedLegendTest, ACustomPositionedLegendComesBeforeTheSeriesElseAfterThem) {
  TTestDriver driver;
  // On a form: the legend measures its items on the window canvas.
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 600, 400);
  TStepsChart chart(nullptr);
  chart.SetParent(form.get());
  TEverywhereSeries series(nullptr);
  series.SetParentChart(&chart);
  series.AddXY(0, 1);
  series.AddXY(1, 2);
  // The default position comes first, as the loop never sets Left and Top back.
  for (bool custom : {false, true}) {
    chart.Legend()->SetCustomPosition(custom);
    if (custom) {
      chart.Legend()->SetLeft(20);
      chart.Legend()->SetTop(20);
    }
    chart.Drawing();
    // The series claims this pixel too, so the answer shows which of the two is asked first.
    const TPoint onItem = CentreOf(chart.Legend()->RectLegend());
    TChartClickedPart part;
    chart.CalcClickedPart(onItem, part);
    EXPECT_EQ(part.Part, custom ? cpLegend : cpSeries) << custom;
    EXPECT_EQ(part.ASeries, custom ? nullptr : &series);
    // Away from a custom-positioned legend the rest of the chart answers.
    const TPoint besideLegend{chart.Legend()->RectLegend().Right + 5, chart.Legend()->RectLegend().Bottom + 5};
    // Reuses the part from the query before, so after a legend hit ASeries must change from null
    // to the series.
    chart.CalcClickedPart(besideLegend, part);
    EXPECT_EQ(part.Part, cpSeries) << custom;
    EXPECT_EQ(part.ASeries, &series);
  }
  // Detaches the chart while both it and the form still exist.
  chart.SetParent(nullptr);
}

TEST(ChartClickedAxisTitleTest, TheTitleOfAHiddenOrClearedAxisTitleIsNoPart) {
  TTestDriver driver;
  std::unique_ptr<TForm> form(MakeForm<TForm>(nullptr));
  form->SetBounds(0, 0, 600, 400);
  TChart chart(nullptr);
  chart.SetBounds(0, 0, 400, 250);
  chart.SetParent(form.get());
  chart.SetView3D(false);
  TChartAxis* bottom = chart.BottomAxis();
  bottom->SetLabels(false);  // the axis is hit at its line only
  bottom->Title()->SetCaption(u"Age class");
  // The bitmap lasts for one call only; what the tests need is the layout the drawing leaves in
  // the chart.
  const auto draw = [&] {
    TBitmap bitmap(chart.Width(), chart.Height());
    chart.Draw(bitmap.Canvas(), {0, 0, chart.Width(), chart.Height()});
  };
  const auto partAt = [&](TPoint P) {
    TChartClickedPart part;
    chart.CalcClickedPart(P, part);
    return part.Part;
  };
  draw();
  const TPoint onTitle = CentreOf(bottom->Title()->ShapeBounds);
  // Without a hit here first, the checks below that expect no hit would prove nothing.
  ASSERT_EQ(partAt(onTitle), cpAxisTitle);
  bottom->SetVisible(false);
  draw();
  EXPECT_NE(partAt(onTitle), cpAxisTitle) << "the title of a hidden axis";
  bottom->SetVisible(true);
  draw();
  // No drawing follows, so the empty caption alone must stop the hit, although the title was laid
  // out just before.
  bottom->Title()->SetCaption(u"");
  EXPECT_NE(partAt(onTitle), cpAxisTitle) << "a cleared axis title";
  chart.SetParent(nullptr);
}
