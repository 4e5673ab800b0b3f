// The bitmap filters on small fixture bitmaps, pixel by pixel.
#include "chart/filters/bitmap_filters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/filters/hls.h"
#include "chart/tests/filters/test_filters.h"

namespace {

// Each channel is cut to its low byte before packing, so values outside 0..255 wrap instead of
// clamping: 300 would become 44. Expected colours must therefore be given as already clamped.
TColor Rgb(int32_t r, int32_t g, int32_t b) {
  return static_cast<TColor>(RGB(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)));
}

// The colour of a pixel after filtering a 3 x 3 bitmap of that colour.
template <typename Filter>
TColor Filtered(TColor colour, Filter& filter) {
  // The bitmap is one colour throughout, so the centre pixel can speak for the whole result, and
  // it is the one pixel of the nine with neighbours on every side.
  auto bitmap = SolidBitmap(3, 3, colour);
  filter.Apply(bitmap.get());
  return PixelOf(*bitmap, 1, 1);
}

TEST(ColourFilters, ChangeEveryPixelAsTheirSettingsSay) {
  struct Case {
    const char* name;
    // The makers below return lambdas of different types with different captures; std::function
    // lets them share one table.
    std::function<TColor(TColor)> apply;
    TColor in, out;
  };
  // A new filter is made for each call, so no setting can leak from one case into the next.
  auto invert = [](TColor c) { TInvertFilter f; return Filtered(c, f); };
  auto grey = [](TGrayMethod m) {
    // The method is captured by value because the returned lambda runs long after the maker's
    // parameter is gone; the makers below copy theirs with [=] for the same reason.
    return [m](TColor c) { TGrayScaleFilter f; f.SetMethod(m); return Filtered(c, f); };
  };
  auto brightness = [](int32_t amount, bool percent) {
    return [=](TColor c) { TBrightnessFilter f; f.SetAmount(amount); f.SetPercent(percent); return Filtered(c, f); };
  };
  auto contrast = [](int32_t amount, bool percent) {
    return [=](TColor c) { TContrastFilter f; f.SetAmount(amount); f.SetPercent(percent); return Filtered(c, f); };
  };
  auto colourFilter = [](int32_t r, int32_t g, int32_t b) {
    return [=](TColor c) { TColorFilter f; f.SetRed(r); f.SetGreen(g); f.SetBlue(b); return Filtered(c, f); };
  };
  auto hls = [](int32_t h, int32_t l, int32_t s) {
    return [=](TColor c) { THueLumSatFilter f; f.SetHue(h); f.SetLuminance(l); f.SetSaturation(s); return Filtered(c, f); };
  };
  // Worked results: simple grey is the mean (250 + 10 + 100) / 3 = 120, and light grey lies midway
  // between the extremes, (250 + 10) / 2 = 130. Brightness 10 % adds 26, so 240 would reach 266
  // and stops at 255; -30 takes 20 down to 0. Contrast leaves 128 alone and pushes 200 and 50 away
  // from it. Grey 128 has luminance 121 on the 0..240 scale, 30 more is 151, and 151 x 255 / 240 =
  // 160.4 gives 160. Hue 80 is a third of the circle, from red to green.
  const Case cases[] = {
      {"invert", invert, Rgb(10, 20, 30), Rgb(245, 235, 225)},
      {"grey simple", grey(gmSimple), Rgb(250, 10, 100), Grey(120)},
      {"grey eye", grey(gmEye), Rgb(250, 10, 100), Grey(92)},
      {"grey eye2", grey(gmEye2), Rgb(250, 10, 100), Grey(106)},
      {"grey light", grey(gmLight), Rgb(250, 10, 100), Grey(130)},
      // 255 x 0.1 in single precision is just above 25.5.
      {"brightness 10 %", brightness(10, true), Rgb(100, 0, 240), Rgb(126, 26, 255)},
      {"brightness -30", brightness(-30, false), Rgb(100, 20, 31), Rgb(70, 0, 1)},
      {"brightness 0", brightness(0, true), Rgb(100, 20, 31), Rgb(100, 20, 31)},
      {"contrast 50 %", contrast(50, true), Rgb(200, 50, 128), Rgb(228, 43, 128)},
      {"contrast 64", contrast(64, false), Rgb(200, 50, 128), Rgb(218, 31, 128)},
      {"colour", colourFilter(50, 0, -300), Rgb(100, 80, 60), Rgb(150, 80, 0)},
      {"luminance of grey", hls(0, 30, 0), Grey(128), Grey(160)},
      {"hue of red", hls(80, 0, 0), Rgb(255, 0, 0), Rgb(0, 255, 0)},
      {"hls all zero", hls(0, 0, 0), Rgb(1, 2, 3), Rgb(1, 2, 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.apply(c.in), c.out) << c.name;
}

// Hue, luminance and saturation run to 240, not to 255 or 360. The expected luminances fit
// (largest + smallest channel) x 240 / 510 + 0.5, rounded with halves to even: 128 gives 120.97,
// hence 121, and 255 with 0 gives 120.5, hence 120. A colour without saturation has no hue of its
// own and reports 160.
TEST(ColourFilters, HlsConversionsOnTheirScales) {
  const struct {
    TRGBBytes rgb;
    THLS hls;
  } cases[] = {{{255, 0, 0}, {0, 120, 240}},  {{0, 255, 0}, {80, 120, 240}}, {{0, 0, 255}, {160, 120, 240}},
               {{255, 255, 255}, {160, 240, 0}}, {{0, 0, 0}, {160, 0, 0}},   {{128, 128, 128}, {160, 121, 0}}};
  for (const auto& c : cases) {
    const THLS hls = RGBToHLS(c.rgb);
    EXPECT_EQ(hls.H, c.hls.H) << int(c.rgb.R) << "," << int(c.rgb.G) << "," << int(c.rgb.B);
    EXPECT_EQ(hls.L, c.hls.L);
    EXPECT_EQ(hls.S, c.hls.S);
    // Greys are left out of the way back because the luminance has fewer steps than a byte has
    // levels: 121 x 255 / 240 is 128.56, which need not return to 128. White is checked on its own
    // after the loop.
    if (c.hls.S != 0) {
      EXPECT_EQ(HLSToRGB(hls), c.rgb);
    }
  }
  EXPECT_EQ(HLSToRGB({160, 240, 0}), (TRGBBytes{255, 255, 255}));
}

// Luminance and hue are results in whole steps: the luminance decides the
// saturation's formula as rounded, and the hue is brought into 0..240 after
// rounding. (254, 100, 0) lies at luminance 120.03, which counts as 120, so
// it is fully saturated; (255, 0, 1) has a hue of -0.16, which is 0.
TEST(ColourFilters, HlsTakesLuminanceAndHueAsRounded) {
  // With luminance taken as 120 the saturation is 254 / 254 of 240. Taken as above the middle it
  // would be 254 / (510 - 254), or about 238. The hue is 100 / 254 of a 40-step sixth, 15.7,
  // rounded to 16.
  const THLS saturated = RGBToHLS({254, 100, 0});
  EXPECT_EQ(saturated.L, 120);
  EXPECT_EQ(saturated.S, 240);
  EXPECT_EQ(saturated.H, 16);
  // The order matters here: -0.16 rounds to 0 and needs no wrapping, whereas wrapping first would
  // give 239.84 and round to 240.
  const THLS red = RGBToHLS({255, 0, 1});
  EXPECT_EQ(red.H, 0);
  EXPECT_EQ(red.L, 120);
  EXPECT_EQ(red.S, 240);
}

// The levels fit 255 x (in / 255) ^ (100 / amount): 100 changes nothing, and 128 at 70 gives 95.3,
// hence 95. The sign of the amount does not count, so -70 equals 70. An amount of 0 must not
// divide by zero; its results fit a very large but finite exponent of 1000, where 254 drops to 5,
// 253 to 0, and 255 stays.
TEST(ColourFilters, GammaTable) {
  const struct {
    int32_t amount, in, out;
  } cases[] = {{100, 64, 64},  {100, 128, 128}, {100, 250, 250}, {70, 64, 35}, {70, 128, 95},
               {70, 192, 170}, {0, 254, 5},     {0, 255, 255},   {0, 253, 0},  {0, 1, 0},
               {-70, 128, 95}, {70, 0, 0}};
  for (const auto& c : cases) {
    TGammaCorrectionFilter gamma;
    gamma.SetAmount(c.amount);
    EXPECT_EQ(Filtered(Grey(c.in), gamma), Grey(c.out)) << c.amount << ": " << c.in;
  }
  // Read from an untouched filter, since the loop above overwrites the amount each time.
  EXPECT_EQ(TGammaCorrectionFilter().Amount(), 70);
}

// The expected levels fit a fixture of x + 10y. The upper left block then averages 3.5 + 35 =
// 38.5. The lower blocks average rows 8 to 14, as row 15 stays out: 3.5 + 110 = 113.5. With row 15
// included the mean would be 118.5. Row 15 itself still shows 153 at column 3 and 162 at column
// 12.
TEST(PixelFilters, MosaicEightOnSixteenAveragesFourBlocksAndKeepsTheLastRow) {
  auto bitmap = PaintedBitmap(16, 16, PositionGrey);
  TMosaicFilter mosaic;
  EXPECT_EQ(mosaic.Amount(), 8);
  mosaic.Apply(bitmap.get());
  // Block means 38.5, 46.5, 113.5 and 121.5, halves to even.
  const struct {
    int32_t x, y, level;
  } cases[] = {{0, 0, 38},    {7, 7, 38},    {8, 0, 46},    {15, 7, 46},   {0, 8, 114},
               {7, 14, 114},  {8, 8, 122},   {15, 14, 122}, {3, 15, 153},  {12, 15, 162}};
  for (const auto& c : cases) EXPECT_EQ(PixelOf(*bitmap, c.x, c.y), Grey(c.level)) << c.x << "," << c.y;
}

// A block's mean of a half goes to the even neighbour: (0 + 1) / 2 is 0,
// (2 + 3) / 2 is 2, (4 + 5) / 2 is 4. The bottom row keeps its pixels.
TEST(PixelFilters, MosaicMeansRoundHalvesToEven) {
  // Row 1 is the last row and takes no part, so each mean is over two pixels. The channels give
  // 0.5, 2.5 and 4.5 at once; rounding halves up would give 1, 3 and 5 instead of 0, 2 and 4.
  auto bitmap = PaintedBitmap(2, 2, [](int32_t x, int32_t y) { return y == 0 ? Rgb(x, 2 + x, 4 + x) : Rgb(9, 9, 9); });
  TMosaicFilter mosaic;
  mosaic.SetAmount(2);
  mosaic.Apply(bitmap.get());
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), Rgb(0, 2, 4));
  EXPECT_EQ(PixelOf(*bitmap, 1, 0), Rgb(0, 2, 4));
  EXPECT_EQ(PixelOf(*bitmap, 1, 1), Rgb(9, 9, 9));
}

