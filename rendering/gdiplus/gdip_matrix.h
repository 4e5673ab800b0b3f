#pragma once
// Matrices of the object layer.
#include "rendering/gdiplus/gdip_base.h"

class TGPMatrix : public TGdiplusBase {
 public:
  // The identity.
  TGPMatrix();
  TGPMatrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  // Maps rect onto the parallelogram of three points.
  TGPMatrix(const TGPRectF& rect, const TGPPointF* dstplg);
  TGPMatrix(const TGPRect& rect, const TGPPoint* dstplg);
  ~TGPMatrix() override;

  // A new matrix the caller owns; nil when the matrix holds a failure after
  // the call (the copy is then freed).
  TGPMatrix* Clone();
  // Six elements: m11, m12, m21, m22, dx, dy.
  Status GetElements(REAL* m);
  Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  // 0 when the elements cannot be read.
  REAL OffsetX();
  REAL OffsetY();
  Status Reset();
  Status Multiply(const TGPMatrix* matrix, GpMatrixOrder order = MatrixOrderPrepend);
  Status Translate(REAL offsetX, REAL offsetY, GpMatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL scaleX, REAL scaleY, GpMatrixOrder order = MatrixOrderPrepend);
  Status Rotate(REAL angle, GpMatrixOrder order = MatrixOrderPrepend);
  Status RotateAt(REAL angle, const TGPPointF& center, GpMatrixOrder order = MatrixOrderPrepend);
  Status Shear(REAL shearX, REAL shearY, GpMatrixOrder order = MatrixOrderPrepend);
  Status Invert();
  Status TransformPoints(TGPPointF* pts, INT count = 1);
  Status TransformPoints(TGPPoint* pts, INT count = 1);
  Status TransformVectors(TGPPointF* pts, INT count = 1);
  Status TransformVectors(TGPPoint* pts, INT count = 1);
  bool IsInvertible();
  bool IsIdentity();

  GpMatrix* NativeMatrix() const { return nativeMatrix; }

 private:
  TGPMatrix(GpMatrix* nativeMatrix, Status status);
  GpMatrix* nativeMatrix = nullptr;
};
