// Chart brushes: their picture and gradient, and how the canvas fills with them.
#include <gtest/gtest.h>

#include "chart/settings/chart_brush.h"
#include "chart/settings/zad_gradient.h"
#include "chart/tests/canvas/test_canvas.h"
#include "chart/tests/settings/stream_record.h"
#include "platform/graphics/picture.h"

namespace {

TEST(ChartBrush, NewBrushHasAutomaticColourAndNoExtras) {
  TChartBrush brush;
  EXPECT_EQ(brush.Color(), clSeriesAuto);
  EXPECT_EQ(brush.BackColor(), clNone);
  // The Has methods are used because reading Image() or Gradient() would create the very object
  // whose absence is tested.
  EXPECT_FALSE(brush.HasImage());
  EXPECT_FALSE(brush.HasGradient());
}

TEST(ChartBrush, AssignFromABrushWithoutGradientFreesTheGradient) {
  TChartBrush target;
  target.Gradient()->SetVisible(true);
  // Reading is enough to create the picture, so the assignment has both extras to free.
  target.Image();
  TChartBrush source;
  source.SetColor(clRed);
  source.SetBackColor(clYellow);
  target.Assign(&source);
  EXPECT_FALSE(target.HasGradient());
  EXPECT_FALSE(target.HasImage());
  EXPECT_EQ(target.Color(), clRed);
  EXPECT_EQ(target.BackColor(), clYellow);

  source.Gradient()->SetStartColor(clBlue);
  target.Assign(&source);
  ASSERT_TRUE(target.HasGradient());
  // The gradient is copied into an object of the target's own, so later changes to one brush do
  // not reach the other.
  EXPECT_NE(target.Gradient(), source.Gradient());
  EXPECT_EQ(target.Gradient()->StartColor(), clBlue);
}

TEST(ChartBrush, ImageIsCreatedOnReadAndFreedByNil) {
  int notified = 0;
  TChartBrush brush([&](TObject*) { ++notified; });
  TPicture* image = brush.Image();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->Empty());
  // Creating the picture on a read is no change and stays silent, while setting it to null
  // notifies once.
  EXPECT_EQ(notified, 0);
  brush.SetImage(nullptr);
  EXPECT_FALSE(brush.HasImage());
  EXPECT_EQ(notified, 1);
}

// A pattern bitmap is lent to the brush: copies share it and none frees it.
TEST(ChartBrush, APatternBitmapOutlivesTheBrushesThatShareIt) {
  TBitmap pattern(2, 2);
  {
    TChartBrush first;
    first.SetBitmap(&pattern);
    TChartBrush second;
    second.Assign(&first);
    EXPECT_EQ(second.Bitmap(), &pattern);
  }
  EXPECT_EQ(pattern.Width(), 2);
}

TEST(ChartBrush, StreamCarriesColoursStyleAndGradient) {
  TSettingsRecord<TChartBrush> written;
  written.Settings.SetColor(clRed);
  written.Settings.SetBackColor(clYellow);
  written.Settings.SetStyle(bsCross);
  written.Settings.Gradient()->SetVisible(true);
  written.Settings.Gradient()->SetStartColor(clBlue);
  // The receiving brush starts without a gradient, so finding one afterwards shows that reading
  // the stream created it.
  TSettingsRecord<TChartBrush> read;
  ReadStreamBytes(StreamBytes(&written), &read);
  EXPECT_EQ(read.Settings.Color(), clRed);
  EXPECT_EQ(read.Settings.BackColor(), clYellow);
  EXPECT_EQ(read.Settings.Style(), bsCross);
  ASSERT_TRUE(read.Settings.HasGradient());
  EXPECT_TRUE(read.Settings.Gradient()->Visible());
  EXPECT_EQ(read.Settings.Gradient()->StartColor(), clBlue);
}

TEST(ChartBrush, ClearDropsPictureAndGradient) {
  TChartBrush brush;
  // Both reads create their objects, otherwise there would be nothing for Clear to drop.
  brush.Image();
  brush.Gradient();
  brush.Clear();
  EXPECT_EQ(brush.Style(), bsClear);
  EXPECT_FALSE(brush.HasImage());
  EXPECT_FALSE(brush.HasGradient());
}

TEST(AssignBrush, MonochromeFillsWhiteWhateverTheColour) {
  TBitmapTestCanvas canvas(10, 10);
  canvas.FillRect({0, 0, 10, 10});
  canvas.Brush()->SetColor(clBlack);
  canvas.FillRect({0, 0, 10, 10});
  canvas.SetMonochrome(true);
  TChartBrush brush;
  canvas.AssignBrush(&brush, clRed, clNone);
  EXPECT_EQ(canvas.Brush()->Color(), clWhite);
  // Only the inner square is filled, so the corner at (0, 0) stays black and shows that the white
  // at (4, 4) comes from this fill.
  canvas.FillRect({2, 2, 8, 8});
  EXPECT_EQ(canvas.At(4, 4), clWhite);
  EXPECT_EQ(canvas.At(0, 0), clBlack);
}

