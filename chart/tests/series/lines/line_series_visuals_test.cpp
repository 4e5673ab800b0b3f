/*
 * Checks when a visual block stands in for a point symbol or a line's shadow, and the place and
 * size it is given. The block used here records its draws but paints nothing, so the pixels found
 * in the bitmap come from the series itself. The tests attach the block by point index or as the
 * template, repaint, and then read the records and the bitmap.
 */
#include "chart/series/visuals_list.h"
#include "chart/settings/chart_brush.h"
#include "chart/settings/visual_block.h"
#include "chart/tests/series/lines/line_chart_fixture.h"

namespace {

// A block that notes the pen and brush colour it was asked to draw with.
class TPointerVisualTestBlock : public TVisualBlock {
 public:
  using TVisualBlock::TVisualBlock;
  void DrawBlock(TChartPen* Pen, TChartBrush* Brush) override {
    ++Draws;
    // The pen is kept as a pointer, to show that it is the series' own, while the colour is copied
    // because the brush may change after the call.
    DrawnPen = Pen;
    DrawnColor = Brush->Color();
  }
  void Repaint() override {}
  TControl* Editor(TComponent*, bool) override { return nullptr; }

  int32_t Draws = 0;
  TChartPen* DrawnPen = nullptr;
  TColor DrawnColor = clNone;
};

class PointerVisualTest : public LineChartTest {
 protected:
  // Pixels of Color within 4 pixels of (X, Y).
  static int32_t CountAround(const std::unique_ptr<TBitmap>& Bitmap, int32_t X, int32_t Y, TColor Color) {
    // The square is 9 by 9 pixels, so the count runs from 0 to 81.
    int32_t n = 0;
    for (int32_t dy = -4; dy <= 4; ++dy)
      for (int32_t dx = -4; dx <= 4; ++dx) n += At(Bitmap, X + dx, Y + dy) == Color;
    return n;
  }
};

TEST_F(PointerVisualTest, AVisualSymbolIsThePointsBlockPlacedOverTheSymbol) {
  Range(0, 3, 0, 10);
  auto& points = Add<TPointSeries>({2, 5, 8, 4}, {}, clGreen);
  points.Pointer()->SetStyle(psVisual);
  points.Pointer()->SetDraw3D(false);
  points.Pointer()->SetHorizSize(5);
  points.Pointer()->SetVertSize(3);
  auto* block = new TPointerVisualTestBlock(&points);
  points.Visuals()->SetVisual(1, block);
  auto bitmap = Repaint();
  // Four points but one block, at index 1, hence a single draw.
  ASSERT_EQ(block->Draws, 1);
  EXPECT_EQ(block->DrawnPen, points.Pen());
  EXPECT_EQ(block->DrawnColor, clGreen);
  const int32_t x = points.CalcXPos(1);
  EXPECT_DOUBLE_EQ(block->Location()->X(), x);
  // Pointer sizes reach from the middle to each side: 5 gives a width of 10, and 3 gives a height
  // of 6, which the block keeps in Z. Its Y is the depth.
  EXPECT_DOUBLE_EQ(block->Size()->X(), 10);
  EXPECT_DOUBLE_EQ(block->Size()->Z(), 6);
  EXPECT_DOUBLE_EQ(block->Location()->Y(), (points.StartZ + points.EndZ) * 0.5);
  // The block draws nothing here, and points without a block show no symbol.
  for (int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(CountAround(bitmap, points.CalcXPos(i), points.CalcYPos(i), clGreen), 0) << i;
}

TEST_F(PointerVisualTest, ABlockIsUnusedUnderAnotherStyle) {
  Range(0, 1, 0, 10);
  auto& points = Add<TPointSeries>({2, 5}, {}, clGreen);
  points.Pointer()->SetDraw3D(false);
  auto* block = new TPointerVisualTestBlock(&points);
  points.Visuals()->SetVisual(1, block);
  auto bitmap = Repaint();
  EXPECT_EQ(block->Draws, 0);
  EXPECT_GT(CountAround(bitmap, points.CalcXPos(1), points.CalcYPos(1), clGreen), 20) << "the square symbol";
}

TEST_F(PointerVisualTest, ATemplateBlockIsPlacedOverTheVisiblePointsInsteadOfTheShadow) {
  Range(0, 3, 0, 10);
  auto& line = Add<TLineSeries>({2, 9, 1, 4}, {}, clBlue);
  line.Shadow()->SetSize(3);
  line.Shadow()->SetColor(clRed);
  line.Shadow()->SetVisible(true);
  auto* block = new TPointerVisualTestBlock(&line);
  line.Visuals()->SetTemplate(block);
  auto bitmap = Repaint();
  ASSERT_EQ(block->Draws, 1);
  EXPECT_FALSE(block->IsCloneable) << "the points do not take copies of it";
  EXPECT_EQ(block->DrawnColor, clBlue);
  EXPECT_EQ(block->DrawnPen, line.Pen());
  const int32_t left = line.CalcXPos(0), right = line.CalcXPos(3);
  EXPECT_DOUBLE_EQ(block->Location()->X(), (left + right) * 0.5);
  EXPECT_DOUBLE_EQ(block->Size()->X(), right - left);
  // The values run from 1 to 9. Pixel rows grow downwards, so the lower value has the larger row
  // and the difference is a positive height.
  EXPECT_DOUBLE_EQ(block->Size()->Z(), line.CalcYPosValue(1) - line.CalcYPosValue(9));
  int32_t shadow = 0;
  const TRect& r = Chart.ChartRect;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) shadow += At(bitmap, x, y) == clRed;
  EXPECT_EQ(shadow, 0);
  EXPECT_EQ(At(bitmap, line.CalcXPos(1), line.CalcYPos(1)), clBlue) << "the line itself is drawn";
  // Detached first, so that the series is not left holding a pointer to the deleted block.
  line.Visuals()->SetTemplate(nullptr);
  delete block;
}

}  // namespace
