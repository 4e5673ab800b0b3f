// Zooming a chart with a mouse drag, by percentage and in animated steps; the
// zoom history and the way back; the rubber band on the screen.
#include <cmath>
#include <vector>

#include "chart/tests/control/test_chart_mouse.h"
#include "platform/ui/windowing/painting.h"

namespace {

class ChartZoomTest : public ChartMouseFixture {
 protected:
  // The value of Axis at a pixel before anything changes.
  static double ValueAt(const TChartAxis* Axis, int32_t Pixel) { return Axis->CalcPosPoint(Pixel); }
  // The tolerance only allows for floating-point noise: the expected ends come from the same pixel
  // conversion that the zoom uses.
  void ExpectRange(const TChartAxis* Axis, double Min, double Max, const char* What) {
    EXPECT_NEAR(Axis->Minimum(), Min, 1e-9) << What;
    EXPECT_NEAR(Axis->Maximum(), Max, 1e-9) << What;
  }
};

TEST_F(ChartZoomTest, ADragZoomsForwardsUndoesBackwardsAndASmallOneDoesNothing) {
  const TPoint a = InPlot(0.25, 0.25), b = InPlot(0.75, 0.75);
  // Converted before any drag, since a zoom changes what a pixel stands for. They stay valid in
  // the loop because every case starts again from 0 to 100. Values on the left axis grow upwards,
  // so b, the lower point, gives the smaller one: about 25 against 75.
  const double bottomA = ValueAt(Chart->BottomAxis(), a.x), bottomB = ValueAt(Chart->BottomAxis(), b.x);
  const double leftA = ValueAt(Chart->LeftAxis(), a.y), leftB = ValueAt(Chart->LeftAxis(), b.y);
  // A drag down to the right zooms. The same drag backwards undoes, unless UpLeftZooms makes it a
  // zoom too. The last two move by 10 pixels, too few for either, whatever the setting.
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
    // The axes convert pixels by the scales they were last drawn with, so the restored ranges must
    // be painted before the mouse moves.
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

TEST_F(ChartZoomTest, AOneWayZoomKeepsTheBandAcrossThePlotAndChangesOnlyItsAxes) {
  const TRect plot = Chart->ChartRect;
  const TPoint a = InPlot(0.2, 0.3), b = InPlot(0.7, 0.6);
  for (TZadZoomDirection direction : {tzdHorizontal, tzdVertical}) {
    Chart->LeftAxis()->SetMinMax(0, 100);
    Chart->BottomAxis()->SetMinMax(0, 100);
    Chart->Repaint();
    Driver.RunUntilIdle();
    const bool horizontal = direction == tzdHorizontal;
    Chart->Zoom()->SetDirection(direction);
    // Taken after the repaint and before the press, while the pixels still stand for the range
    // from 0 to 100.
    const double bottomA = ValueAt(Chart->BottomAxis(), a.x), bottomB = ValueAt(Chart->BottomAxis(), b.x);
    const double leftA = ValueAt(Chart->LeftAxis(), a.y), leftB = ValueAt(Chart->LeftAxis(), b.y);
    // A pixel of the plot's edge that only a band across the plot covers.
    const TPoint edge = horizontal ? TPoint{(a.x + b.x) / 2, plot.Top} : TPoint{plot.Left, (a.y + b.y) / 2};
    const COLORREF edgeBefore = PixelAt(edge);
    Press(a);
    // The drag wanders past its end point and comes back to b. On every move the band must keep to
    // the plot's edges across the zoom direction, wherever the mouse is, and follow the mouse
    // along it.
    for (TPoint at : {a, InPlot(0.9, 0.9), b}) {
      MoveTo(at);
      const TZadZoom& zoom = *Chart->Zoom();
      if (horizontal) {
        EXPECT_EQ(zoom.Y0, plot.Top);
        EXPECT_EQ(zoom.Y1, plot.Bottom);
        EXPECT_EQ(zoom.X1, at.x);
      } else {
        EXPECT_EQ(zoom.X0, plot.Left);
        EXPECT_EQ(zoom.X1, plot.Right);
        EXPECT_EQ(zoom.Y1, at.y);
      }
    }
    // Has to be checked before the release, while the band is still on the screen.
    EXPECT_NE(PixelAt(edge), edgeBefore) << direction;
    Release(b);
    if (horizontal) {
      ExpectRange(Chart->BottomAxis(), bottomA, bottomB, "bottom zoomed");
      ExpectRange(Chart->LeftAxis(), 0, 100, "left untouched");
    } else {
      ExpectRange(Chart->LeftAxis(), leftB, leftA, "left zoomed");
      ExpectRange(Chart->BottomAxis(), 0, 100, "bottom untouched");
    }
  }
}

TEST_F(ChartZoomTest, KeepAspectRatioShapesTheBandLikeThePlot) {
  Chart->Zoom()->SetKeepAspectRatio(true);
  const TPoint a = InPlot(0.1, 0.1);
  // Widened before dividing, as two integers would lose the fraction of the ratio.
  const long double ratio = static_cast<long double>(Chart->ChartWidth()) / Chart->ChartHeight();
  // Rounds halves to the even neighbour in the default rounding mode, so 190.5 becomes 190 where
  // std::round would give 191.
  const auto rounded = [](long double value) { return static_cast<int32_t>(std::nearbyint(value)); };
  Press(a);
  // Mostly downwards: the height leads.
  MoveTo({a.x + 10, a.y + 60});
  // A reference, so each check and the next mouse move see the band's current corners.
  TZadZoom& zoom = *Chart->Zoom();
  // The side that leads sets the other one, and is then worked out again from the rounded result.
  // With a ratio of 1.5 the height of 60 gives a width of 90, and 90 / 1.5 gives 60 again.
  int32_t x1 = a.x + rounded(60 * ratio);
  EXPECT_EQ(zoom.X1, x1);
  EXPECT_EQ(zoom.Y1, a.y + rounded((x1 - a.x) / ratio));
  // Mostly sideways from there: the width leads.
  MoveTo({x1 + 100, zoom.Y1 + 5});
  // The same with the roles changed. In the example the mouse is now 190 to the right: 190 / 1.5
  // rounds to a height of 127, and 127 * 1.5 = 190.5 rounds back to 190. The corner may therefore
  // end up a little off the mouse.
  const int32_t y1 = a.y + rounded((x1 + 100 - a.x) / ratio);
  EXPECT_EQ(zoom.Y1, y1);
  EXPECT_EQ(zoom.X1, a.x + rounded((y1 - a.y) * ratio));
  Release({x1 + 100, y1});
}

TEST_F(ChartZoomTest, TheZoomWaitsForItsKeysAndItsButton) {
  Chart->Zoom()->SetKeyShift(TShiftState{ssShift});
  Chart->SetAllowPanning(TPanningMode::pmNone);
  Drag(InPlot(0.2, 0.2), InPlot(0.8, 0.8));
  EXPECT_FALSE(Chart->Zoomed()) << "without Shift";
  Drag(InPlot(0.2, 0.2), InPlot(0.8, 0.8), MouseButton::Right);
  EXPECT_FALSE(Chart->Zoomed()) << "with the other button";
  // Shift goes down before the press and up after the release, so this drag differs from the first
  // one in nothing but the key.
  Driver.KeyDown(VK_SHIFT);
  Drag(InPlot(0.2, 0.2), InPlot(0.8, 0.8));
  Driver.KeyUp(VK_SHIFT);
  EXPECT_TRUE(Chart->Zoomed());
}

TEST_F(ChartZoomTest, TheRubberBandInvertsThePixelsUnderItAndLeavesNoneBehind) {
  const TPoint a = InPlot(0.2, 0.2);
  // Twelve pixels are enough to show a band but too few to zoom. The release therefore leaves the
  // axes alone, and the pixels can be compared with those from before the drag.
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

TEST_F(ChartZoomTest, OverAnOpaqueBackWallTheRubberBandShowsThePensColour) {
  // The band is drawn against the colour behind the plot: the back wall's
  // when it is opaque, else the chart's own. On that colour it shows the
  // zoom pen's colour.
  constexpr TColor kWall = 0x00306090, kChart = 0x00E0F0C0;
  const TPoint a = InPlot(0.23, 0.33);  // away from the grid lines
  const TPoint b = {a.x + 12, a.y + 12};
  const TPoint edge = {a.x + 6, a.y};
  // The chart, the wall and the pen get three different colours, so a probed pixel tells which of
  // them it shows.
  Chart->SetColor(kChart);
  Chart->Zoom()->Pen()->SetColor(clBlue);
  for (bool opaque : {true, false}) {
    SCOPED_TRACE(opaque ? "opaque wall" : "transparent wall");
    // Set in both passes: with the transparent wall the colour is still there but must neither be
    // seen nor be used for the band.
    Chart->BackWall()->SetColor(kWall);
    Chart->BackWall()->SetTransparent(!opaque);
    Chart->Repaint();
    Driver.RunUntilIdle();
    // Makes sure that the probe sees the plain background. If something else were drawn there, the
    // checks of the band would say nothing.
    ASSERT_EQ(PixelAt(edge), COLORREF(opaque ? kWall : kChart));
    Press(a);
    MoveTo(b);
    EXPECT_EQ(PixelAt(edge), COLORREF(clBlue));
    Release(b);
    EXPECT_EQ(PixelAt(edge), COLORREF(opaque ? kWall : kChart));
  }
}

TEST_F(ChartZoomTest, TheRubberBandOutlivesARepaintDuringTheDragAndLeavesNoGhost) {
  // The window is painted again while the band is out: once from the kept
  // picture (another window moved away), once drawn afresh (the data changed).
  const struct {
    const char* What;
    bool Afresh;
  } cases[] = {{"the kept picture shown again", false}, {"the chart drawn afresh", true}};
  const TPoint a = InPlot(0.2, 0.2);
  const TPoint b = {a.x + 12, a.y + 12};
  const std::vector<TPoint> probes = {{a.x + 6, a.y}, {b.x - 1, a.y + 6}, {a.x + 6, b.y - 1}, {a.x, a.y + 6}};
  // Recorded once for both cases, which works because no drag in this test is long enough to zoom
  // and change the picture.
  std::vector<COLORREF> before;
  for (TPoint p : probes) before.push_back(PixelAt(p));
  // One check for both states: a band pixel that differs from its colour before the drag counts as
  // shown, an equal one as gone.
  const auto expectBand = [&](bool Shown, const char* What, const char* When) {
    for (size_t i = 0; i < probes.size(); ++i)
      EXPECT_EQ(PixelAt(probes[i]) != before[i], Shown) << What << ", " << When << ", edge " << i;
  };
  const auto showAgain = [&] {
    // Marks the whole window as needing paint without erasing it, and goes past the chart's own
    // Invalidate. The chart is not told that its picture is out of date, so it can show the kept
    // one.
    InvalidateRect(Chart->Handle(), nullptr, FALSE);
    Driver.RunUntilIdle();
  };
  for (const auto& c : cases) {
    Press(a);
    MoveTo(b);
    if (c.Afresh) {
      Chart->Invalidate();
      Driver.RunUntilIdle();
    } else {
      showAgain();
    }
    expectBand(true, c.What, "during the drag");
    Release(b);
    expectBand(false, c.What, "after the release");
    // Painting once more from the kept picture proves that the band did not get into it; if it
    // had, it would come back here.
    showAgain();
    expectBand(false, c.What, "shown again after the release");
  }
  EXPECT_FALSE(Chart->Zoomed()) << "12 pixels are not more than 16";
}

TEST_F(ChartZoomTest, AnAnimatedZoomPassesSevenRangesEachAThirdCloser) {
  Chart->Zoom()->SetAnimated(true);
  Chart->Zoom()->SetDirection(tzdVertical);
  std::vector<TAxisRange> drawn;
  // Off during the press and the move, whose redraws are no steps of the animation. It goes on
  // just before the release, and OnZoom switches it off so that a later drawing of the final range
  // is not counted as an eighth step.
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
    // Each step goes a third of the way that is left. From 0 to 100 towards 40 to 70, the first
    // range is 13.3 to 90 and the second 22.2 to 83.3. After seven steps about 6% of the way
    // remains, so the exact target has to be set separately at the end.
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
  // The bottom axis starts out automatic and the left one fixed, so the last undo has to bring
  // back two different states of the flag.
  Chart->BottomAxis()->SetAutomatic(true);
  Chart->Repaint();
  Driver.RunUntilIdle();
  Chart->Zoom()->SetHistory(true);
  Drag(InPlot(0.1, 0.1), InPlot(0.9, 0.9));
  const TAxisRange firstLeft = RangeOf(Chart->LeftAxis()), firstBottom = RangeOf(Chart->BottomAxis());
  EXPECT_FALSE(Chart->BottomAxis()->Automatic());
  // Changed between the zooms, and again after the second, so that the range found after an undo
  // shows which moment it comes from.
  custom->SetMinMax(200, 300);
  Drag(InPlot(0.3, 0.3), InPlot(0.7, 0.7));
  EXPECT_EQ(Chart->Zoom()->AxesHistory()->Count(), 2);
  EXPECT_LT(RangeOf(Chart->LeftAxis()).Max, firstLeft.Max);
  custom->SetMinMax(400, 500);

  // Drops the newest of the two entries and goes back to the one below it, which has the left and
  // bottom axes as the first zoom left them and the custom axis at 0 to 1000.
  Chart->UndoZoom();
  ExpectRange(Chart->LeftAxis(), firstLeft.Min, firstLeft.Max, "left back to the first zoom");
  ExpectRange(Chart->BottomAxis(), firstBottom.Min, firstBottom.Max, "bottom back to the first zoom");
  ExpectRange(custom, 0, 1000, "the custom axis as the first zoom kept it");
  EXPECT_EQ(Chart->Zoom()->AxesHistory()->Count(), 1);
  // Zoomed() is already false although the axes still show the first zoom and one entry is left.
  // Whether there is more to undo is told by the history's count.
  EXPECT_FALSE(Chart->Zoomed());

  // With the last entry gone there is no earlier zoom to return to, so the scales from before the
  // first one come back.
  Chart->UndoZoom();
  EXPECT_EQ(Chart->Zoom()->AxesHistory()->Count(), 0);
  ExpectRange(Chart->LeftAxis(), 0, 100, "the scales before the first zoom");
  EXPECT_TRUE(Chart->BottomAxis()->Automatic()) << "automatic flags come back";
  EXPECT_FALSE(Chart->LeftAxis()->Automatic());
  EXPECT_TRUE(Chart->RestoredAxisScales());
  delete custom;
}

TEST_F(ChartZoomTest, AZoomSeriesTurnsTheRectangleIntoValuesThroughItsOwnAxes) {
  Series->SetHorizAxis(aTopAxis);
  for (bool zoomSeries : {false, true}) {
    Series->SetZoomSeries(zoomSeries);
    // Scales ten times apart make the two ways easy to tell: the same band stands for about 20 to
    // 60 on the bottom axis and 200 to 600 on the top one.
    Chart->TopAxis()->SetMinMax(0, 1000);
    Chart->BottomAxis()->SetMinMax(0, 100);
    Chart->Repaint();
    Driver.RunUntilIdle();
    const TRect band = {InPlot(0.2, 0.2).x, InPlot(0.2, 0.2).y, InPlot(0.6, 0.7).x, InPlot(0.6, 0.7).y};
    const TChartAxis* converting = zoomSeries ? Chart->TopAxis() : Chart->BottomAxis();
    // Read before ZoomRect, which changes the bottom axis and with it the value of each pixel. In
    // both passes the result lands on the bottom axis; only the axis that converts differs.
    const double min = ValueAt(converting, band.Left), max = ValueAt(converting, band.Right);
    Chart->ZoomRect(band);
    ExpectRange(Chart->BottomAxis(), min, max, zoomSeries ? "through the series' top axis" : "its own values");
  }
}

TEST_F(ChartZoomTest, ZoomPercentZoomsAboutTheViewAndRefusesAnEmptyOrTurnedRange) {
  // Each end moves inwards by the percentage above 100, taken from the whole range: 110 gives 10
  // to 90, and 90 widens it to -10 to 110. At 150 both ends would meet at 50 and at 200 they would
  // change places, so these are refused, as is a value that is not a number. At 100 nothing moves,
  // yet it counts as a zoom.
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
    // Cleared by hand so that a true flag below can only come from this call and not from the case
    // before.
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

namespace {

TEST(ChartZoomBeforeDrawingTest, ZoomPercentZoomsAboutTheRangesTheAxesWillShow) {
  InitChartMessages();
  // Never drawn, so its axes have no pixels yet: the left axis is fixed, the
  // bottom one takes the series' values.
  TCustomChart chart(nullptr);
  auto* series = new TChartSeries(&chart);
  // The points run from 0 to 100 in both directions, so the bottom axis should work out the range
  // that the left one is given by hand, and both must end at 10 to 90.
  series->AddXY(0, 0);
  series->AddXY(100, 100);
  series->SetParentChart(&chart);
  chart.LeftAxis()->SetMinMax(0, 100);
  chart.ZoomPercent(110);
  EXPECT_NEAR(chart.LeftAxis()->Minimum(), 10, 1e-9);
  EXPECT_NEAR(chart.LeftAxis()->Maximum(), 90, 1e-9);
  EXPECT_NEAR(chart.BottomAxis()->Minimum(), 10, 1e-9);
  EXPECT_NEAR(chart.BottomAxis()->Maximum(), 90, 1e-9);
  EXPECT_TRUE(chart.Zoomed());
}

}  // namespace
