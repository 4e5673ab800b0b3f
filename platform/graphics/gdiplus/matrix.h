#pragma once
// Affine matrices: points map as (x, y) -> (x * m11 + y * m21 + dx, x * m12 + y * m22 + dy).
// Prepend applies the new operation before the matrix, append after it.
#include <cairo.h>

#include "platform/graphics/gdiplus/gdiplus_types.h"

struct GpMatrix {
  cairo_matrix_t m;  // xx = m11, yx = m12, xy = m21, yy = m22, x0 = dx, y0 = dy
};

Status GdipCreateMatrix(GpMatrix** matrix);
Status GdipCreateMatrix2(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy, GpMatrix** matrix);
// The matrix mapping rect's top-left, top-right and bottom-left corners onto
// the three points of dstplg.
Status GdipCreateMatrix3(const GpRectF* rect, const GpPointF* dstplg, GpMatrix** matrix);
Status GdipCreateMatrix3I(const GpRect* rect, const GpPoint* dstplg, GpMatrix** matrix);
Status GdipCloneMatrix(GpMatrix* matrix, GpMatrix** clone);
Status GdipDeleteMatrix(GpMatrix* matrix);
Status GdipSetMatrixElements(GpMatrix* matrix, REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
// Six values: m11, m12, m21, m22, dx, dy.
Status GdipGetMatrixElements(const GpMatrix* matrix, REAL* elements);
Status GdipMultiplyMatrix(GpMatrix* matrix, GpMatrix* other, GpMatrixOrder order);
Status GdipTranslateMatrix(GpMatrix* matrix, REAL offsetX, REAL offsetY, GpMatrixOrder order);
Status GdipScaleMatrix(GpMatrix* matrix, REAL scaleX, REAL scaleY, GpMatrixOrder order);
// Degrees, clockwise on the screen (y down).
Status GdipRotateMatrix(GpMatrix* matrix, REAL angle, GpMatrixOrder order);
Status GdipShearMatrix(GpMatrix* matrix, REAL shearX, REAL shearY, GpMatrixOrder order);
// InvalidParameter (matrix unchanged) when it has no inverse.
Status GdipInvertMatrix(GpMatrix* matrix);
Status GdipTransformMatrixPoints(GpMatrix* matrix, GpPointF* points, INT count);
Status GdipTransformMatrixPointsI(GpMatrix* matrix, GpPoint* points, INT count);
// Vectors ignore the offset.
Status GdipVectorTransformMatrixPoints(GpMatrix* matrix, GpPointF* points, INT count);
Status GdipVectorTransformMatrixPointsI(GpMatrix* matrix, GpPoint* points, INT count);
Status GdipIsMatrixInvertible(const GpMatrix* matrix, BOOL* result);
Status GdipIsMatrixIdentity(const GpMatrix* matrix, BOOL* result);
Status GdipIsMatrixEqual(const GpMatrix* matrix, const GpMatrix* other, BOOL* result);

// Combines operation into target in the given order.
void CombineMatrix(cairo_matrix_t& target, const cairo_matrix_t& operation, GpMatrixOrder order);
bool MatrixInvertible(const cairo_matrix_t& m);