TEST(PixelFilters, FlipExchangesRowsAroundTheMiddle) {
  // A region of height 10 from row 10 reaches row 20 as well, because the far edge is included:
  // eleven rows trade places and row 15 in the middle stays. Rows 0 to 9 and 21 to 24 must not
  // move.
  const struct {
    int32_t rows;
    TRect region;  // Left, Top, Width, Height; empty for the whole bitmap
    std::vector<int32_t> expected;  // source row of each row
  } cases[] = {
      {10, {}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {11, {}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
      {25, {0, 10, 0, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 21, 22, 23, 24}},
  };
  for (const auto& c : cases) {
    // Ten levels per row keep the rows apart, and the highest, 24 x 10 = 240, still fits a byte.
    auto bitmap = PaintedBitmap(3, c.rows, [](int32_t, int32_t y) { return Grey(y * 10); });
    TFlipFilter flip;
    if (c.region != TRect{}) {
      flip.Region()->SetTop(c.region.Top);
      // The case keeps a height in the Bottom slot, so it goes to SetHeight and not to an edge.
      flip.Region()->SetHeight(c.region.Bottom);
    }
    flip.Apply(bitmap.get());
    for (int32_t y = 0; y < c.rows; ++y) EXPECT_EQ(PixelOf(*bitmap, 1, y), Grey(c.expected[y] * 10)) << c.rows << ": " << y;
  }
}

TEST(PixelFilters, ReverseExchangesColumns) {
  auto bitmap = PaintedBitmap(5, 2, PositionGrey);
  TReverseFilter().Apply(bitmap.get());
  // With five columns the middle one maps to itself (4 - 2 = 2). Row 1 is the last row, which
  // shows that the filter reaches it.
  for (int32_t x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(*bitmap, x, 1), PositionGrey(4 - x, 1));
}

// The corners show how the edges combine. At (5, 0) top and right meet and the result is the
// brightened 110; at (0, 5) left and bottom meet and cancel out to 100. The bevel is two pixels
// wide, so (4, 2) is still dark and (2, 2) is already untouched.
TEST(PixelFilters, BevelBrightensTopAndLeftAndDarkensBottomAndRight) {
  auto bitmap = SolidBitmap(6, 6, Grey(100));
  TBevelFilter bevel;
  bevel.SetBright(10);
  bevel.SetSize(2);
  bevel.Apply(bitmap.get());
  const struct {
    int32_t x, y, level;
  } cases[] = {{2, 0, 110}, {2, 5, 90}, {0, 2, 110}, {5, 2, 90},  {0, 0, 110}, {5, 0, 110},
               {0, 5, 100}, {2, 1, 110}, {1, 2, 110}, {4, 2, 90}, {2, 4, 90},  {2, 2, 100}};
  for (const auto& c : cases) EXPECT_EQ(PixelOf(*bitmap, c.x, c.y), Grey(c.level)) << c.x << "," << c.y;
}

// The 2 x 2 part from (1, 1) fills 4 x 4 pixels, so each source pixel covers a 2 x 2 square: (0,
// 0) and (1, 1) both show source (1, 1), while (3, 0) shows (2, 1).
TEST(GeometryFilters, CropStretchesItsPartOverTheWholeBitmap) {
  auto bitmap = PaintedBitmap(4, 4, PositionGrey);
  TCropFilter crop;
  crop.SetLeft(1);
  crop.SetTop(1);
  crop.SetWidth(2);
  crop.SetHeight(2);
  crop.Apply(bitmap.get());
  ASSERT_EQ(bitmap->Width(), 4);
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), PositionGrey(1, 1));
  EXPECT_EQ(PixelOf(*bitmap, 1, 1), PositionGrey(1, 1));
  EXPECT_EQ(PixelOf(*bitmap, 3, 0), PositionGrey(2, 1));
  EXPECT_EQ(PixelOf(*bitmap, 3, 3), PositionGrey(2, 2));  // the last column and row are covered too

  auto untouched = PaintedBitmap(4, 4, PositionGrey);
  // Width alone is set and the height stays 0, so there is no part to stretch and the bitmap must
  // come back unchanged.
  TCropFilter empty;
  empty.SetWidth(2);
  empty.Apply(untouched.get());
  EXPECT_EQ(AllPixels(*untouched), AllPixels(*PaintedBitmap(4, 4, PositionGrey)));
}

