/*
 * Paints with gradient, hatch and texture brushes on a 40 x 40 white surface and compares the
 * pixels with colours worked out from the brush settings. The fixtures start the library and make
 * a graphics over the surface; a test creates a brush, fills through that graphics, reads the
 * surface back and deletes the brush. Gradient checks mostly allow a few levels of rounding, while
 * hatches and textures are compared exactly. Refused arguments are checked through the returned
 * status.
 */
#include <tuple>

#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

using GpBrushes = GraphicsTest;

// These are ARGB values with red above blue, unlike the COLORREF values read from the surface,
// where red is the lowest byte. Compare a pixel with kRed or RGB(), not with these.
constexpr ARGB kArgbRed = 0xFFFF0000, kArgbBlue = 0xFF0000FF, kArgbGreen = 0xFF00FF00;

// Covers the whole surface, so brushes defined on a smaller rectangle also show how they continue
// outside it.
void Fill(GpGraphics* g, GpBrush* brush) { GdipFillRectangle(g, brush, 0, 0, 40, 40); }

// Red share of a red-to-blue gradient pixel: 255 at the start, 0 at the end.
int Red(const TestSurface& s, int32_t x, int32_t y) { return ChannelOf(s.At(x, y), 0); }

struct LinearCase {
  LinearGradientMode mode;
  TPoint start, middle, end;  // pixels at the start colour, halfway and near the end
};

// Joining the fixture with the parameter interface gives each mode its own test, with a fresh
// white surface and graphics.
class GpLinearModes : public GraphicsTest, public ::testing::WithParamInterface<LinearCase> {};

TEST_P(GpLinearModes, EndColoursAndMidpoint) {
  const LinearCase& c = GetParam();
  GpRectF rect{0, 0, 40, 40};
  GpLineGradient* brush = nullptr;
  ASSERT_EQ(GdipCreateLineBrushFromRect(&rect, kArgbRed, kArgbBlue, c.mode, WrapModeTile, &brush), Ok);
  Fill(Graphics, brush);
  EXPECT_GT(Red(Surface, c.start.x, c.start.y), 245);
  EXPECT_LT(ChannelOf(Surface.At(c.start.x, c.start.y), 2), 10);
  EXPECT_NEAR(Red(Surface, c.middle.x, c.middle.y), 128, 4);
  EXPECT_NEAR(ChannelOf(Surface.At(c.middle.x, c.middle.y), 2), 128, 4);
  // The last pixel is just short of the end colour: at x = 39 of 40 about 255 / 40 = 6 levels of
  // red can remain, hence a limit above zero.
  EXPECT_LT(Red(Surface, c.end.x, c.end.y), 16);
  GdipDeleteBrush(brush);
}

// The points differ across the gradient direction as well, so a colour that changed along the
// wrong axis would fail. For the forward diagonal the midpoint is the corner (39, 0): x + y is 39
// of 80, about half, which gives a red near 128.
INSTANTIATE_TEST_SUITE_P(Gdiplus, GpLinearModes,
                         ::testing::Values(LinearCase{LinearGradientModeHorizontal, {0, 7}, {20, 30}, {39, 0}},
                                           LinearCase{LinearGradientModeVertical, {30, 0}, {3, 20}, {0, 39}},
                                           LinearCase{LinearGradientModeForwardDiagonal, {0, 0}, {39, 0}, {39, 39}},
                                           LinearCase{LinearGradientModeBackwardDiagonal, {39, 0}, {20, 20}, {0, 39}}));

TEST_F(GpBrushes, LinearGradientRepeatsBeyondItsRectangle) {
  GpRectF rect{0, 0, 20, 10};
  GpLineGradient* brush = nullptr;
  GdipCreateLineBrushFromRect(&rect, kArgbRed, kArgbBlue, LinearGradientModeHorizontal, WrapModeTile, &brush);
  Fill(Graphics, brush);
  // The pattern is 20 wide, so x = 20 starts again at red and x = 30 is halfway through the second
  // copy. Rows 30 and 35 lie below the 10-pixel rectangle, so the vertical continuation is covered
  // too.
  EXPECT_EQ(Surface.At(20, 30), kRed);
  EXPECT_NEAR(Red(Surface, 30, 30), 128, 4);
  EXPECT_TRUE(ColorNear(Surface.At(0, 35), Surface.At(20, 35)));
  GdipDeleteBrush(brush);
}

