/*
 * Checks a chart panel's starting values, where it places its chart rectangle and what it paints
 * around it. A setup function configures a pattern panel, drawing the panel into a bitmap works
 * out ChartRect, and the tests then read the rectangle or single pixels. In the pixel tests
 * kChartColor marks the chart rectangle and kPanelColor the bare panel around it. Each test
 * creates its driver before any panel.
 */
#include <gtest/gtest.h>

#include <functional>

#include "chart/canvas/view3d_options.h"
#include "chart/settings/chart_pen.h"
#include "chart/settings/zad_shadow.h"
#include "chart/tests/panel/test_panel.h"
#include "chart/utils/debug_paint.h"

TEST(ChartPanelTest, ConstructionGivesEveryDefault) {
  TTestDriver driver;
  TCustomZadPanel panel(nullptr);
  // Set before the caption is read, because a control whose style holds csSetCaption would take
  // its name as its caption.
  panel.SetName(u"Chart1");
  EXPECT_EQ(panel.Caption(), u"") << "the name never becomes the caption";
  EXPECT_FALSE(panel.ControlStyle().Contains(csSetCaption));
  EXPECT_EQ(panel.Width(), 400);
  EXPECT_EQ(panel.Height(), 250);
  EXPECT_TRUE(panel.TabStop());
  EXPECT_TRUE(panel.ApplyZOrder());
  EXPECT_TRUE(panel.AutoRepaint());
  EXPECT_FALSE(panel.Border()->Visible());
  EXPECT_EQ(panel.Border()->EndStyle(), esFlat);
  EXPECT_EQ(panel.BorderStyle(), bsNone);
  EXPECT_EQ(panel.BorderRound(), 0);
  EXPECT_FALSE(panel.CancelMouse());
  EXPECT_FALSE(panel.Emboss()->Visible());
  EXPECT_TRUE(panel.Shadow()->Visible());
  EXPECT_EQ(panel.Shadow()->Size(), 0);
  EXPECT_EQ(panel.Height3D(), 0);
  EXPECT_EQ(panel.Width3D(), 0);
  // Left and right are 3 and top and bottom 4, counted in percent as the next check shows.
  EXPECT_EQ((TRect{panel.MarginLeft(), panel.MarginTop(), panel.MarginRight(), panel.MarginBottom()}),
            (TRect{3, 4, 3, 4}));
  EXPECT_EQ(panel.MarginUnits(), muPercent);
  EXPECT_FALSE(panel.Printing());
  EXPECT_TRUE(panel.PrintProportional());
  EXPECT_EQ(panel.PrintResolution(), 0);
  EXPECT_EQ(panel.PrintMargins, (TRect{15, 15, 15, 15}));
  EXPECT_TRUE(panel.View3D());
  EXPECT_EQ(panel.View3DOptions()->Parent(), &panel);
  EXPECT_FALSE(panel.Panning()->InsideBounds());
  EXPECT_NE(dynamic_cast<TZadCanvas3D*>(panel.Canvas()), nullptr);
  // Without a window yet the canvas rests on the panel's measuring canvas.
  EXPECT_EQ(panel.Canvas()->ReferenceCanvas(), panel.RestingCanvas());
  EXPECT_NE(panel.RestingCanvas(), panel.WindowCanvas());
  EXPECT_EQ(panel.InitialSize, (TPoint{0, 0}));
  EXPECT_FALSE(panel.CustomChartRect());
  EXPECT_EQ(panel.DebugPaint, nullptr);
  EXPECT_EQ(panel.Listeners().Count(), 0);
}

namespace {

// One row of the rectangle table. Setup runs before the drawing, and Name becomes the last part of
// the test's name, so it must be unique and made of letters, digits or underscores only.
struct TChartRectCase {
  const char* Name;
  std::function<void(TCustomZadPanel&)> Setup;
  TRect Expected;
};

class ChartRectTest : public testing::TestWithParam<TChartRectCase> {};

}  // namespace