TEST(GeometryFilters, ResizeTakesTheNewSizeUnlessASideIsBelowOne) {
  auto bitmap = SolidBitmap(4, 3, clRed);
  TResizeFilter resize;
  // One side below one cancels the whole resize: the valid height of 10 is not applied either.
  resize.SetWidth(0);
  resize.SetHeight(10);
  resize.Apply(bitmap.get());
  EXPECT_EQ(bitmap->Width(), 4);
  EXPECT_EQ(bitmap->Height(), 3);
  resize.SetWidth(8);
  resize.SetHeight(6);
  resize.Apply(bitmap.get());
  EXPECT_EQ(bitmap->Width(), 8);
  EXPECT_EQ(bitmap->Height(), 6);
  EXPECT_EQ(bitmap->PixelFormat(), pf24bit);
  EXPECT_EQ(PixelOf(*bitmap, 7, 5), clRed);
  resize.SetWidth(1);  // too narrow to resample: stretched instead
  resize.Apply(bitmap.get());
  EXPECT_EQ(bitmap->Width(), 1);
  EXPECT_EQ(PixelOf(*bitmap, 0, 3), clRed);
}

// Pixel (x, y) of the rotation fixture.
TColor Spot(int32_t x, int32_t y) { return Rgb(x * 8, y * 12, 77); }