TEST_F(GpBrushes, LinearGradientFlipsBeyondItsRectangleWhenMirrored) {
  GpPointF from{0, 0}, to{20, 0};
  GpLineGradient* brush = nullptr;
  GdipCreateLineBrush(&from, &to, kArgbRed, kArgbBlue, WrapModeTileFlipX, &brush);
  Fill(Graphics, brush);
  // Every second copy runs backwards: x = 35 is 40 - 35 = 5 pixels from the start colour, the same
  // as x = 5.
  EXPECT_TRUE(ColorNear(Surface.At(5, 5), Surface.At(35, 5)));
  // The turning point at x = 20 is blue on both sides; plain tiling would jump back to red here.
  EXPECT_LT(Red(Surface, 20, 5), 8);
  GdipDeleteBrush(brush);
}

TEST_F(GpBrushes, AngleGradientMatchesTheModes) {
  // The rectangle is deliberately not square: only then does scaling the 45 degree angle to its
  // proportions, requested by the TRUE argument below, make a difference.
  GpRectF rect{0, 0, 40, 20};
  for (auto [angle, mode] : {std::pair{0.0f, LinearGradientModeHorizontal},
                             std::pair{90.0f, LinearGradientModeVertical},
                             std::pair{45.0f, LinearGradientModeForwardDiagonal}}) {
    GpLineGradient *byAngle = nullptr, *byMode = nullptr;
    ASSERT_EQ(
        GdipCreateLineBrushFromRectWithAngle(&rect, kArgbRed, kArgbBlue, angle, TRUE, WrapModeTile, &byAngle), Ok);
    GdipCreateLineBrushFromRect(&rect, kArgbRed, kArgbBlue, mode, WrapModeTile, &byMode);
    // The brush made from a mode paints on a surface of its own, so both results exist at once for
    // comparison. Its graphics draws on this surface's DC and is deleted before the surface goes
    // out of scope.
    TestSurface other(40, 40);
    GpGraphics* g = nullptr;
    GdipCreateFromHDC(other.DC, &g);
    Fill(Graphics, byAngle);
    Fill(g, byMode);
    // Steps of 7 sample 6 x 6 points, including rows below the 20-pixel rectangle where the
    // pattern repeats.
    for (int32_t y = 0; y < 40; y += 7)
      for (int32_t x = 0; x < 40; x += 7) EXPECT_NEAR(Red(Surface, x, y), Red(other, x, y), 2) << angle;
    GdipDeleteGraphics(g);
    GdipDeleteBrush(byAngle);
    GdipDeleteBrush(byMode);
  }
}

TEST_F(GpBrushes, PresetBlendAndGamma) {
  GpRectF rect{0, 0, 40, 40};
  GpLineGradient* brush = nullptr;
  GdipCreateLineBrushFromRect(&rect, 0xFF000000, 0xFFFFFFFF, LinearGradientModeHorizontal, WrapModeTile, &brush);
  ASSERT_EQ(GdipSetLineGammaCorrection(brush, TRUE), Ok);
  Fill(Graphics, brush);
  // Halfway in linear light is brighter than halfway in the colour values.
  EXPECT_NEAR(Red(Surface, 20, 5), 186, 4);

  const ARGB colors[] = {kArgbRed, kArgbGreen, kArgbBlue};
  const REAL positions[] = {0, 0.5f, 1};
  // An empty list is refused, and so is one whose first position is not 0. Both calls use the same
  // brush that is given a valid blend afterwards.
  EXPECT_EQ(GdipSetLinePresetBlend(brush, colors, positions, 0), InvalidParameter);
  const REAL notFromZero[] = {0.1f, 0.5f, 1};
  EXPECT_EQ(GdipSetLinePresetBlend(brush, colors, notFromZero, 3), InvalidParameter);
  ASSERT_EQ(GdipSetLinePresetBlend(brush, colors, positions, 3), Ok);
  // Correction is switched off again, since the value expected at x = 39 below assumes straight
  // interpolation between the stops.
  GdipSetLineGammaCorrection(brush, FALSE);
  Fill(Graphics, brush);
  EXPECT_TRUE(ColorNear(Surface.At(0, 5), kRed));
  EXPECT_TRUE(ColorNear(Surface.At(20, 5), RGB(0, 255, 0)));
  // x = 39 is at 0.975, which is 0.95 of the way from the green stop at 0.5 to the blue one at 1:
  // 255 * 0.95 is about 242.
  EXPECT_NEAR(ChannelOf(Surface.At(39, 5), 2), 242, 4);
  GdipDeleteBrush(brush);
}

