/*
 * Checks that a visual block assigned to a point is drawn in place of that point's bar. Each test
 * hands a recording block to the series' Visuals list, draws the chart once into a bitmap, then
 * compares the block's notes and the bitmap's pixels with the bounds the series calculates. Blocks
 * have to be assigned before Draw, while bar bounds are read after it, once the axes have been
 * laid out.
 */
#include "chart/canvas/canvas3d.h"
#include "chart/series/visuals_list.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/visual_block.h"
#include "chart/tests/series/bars/test_bar_chart.h"

namespace {

// A block that notes how it was asked to draw and fills a 6 x 6 square at
// the middle of the rectangle it was placed over (its depth keeps the
// rectangle's height less its vertical middle) with the brush it was given.
class TBarVisualTestBlock : public TVisualBlock {
 public:
  TBarVisualTestBlock(TComponent* AOwner, TCanvas3D* ACanvas) : TVisualBlock(AOwner), Canvas(ACanvas) {}
  void DrawBlock(TChartPen* Pen, TChartBrush* Brush) override {
    ++Draws;
    DrawnPen = Pen;
    DrawnColor = Brush->Color();
    const int32_t x = static_cast<int32_t>(Location()->X());
    // For a bar from Top 100 to Bottom 200, Size Z is 100 and Location Z is 100 - 150 = -50, so
    // the subtraction gives back the middle, 150.
    const int32_t y = static_cast<int32_t>(Size()->Z() - Location()->Z());
    Canvas->Brush()->SetColor(Brush->Color());
    Canvas->Brush()->SetStyle(bsSolid);
    // With no outline the square holds the brush colour alone, whatever pen earlier drawing left
    // on the canvas.
    Canvas->Pen()->SetStyle(psClear);
    Canvas->Rectangle(TRect{x - 3, y - 3, x + 3, y + 3});
  }
  void Repaint() override {}
  TControl* Editor(TComponent*, bool) override { return nullptr; }

  TCanvas3D* Canvas;
  int32_t Draws = 0;
  TChartPen* DrawnPen = nullptr;
  TColor DrawnColor = clNone;
};

class BarVisualsTest : public BarChartTest {};

TEST_F(BarVisualsTest, APointsVisualBlockStandsInForItsBar) {
  TBarSeries& bars = AddBars({50, 80, 0});
  // With one colour for the whole series, both the plain bar and the block are expected in clRed.
  bars.SetColorEachPoint(false);
  Chart.LeftAxis()->SetMinMax(0, 100);
  auto* block = new TBarVisualTestBlock(&bars, Chart.Canvas());
  auto* onZero = new TBarVisualTestBlock(&bars, Chart.Canvas());
  bars.Visuals()->SetVisual(1, block);
  bars.Visuals()->SetVisual(2, onZero);
  Draw();
  const TRect plain = bars.CalcBarBounds(0), placed = bars.CalcBarBounds(1);
  // One pixel is left off each side so that the bar's outline does not count.
  EXPECT_TRUE(Filled({plain.Left + 1, plain.Top + 1, plain.Right - 1, plain.Bottom - 1}, clRed));
  ASSERT_EQ(block->Draws, 1);
  EXPECT_EQ(block->DrawnPen, bars.BarPen());
  EXPECT_EQ(block->DrawnColor, clRed);
  EXPECT_DOUBLE_EQ(block->Location()->X(), (placed.Left + placed.Right) * 0.5);
  EXPECT_DOUBLE_EQ(block->Location()->Y(), (bars.StartZ + bars.EndZ) * 0.5);
  EXPECT_DOUBLE_EQ(block->Size()->X(), placed.Right - placed.Left);
  EXPECT_DOUBLE_EQ(block->Size()->Z(), placed.Bottom - placed.Top);
  // The bar itself is not drawn: only the block's square.
  EXPECT_EQ(PixelAt(placed.Left + 1, placed.Bottom - 2), kBarChartBackground);
  // Integer division may round the middle by half a pixel, which the 6 pixel wide square absorbs.
  const int32_t cx = (placed.Left + placed.Right) / 2;
  EXPECT_EQ(PixelAt(cx, (placed.Top + placed.Bottom) / 2), clRed);
  EXPECT_EQ(onZero->Draws, 1) << "a visual block is drawn also for a value of 0";
}

TEST_F(BarVisualsTest, ABlockTakesThePointsOwnColour) {
  TBarSeries& bars = AddBars({50});
  bars.SetValueColor(0, clBlue);
  auto* block = new TBarVisualTestBlock(&bars, Chart.Canvas());
  bars.Visuals()->SetVisual(0, block);
  // Read before drawing, so that a point colour left behind in the shared bar brush would show up
  // as a difference.
  const TColor brushColor = bars.BarBrush()->Color();
  Draw();
  EXPECT_EQ(block->DrawnColor, clBlue);
  EXPECT_EQ(bars.BarBrush()->Color(), brushColor) << "the bar brush is left as it was";
}

}  // namespace