TEST_P(ChartRectTest, ComesFromBoundsMarginsFrameShadowAndEmboss) {
  TTestDriver driver;
  TPatternPanel panel(nullptr);
  GetParam().Setup(panel);
  TBitmap target(400, 250);
  // Drawing is what fills ChartBounds and ChartRect, so the checks must come after it.
  panel.Draw(target.Canvas(), {0, 0, 400, 250});
  EXPECT_EQ(panel.ChartBounds(), (TRect{0, 0, 400, 250}));
  EXPECT_EQ(panel.ChartRect, GetParam().Expected);
  const TRect& r = panel.ChartRect;
  EXPECT_EQ(panel.ChartWidth(), r.Right - r.Left);
  EXPECT_EQ(panel.ChartHeight(), r.Bottom - r.Top);
  // The centres use whole-number division: for the one pixel wide case from 240 to 241 the centre
  // is 481 / 2 = 240.
  EXPECT_EQ(panel.ChartXCenter(), (r.Left + r.Right) / 2);
  EXPECT_EQ(panel.ChartYCenter(), (r.Top + r.Bottom) / 2);
}

// Every expected rectangle is for bounds of 400 x 250. With the default percent margins, 3% of 400
// is 12 and 4% of 250 is 10, which gives {12, 10, 388, 240}; the other cases shift these edges or
// switch the margins to pixels.
INSTANTIATE_TEST_SUITE_P(
    Panel, ChartRectTest,
    testing::Values(
        TChartRectCase{"PercentMargins", [](TCustomZadPanel&) {}, {12, 10, 388, 240}},
        TChartRectCase{"PixelMargins", [](TCustomZadPanel& p) { p.SetMarginUnits(muPixels); }, {3, 4, 397, 246}},
        TChartRectCase{"RaisedOuterBevel", [](TCustomZadPanel& p) { p.SetBevelOuter(bvRaised); }, {13, 11, 387, 239}},
        TChartRectCase{"BothBevelsBorderWidthAndLine",
                       [](TCustomZadPanel& p) {
                         // The frame takes 2 for each bevel, 3 for the border width and 2 for the
                         // line, 9 in all. Pixel margins of 3 and 4 come on top, so left is 12,
                         // top 13, right 400 - 12 = 388 and bottom 250 - 13 = 237.
                         p.SetBevelOuter(bvLowered);
                         p.SetBevelInner(bvRaised);
                         p.SetBevelWidth(2);
                         p.SetBorderWidth(3);
                         p.Border()->SetVisible(true);
                         p.Border()->SetWidth(2);
                         p.SetMarginUnits(muPixels);
                       },
                       {12, 13, 388, 237}},
        TChartRectCase{"ShadowDownRightTakesTwiceItsSize",
                       [](TCustomZadPanel& p) {
                         // A positive size takes room on the right and bottom: 388 - 2 * 3 = 382
                         // and 240 - 2 * 2 = 236.
                         p.Shadow()->SetHorizSize(3);
                         p.Shadow()->SetVertSize(2);
                       },
                       {12, 10, 382, 236}},
        TChartRectCase{"ShadowUpLeftMovesLeftAndTop",
                       [](TCustomZadPanel& p) {
                         // A negative size takes the room on the left and top instead: 12 + 2 * 3
                         // = 18 and 10 + 2 * 2 = 14.
                         p.Shadow()->SetHorizSize(-3);
                         p.Shadow()->SetVertSize(-2);
                       },
                       {18, 14, 388, 240}},
        TChartRectCase{"EmbossActsOnTheOppositeEdges",
                       [](TCustomZadPanel& p) {
                         // The emboss pushes edges outwards here. The horizontal -2 moves right
                         // from 388 to 392, and the vertical 1 moves top from 10 to 8; left and
                         // bottom stay.
                         p.Emboss()->SetVisible(true);
                         p.Emboss()->SetHorizSize(-2);
                         p.Emboss()->SetVertSize(1);
                       },
                       {12, 8, 392, 240}},
        TChartRectCase{"AHiddenShadowTakesNoRoom",
                       [](TCustomZadPanel& p) {
                         p.Shadow()->SetHorizSize(5);
                         p.Shadow()->SetVisible(false);
                       },
                       {12, 10, 388, 240}},
        TChartRectCase{"ARectangleRunningBackwardsIsWidenedToOnePixel",
                       [](TCustomZadPanel& p) {
                         // Left becomes 60% of 400 = 240 while right falls to 400 - 240 = 160. The
                         // left edge wins and right is set to 241; in the same way top 175 and
                         // bottom 75 become 175 and 176.
                         p.SetMarginLeft(60);
                         p.SetMarginRight(60);
                         p.SetMarginTop(70);
                         p.SetMarginBottom(70);
                       },
                       {240, 175, 241, 176}},
        TChartRectCase{"EdgesStayInsideTheBounds",
                       [](TCustomZadPanel& p) {
                         p.SetMarginUnits(muPixels);
                         // Negative margins would put left at -20 and top at -5, outside the
                         // bounds, so both are held at 0.
                         p.SetMarginLeft(-20);
                         p.SetMarginTop(-5);
                       },
                       {0, 0, 397, 246}}),
    [](const testing::TestParamInfo<TChartRectCase>& info) { return std::string(info.param.Name); });