TEST_F(GpBrushes, TranslucentGradientBlendsOverTheSurface) {
  GpRectF rect{0, 0, 40, 40};
  GpLineGradient* brush = nullptr;
  GdipCreateLineBrushFromRect(&rect, 0xFF000000, 0x00000000, LinearGradientModeHorizontal, WrapModeTile, &brush);
  Fill(Graphics, brush);
  EXPECT_EQ(Surface.At(0, 0), kBlack);
  // Only the alpha falls across the surface, so white shows through: half of 255 at the middle,
  // and about 39/40 of it, or 249, at x = 39.
  EXPECT_NEAR(Red(Surface, 20, 0), 128, 4);
  EXPECT_GT(Red(Surface, 39, 0), 245);
  GdipDeleteBrush(brush);
}

TEST_F(GpBrushes, PathGradientCentreAndRimColours) {
  GdipSetSmoothingMode(Graphics, SmoothingModeAntiAlias);
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  GdipAddPathEllipse(path, 0, 0, 40, 40);
  GpPathGradient* brush = nullptr;
  ASSERT_EQ(GdipCreatePathGradientFromPath(path, &brush), Ok);
  GpPointF centre;
  GdipGetPathGradientCenterPoint(brush, &centre);
  // No centre was set, so this is the default taken from the path, the middle of the ellipse.
  EXPECT_NEAR(centre.X, 20, 0.01);
  EXPECT_NEAR(centre.Y, 20, 0.01);
  GdipSetPathGradientCenterColor(brush, kArgbRed);
  // The count is passed by pointer. A single colour applies to the whole rim.
  INT count = 1;
  ASSERT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, &kArgbBlue, &count), Ok);
  GdipFillPath(Graphics, brush, path);
  EXPECT_EQ(Surface.At(20, 20), kRed);
  // (20, 2) is 18 of 20 pixels out from the centre, so about a tenth of the red, 26 levels, is
  // left and blue is near 230.
  EXPECT_LT(Red(Surface, 20, 2), 40);
  EXPECT_GT(ChannelOf(Surface.At(20, 2), 2), 210);
  EXPECT_NEAR(Red(Surface, 20, 10), 128, 10);  // halfway out along a ray
  EXPECT_EQ(Surface.At(1, 1), kWhite);          // outside the ellipse
  GdipDeleteBrush(brush);
  GdipDeletePath(path);
}

TEST_F(GpBrushes, PathGradientOverARectangleGivesEachCornerItsColour) {
  const GpPointF corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  GpPathGradient* brush = nullptr;
  ASSERT_EQ(GdipCreatePathGradient(corners, 4, WrapModeClamp, &brush), Ok);
  // Colours pair with the corners by index: red top left, green top right, blue bottom right and
  // black bottom left.
  const ARGB colors[] = {kArgbRed, kArgbGreen, kArgbBlue, 0xFF000000};
  INT count = 4;
  ASSERT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, colors, &count), Ok);
  GdipSetPathGradientCenterColor(brush, 0xFF808080);
  Fill(Graphics, brush);
  EXPECT_GT(Red(Surface, 0, 0), 240);
  EXPECT_GT(ChannelOf(Surface.At(39, 0), 1), 230);
  EXPECT_GT(ChannelOf(Surface.At(39, 39), 2), 230);
  // The black corner has no bright channel to look for, so red and blue together must stay near
  // zero.
  EXPECT_LT(Red(Surface, 0, 39) + ChannelOf(Surface.At(0, 39), 2), 30);
  EXPECT_NEAR(Red(Surface, 20, 20), 128, 4);
  ARGB read[4] = {};
  // On entry this is the room in the array, and afterwards the number of colours returned.
  INT readCount = 4;
  ASSERT_EQ(GdipGetPathGradientSurroundColorsWithCount(brush, read, &readCount), Ok);
  EXPECT_EQ(readCount, 4);
  EXPECT_EQ(read[2], kArgbBlue);
  GdipDeleteBrush(brush);
}

