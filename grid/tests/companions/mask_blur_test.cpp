// The Gaussian blur of 24-bit masks and the rounded-rectangle mask.
#include <gtest/gtest.h>

#include <numeric>

#include "grid/companions/mask_blur.h"
#include "platform/rtl/exceptions.h"

namespace {

// The red byte of a 24-bit pixel (blue, green, red).
uint8_t MaskRed(TBitmap& bitmap, int32_t x, int32_t y) { return static_cast<uint8_t*>(bitmap.ScanLine(y))[x * 3 + 2]; }

void FillMaskBitmap(TBitmap& bitmap, int32_t width, int32_t height, TColor fill) {
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetSize(width, height);
  bitmap.Canvas()->Brush()->SetColor(fill);
  bitmap.Canvas()->FillRect({0, 0, width, height});
}

struct BlurKernelCase {
  float Radius;
  size_t Taps;
};

class MaskBlurKernel : public ::testing::TestWithParam<BlurKernelCase> {};

TEST_P(MaskBlurKernel, IsTrimmedSymmetricAndNormalised) {
  const std::vector<float> kernel = BuildBlurKernel(GetParam().Radius);
  ASSERT_EQ(kernel.size(), GetParam().Taps);
  EXPECT_NEAR(std::accumulate(kernel.begin(), kernel.end(), 0.0), 1.0, 1e-6);
  for (size_t i = 0; i < kernel.size() / 2; ++i) {
    EXPECT_FLOAT_EQ(kernel[i], kernel[kernel.size() - 1 - i]) << i;
    EXPECT_LE(kernel[i], kernel[i + 1]) << i;
  }
}

// Radius 1 drops the taps beyond 2, radius 3 those beyond 8; a wide kernel
// loses its outermost pair only.
INSTANTIATE_TEST_SUITE_P(Radii, MaskBlurKernel,
                         ::testing::Values(BlurKernelCase{1, 5}, BlurKernelCase{3, 17}, BlurKernelCase{100, 19}));

TEST(MaskBlurLine, SpreadsAPointAndClampsAtTheEnds) {
  const std::vector<float> kernel = BuildBlurKernel(1);
  // Seven pixels of three bytes, a white one in the middle.
  std::vector<uint8_t> line(7 * 3, 0);
  for (int32_t channel = 0; channel < 3; ++channel) line[3 * 3 + channel] = 255;
  BlurLine(line.data(), 7, 3, kernel);
  EXPECT_EQ(line[3 * 3], static_cast<uint8_t>(255 * kernel[2]));
  EXPECT_EQ(line[2 * 3], line[4 * 3]);
  EXPECT_EQ(line[1 * 3], line[5 * 3]);
  EXPECT_EQ(line[0], 0);
  EXPECT_GT(line[2 * 3], line[1 * 3]);

  // At an end the missing neighbours repeat the end pixel: a white first
  // pixel keeps more of its value than a white middle one.
  std::vector<uint8_t> edge(7 * 3, 0);
  for (int32_t channel = 0; channel < 3; ++channel) edge[channel] = 255;
  BlurLine(edge.data(), 7, 3, kernel);
  EXPECT_NEAR(edge[0], 255 * (kernel[2] + kernel[3] + kernel[4]), 1);
}

TEST(MaskBlur, OnlyTwentyFourBitBitmapsAreBlurred) {
  for (TPixelFormat format : {pf32bit, pf8bit, pfDevice, pf1bit}) {
    TBitmap bitmap(8, 8);
    bitmap.SetPixelFormat(format);
    try {
      BlurBitmap(bitmap, 3);
      ADD_FAILURE() << "no exception for format " << int(format);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Blur only works for 24-bit bitmaps") << int(format);
    }
  }
}

TEST(MaskBlur, BlackStaysBlack) {
  TBitmap bitmap;
  FillMaskBitmap(bitmap, 50, 50, clBlack);
  BlurBitmap(bitmap, 3);
  for (int32_t y = 0; y < 50; ++y)
    for (int32_t x = 0; x < 50; ++x) ASSERT_EQ(bitmap.Canvas()->Pixels(x, y), clBlack) << x << "," << y;
}

TEST(MaskBlur, TheMiddleIsACopyOfRowAndColumnFifteen) {
  // A dot in the middle of a large picture is not blurred but replaced:
  // rows and columns 21 pixels from both ends copy row (column) 15.
  TBitmap bitmap;
  FillMaskBitmap(bitmap, 60, 60, clBlack);
  bitmap.Canvas()->SetPixels(30, 30, clWhite);
  BlurBitmap(bitmap, 2);
  EXPECT_EQ(MaskRed(bitmap, 30, 30), 0);
  EXPECT_EQ(MaskRed(bitmap, 29, 30), 0);

  // Pixels far inside a filled mask take the value of (15, 15).
  TBitmap filled;
  DrawRoundRectMask(filled, 100, 80, 3, 5, 0);
  for (auto [x, y] : {std::pair{50, 40}, {21, 21}, {79, 59}, {40, 25}})
    EXPECT_EQ(MaskRed(filled, x, y), MaskRed(filled, 15, 15)) << x << "," << y;
  EXPECT_GE(MaskRed(filled, 15, 15), 254);
}

TEST(MaskBlur, SmallPicturesAreBlurredEverywhere) {
  TBitmap bitmap;
  FillMaskBitmap(bitmap, 9, 9, clBlack);
  bitmap.Canvas()->SetPixels(4, 4, clWhite);
  BlurBitmap(bitmap, 1);
  EXPECT_GT(MaskRed(bitmap, 4, 4), 0);
  EXPECT_LT(MaskRed(bitmap, 4, 4), 255);
  EXPECT_GT(MaskRed(bitmap, 3, 4), 0);
  EXPECT_EQ(MaskRed(bitmap, 3, 4), MaskRed(bitmap, 5, 4));
  EXPECT_EQ(MaskRed(bitmap, 4, 3), MaskRed(bitmap, 4, 5));
  EXPECT_EQ(MaskRed(bitmap, 0, 0), 0);
}

TEST(MaskBlur, ARadiusOfZeroOrLessLeavesThePicture) {
  for (float radius : {0.0f, -2.0f}) {
    TBitmap bitmap;
    FillMaskBitmap(bitmap, 9, 9, clBlack);
    bitmap.Canvas()->SetPixels(4, 4, clWhite);
    BlurBitmap(bitmap, radius);
    EXPECT_EQ(MaskRed(bitmap, 4, 4), 255) << radius;
    EXPECT_EQ(MaskRed(bitmap, 3, 4), 0) << radius;
  }
}

TEST(RoundRectMask, PenWidthZeroFillsARoundedRectangleInsetByTwo) {
  TBitmap mask;
  DrawRoundRectMask(mask, 40, 30, 0, 6, 0);
  EXPECT_EQ(mask.PixelFormat(), pf24bit);
  ASSERT_EQ(mask.Width(), 40);
  ASSERT_EQ(mask.Height(), 30);
  struct Case {
    int32_t X, Y;
    uint8_t Value;
  } cases[] = {
      {1, 15, 0},    {2, 15, 255}, {37, 15, 255}, {38, 15, 0},  // across the middle
      {20, 1, 0},    {20, 2, 255}, {20, 27, 255}, {20, 28, 0},  // down the middle
      {20, 15, 255},                                            // filled
      {2, 2, 0},     {37, 2, 0},   {2, 27, 0},    {37, 27, 0},  // rounded corners
      {0, 0, 0},     {39, 29, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskRed(mask, c.X, c.Y), c.Value) << c.X << "," << c.Y;
}

TEST(RoundRectMask, APenDrawsOnlyTheOutlineInsetByHalfThePenAndTwo) {
  TBitmap mask;
  DrawRoundRectMask(mask, 40, 30, 0, 5, 4);
  EXPECT_EQ(MaskRed(mask, 0, 15), 0);
  EXPECT_EQ(MaskRed(mask, 3, 15), 255);
  EXPECT_EQ(MaskRed(mask, 4, 15), 255);
  EXPECT_EQ(MaskRed(mask, 10, 15), 0);
  EXPECT_EQ(MaskRed(mask, 20, 15), 0);
  EXPECT_EQ(MaskRed(mask, 20, 3), 255);
  EXPECT_EQ(MaskRed(mask, 39, 15), 0);
}

TEST(RoundRectMask, ARadiusSoftensTheEdges) {
  TBitmap sharp, soft;
  DrawRoundRectMask(sharp, 40, 30, 0, 6, 0);
  DrawRoundRectMask(soft, 40, 30, 3, 6, 0);
  EXPECT_EQ(soft.PixelFormat(), pf24bit);
  EXPECT_EQ(MaskRed(sharp, 1, 15), 0);
  EXPECT_GT(MaskRed(soft, 1, 15), 0);
  EXPECT_LT(MaskRed(soft, 2, 15), 255);
  EXPECT_GT(MaskRed(soft, 2, 15), MaskRed(soft, 1, 15));
  EXPECT_GE(MaskRed(soft, 20, 15), 254);
}

}  // namespace
