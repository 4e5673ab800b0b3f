/*
 * Wraps a native GDI+ matrix in an owning object: the constructors create the handle, the
 * destructor deletes it, and the methods hand it to flat GDI+ calls. Constructors write lastResult
 * directly, while later calls report through SetStatus. Points are row vectors, so a prepended
 * step acts on a point before what the matrix already holds, and an appended step acts after it.
 */
#include "rendering/gdiplus/gdip_matrix.h"

TGPMatrix::TGPMatrix() { lastResult = GdipCreateMatrix(&nativeMatrix); }

TGPMatrix::TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  lastResult = GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &nativeMatrix);
}

TGPMatrix::TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg) {
  lastResult = GdipCreateMatrix3(&rect, dstplg, &nativeMatrix);
}

TGPMatrix::TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg) {
  lastResult = GdipCreateMatrix3I(&rect, dstplg, &nativeMatrix);
}

// Takes over a handle that already exists, which the destructor will delete; Clone passes its
// fresh copy through here.
TGPMatrix::TGPMatrix(GpMatrix* nativeMatrix, Status status) : nativeMatrix(nativeMatrix) { lastResult = status; }

TGPMatrix::~TGPMatrix() { GdipDeleteMatrix(nativeMatrix); }

TGPMatrix* TGPMatrix::Clone() {
  GpMatrix* clone = nullptr;
  SetStatus(GdipCloneMatrix(nativeMatrix, &clone));
  if (lastResult != Ok) {
    // A copy made despite an earlier failure is not handed out, nor leaked.
    GdipDeleteMatrix(clone);
    return nullptr;
  }
  return new TGPMatrix(clone, lastResult);
}

Status TGPMatrix::GetElements(REAL* m) { return SetStatus(GdipGetMatrixElements(nativeMatrix, m)); }

Status TGPMatrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  return SetStatus(GdipSetMatrixElements(nativeMatrix, m11, m12, m21, m22, dx, dy));
}

REAL TGPMatrix::OffsetX() {
  REAL m[6];
  // m has no initial values, so it is read only after Ok; dx is the fifth of the six elements.
  return GetElements(m) == Ok ? m[4] : 0.0f;
}

REAL TGPMatrix::OffsetY() {
  REAL m[6];
  return GetElements(m) == Ok ? m[5] : 0.0f;
}

Status TGPMatrix::Reset() { return SetElements(1, 0, 0, 1, 0, 0); }

// With MatrixOrderPrepend the argument acts on points first, with append it acts last. A null
// matrix is passed on as a null handle.
Status TGPMatrix::Multiply(const TGPMatrix* matrix, GpMatrixOrder order) {
  return SetStatus(GdipMultiplyMatrix(nativeMatrix, matrix ? matrix->nativeMatrix : nullptr, order));
}

// On a matrix that scales by 2, prepending a move of 10 takes x = 1 to (1 + 10) * 2 = 22;
// appending it gives 1 * 2 + 10 = 12.
Status TGPMatrix::Translate(REAL offsetX, REAL offsetY, GpMatrixOrder order) {
  return SetStatus(GdipTranslateMatrix(nativeMatrix, offsetX, offsetY, order));
}

Status TGPMatrix::Scale(REAL scaleX, REAL scaleY, GpMatrixOrder order) {
  return SetStatus(GdipScaleMatrix(nativeMatrix, scaleX, scaleY, order));
}

Status TGPMatrix::Rotate(REAL angle, GpMatrixOrder order) {
  return SetStatus(GdipRotateMatrix(nativeMatrix, angle, order));
}

Status TGPMatrix::RotateAt(REAL angle, const TGPPointF& center, GpMatrixOrder order) {
  // Rotation about center: move center to the origin, rotate, move back, in
  // the order that the matrix order asks for.
  const REAL first = order == MatrixOrderPrepend ? center.X : -center.X;
  // Prepended steps act in reverse order of the calls, so the signs swap: the call made last, with
  // -center, reaches the point first. With center (10, 0) that point goes to (0, 0), stays there
  // under the rotation and returns to (10, 0).
  const REAL firstY = order == MatrixOrderPrepend ? center.Y : -center.Y;
  SetStatus(GdipTranslateMatrix(nativeMatrix, first, firstY, order));
  SetStatus(GdipRotateMatrix(nativeMatrix, angle, order));
  return SetStatus(GdipTranslateMatrix(nativeMatrix, -first, -firstY, order));
}

Status TGPMatrix::Shear(REAL shearX, REAL shearY, GpMatrixOrder order) {
  return SetStatus(GdipShearMatrix(nativeMatrix, shearX, shearY, order));
}

Status TGPMatrix::Invert() { return SetStatus(GdipInvertMatrix(nativeMatrix)); }

Status TGPMatrix::TransformPoints(TGPPointF* pts, INT count) {
  return SetStatus(GdipTransformMatrixPoints(nativeMatrix, pts, count));
}

Status TGPMatrix::TransformPoints(TGPPoint* pts, INT count) {
  return SetStatus(GdipTransformMatrixPointsI(nativeMatrix, pts, count));
}

// Vectors ignore dx and dy: under a pure move by 10, the vector (1, 0) stays (1, 0) while
// TransformPoints gives (11, 0). The array is overwritten in place.
Status TGPMatrix::TransformVectors(TGPPointF* pts, INT count) {
  return SetStatus(GdipVectorTransformMatrixPoints(nativeMatrix, pts, count));
}

Status TGPMatrix::TransformVectors(TGPPoint* pts, INT count) {
  return SetStatus(GdipVectorTransformMatrixPointsI(nativeMatrix, pts, count));
}

bool TGPMatrix::IsInvertible() {
  // Starting from FALSE, a call that fails without writing the result answers no.
  BOOL result = FALSE;
  SetStatus(GdipIsMatrixInvertible(nativeMatrix, &result));
  return result != FALSE;
}

bool TGPMatrix::IsIdentity() {
  BOOL result = FALSE;
  SetStatus(GdipIsMatrixIdentity(nativeMatrix, &result));
  return result != FALSE;
}
