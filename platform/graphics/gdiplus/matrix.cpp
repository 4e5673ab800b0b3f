/*
 * Implements the matrix functions on top of cairo_matrix_t, which holds doubles while callers pass
 * and receive single-precision values. Creation goes through NewMatrix, and the operations that
 * take an order build a small matrix and hand it to Combine, so argument checks and multiplication
 * order are settled in one place. Failures are reported by status, and a matrix stays as it was
 * when its arguments are refused.
 */
#include "platform/graphics/gdiplus/matrix.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/gdiplus/startup.h"

namespace {

bool ValidOrder(GpMatrixOrder order) { return order == MatrixOrderPrepend || order == MatrixOrderAppend; }

// The caller owns the new matrix and releases it with GdipDeleteMatrix. On failure the output
// pointer is not written.
Status NewMatrix(const cairo_matrix_t& m, GpMatrix** matrix) {
  if (!matrix) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *matrix = new GpMatrix{m};
  return Ok;
}

// Both checks come before the multiplication, so a bad order leaves the matrix untouched. The
// callers rely on this for their own null check.
Status Combine(GpMatrix* matrix, const cairo_matrix_t& operation, GpMatrixOrder order) {
  if (!matrix || !ValidOrder(order)) return InvalidParameter;
  CombineMatrix(matrix->m, operation, order);
  return Ok;
}

// Values compare equal within the precision the interface's single-precision values carry.
bool Near(double a, double b) { return std::abs(a - b) <= 1e-5 * std::max(1.0, std::abs(a) + std::abs(b)); }

// Overwrites the points in place, working in double and narrowing only at the end. Integer points
// round to nearest with halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. A count of
// zero is refused, not treated as nothing to do.
template <typename Point>
Status TransformPoints(GpMatrix* matrix, Point* points, INT count, bool vectors) {
  if (!matrix || !points || count <= 0) return InvalidParameter;
  for (INT i = 0; i < count; ++i) {
    double x = points[i].X, y = points[i].Y;
    if (vectors)
      cairo_matrix_transform_distance(&matrix->m, &x, &y);
    else
      cairo_matrix_transform_point(&matrix->m, &x, &y);
    if constexpr (std::is_integral_v<decltype(points[i].X)>) {
      points[i].X = INT(std::lround(x)), points[i].Y = INT(std::lround(y));
    } else {
      points[i].X = REAL(x), points[i].Y = REAL(y);
    }
  }
  return Ok;
}

}  // namespace

// With a target that moves x by 10 and an operation that doubles it, x = 1 becomes 12 when
// prepended (doubled, then moved) and 22 when appended (moved, then doubled).
void CombineMatrix(cairo_matrix_t& target, const cairo_matrix_t& operation, GpMatrixOrder order) {
  cairo_matrix_t result;
  // cairo_matrix_multiply(r, a, b) applies a first, then b.
  if (order == MatrixOrderPrepend)
    cairo_matrix_multiply(&result, &operation, &target);
  else
    cairo_matrix_multiply(&result, &target, &operation);
  target = result;
}

// Only an exact zero counts as singular, so a very small determinant still passes. NaN or infinite
// elements fail the finite test.
bool MatrixInvertible(const cairo_matrix_t& m) {
  double det = m.xx * m.yy - m.xy * m.yx;
  return std::isfinite(det) && det != 0;
}

Status GdipCreateMatrix(GpMatrix** matrix) {
  cairo_matrix_t m;
  cairo_matrix_init_identity(&m);
  return NewMatrix(m, matrix);
}

Status GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, m11, m12, m21, m22, dx, dy);
  return NewMatrix(m, matrix);
}

// Each column is a side of the parallelogram divided by the matching side of rect, hence the
// refusal of zero sizes. The offset then makes the top-left corner land on dstplg[0]: for a rect
// at x = 10 with width 10, and points at x = 5 and 25, m11 is 2 and, with m21 zero, dx is 5 - 2 *
// 10 = -15.
Status GdipCreateMatrix3(const GpRectF* rect, const GpPointF* dstplg, GpMatrix** matrix) {
  if (!rect || !dstplg || rect->Width == 0 || rect->Height == 0) return InvalidParameter;
  double m11 = (dstplg[1].X - dstplg[0].X) / rect->Width, m12 = (dstplg[1].Y - dstplg[0].Y) / rect->Width;
  double m21 = (dstplg[2].X - dstplg[0].X) / rect->Height, m22 = (dstplg[2].Y - dstplg[0].Y) / rect->Height;
  cairo_matrix_t m;
  cairo_matrix_init(&m, m11, m12, m21, m22, dstplg[0].X - m11 * rect->X - m21 * rect->Y,
                    dstplg[0].Y - m12 * rect->X - m22 * rect->Y);
  return NewMatrix(m, matrix);
}

// Checks only the pointers it reads; zero sizes and a null output are caught further down.
Status GdipCreateMatrix3I(const GpRect* rect, const GpPoint* dstplg, GpMatrix** matrix) {
  if (!rect || !dstplg) return InvalidParameter;
  GpRectF r{REAL(rect->X), REAL(rect->Y), REAL(rect->Width), REAL(rect->Height)};
  GpPointF p[3];
  for (int i = 0; i < 3; ++i) p[i] = {REAL(dstplg[i].X), REAL(dstplg[i].Y)};
  return GdipCreateMatrix3(&r, p, matrix);
}