TEST_F(GpBrushes, SurroundColoursBeyondThePointCountAreRefused) {
  const GpPointF corners[] = {{0, 0}, {40, 0}, {40, 40}};
  GpPathGradient* brush = nullptr;
  GdipCreatePathGradient(corners, 3, WrapModeClamp, &brush);
  const ARGB colors[4] = {kArgbRed, kArgbRed, kArgbRed, kArgbRed};
  INT count = 4;
  // Three points can take at most three colours. The call fails as a whole and leaves the count as
  // it was.
  EXPECT_EQ(GdipSetPathGradientSurroundColorsWithCount(brush, colors, &count), InvalidParameter);
  EXPECT_EQ(count, 4);
  ARGB one = 0;
  INT small = 0;
  // Room for no colours at all is reported as a short buffer, a different status from the bad
  // count above.
  EXPECT_EQ(GdipGetPathGradientSurroundColorsWithCount(brush, &one, &small), InsufficientBuffer);
  GdipDeleteBrush(brush);
}

TEST_F(GpBrushes, PathGradientPresetBlendRunsFromTheRimToTheCentre) {
  GpPath* path = nullptr;
  GdipCreatePath(FillModeAlternate, &path);
  GdipAddPathRectangle(path, 0, 0, 40, 40);
  GpPathGradient* brush = nullptr;
  GdipCreatePathGradientFromPath(path, &brush);
  const ARGB colors[] = {kArgbBlue, kArgbGreen, kArgbRed};
  // Position 0 is the rim and 1 the centre, so the last colour, red, ends up in the middle. (20,
  // 10) is 10 of the 20 pixels in from the top edge and takes the green stop at 0.5.
  const REAL positions[] = {0, 0.5f, 1};
  ASSERT_EQ(GdipSetPathGradientPresetBlend(brush, colors, positions, 3), Ok);
  GdipFillPath(Graphics, brush, path);
  EXPECT_EQ(Surface.At(20, 20), kRed);
  EXPECT_GT(ChannelOf(Surface.At(20, 10), 1), 240);  // halfway from the rim
  EXPECT_GT(ChannelOf(Surface.At(20, 0), 2), 240);
  GdipDeleteBrush(brush);
  GdipDeletePath(path);
}

TEST_F(GpBrushes, HatchPatternsAreAlignedToDevicePixels) {
  GpHatch* brush = nullptr;
  ASSERT_EQ(GdipCreateHatchBrush(HatchStyle50Percent, kArgbRed, kArgbBlue, &brush), Ok);
  EXPECT_EQ(GdipCreateHatchBrush(HatchStyle(99), kArgbRed, kArgbBlue, nullptr), InvalidParameter);
  GdipFillRectangle(Graphics, brush, 0, 0, 16, 8);
  // The 16 x 8 area has 128 pixels, split evenly. The two comparisons below add that neighbours
  // differ in both directions, as on a chessboard.
  EXPECT_EQ(Surface.Count(kRed), 64);
  EXPECT_EQ(Surface.Count(kBlue), 64);
  EXPECT_NE(Surface.At(0, 0), Surface.At(1, 0));
  EXPECT_NE(Surface.At(0, 0), Surface.At(0, 1));
  GdipDeleteBrush(brush);
  GdipCreateHatchBrush(HatchStyleCross, kArgbRed, kArgbBlue, &brush);
  GdipFillRectangle(Graphics, brush, 0, 0, 16, 16);
  EXPECT_EQ(Surface.RowMask(0, kRed, 0, 16), std::string(16, '#'));
  // The cross repeats every 8 pixels: row 0 is a full line, and the other rows have only columns 0
  // and 8 set.
  EXPECT_EQ(Surface.RowMask(3, kRed, 0, 16), "#.......#.......");
  HatchStyle style;
  ARGB fore, back;
  GdipGetHatchStyle(brush, &style);
  GdipGetHatchForegroundColor(brush, &fore);
  GdipGetHatchBackgroundColor(brush, &back);
  EXPECT_EQ(std::tuple(style, fore, back), std::tuple(HatchStyleCross, kArgbRed, kArgbBlue));
  GdipDeleteBrush(brush);
}

// Adds a 2 x 2 picture with four different colours, so one letter per pixel tells which source
// pixel a texture put there.
class GpTextures : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // Two by two: red, green / blue, black.
    const uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000};
    // The stride is 8 bytes: two pixels of four bytes each.
    ASSERT_EQ(GdipCreateBitmapFromScan0(2, 2, 8, PixelFormat32bppARGB, reinterpret_cast<const uint8_t*>(pixels),
                                        &Image),
              Ok);
  }
  void TearDown() override {
    // The image has to go before the base class shuts the library down.
    GdipDisposeImage(Image);
    GraphicsTest::TearDown();
  }
  // Spells the first eight pixels of a row as letters; a dot stands for other colours, including
  // the white background.
  std::string Row(int32_t y) {
    std::string out;
    for (int32_t x = 0; x < 8; ++x) {
      COLORREF c = Surface.At(x, y);
      out += c == kRed ? 'r' : c == RGB(0, 255, 0) ? 'g' : c == kBlue ? 'b' : c == kBlack ? 'k' : '.';
    }
    return out;
  }
  GpBitmap* Image = nullptr;
};