TEST(GeometryFilters, QuarterAndHalfTurnsMovePixelsExactly) {
  // The pixels turn clockwise: at 90 degrees source (0, 0) lands at (19, 0), the upper right
  // corner of the 20 x 30 result. Applying also stores the reduced angle: 450 becomes 90, and 720,
  // which leaves no remainder, becomes 360 and not 0.
  const struct {
    double angle;
    int32_t width, height;
    std::function<TPoint(int32_t, int32_t)> target;  // where source pixel (x, y) lands
    double angleAfter;
  } cases[] = {
      {90, 20, 30, [](int32_t x, int32_t y) { return TPoint{19 - y, x}; }, 90},
      {450, 20, 30, [](int32_t x, int32_t y) { return TPoint{19 - y, x}; }, 90},
      {270, 20, 30, [](int32_t x, int32_t y) { return TPoint{y, 29 - x}; }, 270},
      {180, 30, 20, [](int32_t x, int32_t y) { return TPoint{29 - x, 19 - y}; }, 180},
      {720, 30, 20, [](int32_t x, int32_t y) { return TPoint{x, y}; }, 360},
  };
  for (const auto& c : cases) {
    auto bitmap = PaintedBitmap(30, 20, Spot);
    TRotateFilter rotate;
    rotate.SetAngle(c.angle);
    rotate.Apply(bitmap.get());
    // The sizes are asserted first because the target points below are valid only in a bitmap of
    // that size.
    ASSERT_EQ(bitmap->Width(), c.width) << c.angle;
    ASSERT_EQ(bitmap->Height(), c.height) << c.angle;
    EXPECT_EQ(rotate.Angle(), c.angleAfter);
    // Three corners catch results that are off by one, and (7, 13) lies off both middle lines, so
    // a mirrored picture would not pass for a turned one.
    for (const TPoint source : {TPoint{0, 0}, TPoint{29, 0}, TPoint{29, 19}, TPoint{7, 13}}) {
      const TPoint t = c.target(source.x, source.y);
      EXPECT_EQ(PixelOf(*bitmap, t.x, t.y), Spot(source.x, source.y)) << c.angle << ": " << source.x << "," << source.y;
    }
  }
}

