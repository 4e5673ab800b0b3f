// The track bar's drawing routines on a bitmap: gradients, frames, the dotted
// rectangle, text measuring, clips, and the anti-aliased faces.
#include <gtest/gtest.h>

#include "controls/dropdown/appearance/color_mixing.h"
#include "controls/tests/trackbar/painting/painting_colors.h"
#include "controls/trackbar/painting/office_face.h"
#include "controls/trackbar/painting/track_bar_drawing.h"
#include "platform/graphics/bitmap.h"
#include "rendering/gdiplus/gdip_brushes.h"

namespace {

using namespace trackbar;

// Runs each drawing routine on a small bitmap and compares chosen pixels, without a track bar or a
// window. Make comes first in a test, and again for each row of a table, so that a pixel no
// routine touched still has a known background colour. Plain canvas output is compared exactly
// where it can be, while gradients and anti-aliased edges go through Near. Where a GDI+ surface
// sits in an inner block, it is destroyed at the block's end, so its drawing is complete before At
// reads the canvas.
constexpr TColor kGrey = 0x808080;

// GoogleTest builds a new fixture object for each test, so the bitmap is not shared between tests;
// within one test it keeps its pixels until Make is called again.
class DrawingRoutines : public ::testing::Test {
 protected:
  // The fill follows the resize because it has to cover the new area, and it also wipes what an
  // earlier table row drew.
  void Make(int32_t width, int32_t height, TColor background = clWhite) {
    Bitmap.SetSize(width, height);
    FillSolid(Bitmap.Canvas(), {0, 0, width, height}, background);
  }
  TColor At(int32_t x, int32_t y) { return Bitmap.Canvas()->Pixels(x, y); }
  // Compares the three colour bytes one by one, lowest first, and ignores the top byte. With
  // tolerance 10, 0x0A00F5 is near 0x0000FF because its bytes differ by 10, 0 and 10; a difference
  // of 11 in a single byte fails.
  static bool Near(TColor actual, TColor expected, int tolerance = 10) {
    for (int shift = 0; shift < 24; shift += 8) {
      const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
      if (std::abs(a - e) > tolerance) return false;
    }
    return true;
  }
  TBitmap Bitmap;
};

// With 20 steps over 100 pixels a one-way gradient has bands 5 pixels wide. The first band is
// exactly the start colour, but the last stops one step short of the end colour, so only the start
// is compared exactly.
TEST_F(DrawingRoutines, GradientsRunInTheirDirection) {
  struct Case {
    TGradientDirection Direction;
    TPoint Start, Middle, End;  // points that show From, To and From again (in-out) or To
    bool InOut;
  } cases[] = {
      {gdHorizontal, {0, 10}, {50, 10}, {98, 10}, false},
      {gdVertical, {10, 0}, {10, 50}, {10, 98}, false},
      {gdHorizontalInOut, {0, 10}, {48, 10}, {98, 10}, true},
      {gdVerticalInOut, {10, 0}, {10, 48}, {10, 98}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Direction);
    Make(100, 100);
    DrawGradient(Bitmap.Canvas(), kRed, kBlue, 20, {0, 0, 100, 100}, c.Direction);
    EXPECT_EQ(At(c.Start.x, c.Start.y), kRed);
    if (c.InOut) {
      // An in-out gradient turns at the middle, so a point just short of 50 shows the second
      // colour and the far end is back at the first.
      EXPECT_TRUE(Near(At(c.Middle.x, c.Middle.y), kBlue, 20)) << std::hex << At(c.Middle.x, c.Middle.y);
      EXPECT_TRUE(Near(At(c.End.x, c.End.y), kRed, 20)) << std::hex << At(c.End.x, c.End.y);
    } else {
      EXPECT_TRUE(Near(At(c.Middle.x, c.Middle.y), BlendColor(kRed, kBlue, 50), 20));
      EXPECT_TRUE(Near(At(c.End.x, c.End.y), kBlue, 20)) << std::hex << At(c.End.x, c.End.y);
    }
  }
}

TEST_F(DrawingRoutines, GradientBandsReachTheFarEndOfAVeryWideRectangle) {
  // A gradient 100,000 pixels wide whose right end is on the bitmap: its last
  // band starts 75,000 pixels from the left edge, an offset that must not wrap.
  Make(20, 2);
  // The rectangle is cut into 4 bands of 25,000 pixels. The last begins at -99990 + 75000 =
  // -24990, so the visible columns 0 to 9 all belong to it.
  DrawGradient(Bitmap.Canvas(), kRed, kBlue, 4, {-99990, 0, 10, 2}, gdHorizontal);
  // The fourth band is three steps of four along, which makes 75 percent blue and 25 percent red.
  const TColor lastBand = BlendColor(kBlue, kRed, 75);
  EXPECT_EQ(At(0, 0), lastBand);
  EXPECT_EQ(At(8, 1), lastBand);
  EXPECT_EQ(At(10, 0), clWhite);
}

// The frame is two nested rings with opposite lighting. Sunken and 5 high, the rows at x = 20 read
// red (outer top), blue (inner top), untouched, red (inner bottom), blue (outer bottom); raised
// swaps the two colours. At 2 high only one red and one blue row fit.
TEST_F(DrawingRoutines, TheThreeDFrameDrawsItsEdgesInTheirColours) {
  struct Case {
    const char* Name;
    TRect R;
    bool Sunken;
    std::vector<std::pair<TPoint, TColor>> Expected;  // kGrey: not drawn
  } cases[] = {
      {"sunken, 5 high",
       {10, 10, 30, 15},
       true,
       {{{10, 10}, kRed}, {{10, 13}, kRed}, {{20, 10}, kRed}, {{28, 12}, kRed}, {{20, 13}, kRed},
        {{20, 14}, kBlue}, {{29, 12}, kBlue}, {{11, 12}, kBlue}, {{20, 11}, kBlue}, {{20, 12}, kGrey},
        {{30, 12}, kGrey}}},
      {"raised, 5 high",
       {10, 10, 30, 15},
       false,
       {{{10, 12}, kBlue}, {{20, 10}, kBlue}, {{20, 14}, kRed}, {{29, 11}, kRed}}},
      {"sunken, 2 high: no outer left edge",
       {10, 10, 30, 12},
       true,
       {{{20, 10}, kRed}, {{20, 11}, kBlue}, {{10, 11}, kGrey}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Grey is neither of the edge colours, so a pixel that stays grey was not drawn.
    Make(40, 20, kGrey);
    Draw3DFrame(Bitmap.Canvas(), c.R, c.Sunken, kRed, kBlue);
    for (const auto& [p, colour] : c.Expected) EXPECT_EQ(At(p.x, p.y), colour) << p.x << "," << p.y;
  }
}

TEST_F(DrawingRoutines, TheDottedRectangleSetsEveryOtherPixelAndGivesThePenBack) {
  Make(40, 20);
  TCanvas* canvas = Bitmap.Canvas();
  // Gives the pen values a new pen would not have, so a pen reset to its defaults is told apart
  // from one given back.
  canvas->Pen()->SetColor(kGreen);
  canvas->Pen()->SetWidth(3);
  DrawDottedRect(canvas, {2, 2, 30, 12}, kRed);
  int dots = 0;
  for (int32_t x = 2; x < 30; ++x) {
    const bool dot = At(x, 2) == kRed;
    dots += dot;
    if (dot) {
      // Dots must not touch, but the test does not fix whether they fall on odd or even columns.
      EXPECT_NE(At(x + 1, 2), kRed) << "two neighbours set at " << x;
    }
  }
  // Columns 2 to 29 are 28 pixels, and half of them is 14 whichever column the pattern starts on.
  EXPECT_EQ(dots, 14);
  // Right and Bottom are themselves drawn on, unlike in a fill, where they are exclusive. Two
  // adjacent pixels are tried because either one may be the dot.
  EXPECT_TRUE(At(30, 5) == kRed || At(30, 6) == kRed) << "the right edge runs through Right";
  EXPECT_TRUE(At(5, 12) == kRed || At(6, 12) == kRed) << "the bottom edge runs through Bottom";
  EXPECT_EQ(canvas->Pen()->Color(), kGreen);
  EXPECT_EQ(canvas->Pen()->Width(), 3);
  EXPECT_EQ(canvas->Pen()->Style(), psSolid);
}

TEST_F(DrawingRoutines, TextIsMeasuredInTheGivenFontAndTheCanvasKeepsItsOwn) {
  Make(10, 10);
  TCanvas* canvas = Bitmap.Canvas();
  canvas->Font()->SetSize(8);
  TFont big;
  big.SetSize(30);
  int32_t w = 0, h = 0, smallW = 0, smallH = 0;
  GetTextExtent(canvas, &big, u"Year", w, h);
  // Measured after the big font on purpose: had the first call left its font in the canvas, both
  // results would be alike and the comparisons below would fail.
  GetTextExtent(canvas, canvas->Font(), u"Year", smallW, smallH);
  // The sizes are 30 and 8, a ratio of 3.75, so a factor of 2 leaves room for rounding and for
  // glyph widths that do not scale evenly.
  EXPECT_GT(w, 2 * smallW);
  EXPECT_GT(h, 2 * smallH);
  EXPECT_EQ(canvas->Font()->Size(), 8);
}

// The earlier clip covers columns 0 to 19 and the new region 10 to 29, so inside the block only 10
// to 19 can be drawn on. The second fill uses the lower rows, which keeps its result apart from
// the first.
TEST_F(DrawingRoutines, AScopedClipLimitsDrawingAndGivesTheEarlierClipBack) {
  Make(40, 40);
  TCanvas* canvas = Bitmap.Canvas();
  HDC dc = canvas->Handle();
  IntersectClipRect(dc, 0, 0, 20, 40);
  {
    TScopedCanvasClip clip(canvas, CreateRectRgn(10, 0, 30, 40));
    FillSolid(canvas, {0, 0, 40, 20}, kRed);
  }
  FillSolid(canvas, {0, 20, 40, 40}, kBlue);
  // Drops the clip before the pixels are read, since GDI cannot read pixels outside a clip, and
  // gives the last part of the test a canvas without one.
  SelectClipRgn(dc, nullptr);
  EXPECT_EQ(At(5, 5), clWhite) << "outside the new clip";
  EXPECT_EQ(At(15, 5), kRed) << "inside both";
  EXPECT_EQ(At(25, 5), clWhite) << "outside the earlier clip";
  EXPECT_EQ(At(5, 25), kBlue) << "the earlier clip is back";
  EXPECT_EQ(At(25, 25), clWhite);
  {
    // Draws nothing: the point is that leaving the block restores "no clip". A leftover 5 x 5
    // region would keep the green from reaching (35, 35).
    TScopedCanvasClip clip(canvas, CreateRectRgn(0, 0, 5, 5));
  }
  FillSolid(canvas, {0, 0, 40, 40}, kGreen);
  EXPECT_EQ(At(35, 35), kGreen) << "no clip before, none after";
}

TEST_F(DrawingRoutines, ASurfacesClipStaysWithTheSurface) {
  Make(40, 40);
  TCanvas* canvas = Bitmap.Canvas();
  TGPGraphics graphics(canvas->Handle());
  graphics.SetClip(CreateRoundRectPath(0, 0, 10, 10, 0).get());
  TGPSolidBrush blue(OpaqueArgbFromColor(kBlue));
  graphics.FillRectangle(&blue, 0.0f, 0.0f, 40.0f, 40.0f);
  // The surface is still alive with its 10 x 10 clip set, so red at (30, 30) shows that the clip
  // is not put on the device context.
  FillSolid(canvas, {20, 20, 40, 40}, kRed);
  EXPECT_EQ(At(5, 5), kBlue);
  EXPECT_EQ(At(15, 15), clWhite) << "the surface draws inside its clip";
  EXPECT_EQ(At(30, 30), kRed) << "the canvas does not take the surface's clip";
}

// The path starts at (10, 10) and is 20 wide and high. Radius 8 leaves the corner pixel white,
// radius 0 fills it, and the middle of the top edge is filled in both cases.
TEST_F(DrawingRoutines, RoundRectPathsHaveRoundCornersAndRadiusZeroIsARectangle) {
  struct Case {
    int32_t Radius;
    TColor Corner;
  } cases[] = {{8, clWhite}, {0, kRed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Radius);
    Make(40, 40);
    {
      TGPGraphics graphics(Bitmap.Canvas()->Handle());
      TGPSolidBrush brush(OpaqueArgbFromColor(kRed));
      graphics.FillPath(&brush, CreateRoundRectPath(10, 10, 20, 20, c.Radius).get());
    }
    EXPECT_EQ(At(10, 10), c.Corner);
    EXPECT_EQ(At(20, 20), kRed);
    EXPECT_EQ(At(20, 10), kRed) << "the straight edge";
    EXPECT_EQ(At(31, 20), clWhite);
  }
}

// Linear kinds run from C1 to C2 across the half, with the two diagonals starting in opposite top
// corners. For the glow, Upper decides which edge it sits on and also which of the two colours is
// at its centre.
TEST_F(DrawingRoutines, FaceHalvesFillTheirKind) {
  struct Case {
    TGDIPGradient Kind;
    bool Upper;
    TPoint First, Second;  // where C1 and C2 show
  } cases[] = {
      {ggVertical, true, {20, 1}, {20, 18}},
      {ggDiagonalForward, true, {1, 1}, {38, 18}},
      {ggDiagonalBackward, true, {38, 1}, {1, 18}},
      // The upper glow: C2 at the middle of the top edge, C1 in the corners.
      {ggRadial, true, {0, 19}, {20, 0}},
      // The lower glow: C1 at the middle of the bottom edge, C2 in the corners.
      {ggRadial, false, {20, 19}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Kind << (c.Upper ? " upper" : " lower"));
    Make(40, 20);
    {
      TGPGraphics graphics(Bitmap.Canvas()->Handle());
      FillFaceHalf(&graphics, {0, 0, 40, 20}, kRed, kBlue, c.Kind, c.Upper);
    }
    // The points lie at or just inside the edges, where the gradient may already have moved a
    // little from its end colour, hence the tolerance of 40.
    EXPECT_TRUE(Near(At(c.First.x, c.First.y), kRed, 40)) << std::hex << At(c.First.x, c.First.y);
    EXPECT_TRUE(Near(At(c.Second.x, c.Second.y), kBlue, 40)) << std::hex << At(c.Second.x, c.Second.y);
  }
}

TEST_F(DrawingRoutines, AnOfficeFaceNeedsAllFourColoursAndAlwaysGetsItsOutline) {
  const TFaceColors full{kRed, kRed, kBlue, kBlue};
  TFaceColors partial = full;
  // A single clNone among the four is enough to suppress the fill of both halves, not just the one
  // it belongs to.
  partial.ColorMirrorTo = clNone;
  struct Case {
    const char* Name;
    TFaceColors Colors;
    TColor Highlight, Border;
    TColor Upper, Lower, Edge;
  } cases[] = {
      {"all colours", full, clNone, kGreen, kRed, kBlue, kGreen},
      {"one colour unset: no fill", partial, clNone, kGreen, clWhite, clWhite, kGreen},
      // Anti-aliased, the top half of the edge pixels is covered.
      {"no colours for the outline", full, clNone, clNone, kRed, kBlue, BlendColor(kRed, clWhite, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Make(40, 40);
    {
      TGPGraphics graphics(Bitmap.Canvas()->Handle());
      DrawOfficeFace(&graphics, {10, 10, 30, 30}, bsRectangle, c.Highlight, c.Border, c.Colors, ggVertical,
                     ggVertical, false);
    }
    // The face spans rows 10 to 29 and its halves meet near row 20, so rows 12 and 27 lie well
    // inside the upper and lower fill.
    EXPECT_TRUE(Near(At(20, 12), c.Upper)) << std::hex << At(20, 12);
    EXPECT_TRUE(Near(At(20, 27), c.Lower)) << std::hex << At(20, 27);
    // Row 10 is on the outline, where anti-aliasing mixes colours, so this check is much looser
    // than the two fills.
    EXPECT_TRUE(Near(At(20, 10), c.Edge, 70)) << std::hex << At(20, 10);
  }
}

TEST_F(DrawingRoutines, ARoundFaceBorderIsACircleInTheBorderInsideTheHighlight) {
  Make(40, 40);
  {
    TGPGraphics graphics(Bitmap.Canvas()->Handle());
    // The border is drawn alone here, so the test turns anti-aliasing on itself.
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    DrawFaceBorder(&graphics, {10, 10, 30, 30}, bsRound, kRed, kBlue, false);
  }
  // The first colour forms the outer ring and the second the ring one pixel further in; both lines
  // are partly blended with their surroundings.
  EXPECT_TRUE(Near(At(20, 10), kRed, 90)) << std::hex << At(20, 10);
  EXPECT_TRUE(Near(At(20, 11), kBlue, 90)) << std::hex << At(20, 11);
  // Inside the 20 x 20 square but about 12 pixels from its centre, which is beyond the circle's
  // radius of 10.
  EXPECT_EQ(At(11, 11), clWhite) << "the corner stays outside the circle";
  EXPECT_EQ(At(20, 20), clWhite) << "an outline only";
}

}  // namespace
