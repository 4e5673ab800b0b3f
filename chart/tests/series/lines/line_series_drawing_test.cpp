/*
 * Paints small point and line series into a bitmap and compares single pixels with the colours
 * expected there. A test sets the axis ranges, adds its series, changes their settings and
 * repaints; it then asks the series for pixel positions, so those belong to the picture just
 * drawn. Where a pixel tells too little, the tests look at the farthest line end noted by the
 * chart's recorder, or call the series' clipping, interpolation, click and legend methods
 * directly. The later tests use values far outside the integer pixel range to show that ordinary
 * neighbours are still drawn and clickable.
 */
#include <string>
#include <vector>

#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

class LineDrawingTest : public LineChartTest {
 protected:
  // Colour within two pixels above or below (X, Y): a slanted line passes there.
  static bool NearVertically(const std::unique_ptr<TBitmap>& Bitmap, int32_t X, int32_t Y, TColor Colour) {
    // Five rows are looked at, Y - 2 to Y + 2, because rounding can put a slanted line a row or
    // two off the calculated height.
    for (int32_t dy = -2; dy <= 2; ++dy)
      if (At(Bitmap, X, Y + dy) == Colour) return true;
    return false;
  }
};

TEST_F(LineDrawingTest, TenPointsShowTenSymbolsTheLastOneIncluded) {
  // The axes reach one unit beyond the points 0 to 9 on each side, so the first and last symbols
  // are not cut by the chart's edge.
  Range(-1, 10, -1, 10);
  auto& points = Add<TPointSeries>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  points.Pointer()->SetDraw3D(false);
  auto bitmap = Repaint();
  for (int32_t i = 0; i < 10; ++i)
    EXPECT_EQ(At(bitmap, points.CalcXPos(i), points.CalcYPos(i)), clRed) << "point " << i;
  // No line between the symbols.
  EXPECT_EQ(At(bitmap, (points.CalcXPos(0) + points.CalcXPos(1)) / 2, (points.CalcYPos(0) + points.CalcYPos(1)) / 2),
            clWhite);
}

TEST_F(LineDrawingTest, OnePointShowsOnlyItsSymbol) {
  Range(-1, 1, -1, 1);
  auto& line = Add<TLineSeries>({0});
  line.Pointer()->SetVisible(true);
  line.Pointer()->SetDraw3D(false);
  Chart.Recorder()->Lines = 0;
  auto bitmap = Repaint();
  const int32_t x = line.CalcXPos(0), y = line.CalcYPos(0);
  EXPECT_EQ(At(bitmap, x, y), clRed);
  // Ten pixels to either side is well outside the symbol, so red there would mean that a line was
  // drawn from the single point.
  EXPECT_EQ(At(bitmap, x + 10, y), clWhite);
  EXPECT_EQ(At(bitmap, x - 10, y), clWhite);
}

// A null point at X = 1 (Y = 9) between two points at Y = 5.
struct NullCase {
  TTreatNullsStyle Treat;
  bool StraightAcross;  // a line from point 0 to point 2 at Y = 5
  bool ToTheNull;       // a line from point 0 up to the null point
};

class NullPointDrawingTest : public LineDrawingTest, public testing::WithParamInterface<NullCase> {};

TEST_P(NullPointDrawingTest, TheLineFollowsTheNullHandling) {
  Range(0, 2, 0, 10);
  auto& line = Add<TLineSeries>({5});
  line.AddNullXY(1, 9);
  line.AddXY(2, 5);
  // Skipping the null joins points 0 and 2 directly, so both halves at Y = 5 are red. Ignoring its
  // null state makes it an ordinary point at Y = 9, and the line leaves Y = 5. Not painting it
  // drops both segments.
  line.SetTreatNulls(GetParam().Treat);
  auto bitmap = Repaint();
  const int32_t x0 = line.CalcXPos(0), x1 = line.CalcXPos(1), x2 = line.CalcXPos(2);
  // The segment from (0, 5) to (1, 9) passes its middle X at (5 + 9) / 2 = 7, which is where the
  // line to the null point is looked for.
  const int32_t y5 = line.CalcYPosValue(5), y7 = line.CalcYPosValue(7);
  EXPECT_EQ(At(bitmap, (x0 + x1) / 2, y5) == clRed, GetParam().StraightAcross);
  EXPECT_EQ(At(bitmap, (x1 + x2) / 2, y5) == clRed, GetParam().StraightAcross);
  EXPECT_EQ(NearVertically(bitmap, (x0 + x1) / 2, y7, clRed), GetParam().ToTheNull);
}