// Angles of many turns either way round turn as their remainder does (a
// negative remainder stays negative, none at all is one whole turn).
TEST(GeometryFilters, WholeTurnsAreDroppedEitherWayRound) {
  // -630 leaves -270. For the huge angles a loop adding 360 would never end, since 360 is lost in
  // the precision of -1e300, and their number of turns does not fit an integer.
  for (const double angle : {-630.0, -1e300, -4.4e129}) {
    auto bitmap = PaintedBitmap(30, 20, Spot);
    auto expected = PaintedBitmap(30, 20, Spot);
    // fmod is exact for any finite size and keeps the sign of the angle, so it can serve as the
    // reference for the reduction.
    const double turned = std::fmod(angle, 360) == 0 ? 360 : std::fmod(angle, 360);
    TRotateFilter rotate, remainder;
    rotate.SetAngle(angle);
    ASSERT_NO_THROW(rotate.Apply(bitmap.get())) << angle;
    EXPECT_EQ(rotate.Angle(), turned) << angle;
    // The second filter gets the angle already reduced; both pictures must then agree in size and
    // at the points compared.
    remainder.SetAngle(turned);
    remainder.Apply(expected.get());
    ASSERT_EQ(bitmap->Width(), expected->Width()) << angle;
    ASSERT_EQ(bitmap->Height(), expected->Height()) << angle;
    for (const TPoint at : {TPoint{0, 0}, TPoint{5, 7}, TPoint{bitmap->Width() - 1, bitmap->Height() - 1}})
      EXPECT_EQ(PixelOf(*bitmap, at.x, at.y), PixelOf(*expected, at.x, at.y)) << angle;
  }
}