// Fills a hatched square over a blue background; answers whether a gap of the
// hatch lets the blue through.
bool HatchGapShowsBackground(TColor backColor) {
  TBitmapTestCanvas canvas(16, 16);
  canvas.Brush()->SetColor(clBlue);
  canvas.FillRect({0, 0, 16, 16});
  TChartBrush brush;
  brush.SetStyle(bsHorizontal);
  canvas.AssignBrush(&brush, clRed, backColor);
  canvas.FillRect({0, 0, 16, 16});
  int32_t red = 0, blue = 0, back = 0;
  for (int32_t y = 0; y < 16; ++y) {
    // A column crosses horizontal hatch lines wherever they start, so reading all 16 rows at x = 8
    // meets both lines and gaps.
    const TColor c = canvas.At(8, y);
    red += c == clRed;
    blue += c == clBlue;
    back += c == backColor;
  }
  EXPECT_GT(red, 0);
  // With a real back colour each of the 16 pixels must be either hatch or back colour, which
  // leaves no room for blue. With clNone there is no colour to count, and the gaps show up as blue
  // instead.
  if (backColor != clNone) {
    EXPECT_EQ(back + red, 16);
  }
  return blue > 0;
}

TEST(AssignBrush, HatchBackgroundIsTheBackColourOrTransparentForNone) {
  EXPECT_TRUE(HatchGapShowsBackground(clNone));
  EXPECT_FALSE(HatchGapShowsBackground(clYellow));
}

TEST(AssignBrush, GradientOfTheBrushReachesTheCanvas) {
  TBitmapTestCanvas canvas(4, 4);
  TChartBrush brush;
  // A brush without a gradient comes first, to show that the canvas gradient stays invisible until
  // a brush brings one.
  canvas.AssignBrush(&brush, clRed, clNone);
  EXPECT_FALSE(canvas.Gradient()->Visible());
  brush.Gradient()->SetVisible(true);
  brush.Gradient()->SetEndColor(clGreen);
  canvas.AssignBrush(&brush, clRed, clNone);
  EXPECT_TRUE(canvas.Gradient()->Visible());
  EXPECT_EQ(canvas.Gradient()->EndColor(), clGreen);
}

TEST(AssignBrush, MonochromePatternPaintsSetBitsInColourAndClearBitsInBackColour) {
  TBitmapTestCanvas canvas(8, 8);
  TChartBrush brush;
  TBitmap pattern(8, 8);
  pattern.Canvas()->Brush()->SetColor(clBlack);
  pattern.Canvas()->FillRect({0, 0, 8, 4});  // top half black
  // The pattern is drawn first and reduced to one bit per pixel afterwards, which gives the black
  // upper half and the lower half different bits.
  pattern.SetMonochrome(true);
  brush.Image()->SetGraphic(&pattern);
  canvas.AssignBrush(&brush, clRed, clYellow);
  canvas.FillRect({0, 0, 8, 8});
  const TColor top = canvas.At(3, 1);
  const TColor bottom = canvas.At(3, 6);
  EXPECT_NE(top, bottom);
  // Which half gets which colour is left open. What counts is that the two halves take the two
  // colours passed in and not black and white.
  EXPECT_TRUE((top == clRed && bottom == clYellow) || (top == clYellow && bottom == clRed)) << top << " " << bottom;
}

}  // namespace

namespace {

// A chart brush whose picture is a two-pixel-wide stripe of the colour.
std::unique_ptr<TChartBrush> StripeBrush(TColor color) {
  auto brush = std::make_unique<TChartBrush>();
  TBitmap stripe(2, 2);
  stripe.Canvas()->Brush()->SetColor(color);
  stripe.Canvas()->FillRect({0, 0, 2, 2});
  // The picture takes a copy of the pixels, since stripe is destroyed when this function returns.
  brush->Image()->Assign(&stripe);
  return brush;
}

}  // namespace

TEST(AssignBrush, ThePatternOutlivesTheChartBrushAndFollowsItsPicture) {
  TBitmapTestCanvas canvas(8, 8);
  {
    std::unique_ptr<TChartBrush> brush = StripeBrush(clRed);
    canvas.AssignBrush(brush.get(), clBlack, clWhite);
  }
  // The chart brush and its picture are gone; the canvas brush still fills
  // with the pattern after a change that builds its handle again.
  canvas.Brush()->SetColor(clBlue);
  // Blue with a clear style would leave no red if the brush used its own colour and style, so red
  // at (3, 3) shows that the pattern still takes precedence.
  canvas.Brush()->SetStyle(bsClear);
  canvas.FillRect({0, 0, 8, 8});
  EXPECT_EQ(canvas.At(3, 3), clRed);

  // The same chart brush with a new picture fills with the new one.
  std::unique_ptr<TChartBrush> brush = StripeBrush(clRed);
  // The canvas sees this brush in red first, so the second assignment meets a brush it already
  // knows.
  canvas.AssignBrush(brush.get(), clBlack, clWhite);
  TBitmap green(2, 2);
  green.Canvas()->Brush()->SetColor(clLime);
  green.Canvas()->FillRect({0, 0, 2, 2});
  // Only the bitmap inside the picture changes; the brush and picture objects stay the same. A
  // canvas that compared just their pointers would take the pattern as unchanged and go on filling
  // with red.
  brush->Image()->Bitmap()->Assign(&green);
  canvas.AssignBrush(brush.get(), clBlack, clWhite);
  canvas.FillRect({0, 0, 8, 8});
  EXPECT_EQ(canvas.At(3, 3), clLime);
}