TEST(ChartPanelTest, AFixedChartRectangleIsKeptAcrossRepaints) {
  TTestDriver driver;
  TPatternPanel panel(nullptr);
  TBitmap target(400, 250);
  panel.ChartRect = {50, 60, 150, 160};
  // From here on drawing must take ChartRect as given; even the margin changed below may not move
  // it.
  panel.SetCustomChartRect(true);
  panel.Draw(target.Canvas(), {0, 0, 400, 250});
  EXPECT_EQ(panel.ChartRect, (TRect{50, 60, 150, 160}));
  panel.SetMarginLeft(30);
  panel.Draw(target.Canvas(), {0, 0, 400, 250});
  EXPECT_EQ(panel.ChartRect, (TRect{50, 60, 150, 160}));
  EXPECT_EQ(panel.ChartWidth(), 100);
  EXPECT_EQ(target.Canvas()->Pixels(50, 60), kChartColor);
  EXPECT_EQ(target.Canvas()->Pixels(49, 60), kPanelColor);
}

namespace {

// The colour of pixels across a pattern panel drawn into a bitmap.
struct TDrawnPanel {
  // Runs the setup first and draws once afterwards, so the image shows the finished settings.
  // Later changes to Panel do not reach Image.
  explicit TDrawnPanel(const std::function<void(TPatternPanel&)>& setup) : Panel(nullptr) {
    setup(Panel);
    Image = FreshDrawing(&Panel);
  }
  TColor At(int32_t x, int32_t y) { return Image->Canvas()->Pixels(x, y); }
  TPatternPanel Panel;
  std::unique_ptr<TBitmap> Image;
};

}  // namespace

TEST(ChartPanelTest, BevelsAreDrawnRaisedOrLoweredInsideEachOther) {
  TTestDriver driver;
  // System colours are turned into plain RGB values because that is what the bitmap's pixels hold.
  const TColor highlight = ColorToRGB(clBtnHighlight), shadow = ColorToRGB(clBtnShadow);
  TDrawnPanel raised([](TPatternPanel& p) { p.SetBevelOuter(bvRaised); });
  // Light falls from the top left: a raised bevel is light on its left and top edges and dark on
  // its right and bottom ones.
  EXPECT_EQ(raised.At(0, 0), highlight);
  EXPECT_EQ(raised.At(0, 248), highlight);
  EXPECT_EQ(raised.At(399, 0), shadow);
  EXPECT_EQ(raised.At(200, 249), shadow);
  EXPECT_EQ(raised.At(1, 1), kPanelColor);

  TDrawnPanel nested([](TPatternPanel& p) {
    p.SetBevelOuter(bvLowered);
    p.SetBevelInner(bvRaised);
    p.SetBevelWidth(2);
    p.SetBorderWidth(3);
    p.SetColor(clLime);
  });
  // Going inwards from the left, the rings are 2 + 3 + 2 pixels wide, at x 0-1, 2-4 and 5-6. The
  // middle one has the panel's own colour.
  for (int32_t x : {0, 1}) EXPECT_EQ(nested.At(x, 100), shadow) << "outer lowered ring " << x;
  for (int32_t x : {2, 3, 4}) EXPECT_EQ(nested.At(x, 100), TColor(clLime)) << "border width ring " << x;
  for (int32_t x : {5, 6}) EXPECT_EQ(nested.At(x, 100), highlight) << "inner raised ring " << x;
  // On the right the order is mirrored: the inner ring covers 393 and 394 and the outer one 398
  // and 399, each with its light and dark sides exchanged.
  EXPECT_EQ(nested.At(393, 100), shadow) << "inner raised ring, right side";
  EXPECT_EQ(nested.At(399, 100), highlight) << "outer lowered ring, right side";

  TDrawnPanel space([](TPatternPanel& p) { p.SetBevelOuter(bvSpace); });
  EXPECT_EQ(space.At(0, 0), highlight);
  EXPECT_EQ(space.At(399, 249), highlight);
}