TEST(GeometryFilters, OtherAnglesTurnAroundTheCentreOnTheBackground) {
  auto kept = PaintedBitmap(30, 20, Spot);
  TRotateFilter rotate;
  rotate.SetAngle(45);
  // Without automatic sizing the bitmap stays 30 x 20. A corner offset of (-15, -10) from the
  // centre turns to about 17.7 along one axis, beyond either half side, so the corners show the
  // back colour. The centre pixel (15, 10) stays where it is.
  rotate.SetAutoSize(false);
  rotate.SetBackColor(clRed);
  rotate.Apply(kept.get());
  EXPECT_EQ(kept->Width(), 30);
  EXPECT_EQ(kept->Height(), 20);
  for (const TPoint corner : {TPoint{0, 0}, TPoint{29, 0}, TPoint{0, 19}, TPoint{29, 19}})
    EXPECT_EQ(PixelOf(*kept, corner.x, corner.y), clRed);
  EXPECT_EQ(PixelOf(*kept, 15, 10), Spot(15, 10));

  auto grown = PaintedBitmap(30, 20, Spot);
  TRotateFilter autoSized;
  autoSized.SetAngle(45);
  autoSized.Apply(grown.get());
  // The box around the turned picture measures (30 + 20) x cos 45 = 35.4 on both sides, cut to 35.
  // The uncovered corner shows the white a new filter starts with.
  EXPECT_EQ(grown->Width(), 35);
  EXPECT_EQ(grown->Height(), 35);
  EXPECT_EQ(PixelOf(*grown, 0, 0), clWhite);

  auto thin = PaintedBitmap(1, 20, Spot);
  autoSized.Apply(thin.get());
  EXPECT_EQ(thin->Width(), 1);  // one pixel wide: nothing to turn
}

// The original keeps its place on one side and its reflection joins it, so the line at the seam
// appears twice: downwards the rows read 0, 1, 1, 0, and upwards 1, 0, 0, 1.
TEST(GeometryFilters, MirrorDoublesTheBitmap) {
  const struct {
    TMirrorDirection direction;
    int32_t width, height;
    std::vector<int32_t> sourceColumns, sourceRows;
  } cases[] = {{mdDown, 3, 4, {0, 1, 2}, {0, 1, 1, 0}},
               {mdUp, 3, 4, {0, 1, 2}, {1, 0, 0, 1}},
               {mdRight, 6, 2, {0, 1, 2, 2, 1, 0}, {0, 1}},
               {mdLeft, 6, 2, {2, 1, 0, 0, 1, 2}, {0, 1}}};
  for (const auto& c : cases) {
    auto bitmap = PaintedBitmap(3, 2, PositionGrey);
    TMirrorFilter mirror;
    mirror.SetDirection(c.direction);
    mirror.Apply(bitmap.get());
    ASSERT_EQ(bitmap->Width(), c.width);
    ASSERT_EQ(bitmap->Height(), c.height);
    for (int32_t y = 0; y < c.height; ++y)
      for (int32_t x = 0; x < c.width; ++x)
        EXPECT_EQ(PixelOf(*bitmap, x, y), PositionGrey(c.sourceColumns[x], c.sourceRows[y])) << c.direction;
  }
}