INSTANTIATE_TEST_SUITE_P(Nulls, NullPointDrawingTest,
                         testing::Values(NullCase{tnDontPaint, false, false}, NullCase{tnSkip, true, false},
                                         NullCase{tnIgnore, false, true}));

TEST_F(LineDrawingTest, TheFirstVisiblePointIsLedInFromTheLeftEdge) {
  // Y = X; the chart shows X from 2.5: the line enters at height 2.5, or at
  // height 2 (the previous point) with stairs.
  Range(2.5, 10, 0, 10);
  // Given without X values, the points stand at X = 0, 1, 2 and so on, which makes Y equal to X
  // here.
  auto& line = Add<TLineSeries>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  for (bool stairs : {false, true}) {
    line.SetStairs(stairs);
    auto bitmap = Repaint();
    // X = 3 is the first point at or right of 2.5, so the lead-in belongs to the segment from
    // point 2 to point 3.
    ASSERT_EQ(line.FirstValueIndex(), 3);
    const int32_t left = Chart.ChartRect.Left;
    // Halfway between (2, 2) and (3, 3) the straight line is at 2.5. Stairs stay at the height of
    // point 2 until they reach X = 3.
    const int32_t y = line.CalcYPosValue(stairs ? 2 : 2.5);
    EXPECT_TRUE(NearVertically(bitmap, left + 2, y, clRed)) << "stairs " << stairs;
    // The search around y - 6 covers y - 8 to y - 4 and does not overlap the one around y, so a
    // lead-in that starts too high is noticed.
    EXPECT_FALSE(NearVertically(bitmap, left + 2, y - 6, clRed)) << "stairs " << stairs;
  }
}

TEST_F(LineDrawingTest, StairsGoAcrossFirstAndInvertedStairsUpFirst) {
  Range(-1, 11, -1, 11);
  auto& line = Add<TLineSeries>({0, 10}, {0, 10});
  line.SetStairs(true);
  for (bool inverted : {false, true}) {
    line.SetInvertedStairs(inverted);
    auto bitmap = Repaint();
    const int32_t x0 = line.CalcXPos(0), y0 = line.CalcYPos(0), x1 = line.CalcXPos(1), y1 = line.CalcYPos(1);
    // The middle of the box spanned by the two points lies on the straight diagonal. It must stay
    // white, since stairs run along two edges of that box.
    const int32_t midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;
    // Plain stairs cross at y0 and then climb at x1; inverted stairs climb at x0 and then cross at
    // y1. Each expectation therefore swaps one coordinate, and the edge of the other form has to
    // be white.
    EXPECT_EQ(At(bitmap, midX, inverted ? y1 : y0), clRed) << inverted;
    EXPECT_EQ(At(bitmap, midX, inverted ? y0 : y1), clWhite) << inverted;
    EXPECT_EQ(At(bitmap, inverted ? x0 : x1, midY), clRed) << inverted;
    EXPECT_EQ(At(bitmap, midX, midY), clWhite) << inverted;
  }
}

TEST_F(LineDrawingTest, APointFarAwayIsDrawnTowardsAClippedEnd) {
  Range(0, 2, 0, 10);
  // The first list holds the Y values and the second the X values. With 0 to 2 shown, X = 1e5 lies
  // about 50000 chart widths to the right.
  auto& line = Add<TLineSeries>({5, 5, 5}, {0, 1, 1e5});
  auto bitmap = Repaint();
  // Makes sure the position really is far outside the drawable range; otherwise the limit checked
  // next would prove nothing.
  ASSERT_GT(std::abs(line.CalcXPos(2)), 1000000);
  EXPECT_LE(Chart.Recorder()->Farthest, 32767);
  const int32_t y = line.CalcYPosValue(5);
  // Clipping the far end must not shorten the visible part: the line still reaches the right edge
  // at its own height.
  EXPECT_EQ(At(bitmap, Chart.ChartRect.Right - 3, y), clRed);
}