TEST(ChartPanelTest, TheBorderLineLiesInsideTheBoundsForAnyWidth) {
  TTestDriver driver;
  // Odd and even widths are both tried, since a pen centred on the edge would split them
  // differently. With width 3 the line must cover x 0 to 2 on the left and 397 to 399 on the
  // right.
  for (int32_t width : {1, 2, 3, 4}) {
    TDrawnPanel drawn([width](TPatternPanel& p) {
      p.Border()->SetVisible(true);
      p.Border()->SetColor(clRed);
      p.Border()->SetWidth(width);
      p.SetMarginUnits(muPixels);
      // Without a left margin the chart rectangle touches the line, so a line one pixel too wide
      // or too narrow shows up in the checks.
      p.SetMarginLeft(0);
    });
    for (int32_t x = 0; x < width; ++x) EXPECT_EQ(drawn.At(x, 100), TColor(clRed)) << "width " << width << " x " << x;
    EXPECT_EQ(drawn.At(width, 100), kChartColor) << "the chart rectangle starts after the line, width " << width;
    EXPECT_EQ(drawn.At(399 - width + 1, 100), TColor(clRed)) << "width " << width;
  }
}

TEST(ChartPanelTest, ARoundBorderLeavesTheCornersAlone) {
  TTestDriver driver;
  TDrawnPanel drawn([](TPatternPanel& p) {
    p.Border()->SetVisible(true);
    p.Border()->SetColor(clRed);
    p.SetBorderRound(40);
  });
  EXPECT_EQ(drawn.At(200, 0), TColor(clRed));
  EXPECT_EQ(drawn.At(0, 125), TColor(clRed));
  // The point (1, 1) lies outside the rounded corner, so the line may not pass through it.
  EXPECT_NE(drawn.At(1, 1), TColor(clRed));
  EXPECT_EQ(drawn.At(398, 125), TColor(clRed)) << "a round border's right edge moves in by one";
}

TEST(ChartPanelTest, TheFrameCounterIsDrawnAfterTheContent) {
  TTestDriver driver;
  TDrawnPanel plain([](TPatternPanel&) {});
  TDrawnPanel counted([](TPatternPanel& p) {
    p.DebugPaint = std::make_unique<TZadDebugPaint>();
    p.DebugPaint->Style = dpFrameCount;
  });
  EXPECT_EQ(counted.Panel.DebugPaint->FrameCount, 1);
  // Counts the pixels that are white only in the panel with the counter, so white that belongs to
  // the normal drawing does not matter. The searched area ends at x 11, just before the chart
  // rectangle at 12.
  int32_t white = 0;
  for (int32_t y = 4; y < 20; ++y)
    for (int32_t x = 4; x < 12; ++x) white += counted.At(x, y) == clWhite && plain.At(x, y) != clWhite;
  EXPECT_GT(white, 3) << "the count is written in white at (4, 4)";
}