TEST(GeometryFilters, TileKeepsAtLeastOneColumnAndRow) {
  auto bitmap = SolidBitmap(8, 8, clBlue);
  TTileFilter tile;
  tile.SetNumCols(0);
  tile.SetNumRows(-3);
  tile.Apply(bitmap.get());
  // The raised counts can be read back from the filter after applying, not just seen in the
  // picture.
  EXPECT_EQ(tile.NumCols(), 1);
  EXPECT_EQ(tile.NumRows(), 1);

  auto tiled = PaintedBitmap(8, 8, [](int32_t x, int32_t) { return x < 4 ? clRed : clBlue; });
  TTileFilter two;
  two.SetNumCols(2);
  two.SetNumRows(1);
  // A tile measures 8 / 2 - 1 = 3 by 8 / 1 - 1 = 7, so the second one spans columns 3 to 5, and
  // column 7 and row 7 are left as they were.
  two.Apply(tiled.get());  // tiles of 3 x 7
  EXPECT_EQ(PixelOf(*tiled, 0, 0), clRed);
  EXPECT_EQ(PixelOf(*tiled, 3, 0), clRed);  // the second tile starts with the image's left
  EXPECT_EQ(PixelOf(*tiled, 5, 3), clBlue);
  EXPECT_EQ(PixelOf(*tiled, 7, 7), clBlue);  // beyond the tiles
}

// 50 per cent of 10 pixels leaves a margin of Round(2.5) = 2 on each side:
// the middle 6 x 6 pixels from (2, 2) fill the bitmap.
TEST(GeometryFilters, ZoomMarginsRoundHalvesToEven) {
  auto bitmap = PaintedBitmap(10, 10, PositionGrey);
  TZoomFilter zoom;
  zoom.SetPercent(50);
  zoom.Apply(bitmap.get());
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), PositionGrey(2, 2));
  // The part ends at 2 + 6 - 1 = 7. A margin rounded up to 3 would show (3, 3) and (6, 6) in the
  // corners.
  EXPECT_EQ(PixelOf(*bitmap, 9, 9), PositionGrey(7, 7));
}

TEST(GeometryFilters, ZoomEnlargesTheMiddle) {
  auto bitmap = PaintedBitmap(8, 8, PositionGrey);
  TZoomFilter zoom;
  zoom.SetPercent(50);
  // Here the margin is exactly 2, so columns and rows 2 to 5 fill the bitmap.
  zoom.Apply(bitmap.get());
  EXPECT_EQ(PixelOf(*bitmap, 0, 0), PositionGrey(2, 2));
  EXPECT_EQ(PixelOf(*bitmap, 7, 7), PositionGrey(5, 5));

  auto part = PaintedBitmap(8, 8, PositionGrey);
  TZoomFilter inRegion;
  inRegion.SetPercent(50);
  // The right and bottom edges of 8 are cut to the last index, 7. The region is four pixels wide,
  // its margin is 1, and pixels 5 and 6 fill it, while (0, 0) outside keeps its value.
  inRegion.Region()->SetRectangle({4, 4, 8, 8});  // columns and rows 4 to 7
  inRegion.Apply(part.get());
  EXPECT_EQ(PixelOf(*part, 0, 0), PositionGrey(0, 0));
  EXPECT_EQ(PixelOf(*part, 4, 4), PositionGrey(5, 5));
  EXPECT_EQ(PixelOf(*part, 7, 7), PositionGrey(6, 6));
}

}  // namespace
