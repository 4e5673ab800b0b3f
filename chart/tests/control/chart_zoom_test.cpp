// Zooming a chart with a mouse drag, by percentage and in animated steps; the
// zoom history and the way back; the rubber band on the screen.
#include <cmath>
#include <vector>

#include "chart/tests/control/test_chart_mouse.h"

namespace {

class ChartZoomTest : public ChartMouseFixture {
 protected:
  // The value of Axis at a pixel before anything changes.
  static double ValueAt(const TChartAxis* Axis, int32_t Pixel) { return Axis->CalcPosPoint(Pixel); }
  void ExpectRange(const TChartAxis* Axis, double Min, double Max, const char* What) {
    EXPECT_NEAR(Axis->Minimum(), Min, 1e-9) << What;
    EXPECT_NEAR(Axis->Maximum(), Max, 1e-9) << What;
  }
};

TEST_F(ChartZoomTest, ADragZoomsForwardsUndoesBackwardsAndASmallOneDoesNothing) {
  const TPoint a = InPlot(0.25, 0.25), b = InPlot(0.75, 0.75);
  const double bottomA = ValueAt(Chart->BottomAxis(), a.x), bottomB = ValueAt(Chart->BottomAxis(), b.x);
  const double leftA = ValueAt(Chart->LeftAxis(), a.y), leftB = ValueAt(Chart->LeftAxis(), b.y);
  struct {
    TPoint From, To;
    bool UpLeftZooms;
    bool Zooms, Undoes;
  } cases[] = {
      {a, b, false, true, false},
      {b, a, false, false, true},
      {b, a, true, true, false},
      {a, {a.x + 10, a.y + 10}, false, false, false},
      {a, {a.x + 10, a.y + 10}, true, false, false},
  };
  for (const auto& c : cases) {
    Chart->LeftAxis()->SetMinMax(0, 100);
    Chart->BottomAxis()->SetMinMax(0, 100);
    Chart->Repaint();
    Driver.RunUntilIdle();
    Chart->Zoom()->SetUpLeftZooms(c.UpLeftZooms);
    int zooms = 0, undos = 0;
    Chart->OnZoom = [&](TObject*) { ++zooms; };
    Chart->OnUndoZoom = [&](TObject*) { ++undos; };
    Drag(c.From, c.To);
    EXPECT_EQ(zooms, c.Zooms ? 1 : 0) << c.From.x << " to " << c.To.x;
    EXPECT_EQ(undos, c.Undoes ? 1 : 0) << c.From.x << " to " << c.To.x;
    EXPECT_FALSE(Chart->Zoom()->Active());
    if (c.Zooms) {
      ExpectRange(Chart->BottomAxis(), bottomA, bottomB, "bottom");
      ExpectRange(Chart->LeftAxis(), leftB, leftA, "left: the lower edge gives the minimum");
    } else {
      ExpectRange(Chart->BottomAxis(), 0, 100, "bottom unchanged");
      ExpectRange(Chart->LeftAxis(), 0, 100, "left unchanged");
    }
  }
}

TEST_F(ChartZoomTest, AHorizontalZoomKeepsTheBandFullHeightAndOnlyTheHorizontalAxes) {
  Chart->Zoom()->SetDirection(tzdHorizontal);
  const TPoint a = InPlot(0.2, 0.4), b = InPlot(0.7, 0.6);
  const double bottomA = ValueAt(Chart->BottomAxis(), a.x), bottomB = ValueAt(Chart->BottomAxis(), b.x);
  Press(a);
  const TRect plot = Chart->ChartRect;
  for (TPoint at : {a, InPlot(0.5, 0.9), b}) {
    MoveTo(at);
    EXPECT_EQ(Chart->Zoom()->Y0, plot.Top);
    EXPECT_EQ(Chart->Zoom()->Y1, plot.Bottom);
    EXPECT_EQ(Chart->Zoom()->X1, at.x);
  }
  Release(b);
  ExpectRange(Chart->BottomAxis(), bottomA, bottomB, "bottom zoomed");
  ExpectRange(Chart->LeftAxis(), 0, 100, "left untouched");
}

TEST_F(ChartZoomTest, TheRubberBandInvertsThePixelsUnderItAndLeavesNoneBehind) {
  const TPoint a = InPlot(0.2, 0.2);
  const TPoint b = {a.x + 12, a.y + 12};
  // Pixels on the band's edges (the outline stays inside the corners, as
  // rectangles do) and one inside it.
  const std::vector<TPoint> probes = {{a.x + 6, a.y}, {b.x - 1, a.y + 6}, {a.x + 6, b.y - 1}, {a.x, a.y + 6}};
  const TPoint inside = {a.x + 6, a.y + 6};
  std::vector<COLORREF> before;
  for (TPoint p : probes) before.push_back(PixelAt(p));
  const COLORREF insideBefore = PixelAt(inside);
  Press(a);
  MoveTo(b);
  for (size_t i = 0; i < probes.size(); ++i) EXPECT_NE(PixelAt(probes[i]), before[i]) << "edge " << i;
  EXPECT_EQ(PixelAt(inside), insideBefore) << "the default brush is clear";
  Release(b);
  for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(PixelAt(probes[i]), before[i]) << "edge " << i;
  EXPECT_FALSE(Chart->Zoomed()) << "12 pixels are not more than 16";
}

TEST_F(ChartZoomTest, AnAnimatedZoomPassesSevenRangesEachAThirdCloser) {
  Chart->Zoom()->SetAnimated(true);
  Chart->Zoom()->SetDirection(tzdVertical);
  std::vector<TAxisRange> drawn;
  bool recording = false;
  Chart->OnAfterDraw = [&](TObject*) {
    if (recording) drawn.push_back(RangeOf(Chart->LeftAxis()));
  };
  Chart->OnZoom = [&](TObject*) { recording = false; };
  const TPoint a = InPlot(0.5, 0.3), b = InPlot(0.5, 0.6);
  const double targetMin = ValueAt(Chart->LeftAxis(), b.y), targetMax = ValueAt(Chart->LeftAxis(), a.y);
  Press(a);
  MoveTo(b);
  recording = true;
  Release(b);
  ASSERT_EQ(drawn.size(), 7u);
  TAxisRange expected{0, 100};
  for (const TAxisRange& range : drawn) {
    expected = {expected.Min + (targetMin - expected.Min) / 3, expected.Max - (expected.Max - targetMax) / 3};
    EXPECT_NEAR(range.Min, expected.Min, 1e-9);
    EXPECT_NEAR(range.Max, expected.Max, 1e-9);
  }
  ExpectRange(Chart->LeftAxis(), targetMin, targetMax, "the target at the end");
  ExpectRange(Chart->BottomAxis(), 0, 100, "a vertical zoom keeps the bottom axis");
}

TEST_F(ChartZoomTest, TheHistoryStepsBackThroughBothZoomsCustomAxesIncluded) {
  auto* custom = new TChartAxis(Chart);
  custom->SetMinMax(0, 1000);
  Chart->BottomAxis()->SetAutomatic(true);
  Chart->Repaint();
  Driver.RunUntilIdle();
  Chart->Zoom()->SetHistory(true);
  Drag(InPlot(0.1, 0.1), InPlot(0.9, 0.9));
  const TAxisRange firstLeft = RangeOf(Chart->LeftAxis()), firstBottom = RangeOf(Chart->BottomAxis());
  EXPECT_FALSE(Chart->BottomAxis()->Automatic());
  custom->SetMinMax(200, 300);
  Drag(InPlot(0.3, 0.3), InPlot(0.7, 0.7));
  EXPECT_EQ(Chart->Zoom()->AxesHistory()->Count(), 2);
  EXPECT_LT(RangeOf(Chart->LeftAxis()).Max, firstLeft.Max);
  custom->SetMinMax(400, 500);

  Chart->UndoZoom();
  ExpectRange(Chart->LeftAxis(), firstLeft.Min, firstLeft.Max, "left back to the first zoom");
  ExpectRange(Chart->BottomAxis(), firstBottom.Min, firstBottom.Max, "bottom back to the first zoom");
  ExpectRange(custom, 0, 1000, "the custom axis as the first zoom kept it");
  EXPECT_EQ(Chart->Zoom()->AxesHistory()->Count(), 1);
  EXPECT_FALSE(Chart->Zoomed());

  Chart->UndoZoom();
  EXPECT_EQ(Chart->Zoom()->AxesHistory()->Count(), 0);
  ExpectRange(Chart->LeftAxis(), 0, 100, "the scales before the first zoom");
  EXPECT_TRUE(Chart->BottomAxis()->Automatic()) << "automatic flags come back";
  EXPECT_FALSE(Chart->LeftAxis()->Automatic());
  EXPECT_TRUE(Chart->RestoredAxisScales());
  delete custom;
}

TEST_F(ChartZoomTest, ZoomPercentZoomsAboutTheViewAndRefusesAnEmptyOrTurnedRange) {
  const struct {
    double Percent;
    double Min, Max;
    bool Zooms;
  } cases[] = {{110, 10, 90, true},  {90, -10, 110, true}, {100, 0, 100, true},
               {150, 0, 100, false}, {200, 0, 100, false}, {NAN, 0, 100, false}};
  for (const auto& c : cases) {
    Chart->LeftAxis()->SetMinMax(0, 100);
    Chart->BottomAxis()->SetMinMax(0, 100);
    Chart->Repaint();
    Driver.RunUntilIdle();
    Chart->SetZoomed(false);
    Chart->ZoomPercent(c.Percent);
    EXPECT_NEAR(Chart->LeftAxis()->Minimum(), c.Min, 1e-6) << c.Percent;
    EXPECT_NEAR(Chart->LeftAxis()->Maximum(), c.Max, 1e-6) << c.Percent;
    EXPECT_NEAR(Chart->BottomAxis()->Minimum(), c.Min, 1e-6) << c.Percent;
    EXPECT_NEAR(Chart->BottomAxis()->Maximum(), c.Max, 1e-6) << c.Percent;
    EXPECT_EQ(Chart->Zoomed(), c.Zooms) << c.Percent;
  }
}

}  // namespace