TEST_F(LineDrawingTest, EndsBeyondTheDrawableRangeFollowTheirSegment) {
  Range(0, 2, 0, 10);
  auto& line = Add<TLineSeries>({0, 10}, {0, 2});
  // The axes need their pixel positions before the clipping method is called directly.
  Repaint();
  struct Case {
    int32_t X, Y;
  };
  // The ends passed in are made up and need not lie on the line; the index 1 names the segment
  // from point 0 to point 1 that the clipped end has to follow.
  for (Case c : {Case{100000, 0}, Case{-100000, 0}, Case{50000, -900000}}) {
    int32_t x = c.X, y = c.Y;
    line.ClipToDrawableRange(1, x, y);
    EXPECT_LE(std::abs(x), 32767) << c.X;
    EXPECT_LE(std::abs(y), 32767) << c.X;
    // A Y cut to the limit no longer lies on the segment at that X, so the comparison is made just
    // for a Y strictly inside the range.
    if (std::abs(y) < 32767) {
      EXPECT_EQ(y, line.InterpolatedYPos(1, x)) << c.X;
    }
  }
  // Here X is already in range and is kept, while Y = 40000 is cut to 32767.
  int32_t x = 100, y = 40000;
  line.ClipToDrawableRange(1, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 32767);
}

TEST_F(LineDrawingTest, ALogarithmicLeadInFromAZeroValueStartsAtThePositionOfZero) {
  Chart.LeftAxis()->SetLogarithmic(true);
  Range(0.5, 2, 1, 100);
  auto& line = Add<TLineSeries>({0, 10, 100});
  Repaint();
  ASSERT_EQ(line.FirstValueIndex(), 1);
  // The lead-in runs from point 0, whose value 0 has no logarithm, to point 1. At the left edge, X
  // = 0.5, the line is therefore expected at the axis' position for zero and not at a height
  // between the two points.
  EXPECT_EQ(line.InterpolatedYPos(1, Chart.ChartRect.Left), line.CalcYPosValue(0));
}

TEST_F(LineDrawingTest, TheApplicationsSymbolsAndLine) {
  Range(-1, 4, -1, 10);
  auto& adults = Add<TPointSeries>({2, 3, 4, 5}, {}, clBlue);
  auto& floodLow = Add<TPointSeries>({8, 8}, {0, 3}, clYellow);
  auto& floodHigh = Add<TPointSeries>({9}, {1}, clRed);
  auto& subadults = Add<TLineSeries>({1, 1, 1, 1}, {}, clGreen);
  for (TPointSeries* flood : {&floodLow, &floodHigh}) {
    flood->Pointer()->SetStyle(psTriangle);
    flood->Pointer()->SetDraw3D(false);
  }
  adults.Pointer()->SetDraw3D(false);
  auto bitmap = Repaint();
  // Rectangles: filled in the series colour, framed in black.
  const int32_t ax = adults.CalcXPos(1), ay = adults.CalcYPos(1);
  EXPECT_EQ(At(bitmap, ax, ay), clBlue);
  // Two pixels off the centre is still inside the frame, which lies four pixels out; seven pixels
  // out is already background.
  EXPECT_EQ(At(bitmap, ax + 2, ay - 2), clBlue);
  EXPECT_EQ(At(bitmap, ax - 4, ay), clBlack);
  EXPECT_EQ(At(bitmap, ax - 7, ay), clWhite);
  // Triangles: filled yellow and red just below their centre, white beside the apex.
  const int32_t fx = floodLow.CalcXPos(1), fy = floodLow.CalcYPos(1);
  EXPECT_EQ(At(bitmap, fx, fy + 1), clYellow);
  // Three pixels left and three up would be inside a rectangle of the default size, but a triangle
  // is too narrow there. White tells the two shapes apart.
  EXPECT_EQ(At(bitmap, fx - 3, fy - 3), clWhite);
  EXPECT_EQ(At(bitmap, floodHigh.CalcXPos(0), floodHigh.CalcYPos(0) + 1), clRed);
  // The line: green between its points, nothing above it.
  const int32_t ly = subadults.CalcYPos(0), lx = (subadults.CalcXPos(1) + subadults.CalcXPos(2)) / 2;
  EXPECT_EQ(At(bitmap, lx, ly), clGreen);
  EXPECT_EQ(At(bitmap, lx, ly - 3), clWhite);
}

}  // namespace

