// Lanczos resampling of bitmaps.
#include "chart/filters/resample.h"

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"

namespace {

// A bitmap whose pixel (x, y) has red x * 40, green y * 40, blue 200.
std::unique_ptr<TBitmap> Ramp(int32_t w, int32_t h) {
  auto bitmap = std::make_unique<TBitmap>(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      bitmap->Canvas()->SetPixels(x, y, static_cast<TColor>((x * 40) | (y * 40) << 8 | 200 << 16));
  return bitmap;
}

TEST(ResampleBitmap, SameSizeReproducesTheSource) {
  auto source = Ramp(6, 5);
  TBitmap dest(6, 5);
  ResampleBitmap(source.get(), &dest);
  for (int32_t y = 0; y < 5; ++y)
    for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(dest.Canvas()->Pixels(x, y), source->Canvas()->Pixels(x, y));
}

TEST(ResampleBitmap, OnePixelSourcesAndDestinationsAreLeftAlone) {
  const struct { int32_t sw, sh, dw, dh; } cases[] = {{1, 5, 4, 4}, {5, 1, 4, 4}, {5, 5, 1, 4}, {5, 5, 4, 1}};
  for (const auto& c : cases) {
    auto source = Ramp(c.sw, c.sh);
    TBitmap dest(c.dw, c.dh);
    dest.Canvas()->Brush()->SetColor(clLime);
    dest.Canvas()->FillRect({0, 0, c.dw, c.dh});
    ResampleBitmap(source.get(), &dest);
    EXPECT_EQ(dest.Canvas()->Pixels(0, 0), clLime);
  }
}

TEST(ResampleBitmap, TwoPixelHighDestinationGetsTheVerticalPass) {
  TBitmap source(4, 4);
  source.Canvas()->Brush()->SetColor(clBlue);
  source.Canvas()->FillRect({0, 0, 4, 4});
  TBitmap dest(3, 2);
  dest.Canvas()->Brush()->SetColor(clLime);
  dest.Canvas()->FillRect({0, 0, 3, 2});
  ResampleBitmap(&source, &dest);
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(dest.Canvas()->Pixels(x, y), clBlue) << x << "," << y;
}

TEST(ResampleBitmap, UniformImageKeepsItsBrightnessShrunkOrEnlarged) {
  // The weights of every destination pixel add up to exactly 1024.
  const struct { int32_t sw, sh, dw, dh; } cases[] = {
      {10, 10, 7, 7}, {10, 10, 3, 4}, {100, 80, 37, 23}, {4, 4, 9, 9}, {3, 5, 40, 41}, {7, 7, 13, 5}};
  const auto grey = static_cast<TColor>(0x808080);
  for (const auto& c : cases) {
    TBitmap source(c.sw, c.sh);
    source.Canvas()->Brush()->SetColor(grey);
    source.Canvas()->FillRect({0, 0, c.sw, c.sh});
    auto dest = NewResampledBitmap(&source, c.dw, c.dh);
    for (int32_t y = 0; y < c.dh; ++y)
      for (int32_t x = 0; x < c.dw; ++x)
        ASSERT_EQ(dest->Canvas()->Pixels(x, y), grey) << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh
                                                      << " at " << x << "," << y;
  }
}

TEST(ResampleBitmap, HalvingKeepsCornersAndEnlargingInterpolates) {
  auto source = Ramp(5, 5);
  TBitmap half(3, 3);
  ResampleBitmap(source.get(), &half);
  const TColor first = half.Canvas()->Pixels(0, 0);
  EXPECT_LT(first & 0xFF, 20u);  // the mirrored neighbours pull the edge in a little
  EXPECT_LT((first >> 8) & 0xFF, 20u);
  EXPECT_NEAR((first >> 16) & 0xFF, 200, 4);
  const TColor corner = half.Canvas()->Pixels(2, 2);
  EXPECT_NEAR(corner & 0xFF, 160, 4);
  EXPECT_NEAR((corner >> 8) & 0xFF, 160, 4);

  auto small = Ramp(2, 2);
  auto large = NewResampledBitmap(small.get(), 5, 5);
  ASSERT_EQ(large->Width(), 5);
  const TColor middle = large->Canvas()->Pixels(2, 2);
  EXPECT_GT(middle & 0xFF, 5);
  EXPECT_LT(middle & 0xFF, 40);
  EXPECT_NEAR((middle >> 16) & 0xFF, 200, 25);  // the window of an enlargement is 3 / scale wide
}

}  // namespace
