/*
 * Checks the symbols drawn at a series' points and the arrows that lead from a point to its mark,
 * mostly by painting them alone on white and reading single pixels. Drawing runs the paint step
 * inside one repaint; for a pointer, PrepareCanvas sets pen and brush and DrawPointer then draws
 * the shape. The callout tests hand DrawCallout a start, a bend and an end, and look at line, head
 * and symbol separately. The last tests cover how marks come to have a callout, and how it is
 * copied and streamed with them.
 */
#include "chart/series/series_pointer.h"

#include <gtest/gtest.h>

#include "chart/canvas/canvas3d.h"
#include "chart/messages/chart_exceptions.h"
#include "chart/series/series_marks.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/axes/test_axes.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/graphics/bitmap.h"

namespace {

class SeriesPointerTest : public AxisTest {
 protected:
  void SetUp() override {
    AxisTest::SetUp();
    // In a flat view a canvas position such as (100, 50) is the same pixel of the bitmap. Tests
    // that need depth switch 3-D on themselves.
    Chart.SetView3D(false);
    Series = &AddSeries({1, 2, 3});
  }
  // Runs Paint on white inside one repaint of the chart and returns the image.
  std::unique_ptr<TBitmap> Drawing(const std::function<void(TCanvas3D*)>& Paint) {
    // Painting from the content handler makes it run inside Chart.Draw, on the canvas used for
    // this bitmap. The fill has to precede Paint, or it would wipe out the shape.
    Chart.OnDrawContent = [&](const TRect& Rect) {
      TCanvas3D* canvas = Chart.Canvas();
      canvas->Brush()->SetStyle(bsSolid);
      canvas->Brush()->SetColor(clWhite);
      canvas->FillRect(Rect);
      Paint(canvas);
    };
    auto bitmap = std::make_unique<TBitmap>(Chart.Width(), Chart.Height());
    Chart.Draw(bitmap->Canvas(), {0, 0, Chart.Width(), Chart.Height()});
    return bitmap;
  }
  // A red pointer with a black frame of style Style drawn flat at (100, 50).
  std::unique_ptr<TBitmap> PointerAt100x50(TSeriesPointerStyle Style) {
    TSeriesPointer pointer(Series);
    pointer.SetColor(clRed);
    return Drawing([&](TCanvas3D* canvas) {
      // PrepareCanvas goes first, to put the pointer's pen and brush on the canvas. The two 4s
      // below are half sizes, so the shape reaches from 96 to 104 across and from 46 to 54 down.
      pointer.PrepareCanvas(canvas, clRed);
      pointer.DrawPointer(canvas, false, 100, 50, 4, 4, clRed, Style);
    });
  }
  TChartSeries* Series = nullptr;
};

TEST_F(SeriesPointerTest, ANewPointerIsAVisibleFourPixelRectangle) {
  TSeriesPointer pointer(Series);
  EXPECT_TRUE(pointer.Visible());
  EXPECT_EQ(pointer.Style(), psRectangle);
  EXPECT_EQ(pointer.HorizSize(), 4);
  EXPECT_EQ(pointer.VertSize(), 4);
  EXPECT_TRUE(pointer.InflateMargins());
  EXPECT_TRUE(pointer.Draw3D());
  EXPECT_TRUE(pointer.Dark3D());
  EXPECT_FALSE(pointer.Shadow()->Visible());
  EXPECT_EQ(pointer.Shadow()->Size(), 3);
  EXPECT_FALSE(pointer.Emboss()->Visible());
  EXPECT_EQ(pointer.ParentChart(), &Chart) << "the series' chart";
}

TEST_F(SeriesPointerTest, ARectangleAt100x50CoversTheCornersFrom96x46To105x55) {
  auto bitmap = PointerAt100x50(psRectangle);
  TCanvas* c = bitmap->Canvas();
  EXPECT_EQ(c->Pixels(96, 46), clBlack) << "top-left frame";
  // The far corner is 100 + 4 + 1 = 105 and is not drawn itself, so a half size of 4 gives a
  // symbol 9 pixels wide.
  EXPECT_EQ(c->Pixels(104, 54), clBlack) << "bottom-right frame, the last pixel before (105, 55)";
  EXPECT_EQ(c->Pixels(100, 50), clRed) << "inside";
  EXPECT_EQ(c->Pixels(105, 55), clWhite);
  EXPECT_EQ(c->Pixels(95, 45), clWhite);
}

TEST_F(SeriesPointerTest, TrianglesPointUpAndDown) {
  // Apex at (100, 46) and base at y = 54 for the upright triangle, mirrored
  // for the down triangle.
  auto up = PointerAt100x50(psTriangle);
  EXPECT_EQ(up->Canvas()->Pixels(100, 46), clBlack) << "apex";
  EXPECT_EQ(up->Canvas()->Pixels(97, 54), clBlack) << "base";
  // Three pixels beside the middle is part of the base but lies outside the shape near the apex,
  // which tells a triangle from a rectangle.
  EXPECT_EQ(up->Canvas()->Pixels(97, 47), clWhite) << "beside the apex";
  EXPECT_EQ(up->Canvas()->Pixels(100, 51), clRed);
  auto down = PointerAt100x50(psDownTriangle);
  EXPECT_EQ(down->Canvas()->Pixels(100, 54), clBlack) << "apex";
  EXPECT_EQ(down->Canvas()->Pixels(97, 46), clBlack) << "base";
  EXPECT_EQ(down->Canvas()->Pixels(97, 53), clWhite) << "beside the apex";
}

TEST_F(SeriesPointerTest, EveryStyleDrawsWhereItShouldOrNothing) {
  // The pixels are picked to tell the styles apart. The corner (96, 46) is outside a circle and a
  // diamond; (97, 47) lies on a diagonal and (100, 46) on the upright arm, and a star has both.
  // For a small dot (101, 50) is already white, and psNothing and psVisual leave the centre white.
  struct Case {
    TSeriesPointerStyle Style;
    TPoint Pixel;
    TColor Expected;
  };
  const Case cases[] = {
      {psCircle, {100, 50}, clRed},          {psCircle, {96, 46}, clWhite},       {psCross, {100, 46}, clBlack},
      {psCross, {96, 50}, clBlack},          {psCross, {97, 47}, clWhite},        {psDiagCross, {97, 47}, clBlack},
      {psDiagCross, {100, 46}, clWhite},     {psStar, {97, 47}, clBlack},         {psStar, {100, 46}, clBlack},
      {psDiamond, {100, 50}, clRed},         {psDiamond, {96, 46}, clWhite},      {psSmallDot, {100, 50}, clRed},
      {psSmallDot, {101, 50}, clWhite},      {psNothing, {100, 50}, clWhite},     {psVisual, {100, 50}, clWhite},
      {psLeftTriangle, {96, 50}, clBlack},   {psLeftTriangle, {96, 47}, clWhite}, {psRightTriangle, {104, 50}, clBlack},
      {psRightTriangle, {104, 47}, clWhite}, {psHexagon, {100, 46}, clBlack},     {psHexagon, {100, 50}, clRed},
  };
  for (const Case& c : cases) {
    auto bitmap = PointerAt100x50(c.Style);
    EXPECT_EQ(bitmap->Canvas()->Pixels(c.Pixel.x, c.Pixel.y), c.Expected)
        << "style " << c.Style << " at " << c.Pixel.x << "," << c.Pixel.y;
  }
}

TEST_F(SeriesPointerTest, AutomaticColoursTakeTheValueColour) {
  // clSeriesAuto gives way to the colour of the value, here the clGreen passed to PrepareCanvas,
  // while a colour set on the pointer is kept. A hidden pen becomes psClear, and its colour is
  // then not compared.
  const struct {
    TColor PenColor;
    bool PenVisible;
    TColor BrushColor;
    TBrushStyle BrushStyle;
    TPenStyle ExpectedPen;
    TColor ExpectedPenColor, ExpectedBrush;
  } cases[] = {
      {clSeriesAuto, true, clSeriesAuto, bsSolid, psSolid, clGreen, clGreen},
      {clBlue, true, clYellow, bsSolid, psSolid, clBlue, clYellow},
      {clBlue, false, clSeriesAuto, bsSolid, psClear, clBlue, clGreen},
  };
  for (const auto& c : cases) {
    TSeriesPointer pointer(Series);
    pointer.Pen()->SetColor(c.PenColor);
    pointer.Pen()->SetVisible(c.PenVisible);
    pointer.Brush()->SetColor(c.BrushColor);
    pointer.Brush()->SetStyle(c.BrushStyle);
    Drawing([&](TCanvas3D* canvas) {
      // Puts another colour on the pen beforehand, so the green expected in the first row has to
      // come from PrepareCanvas.
      canvas->Pen()->SetColor(clBlue);
      pointer.PrepareCanvas(canvas, clGreen);
      EXPECT_EQ(canvas->Pen()->Style(), c.ExpectedPen);
      if (c.PenVisible) {
        EXPECT_EQ(canvas->Pen()->Color(), c.ExpectedPenColor);
      }
      EXPECT_EQ(canvas->Brush()->Color(), c.ExpectedBrush);
    });
  }
}

TEST_F(SeriesPointerTest, ATransparentPointerBlendsWithWhatLiesUnderIt) {
  TSeriesPointer pointer(Series);
  pointer.SetColor(clRed);
  pointer.SetTransparency(50);
  auto bitmap = Drawing([&](TCanvas3D* canvas) {
    pointer.PrepareCanvas(canvas, clRed);
    pointer.DrawPointer(canvas, false, 100, 50, 4, 4, clRed, psRectangle);
  });
  const TColor inside = bitmap->Canvas()->Pixels(100, 50);
  EXPECT_NE(inside, clRed);
  EXPECT_NE(inside, clWhite);
  // The lowest byte of a TColor is red. Red over white keeps that byte at 255 while green and blue
  // end up between 0 and 255, so the pixel is neither of the two colours.
  EXPECT_EQ(inside & 0xFF, 0xFF) << "red stays full on white";
}

TEST_F(SeriesPointerTest, AShadowFallsBesideRectanglesAndCirclesOnly) {
  for (TSeriesPointerStyle style : {psRectangle, psCircle, psDiamond}) {
    TSeriesPointer pointer(Series);
    pointer.SetColor(clRed);
    pointer.Shadow()->SetVisible(true);
    pointer.Shadow()->SetColor(clBlue);
    // Without smoothing the shadow is plain blue, as the exact comparison needs. The rectangle
    // ends at x = 104 and its shadow at 107, so x = 105 shows the shadow alone.
    pointer.Shadow()->SetSmooth(false);
    auto bitmap = Drawing([&](TCanvas3D* canvas) {
      pointer.PrepareCanvas(canvas, clRed);
      pointer.DrawPointer(canvas, false, 100, 50, 4, 4, clRed, style);
    });
    // The shadow lies 3 pixels right and down, beyond the symbol's corner.
    EXPECT_EQ(bitmap->Canvas()->Pixels(105, 54), style == psDiamond ? clWhite : clBlue) << "style " << style;
  }
}

TEST_F(SeriesPointerTest, SizeReadsTheLargerHalfAndWritesBoth) {
  TSeriesPointer pointer(Series);
  pointer.SetHorizSize(3);
  pointer.SetVertSize(5);
  EXPECT_EQ(pointer.Size(), 5);
  pointer.SetSize(6);
  EXPECT_EQ(pointer.HorizSize(), 6);
  EXPECT_EQ(pointer.VertSize(), 6);
}

TEST_F(SeriesPointerTest, ASizeOfZeroOrLessRaisesAndKeepsTheOldSize) {
  TSeriesPointer pointer(Series);
  EXPECT_THROW(pointer.SetHorizSize(0), ChartException);
  EXPECT_THROW(pointer.SetVertSize(-2), ChartException);
  // SetSize writes both halves, so a refused value must leave the two of them at 4.
  EXPECT_THROW(pointer.SetSize(0), ChartException);
  EXPECT_EQ(pointer.HorizSize(), 4);
  EXPECT_EQ(pointer.VertSize(), 4);
}

TEST_F(SeriesPointerTest, MarginsGrowToTheHalfSizeOnlyForAVisibleInflatingPointer) {
  TSeriesPointer pointer(Series);
  // The margin needed is the half size plus one, 4 + 1 = 5. The left one is raised to that, and
  // the right one is larger already.
  int32_t left = 2, right = 9;
  pointer.InflateHorizMargins(left, right);
  EXPECT_EQ(left, 5);
  EXPECT_EQ(right, 9) << "a larger margin stays";
  pointer.SetVertSize(6);
  int32_t top = 0, bottom = 0;
  pointer.InflateVertMargins(top, bottom);
  EXPECT_EQ(top, 7);
  EXPECT_EQ(bottom, 7);

  pointer.SetVisible(false);
  // The first call raised left to 5. It has to be smaller again, or a hidden pointer that still
  // inflated would go unnoticed.
  left = 2;
  pointer.InflateHorizMargins(left, right);
  EXPECT_EQ(left, 2) << "hidden";
  pointer.SetVisible(true);
  pointer.SetInflateMargins(false);
  pointer.InflateHorizMargins(left, right);
  EXPECT_EQ(left, 2) << "not inflating";
}

TEST_F(SeriesPointerTest, DepthsFollowTheSeriesOrTheirOwnZ) {
  Series->StartZ = 10;
  Series->MiddleZ = 15;
  Series->EndZ = 20;
  TSeriesPointer pointer(Series);
  // Until a depth is set, the pointer takes over the range of its series.
  EXPECT_EQ(pointer.PointerStartZ(), 10);
  EXPECT_EQ(pointer.PointerEndZ(), 20);
  // The depth counts to either side of the middle: 15 - 2 = 13 and 15 + 2 = 17, so the symbol is 4
  // deep in total.
  pointer.SetDepth(2);
  EXPECT_EQ(pointer.PointerStartZ(), 13);
  EXPECT_EQ(pointer.PointerMiddleZ(), 15);
  EXPECT_EQ(pointer.PointerEndZ(), 17);
  // With no series to ask, the start, middle and end all fall back to the pointer's own Z.
  TSeriesPointer alone(nullptr);
  alone.Z = 7;
  EXPECT_EQ(alone.PointerStartZ(), 7);
  EXPECT_EQ(alone.PointerMiddleZ(), 7);
  EXPECT_EQ(alone.PointerEndZ(), 7);
}

// A pointer drawn flat (as a legend symbol is, also in a 3-D chart) blends
// its flat shape wherever the series stands in depth.
TEST_F(SeriesPointerTest, AFlatTransparentPointerLooksTheSameAtEveryDepthOfItsSeries) {
  Chart.SetView3D(true);
  TSeriesPointer pointer(Series);
  pointer.SetColor(clRed);
  pointer.SetTransparency(50);
  const auto flatAtDepth = [&](int32_t Z) {
    Series->StartZ = Z;
    Series->MiddleZ = Z;
    Series->EndZ = Z;
    return Drawing([&](TCanvas3D* canvas) {
      pointer.PrepareCanvas(canvas, clRed);
      pointer.DrawPointer(canvas, false, 100, 50, 4, 4, clRed, psRectangle);
    });
  };
  // The reference is drawn at depth 0 before SetDepth is called, and both depths below are
  // compared with it.
  const auto front = flatAtDepth(0);
  for (int32_t depth : {0, 3}) {
    SCOPED_TRACE(depth);
    pointer.SetDepth(depth);
    const auto deep = flatAtDepth(40);
    // The window of 22 × 22 pixels is wider than the 9 × 9 symbol, so a shape shifted by the 3-D
    // projection would show up too.
    for (int32_t y = 40; y < 62; ++y)
      for (int32_t x = 90; x < 112; ++x)
        EXPECT_EQ(deep->Canvas()->Pixels(x, y), front->Canvas()->Pixels(x, y)) << x << "," << y;
  }
  // Opaque pointers would match each other as well, so this makes sure that transparency was
  // applied.
  EXPECT_NE(front->Canvas()->Pixels(100, 50), clRed) << "blended";
}

TEST_F(SeriesPointerTest, ASolidCubeIn3DIsDrawnInTheDepthOfTheSeries) {
  Chart.SetView3D(true);
  Series->StartZ = 0;
  Series->MiddleZ = 5;
  Series->EndZ = 10;
  TSeriesPointer pointer(Series);
  pointer.SetColor(clRed);
  auto bitmap = Drawing([&](TCanvas3D* canvas) {
    pointer.PrepareCanvas(canvas, clRed);
    pointer.DrawPointer(canvas, true, 100, 100, 4, 4, clRed, psRectangle);
  });
  // The front face lies at StartZ = 0. Calculate3DPosition tells which pixel its centre (100, 100)
  // falls on after the projection.
  const TPoint front = Chart.Canvas()->Calculate3DPosition(100, 100, 0);
  EXPECT_EQ(bitmap->Canvas()->Pixels(front.x, front.y), clRed);
}

TEST_F(SeriesPointerTest, AssignCopiesTheSettings) {
  TSeriesPointer source(Series);
  // Style, size, 3-D drawing and shadow are set away from what a new pointer has, so a match in
  // the copy cannot be a default.
  source.SetStyle(psDiamond);
  source.SetHorizSize(7);
  source.SetDepth(3);
  source.SetDraw3D(false);
  source.SetTransparency(40);
  source.Shadow()->SetVisible(true);
  TSeriesPointer copy(Series);
  copy.Assign(&source);
  EXPECT_EQ(copy.Style(), psDiamond);
  EXPECT_EQ(copy.HorizSize(), 7);
  EXPECT_EQ(copy.Depth(), 3);
  EXPECT_FALSE(copy.Draw3D());
  EXPECT_EQ(copy.Transparency(), 40);
  EXPECT_TRUE(copy.Shadow()->Visible());
}

// ---- callouts

TEST_F(SeriesPointerTest, ANewCalloutIsABlackVisibleFlatRectangleWithAWhiteArrow) {
  TCallout callout(Series);
  EXPECT_TRUE(callout.Visible());
  EXPECT_EQ(callout.Color(), clBlack);
  EXPECT_FALSE(callout.Draw3D());
  EXPECT_TRUE(callout.FullGradient);
  EXPECT_EQ(callout.Arrow()->Color(), clWhite);
  EXPECT_EQ(callout.ArrowHead(), ahNone);
  EXPECT_EQ(callout.ArrowHeadSize(), 8);
  // The callout of marks differs in its start: its symbol is hidden and it has a length.
  TMarksCallout marks(Series);
  EXPECT_FALSE(marks.Visible());
  EXPECT_EQ(marks.Length(), 8);
}

TEST_F(SeriesPointerTest, ACalloutWithoutHeadDrawsItsSymbolAtThePointWithAHeadNone) {
  // From (100, 150) at the point up to (100, 50) at the mark, in a blue line.
  for (TArrowHeadStyle head : {ahNone, ahLine}) {
    TCallout callout(Series);
    callout.Arrow()->SetColor(clBlue);
    callout.SetArrowHead(head);
    // The three places run from the point over the bend to the mark. The false at the end says
    // that there is no bend, so the empty place does not count.
    auto bitmap = Drawing([&](TCanvas3D*) { callout.DrawCallout(clRed, {100, 150}, {}, {100, 50}, 0, false); });
    EXPECT_EQ(bitmap->Canvas()->Pixels(100, 100), clBlue) << "the line, head " << head;
    // Without a head the symbol stands at the point, its frame 4 pixels to the left at x = 96.
    // With a head it gives way, and that pixel stays white.
    EXPECT_EQ(bitmap->Canvas()->Pixels(96, 150), head == ahNone ? clBlack : clWhite)
        << "the symbol's frame at the point, head " << head;
  }
}

TEST_F(SeriesPointerTest, ASolidArrowHasAShaftHalfAsWideAsItsHead) {
  // From (100, 150) at the point up to (100, 50) at the mark: the head's tip
  // at the point, its base 8 pixels above it.
  TCallout callout(Series);
  callout.Arrow()->SetColor(clBlue);
  callout.SetArrowHead(ahSolid);
  auto bitmap = Drawing([&](TCanvas3D*) { callout.DrawCallout(clRed, {100, 150}, {}, {100, 50}, 0, false); });
  // Counts the pixels of one row that are not white, outline and filling alike, up to 20 pixels to
  // either side of the arrow.
  auto inkAcross = [&](int32_t y) {
    int32_t ink = 0;
    for (int32_t x = 80; x <= 120; ++x) ink += bitmap->Canvas()->Pixels(x, y) != clWhite;
    return ink;
  };
  int32_t head = 0;
  // The head narrows towards its tip at y = 150, so its full width is the largest count over these
  // rows. Row 100 is halfway to the mark, where the shaft runs alone.
  for (int32_t y = 140; y <= 150; ++y) head = std::max(head, inkAcross(y));
  const int32_t shaft = inkAcross(100);
  EXPECT_EQ(head, 9) << "8 pixels wide with its outline";
  EXPECT_EQ(shaft, 5) << "4 pixels wide with its outline";
  // The arrow's pen is blue, but the inside is filled in the callout's own colour, black by
  // default.
  EXPECT_EQ(bitmap->Canvas()->Pixels(100, 100), clBlack) << "filled in the callout's colour";
}

TEST_F(SeriesPointerTest, ACalloutBendsAtItsMidPoint) {
  TCallout callout(Series);
  callout.Arrow()->SetColor(clBlue);
  // Hiding the callout takes away its symbol; the line is still drawn, as the blue pixels below
  // show.
  callout.SetVisible(false);
  // The true at the end makes the middle place count: the line runs along y = 150 to x = 200 and
  // then up. (150, 100) is halfway along the direct way between the two ends.
  auto bitmap = Drawing([&](TCanvas3D*) { callout.DrawCallout(clRed, {100, 150}, {200, 150}, {200, 50}, 0, true); });
  EXPECT_EQ(bitmap->Canvas()->Pixels(150, 150), clBlue);
  EXPECT_EQ(bitmap->Canvas()->Pixels(200, 100), clBlue);
  EXPECT_EQ(bitmap->Canvas()->Pixels(150, 100), clWhite) << "no straight line";
}

TEST_F(SeriesPointerTest, TheMarksCalloutMovesTheMarkUpByLengthAndDistance) {
  TMarksCallout callout(Series);
  callout.SetDistance(2);
  TSeriesMarkPosition position;
  position.LeftTop = {80, 40};
  position.ArrowTo = {100, 60};
  position.ArrowFrom = {100, 60};
  // The box and the arrow's end move up by length and distance, 8 + 2 = 10, but the arrow's start
  // by the distance alone. The arrow therefore stays 8 pixels long, from y = 58 to 50, with a gap
  // of 2 at the point.
  callout.OffsetMarkPosition(position);
  EXPECT_EQ(position.LeftTop, (TPoint{80, 30}));
  EXPECT_EQ(position.ArrowTo, (TPoint{100, 50}));
  EXPECT_EQ(position.ArrowFrom, (TPoint{100, 58}));
}

TEST_F(SeriesPointerTest, MarksApplyTheirArrowLengthOnlyWithACallout) {
  TSeriesMarks* marks = Series->Marks();
  TSeriesMarkPosition position;
  position.LeftTop = {80, 40};
  // With no callout the call changes nothing and makes none either. SetArrowLength makes it, and
  // the same position then moves up from 40 to 40 - 12 = 28.
  marks->ApplyArrowLength(position);
  EXPECT_EQ(position.LeftTop.y, 40) << "no callout yet";
  EXPECT_FALSE(marks->HasCallout());
  marks->SetArrowLength(12);
  EXPECT_TRUE(marks->HasCallout());
  marks->ApplyArrowLength(position);
  EXPECT_EQ(position.LeftTop.y, 28);
}

TEST_F(SeriesPointerTest, MakingTheCalloutDoesNotRepaintTheChart) {
  const int before = Chart.EffectiveRepaints;
  // The callout is made when it is first asked for, which must not count as a change to the chart.
  // Automatic repainting has to be on again afterwards, or later changes would not show by
  // themselves.
  Series->Marks()->Callout();
  EXPECT_EQ(Chart.EffectiveRepaints, before);
  EXPECT_TRUE(Chart.AutoRepaint()) << "restored";
}

TEST_F(SeriesPointerTest, AMarkDrawsItsCalloutFromThePointToTheMark) {
  TSeriesMarks* marks = Series->Marks();
  marks->SetVisible(true);
  marks->Arrow()->SetColor(clBlue);
  TSeriesMarkPosition position;
  // The arrow runs up x = 150 from y = 180 to the last row of the box, 81 + 20 - 1 = 100. The
  // probe at y = 140 is halfway and well clear of the box.
  position.ArrowFrom = {150, 180};
  position.ArrowTo = {150, 100};
  position.LeftTop = {130, 81};
  position.Width = 40;
  position.Height = 20;
  auto bitmap = Drawing([&](TCanvas3D*) { marks->DrawItem(marks, clRed, u"A", position); });
  EXPECT_EQ(bitmap->Canvas()->Pixels(150, 140), clBlue) << "the arrow";
  // Taking the callout away and drawing the same position again shows that the blue pixel came
  // from it.
  marks->SetCallout(nullptr);
  auto without = Drawing([&](TCanvas3D*) { marks->DrawItem(marks, clRed, u"A", position); });
  EXPECT_EQ(without->Canvas()->Pixels(150, 140), clWhite);
}

TEST_F(SeriesPointerTest, MarksCopyTheirCallout) {
  TSeriesMarks* marks = Series->Marks();
  marks->SetArrowLength(20);
  marks->Callout()->SetArrowHead(ahSolid);
  TChartSeries& other = AddSeries({1});
  // The other series has no callout yet, so Assign has to make one before the settings can be
  // copied.
  other.Marks()->Assign(marks);
  ASSERT_TRUE(other.Marks()->HasCallout());
  EXPECT_EQ(other.Marks()->ArrowLength(), 20);
  EXPECT_EQ(other.Marks()->Callout()->ArrowHead(), ahSolid);
}

TEST_F(SeriesPointerTest, TheMarksCalloutTravelsThroughAFormStreamOnlyWhenMade) {
  TChartSeries plain(nullptr);
  // Writing has to find out whether there is a callout without asking for it through Callout(),
  // which would make one and so store it.
  EXPECT_EQ(StreamBytes(&plain).find("Callout"), std::string::npos);
  EXPECT_FALSE(plain.Marks()->HasCallout()) << "writing made none";

  TChartSeries source(nullptr);
  source.Marks()->SetArrowLength(14);
  source.Marks()->Callout()->SetDistance(3);
  source.Marks()->Callout()->SetStyle(psDiamond);
  source.Marks()->Arrow()->SetColor(clRed);
  TChartSeries target(nullptr);
  // The target starts without a callout, so reading its properties has to make it.
  ReadStreamBytes(StreamBytes(&source), &target);
  ASSERT_TRUE(target.Marks()->HasCallout());
  EXPECT_EQ(target.Marks()->ArrowLength(), 14);
  EXPECT_EQ(target.Marks()->Callout()->Distance(), 3);
  EXPECT_EQ(target.Marks()->Callout()->Style(), psDiamond);
  EXPECT_EQ(target.Marks()->Arrow()->Color(), clRed);
  // The symbol was left hidden in the source, and reading the style and the arrow must not switch
  // it on.
  EXPECT_FALSE(target.Marks()->Callout()->Visible());
}

}  // namespace
