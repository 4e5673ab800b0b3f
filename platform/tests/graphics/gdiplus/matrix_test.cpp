/*
 * Builds matrices through the flat GDI+ calls, changes them in place and compares their elements
 * or the points they map with values worked out by hand. Points act as row vectors, x' = x*m11 +
 * y*m21 + dx, so a prepended operation reaches a point before what the matrix already holds and an
 * appended one after it. Two helpers read a matrix back for the comparisons. Created and cloned
 * matrices belong to the test, which deletes them.
 */
#include "platform/tests/graphics/gdiplus/gdiplus_test_support.h"

namespace {

using GpMatrices = GdiplusTest;

std::vector<REAL> Elements(GpMatrix* m) {
  std::vector<REAL> e(6);
  GdipGetMatrixElements(m, e.data());
  return e;
}

bool Identity(GpMatrix* m) {
  BOOL result = FALSE;
  GdipIsMatrixIdentity(m, &result);
  return result != FALSE;
}

TEST_F(GpMatrices, InverseTimesMatrixIsTheIdentity) {
  GpMatrix* m = nullptr;
  ASSERT_EQ(GdipCreateMatrix(&m), Ok);
  // The mixed orders make a point go through scale, translate, rotate and then shear. The
  // determinant is 2 * 0.5 * (1 + 0.3 * 0.2) = 1.06, so an inverse exists.
  GdipTranslateMatrix(m, 12, -7, MatrixOrderPrepend);
  GdipRotateMatrix(m, 33, MatrixOrderAppend);
  GdipScaleMatrix(m, 2, 0.5f, MatrixOrderPrepend);
  GdipShearMatrix(m, 0.3f, -0.2f, MatrixOrderAppend);
  EXPECT_FALSE(Identity(m));
  GpMatrix* inverse = nullptr;
  // Inversion works in place, so a clone is inverted and m stays usable for the products.
  GdipCloneMatrix(m, &inverse);
  ASSERT_EQ(GdipInvertMatrix(inverse), Ok);
  for (GpMatrixOrder order : {MatrixOrderPrepend, MatrixOrderAppend}) {
    GpMatrix* product = nullptr;
    GdipCloneMatrix(m, &product);
    GdipMultiplyMatrix(product, inverse, order);
    EXPECT_TRUE(Identity(product)) << order;
    GdipDeleteMatrix(product);
  }
  // A point and its transform's inverse come back.
  GpPointF p{3.5f, -9};
  GdipTransformMatrixPoints(m, &p, 1);
  GdipTransformMatrixPoints(inverse, &p, 1);
  EXPECT_NEAR(p.X, 3.5, 1e-4);
  EXPECT_NEAR(p.Y, -9, 1e-4);
  GdipDeleteMatrix(inverse);
  GdipDeleteMatrix(m);
}

TEST_F(GpMatrices, OrderDecidesWhichOperationComesFirst) {
  GpMatrix *prepend = nullptr, *append = nullptr;
  GdipCreateMatrix2(2, 0, 0, 2, 0, 0, &prepend);
  GdipCreateMatrix2(2, 0, 0, 2, 0, 0, &append);
  GdipTranslateMatrix(prepend, 10, 5, MatrixOrderPrepend);  // translate, then scale
  GdipTranslateMatrix(append, 10, 5, MatrixOrderAppend);    // scale, then translate
  EXPECT_EQ(Elements(prepend), (std::vector<REAL>{2, 0, 0, 2, 20, 10}));
  EXPECT_EQ(Elements(append), (std::vector<REAL>{2, 0, 0, 2, 10, 5}));
  GpPoint p{1, 1};
  // (1, 1) moves to (11, 6) and is then doubled to (22, 12).
  GdipTransformMatrixPointsI(prepend, &p, 1);
  EXPECT_EQ(p.X, 22);
  EXPECT_EQ(p.Y, 12);
  GpPointF v{1, 1};
  // Vectors ignore the translation, so only the scale applies.
  GdipVectorTransformMatrixPoints(prepend, &v, 1);
  EXPECT_EQ(v.X, 2);
  GdipDeleteMatrix(prepend);
  GdipDeleteMatrix(append);
}

TEST_F(GpMatrices, RotationIsClockwiseOnTheScreenAndShearMixesAxes) {
  GpMatrix* m = nullptr;
  GdipCreateMatrix(&m);
  GdipRotateMatrix(m, 90, MatrixOrderPrepend);
  GpPointF p{1, 0};
  GdipTransformMatrixPoints(m, &p, 1);
  EXPECT_NEAR(p.X, 0, 1e-6);
  // The y axis points down, so turning (1, 0) to (0, 1) is clockwise.
  EXPECT_NEAR(p.Y, 1, 1e-6);
  GdipSetMatrixElements(m, 1, 0, 0, 1, 0, 0);
  GdipShearMatrix(m, 2, 0, MatrixOrderPrepend);
  p = {0, 1};
  GdipTransformMatrixPoints(m, &p, 1);
  EXPECT_EQ(p.X, 2);
  EXPECT_EQ(p.Y, 1);
  GdipDeleteMatrix(m);
}

TEST_F(GpMatrices, ParallelogramMatrixMapsTheRectangleCorners) {
  GpRectF rect{10, 10, 20, 10};
  // These are the images of the top-left, top-right and bottom-left corners. They give x' = 2x -
  // 20 and y' = y / 2 - 5, for example (30, 10) to (40, 0).
  const GpPointF corners[3] = {{0, 0}, {40, 0}, {0, 5}};
  GpMatrix* m = nullptr;
  ASSERT_EQ(GdipCreateMatrix3(&rect, corners, &m), Ok);
  GpPointF p[3] = {{10, 10}, {30, 10}, {10, 20}};
  GdipTransformMatrixPoints(m, p, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p[i].X, corners[i].X, 1e-5);
    EXPECT_NEAR(p[i].Y, corners[i].Y, 1e-5);
  }
  GdipDeleteMatrix(m);
  GpRect empty{0, 0, 0, 5};
  const GpPoint points[3] = {};
  EXPECT_EQ(GdipCreateMatrix3I(&empty, points, &m), InvalidParameter);
}

TEST_F(GpMatrices, SingularMatrixIsNotInvertedAndStaysAsItWas) {
  GpMatrix* m = nullptr;
  // The determinant is 1 * 4 - 2 * 2 = 0.
  GdipCreateMatrix2(1, 2, 2, 4, 5, 6, &m);
  BOOL invertible = TRUE;
  GdipIsMatrixInvertible(m, &invertible);
  EXPECT_FALSE(invertible);
  EXPECT_EQ(GdipInvertMatrix(m), InvalidParameter);
  EXPECT_EQ(Elements(m), (std::vector<REAL>{1, 2, 2, 4, 5, 6}));
  GdipDeleteMatrix(m);
}

}  // namespace
