#include "platform/graphics/gdi_regions.h"
#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

using Shapes = GraphicsTest;

TEST_F(Shapes, FilledRectangleWithoutSmoothingCoversItsPixelsExactly) {
  GpSolidFill* brush = SolidBrush(0xFFFF0000);
  ASSERT_EQ(GdipFillRectangle(Graphics, brush, 5, 3, 10, 4), Ok);
  EXPECT_EQ(Surface.RowMask(4, kRed, 0, 20), ".....##########.....");
  EXPECT_EQ(Surface.ColumnMask(5, kRed).substr(0, 10), "...####...");
  GdipDeleteBrush(brush);
}

TEST_F(Shapes, AntialiasedRectangleBlendsTheHalfCoveredEdges) {
  GdipSetSmoothingMode(Graphics, SmoothingModeAntiAlias);
  GpSolidFill* brush = SolidBrush(0xFF000000);
  GdipFillRectangle(Graphics, brush, 5, 5, 10, 10);
  // Pixel centres sit on whole coordinates: the edge pixels 5 and 15 are half covered.
  EXPECT_EQ(Surface.At(10, 10), kBlack);
  EXPECT_NEAR(ChannelOf(Surface.At(5, 10), 0), 128, 2);
  EXPECT_NEAR(ChannelOf(Surface.At(15, 10), 0), 128, 2);
  EXPECT_EQ(Surface.At(16, 10), kWhite);
  EXPECT_EQ(Surface.At(4, 10), kWhite);
  GdipDeleteBrush(brush);
}

TEST_F(Shapes, OnePixelOutlineRunsFromXToXPlusWidth) {
  for (SmoothingMode mode : {SmoothingModeNone, SmoothingModeAntiAlias}) {
    GdipGraphicsClear(Graphics, 0xFFFFFFFF);
    GdipSetSmoothingMode(Graphics, mode);
    GpPen* pen = SolidPen(0xFF0000FF, 1);
    ASSERT_EQ(GdipDrawRectangle(Graphics, pen, 2, 3, 6, 4), Ok);
    EXPECT_EQ(Surface.RowMask(3, kBlue, 0, 12), "..#######...") << mode;
    EXPECT_EQ(Surface.RowMask(5, kBlue, 0, 12), "..#.....#...") << mode;
    EXPECT_EQ(Surface.RowMask(7, kBlue, 0, 12), "..#######...") << mode;
    EXPECT_EQ(Surface.RowMask(8, kBlue, 0, 12), "............") << mode;
    GdipDeletePen(pen);
  }
}
}  // namespace