Status GdipCloneMatrix(GpMatrix* matrix, GpMatrix** clone) {
  if (!matrix) return InvalidParameter;
  return NewMatrix(matrix->m, clone);
}

Status GdipDeleteMatrix(GpMatrix* matrix) {
  if (!matrix) return InvalidParameter;
  delete matrix;
  return Ok;
}

Status GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  if (!matrix) return InvalidParameter;
  cairo_matrix_init(&matrix->m, m11, m12, m21, m22, dx, dy);
  return Ok;
}

Status GdipGetMatrixElements(const GpMatrix* matrix, REAL* elements) {
  if (!matrix || !elements) return InvalidParameter;
  const cairo_matrix_t& m = matrix->m;
  // Cairo's yx is m12 and its xy is m21, so yx comes second.
  const double values[6] = {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
  for (int i = 0; i < 6; ++i) elements[i] = REAL(values[i]);
  return Ok;
}

Status GdipMultiplyMatrix(GpMatrix* matrix, GpMatrix* other, GpMatrixOrder order) {
  if (!other) return InvalidParameter;
  return Combine(matrix, other->m, order);
}

Status GdipTranslateMatrix(GpMatrix* matrix, REAL offsetX, REAL offsetY, GpMatrixOrder order) {
  cairo_matrix_t t;
  cairo_matrix_init_translate(&t, offsetX, offsetY);
  return Combine(matrix, t, order);
}

Status GdipScaleMatrix(GpMatrix* matrix, REAL scaleX, REAL scaleY, GpMatrixOrder order) {
  cairo_matrix_t s;
  cairo_matrix_init_scale(&s, scaleX, scaleY);
  return Combine(matrix, s, order);
}

Status GdipRotateMatrix(GpMatrix* matrix, REAL angle, GpMatrixOrder order) {
  cairo_matrix_t r;
  // A positive angle turns the x axis towards the y axis, which is Cairo's convention too.
  cairo_matrix_init_rotate(&r, double(angle) * std::numbers::pi / 180);
  return Combine(matrix, r, order);
}

Status GdipShearMatrix(GpMatrix* matrix, REAL shearX, REAL shearY, GpMatrixOrder order) {
  cairo_matrix_t s;
  // Gives x + shearX * y and y + shearY * x, so a shearX of 2 takes (1, 3) to (7, 3).
  cairo_matrix_init(&s, 1, shearY, shearX, 1, 0, 0);
  return Combine(matrix, s, order);
}

Status GdipInvertMatrix(GpMatrix* matrix) {
  if (!matrix || !MatrixInvertible(matrix->m)) return InvalidParameter;
  // Inverts a copy, which replaces the matrix only once Cairo reports success.
  cairo_matrix_t inverse = matrix->m;
  if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return InvalidParameter;
  matrix->m = inverse;
  return Ok;
}

Status GdipTransformMatrixPoints(GpMatrix* matrix, GpPointF* points, INT count) {
  return TransformPoints(matrix, points, count, false);
}

Status GdipTransformMatrixPointsI(GpMatrix* matrix, GpPoint* points, INT count) {
  return TransformPoints(matrix, points, count, false);
}

Status GdipVectorTransformMatrixPoints(GpMatrix* matrix, GpPointF* points, INT count) {
  return TransformPoints(matrix, points, count, true);
}

Status GdipVectorTransformMatrixPointsI(GpMatrix* matrix, GpPoint* points, INT count) {
  return TransformPoints(matrix, points, count, true);
}

Status GdipIsMatrixInvertible(const GpMatrix* matrix, BOOL* result) {
  if (!matrix || !result) return InvalidParameter;
  *result = MatrixInvertible(matrix->m) ? TRUE : FALSE;
  return Ok;
}

// The tolerance lets a matrix that has been turned and turned back still count as identity.
// Offsets may differ from zero by up to 1e-5.
Status GdipIsMatrixIdentity(const GpMatrix* matrix, BOOL* result) {
  if (!matrix || !result) return InvalidParameter;
  const cairo_matrix_t& m = matrix->m;
  *result = Near(m.xx, 1) && Near(m.yx, 0) && Near(m.xy, 0) && Near(m.yy, 1) && Near(m.x0, 0) && Near(m.y0, 0);
  return Ok;
}

// The tolerance grows with the values: offsets 1000 and 1000.01 are equal, as about 0.02 is
// allowed there. A matrix holding NaN is not equal even to itself.
Status GdipIsMatrixEqual(const GpMatrix* matrix, const GpMatrix* other, BOOL* result) {
  if (!matrix || !other || !result) return InvalidParameter;
  const cairo_matrix_t &a = matrix->m, &b = other->m;
  *result = Near(a.xx, b.xx) && Near(a.yx, b.yx) && Near(a.xy, b.xy) && Near(a.yy, b.yy) && Near(a.x0, b.x0) &&
            Near(a.y0, b.y0);
  return Ok;
}
