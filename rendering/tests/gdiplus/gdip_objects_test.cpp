/*
 * Exercises the GDI+ wrapper objects: start-up on first use, error reporting, cloning, brushes,
 * pens, images and drawing on memory bitmaps. A wrapper returns the status of a call directly and
 * also records a failure in itself. The first recorded failure stays until GetLastStatus hands it
 * out and resets it to Ok, while LastResult reads it without a reset. The order of calls within a
 * test therefore matters, since one query can change what the next one returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rendering/gdiplus/gdiplus_objects.h"

namespace {

String FixturePath(const char* name) { return Utf8ToString(std::string(VLM_TEST_FIXTURES) + "/" + name); }

TEST(GdiplusObjectsTest, TheFirstWrapperStartsTheInterface) {
  // Tests run earlier in the process may have started GDI+, so it is shut down here to make the
  // matrix the first wrapper.
  GdiplusUnitShutdown();
  ASSERT_FALSE(GdiplusRunning());
  auto matrix = std::make_unique<TGPMatrix>();
  EXPECT_TRUE(GdiplusRunning());
  EXPECT_EQ(matrix->GetLastStatus(), Ok);
  EXPECT_TRUE(matrix->IsIdentity());
}

TEST(GdiplusObjectsTest, AFailureStaysUntilAskedForThenTheStatusIsOkAgain) {
  TGPMatrix singular(0, 0, 0, 0, 0, 0);
  EXPECT_NE(singular.Invert(), Ok);
  // A successful call returns its own Ok but does not wipe the failure that Invert recorded.
  EXPECT_EQ(singular.Translate(1, 2), Ok);
  EXPECT_EQ(singular.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(singular.GetLastStatus(), Ok);
}

TEST(GdiplusObjectsTest, TheFirstFailureSinceTheLastResetIsKept) {
  TGPGraphicsPath path;
  path.AddRectangle(TGPRectF{0, 0, 10, 10});
  TGPPathGradientBrush brush(&path);
  ASSERT_EQ(brush.LastResult(), Ok);
  INT count = 4;
  EXPECT_EQ(brush.SetSurroundColors(nullptr, count), InvalidParameter);
  ARGB read[4] = {};
  INT room = 0;
  // This failure is returned to the caller but not recorded, because the InvalidParameter from the
  // null array is still waiting to be asked for.
  EXPECT_EQ(brush.GetSurroundColors(read, room), InsufficientBuffer);
  EXPECT_EQ(brush.LastResult(), InvalidParameter);
  EXPECT_EQ(brush.GetLastStatus(), InvalidParameter);
  // The record was reset one line above, so this time the same failure is taken up.
  EXPECT_EQ(brush.GetSurroundColors(read, room), InsufficientBuffer);
  EXPECT_EQ(brush.GetLastStatus(), InsufficientBuffer);
  EXPECT_EQ(brush.GetLastStatus(), Ok);
}

TEST(GdiplusObjectsTest, AMatrixWithARecordedFailureClonesToNothing) {
  TGPMatrix matrix(2, 0, 0, 2, 5, 7);
  // Clone hands over a new object that the caller has to delete.
  std::unique_ptr<TGPMatrix> copy(matrix.Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->OffsetX(), 5.0f);
  EXPECT_EQ(copy->OffsetY(), 7.0f);

  TGPMatrix singular(0, 0, 0, 0, 0, 0);
  // The returned status is ignored; the failure stays recorded in the matrix, and that makes Clone
  // return null.
  singular.Invert();
  // The copy made before the failure is seen must not leak.
  EXPECT_EQ(singular.Clone(), nullptr);
}

TEST(GdiplusObjectsTest, RotatingAboutAPointKeepsThatPoint) {
  for (GpMatrixOrder order : {MatrixOrderPrepend, MatrixOrderAppend}) {
    TGPMatrix matrix;
    // The point (11, 20) lies one unit right of the centre (10, 20). A 90 degree turn moves it to
    // one unit below, (10, 21). The matrix starts as identity, so both orders give the same
    // result.
    matrix.RotateAt(90, TGPPointF{10, 20}, order);
    TGPPointF points[2] = {{10, 20}, {11, 20}};
    matrix.TransformPoints(points, 2);
    EXPECT_NEAR(points[0].X, 10, 1e-4);
    EXPECT_NEAR(points[0].Y, 20, 1e-4);
    EXPECT_NEAR(points[1].X, 10, 1e-4);
    EXPECT_NEAR(points[1].Y, 21, 1e-4);
  }
}

TEST(GdiplusObjectsTest, ImagesTellTheirFormat) {
  const std::vector<std::pair<const char*, TImageFormat>> files = {
      {"alpha.png", ifPNG}, {"green.ico", ifIcon}, {"keyed.bmp", ifBMP}};
  for (auto [name, format] : files) {
    SCOPED_TRACE(name);
    TGPImage image(FixturePath(name));
    EXPECT_EQ(image.GetFormat(), format);
  }
  // A bitmap made from a size has no file behind it and reports the memory format, with 32 bits
  // for each pixel.
  TGPBitmap memory(4, 4);
  EXPECT_EQ(memory.GetFormat(), ifMemoryBMP);
  EXPECT_TRUE(memory.HasAlphaChannel());
  EXPECT_FALSE(memory.HasPalette());
  EXPECT_EQ(memory.GetPixelDepth(), 32u);
}

TEST(GdiplusObjectsTest, AMissingImageHasNoSizeAndKeepsItsFailure) {
  TGPImage image(FixturePath("missing.png"));
  EXPECT_NE(image.LastResult(), Ok);
  EXPECT_EQ(image.GetWidth(), 0u);
  EXPECT_EQ(image.GetHeight(), 0u);
  EXPECT_EQ(image.GetFormat(), ifUndefined);
}

TEST(GdiplusObjectsTest, SurroundColoursAreCheckedAgainstThePathsPoints) {
  TGPGraphicsPath path;
  path.AddRectangle(TGPRectF{0, 0, 10, 10});
  TGPPathGradientBrush brush(&path);
  ASSERT_EQ(brush.GetPointCount(), 4);
  // One colour more than the rectangle path has points, so that a count of 5 is too many.
  const ARGB colors[5] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFFFFFFFF};

  INT count = 5;
  EXPECT_EQ(brush.SetSurroundColors(colors, count), InvalidParameter);
  // The count is passed by reference, and a refused call leaves it as it was.
  EXPECT_EQ(count, 5);
  EXPECT_EQ(brush.SetSurroundColors(nullptr, count), InvalidParameter);
  count = 4;
  EXPECT_EQ(brush.SetSurroundColors(colors, count), Ok);
  EXPECT_EQ(count, 4);

  ARGB read[4] = {};
  // Room for three colours is too little for four points; the call fails instead of filling a
  // part.
  INT room = 3;
  EXPECT_EQ(brush.GetSurroundColors(read, room), InsufficientBuffer);
  EXPECT_EQ(room, 3);
  room = 4;
  EXPECT_EQ(brush.GetSurroundColors(read, room), Ok);
  EXPECT_EQ(room, 4);
  EXPECT_EQ(read[2], colors[2]);
  EXPECT_EQ(brush.GetSurroundColors(nullptr, room), InvalidParameter);
}

TEST(GdiplusObjectsTest, InterpolationColoursNeedColours) {
  TGPLinearGradientBrush linear(TGPPointF{0, 0}, TGPPointF{10, 0}, 0xFF000000, 0xFFFFFFFF);
  const ARGB colors[2] = {0xFF000000, 0xFFFFFFFF};
  const REAL positions[2] = {0, 1};
  EXPECT_EQ(linear.SetInterpolationColors(colors, positions, 0), InvalidParameter);
  EXPECT_EQ(linear.SetInterpolationColors(colors, positions, 2), Ok);

  TGPGraphicsPath path;
  path.AddEllipse(0, 0, 10, 10);
  TGPPathGradientBrush gradient(&path);
  EXPECT_EQ(gradient.SetInterpolationColors(nullptr, positions, 2), InvalidParameter);
  EXPECT_EQ(gradient.SetInterpolationColors(colors, positions, 2), Ok);
}

TEST(GdiplusObjectsTest, APensBrushIsOfItsFillKind) {
  TGPPen solid(0xFF102030, 2);
  // GetBrush makes a new wrapper owned by the caller, and its class follows the kind of fill the
  // pen has.
  std::unique_ptr<TGPBrush> solidFill(solid.GetBrush());
  EXPECT_NE(dynamic_cast<TGPSolidBrush*>(solidFill.get()), nullptr);
  EXPECT_NE(solidFill->NativeBrush(), nullptr);

  TGPLinearGradientBrush gradient(TGPPointF{0, 0}, TGPPointF{10, 0}, 0xFF000000, 0xFFFFFFFF);
  TGPPen gradientPen(&gradient, 3);
  std::unique_ptr<TGPBrush> gradientFill(gradientPen.GetBrush());
  EXPECT_NE(dynamic_cast<TGPLinearGradientBrush*>(gradientFill.get()), nullptr);
  EXPECT_NE(gradientFill->NativeBrush(), nullptr);
}

TEST(GdiplusObjectsTest, AGraphicsOverNoImageHasNoHandleButIsOk) {
  // The cast selects the image overload, as a bare nullptr could fit other pointer constructors.
  TGPGraphics graphics(static_cast<TGPImage*>(nullptr));
  EXPECT_EQ(graphics.NativeGraphics(), nullptr);
  EXPECT_EQ(graphics.LastResult(), Ok);
  EXPECT_EQ(graphics.Clear(0xFFFFFFFF), InvalidParameter);
}

TEST(GdiplusObjectsTest, ShapesFillTheirAreaOnABitmap) {
  TGPBitmap target(20, 20);
  TGPGraphics graphics(&target);
  TGPSolidBrush red(ComposeOpaqueArgb(255, 0, 0));
  EXPECT_EQ(graphics.FillRectangle(&red, TGPRectF{2, 2, 6, 6}), Ok);
  TGPPen blue(ComposeOpaqueArgb(0, 0, 255), 1);
  EXPECT_EQ(graphics.DrawLine(&blue, 0, 15, 20, 15), Ok);
  ARGB color = 0;
  target.GetPixel(4, 4, color);
  EXPECT_EQ(color, 0xFFFF0000u);
  target.GetPixel(10, 4, color);
  // A pixel no shape touched keeps the bitmap's initial value, transparent black.
  EXPECT_EQ(color, 0u);
  target.GetPixel(10, 15, color);
  EXPECT_EQ(ArgbBlue(color), 255);
  // TColor holds red in its lowest byte and ARGB holds it in bits 16 to 23, so 0x0000FF becomes
  // 0xFFFF0000.
  EXPECT_EQ(OpaqueArgbFromColor(clRed), 0xFFFF0000u);
  EXPECT_EQ(OpaqueArgbFromColor(clBtnFace), 0xFFD4D0C8u);
}

}  // namespace