namespace {

TEST_F(LineDrawingTest, AnAreaFillsDownToTheAxis) {
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({5, 5, 5});
  line.SetDrawArea(true);
  line.SetAreaColor(clYellow);
  // With this pen hidden, the pixel taken from the area shows the fill colour and not a line of
  // the area's own.
  line.AreaLinesPen()->SetVisible(false);
  auto bitmap = Repaint();
  const int32_t x = (line.CalcXPos(0) + line.CalcXPos(1)) / 2;
  EXPECT_EQ(At(bitmap, x, line.CalcYPosValue(2)), clYellow);
  EXPECT_EQ(At(bitmap, x, line.CalcYPosValue(5)), clRed) << "the top edge in the line pen";
  EXPECT_EQ(At(bitmap, x, line.CalcYPosValue(8)), clWhite);
  // X = -1 is visible too, but the fill has to begin at the first point and not at the chart's
  // left edge.
  EXPECT_EQ(At(bitmap, line.CalcXPos(0) - 10, line.CalcYPosValue(2)), clWhite);
}

TEST_F(LineDrawingTest, AnOutlineIsDrawnWiderUnderTheLine) {
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({5, 5, 5});
  line.OutLine()->SetVisible(true);
  line.OutLine()->SetColor(clBlue);
  line.OutLine()->SetWidth(2);
  auto bitmap = Repaint();
  const int32_t x = (line.CalcXPos(0) + line.CalcXPos(1)) / 2, y = line.CalcYPosValue(5);
  EXPECT_EQ(At(bitmap, x, y), clRed);
  // The outline shows two pixels above and below while the centre stays red, so the line must be
  // painted after its outline.
  EXPECT_EQ(At(bitmap, x, y - 2), clBlue);
  EXPECT_EQ(At(bitmap, x, y + 2), clBlue);
  EXPECT_EQ(At(bitmap, x, y - 6), clWhite);
  EXPECT_EQ(line.LinePen()->Width(), 1) << "the line pen comes back";
  EXPECT_TRUE(line.OutLine()->Visible());
}

TEST_F(LineDrawingTest, AShadowIsDrawnOffsetInItsColour) {
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({5, 5, 5});
  line.Shadow()->SetColor(clGray);
  line.Shadow()->SetVisible(true);
  // With no horizontal offset the shadow lies straight below the line, so one X serves for both:
  // the line at y and the shadow at y + 4.
  line.Shadow()->SetHorizSize(0);
  line.Shadow()->SetVertSize(4);
  auto bitmap = Repaint();
  const int32_t x = (line.CalcXPos(0) + line.CalcXPos(1)) / 2, y = line.CalcYPosValue(5);
  EXPECT_EQ(At(bitmap, x, y), clRed);
  EXPECT_EQ(At(bitmap, x, y + 4), clGray);
  // Asking for the same value again after painting shows that the shifted shadow has not left the
  // axis positions moved.
  EXPECT_EQ(line.CalcYPosValue(5), y) << "the axes come back";
}

TEST_F(LineDrawingTest, In3DTheLineIsARibbon) {
  Chart.SetView3D(true);
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({2, 8, 4});
  line.SetStairs(false);
  auto bitmap = Repaint();
  int red = 0;
  for (int32_t x = 0; x < Chart.Width(); ++x)
    for (int32_t y = 0; y < Chart.Height(); ++y) red += At(bitmap, x, y) == clRed;
  // Red is counted over the whole picture because the ribbon's projected place is not calculated
  // here; its area alone tells it from a thin line.
  EXPECT_GT(red, 200) << "faces, not a thin line";
  line.SetStairs(true);
  line.SetDrawArea(true);
  // This last repaint of a stepped area has no expectation of its own; it shows that this
  // combination can be painted to the end.
  Repaint();
}

TEST_F(LineDrawingTest, TheLegendSymbolIsALineOrTheSymbol) {
  Range(-1, 3, 0, 10);
  auto& line = Add<TLineSeries>({5, 5});
  Repaint();
  const TRect r{10, 10, 40, 30};
  // Draws the legend symbol of a series into a bitmap of its own. The chart's canvas is pointed at
  // that bitmap, cleared to white, given the symbol to draw, and its image is then shown on the
  // bitmap, so nothing of the painted chart is mixed in.
  auto symbolAt = [&](TChartSeries& Series) {
    auto out = std::make_unique<TBitmap>(60, 40);
    TCanvas* target = out->Canvas();
    target->Brush()->SetColor(clWhite);
    target->FillRect({0, 0, 60, 40});
    Chart.Canvas()->InitWindow(target, Chart.View3DOptions(), clWhite, false, {0, 0, 60, 40});
    Chart.Canvas()->Brush()->SetStyle(bsSolid);
    Chart.Canvas()->Brush()->SetColor(clWhite);
    Chart.Canvas()->FillRect({0, 0, 60, 40});
    // The index -1 names no point, so the symbol is drawn for the series as a whole.
    Series.DrawLegend(-1, r);
    Chart.Canvas()->ShowImage(target, target, {0, 0, 60, 40});
    return out;
  };
  auto plain = symbolAt(line);
  // The rectangle runs from 10 to 30 vertically, so the line crosses at its middle row 20 and row
  // 14 stays white.
  EXPECT_EQ(At(plain, 14, 20), clRed);
  EXPECT_EQ(At(plain, 25, 14), clWhite);
  line.Pointer()->SetVisible(true);
  line.Pointer()->SetDraw3D(false);
  auto withSymbol = symbolAt(line);
  EXPECT_EQ(At(withSymbol, 12, 20), clRed) << "the line across";
  // Row 18 is two pixels above the line across, so red there has to come from the symbol.
  EXPECT_EQ(At(withSymbol, 25, 18), clRed) << "the symbol in the middle";
}

// A point far to the right of the chart: its symbol is out of view without
// overflowing, the ordinary point keeps its symbol and its clicks.
TEST_F(LineDrawingTest, APointBeyondTheIntegerRangeToTheRightIsOutOfView) {
  Range(-1, 4, 0, 10);
  auto& points = Add<TPointSeries>({2, 5}, {0, 1e300});
  points.Pointer()->SetDraw3D(false);
  auto bitmap = Repaint();
  ASSERT_EQ(points.CalcXPos(1), FarPixelPos);
  EXPECT_EQ(At(bitmap, points.CalcXPos(0), points.CalcYPos(0)), clRed);
  // The click search has to get past the far point and still answer index 0 for the ordinary one.
  EXPECT_EQ(points.Clicked(points.CalcXPos(0), points.CalcYPos(0)), 0);
}

// Values whose positions lie beyond the integer range between two ordinary
// points: everything is drawn without overflowing, and the ordinary points
// keep their symbols and lines.
struct FarValueCase {
  const char* Name;
  bool Points;  // a point series, else a line series
  bool Area;
  bool Stairs;
  bool View3D;
};

class FarValueDrawingTest : public LineDrawingTest, public testing::WithParamInterface<FarValueCase> {};

TEST_P(FarValueDrawingTest, ValuesBeyondTheIntegerRangeAreDrawnSafely) {
  const FarValueCase& c = GetParam();
  Chart.SetView3D(c.View3D);
  Range(-1, 4, 0, 10);
  const std::vector<double> ys{2, 1e300, -1e300, 5}, xs{0, 1, 2, 3};
  // The two kinds of series have different types, so both are cast to the common base for the
  // conditional to compile.
  TCustomSeries& series = c.Points ? static_cast<TCustomSeries&>(Add<TPointSeries>(ys, xs))
                                   : static_cast<TCustomSeries&>(Add<TLineSeries>(ys, xs));
  series.SetDrawArea(c.Area);
  series.SetStairs(c.Stairs);
  series.Pointer()->SetVisible(true);
  series.Pointer()->SetDraw3D(false);
  auto bitmap = Repaint();
  // Pixel rows count downwards, so the huge positive value ends at the negative limit and the huge
  // negative value at the positive one.
  ASSERT_EQ(series.CalcYPos(1), -FarPixelPos) << "far beyond the top";
  ASSERT_EQ(series.CalcYPos(2), FarPixelPos) << "far beyond the bottom";
  // Lines are clipped to the drawable range; an area's edges follow its
  // (far) corners.
  if (!c.Area) {
    EXPECT_LE(Chart.Recorder()->Farthest, 32767);
  }
  // The flat positions are compared with pixels and clicks in the flat view; the 3-D cases check
  // the far positions and, without an area, the line ends.
  if (!c.View3D) {
    EXPECT_EQ(At(bitmap, series.CalcXPos(0), series.CalcYPos(0)), clRed);
    EXPECT_EQ(At(bitmap, series.CalcXPos(3), series.CalcYPos(3)), clRed);
    // Clicks pass the far points without overflowing.
    EXPECT_EQ(series.Clicked(series.CalcXPos(0), series.CalcYPos(0)), 0);
    EXPECT_EQ(series.Clicked(series.CalcXPos(3), series.CalcYPos(3)), 3);
    // Thirty pixels right of and above the last point there is neither symbol nor line, so the
    // click finds nothing.
    EXPECT_EQ(series.Clicked(series.CalcXPos(3) + 30, series.CalcYPos(3) - 30), -1);
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, FarValueDrawingTest,
                         testing::Values(FarValueCase{"Line", false, false, false, false},
                                         FarValueCase{"Points", true, false, false, false},
                                         FarValueCase{"Area", false, true, false, false},
                                         FarValueCase{"AreaStairs", false, true, true, false},
                                         FarValueCase{"Line3D", false, false, false, true},
                                         FarValueCase{"Stairs3D", false, false, true, true},
                                         FarValueCase{"Area3D", false, true, false, true},
                                         FarValueCase{"Points3D", true, false, false, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