TEST_F(GpTextures, WrapModesRepeatMirrorOrClamp) {
  struct Case {
    GpWrapMode wrap;
    const char* row0;
    const char* row2;
  };
  // Mirroring turns the columns 0 1 0 1 into 0 1 1 0, so "rg" becomes "rggr". Vertically, row 2
  // shows source row 0 when tiled but source row 1 when flipped, which is why it reads "bk".
  // Clamping draws the picture once and leaves the rest white.
  for (const Case& c : {Case{WrapModeTile, "rgrgrgrg", "rgrgrgrg"}, Case{WrapModeTileFlipX, "rggrrggr", "rggrrggr"},
                        Case{WrapModeTileFlipY, "rgrgrgrg", "bkbkbkbk"},
                        Case{WrapModeTileFlipXY, "rggrrggr", "bkkbbkkb"},
                        Case{WrapModeClamp, "rg......", "........"}}) {
    // The same surface serves all cases; without clearing, the clamped case would show the
    // previous pattern around its picture.
    GdipGraphicsClear(Graphics, 0xFFFFFFFF);
    GpTexture* brush = nullptr;
    ASSERT_EQ(GdipCreateTexture(Image, c.wrap, &brush), Ok);
    GdipFillRectangle(Graphics, brush, 0, 0, 8, 8);
    EXPECT_EQ(Row(0), c.row0) << c.wrap;
    EXPECT_EQ(Row(2), c.row2) << c.wrap;
    GdipDeleteBrush(brush);
  }
}

TEST_F(GpTextures, TransformMovesThePatternAndPartsOfTheImage) {
  GpTexture* brush = nullptr;
  // The part is the right column alone, green above black. Moved down by one, surface row 0 falls
  // on pattern row -1, which wraps to the black pixel, and row 1 gets the green one.
  ASSERT_EQ(GdipCreateTexture2I(Image, WrapModeTile, 1, 0, 1, 2, &brush), Ok);
  GdipTranslateTextureTransform(brush, 0, 1, MatrixOrderPrepend);
  GdipFillRectangle(Graphics, brush, 0, 0, 8, 8);
  EXPECT_EQ(Row(0), "kkkkkkkk");
  EXPECT_EQ(Row(1), "gggggggg");
  GpImage* image = nullptr;
  ASSERT_EQ(GdipGetTextureImage(brush, &image), Ok);
  UINT width = 0;
  GdipGetImageWidth(image, &width);
  // The image handed back is the whole picture, 2 wide, and not the one-pixel part. It is disposed
  // separately from the brush.
  EXPECT_EQ(width, 2u);
  GdipDisposeImage(image);
  // A part starting at (1, 1) and 2 x 2 in size would reach past the picture, which is answered
  // with OutOfMemory.
  EXPECT_EQ(GdipCreateTexture2I(Image, WrapModeTile, 1, 1, 2, 2, &brush), OutOfMemory);
  GdipDeleteBrush(brush);
}

TEST_F(GpTextures, ImageAttributesAdjustTheTexture) {
  GpImageAttributes* attributes = nullptr;
  GdipCreateImageAttributes(&attributes);
  const ColorMap swap{0xFFFF0000, 0xFF0000FF};
  // The table is set for brushes, the category a texture uses. Only red is mapped, to blue, so the
  // row "rg" becomes "bg".
  GdipSetImageAttributesRemapTable(attributes, ColorAdjustTypeBrush, TRUE, 1, &swap);
  // This way of creating a texture has no wrap argument; the mode comes from the attributes.
  GdipSetImageAttributesWrapMode(attributes, WrapModeTile, 0, FALSE);
  GpTexture* brush = nullptr;
  ASSERT_EQ(GdipCreateTextureIAI(Image, attributes, 0, 0, 2, 2, &brush), Ok);
  GdipFillRectangle(Graphics, brush, 0, 0, 8, 8);
  EXPECT_EQ(Row(0), "bgbgbgbg");
  GdipDeleteBrush(brush);
  GdipDisposeImageAttributes(attributes);
}

}  // namespace
