#pragma once
// Texture brushes: an image (or a part of it) repeated, mirrored or clamped,
// under a transform of its own.
#include "platform/graphics/gdiplus/brush.h"
#include "platform/graphics/gdiplus/image_attributes.h"

Status GdipCreateTexture(GpImage* image, GpWrapMode wrap, GpTexture** texture);
// The part (x, y, width, height) of the image.
Status GdipCreateTexture2(GpImage* image, GpWrapMode wrap, REAL x, REAL y, REAL width, REAL height,
                          GpTexture** texture);
Status GdipCreateTexture2I(GpImage* image, GpWrapMode wrap, INT x, INT y, INT width, INT height,
                           GpTexture** texture);
// The image adjusted by the attributes (may be null), with their wrap mode.
Status GdipCreateTextureIA(GpImage* image, const GpImageAttributes* attributes, REAL x, REAL y, REAL width,
                           REAL height, GpTexture** texture);
Status GdipCreateTextureIAI(GpImage* image, const GpImageAttributes* attributes, INT x, INT y, INT width,
                            INT height, GpTexture** texture);
// A new image the caller disposes.
Status GdipGetTextureImage(GpTexture* texture, GpImage** image);
Status GdipSetTextureTransform(GpTexture* texture, const GpMatrix* matrix);
Status GdipGetTextureTransform(GpTexture* texture, GpMatrix* matrix);
Status GdipResetTextureTransform(GpTexture* texture);
Status GdipMultiplyTextureTransform(GpTexture* texture, const GpMatrix* matrix, GpMatrixOrder order);
Status GdipTranslateTextureTransform(GpTexture* texture, REAL dx, REAL dy, GpMatrixOrder order);
Status GdipScaleTextureTransform(GpTexture* texture, REAL sx, REAL sy, GpMatrixOrder order);
Status GdipRotateTextureTransform(GpTexture* texture, REAL angle, GpMatrixOrder order);
Status GdipSetTextureWrapMode(GpTexture* texture, GpWrapMode wrap);
Status GdipGetTextureWrapMode(GpTexture* texture, GpWrapMode* wrap);
