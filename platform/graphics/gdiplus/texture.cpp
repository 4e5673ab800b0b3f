/*
 * Cuts a rectangle out of an image, adjusts it and stores it as a Cairo surface holding one repeat
 * of a brush pattern. The creation functions all end in NewTexture, which copies the part, applies
 * the attributes and lets BuildTile add a mirrored copy where the wrap mode needs one. The tile's
 * size therefore depends on the wrap mode, so tile and wrap have to change together. The transform
 * is kept apart from the pixels and can change without rebuilding the tile.
 */
#include "platform/graphics/gdiplus/texture.h"

#include <cmath>
#include <numbers>

#include "platform/graphics/gdiplus/image.h"
#include "platform/graphics/gdiplus/image_pixels.h"
#include "platform/graphics/gdiplus/matrix.h"
#include "platform/graphics/gdiplus/startup.h"

namespace {

// A range check, so it relies on the valid modes being consecutive between these two.
bool ValidWrap(GpWrapMode wrap) { return wrap >= WrapModeTile && wrap <= WrapModeClamp; }

// One repeat of the texture: mirrored copies side by side (flip x) or one
// below the other (flip y); flipping both ways is Cairo's reflection.
cairo_surface_t* BuildTile(cairo_surface_t* part, GpWrapMode wrap) {
  bool flipX = wrap == WrapModeTileFlipX, flipY = wrap == WrapModeTileFlipY;
  // The extra reference lets the caller release its own reference to part whichever way the tile
  // was made.
  if (!flipX && !flipY) return cairo_surface_reference(part);
  int32_t w = cairo_image_surface_get_width(part), h = cairo_image_surface_get_height(part);
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, flipX ? 2 * w : w, flipY ? 2 * h : h);
  cairo_t* cr = cairo_create(tile);
  // SOURCE copies colour and alpha as they are instead of blending them with the empty tile.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, part, 0, 0);
  cairo_paint(cr);
  // Maps x to 2w - x for the mirrored copy. With flip x and w = 10, column 0 of the part lands in
  // column 19 and column 9 in column 10, so the copies meet at equal pixels.
  cairo_translate(cr, flipX ? 2 * w : 0, flipY ? 2 * h : 0);
  cairo_scale(cr, flipX ? -1 : 1, flipY ? -1 : 1);
  cairo_set_source_surface(cr, part, 0, 0);
  // The fill is bounded to the mirrored half. A second paint with SOURCE would also clear the
  // first copy, where the reflected source has no pixels.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(tile);
  return tile;
}

Status NewTexture(GpImage* image, GpWrapMode wrap, double x, double y, double width, double height,
                  const GpImageAttributes* attributes, GpTexture** texture) {
  if (!image || !texture || !ValidWrap(wrap)) return InvalidParameter;
  // Position and size are rounded separately, halves away from zero: x = 0.5 and width = 9.5 give
  // left 1 and w 10, which no longer fits an image 10 wide.
  int32_t left = int32_t(std::lround(x)), top = int32_t(std::lround(y));
  int32_t w = int32_t(std::lround(width)), h = int32_t(std::lround(height));
  // A part reaching outside the image is refused, not clipped, and the status for it is
  // OutOfMemory.
  if (left < 0 || top < 0 || w <= 0 || h <= 0 || left + w > image->Width() || top + h > image->Height())
    return OutOfMemory;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(part);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The negative offset brings the part's top left corner to the origin of the new surface.
  cairo_set_source_surface(cr, image->Surface(), -left, -top);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(part);
  // Both surfaces are released separately below, so the adjusted one must carry its own reference
  // even when nothing was adjusted.
  cairo_surface_t* adjusted = AdjustedSurface(part, attributes, ColorAdjustTypeBrush);
  cairo_surface_destroy(part);
  auto created = std::make_unique<GpTexture>();
  created->tile = BuildTile(adjusted, wrap);
  cairo_surface_destroy(adjusted);
  // The whole unadjusted image is kept beside the tile; GdipGetTextureImage hands out clones of
  // it.
  created->image = CloneImage(*image);
  created->wrap = wrap;
  cairo_matrix_init_identity(&created->transform);
  *texture = created.release();
  return Ok;
}

// The shared end of the multiply, translate, scale and rotate calls: it checks texture and order
// for them, then combines m into the stored transform in place.
Status Transform(GpTexture* texture, const cairo_matrix_t& m, GpMatrixOrder order) {
  if (!texture || (order != MatrixOrderPrepend && order != MatrixOrderAppend)) return InvalidParameter;
  CombineMatrix(texture->transform, m, order);
  return Ok;
}

}  // namespace

// The tile can be shared by reference count because a change of wrap mode replaces it and never
// draws on it. The image is cloned, since each texture deletes its own.
GpTexture::GpTexture(const GpTexture& other)
    : GpBrush(other), tile(cairo_surface_reference(other.tile)), transform(other.transform), wrap(other.wrap) {
  if (other.image) image = CloneImage(*other.image);
}

GpTexture::~GpTexture() {
  if (tile) cairo_surface_destroy(tile);
  delete image;
}

Status GdipCreateTexture(GpImage* image, GpWrapMode wrap, GpTexture** texture) {
  // Checked here as well as in NewTexture, because the image's size is read before that call.
  if (!image) return InvalidParameter;
  return NewTexture(image, wrap, 0, 0, image->Width(), image->Height(), nullptr, texture);
}

Status GdipCreateTexture2(GpImage* image, GpWrapMode wrap, REAL x, REAL y, REAL width, REAL height,
                          GpTexture** texture) {
  return NewTexture(image, wrap, x, y, width, height, nullptr, texture);
}

Status GdipCreateTexture2I(GpImage* image, GpWrapMode wrap, INT x, INT y, INT width, INT height,
                           GpTexture** texture) {
  return NewTexture(image, wrap, x, y, width, height, nullptr, texture);
}

Status GdipCreateTextureIA(GpImage* image, const GpImageAttributes* attributes, REAL x, REAL y, REAL width,
                           REAL height, GpTexture** texture) {
  // Without attributes the texture simply repeats.
  GpWrapMode wrap = attributes ? attributes->wrap : WrapModeTile;
  return NewTexture(image, wrap, x, y, width, height, attributes, texture);
}

Status GdipCreateTextureIAI(GpImage* image, const GpImageAttributes* attributes, INT x, INT y, INT width,
                            INT height, GpTexture** texture) {
  return GdipCreateTextureIA(image, attributes, REAL(x), REAL(y), REAL(width), REAL(height), texture);
}

Status GdipGetTextureImage(GpTexture* texture, GpImage** image) {
  if (!texture || !image) return InvalidParameter;
  if (!GdiplusRunning()) return GdiplusNotInitialized;
  *image = CloneImage(*texture->image);
  return Ok;
}

Status GdipSetTextureTransform(GpTexture* texture, const GpMatrix* matrix) {
  // A matrix that has no inverse is refused and the old transform stays.
  if (!texture || !matrix || !MatrixInvertible(matrix->m)) return InvalidParameter;
  texture->transform = matrix->m;
  return Ok;
}

Status GdipGetTextureTransform(GpTexture* texture, GpMatrix* matrix) {
  if (!texture || !matrix) return InvalidParameter;
  matrix->m = texture->transform;
  return Ok;
}

Status GdipResetTextureTransform(GpTexture* texture) {
  if (!texture) return InvalidParameter;
  cairo_matrix_init_identity(&texture->transform);
  return Ok;
}

Status GdipMultiplyTextureTransform(GpTexture* texture, const GpMatrix* matrix, GpMatrixOrder order) {
  // The matrix is dereferenced for the call, so Transform's own checks would come too late for it.
  if (!matrix) return InvalidParameter;
  return Transform(texture, matrix->m, order);
}

Status GdipTranslateTextureTransform(GpTexture* texture, REAL dx, REAL dy, GpMatrixOrder order) {
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, dx, dy);
  return Transform(texture, m, order);
}

Status GdipScaleTextureTransform(GpTexture* texture, REAL sx, REAL sy, GpMatrixOrder order) {
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, sx, sy);
  return Transform(texture, m, order);
}

Status GdipRotateTextureTransform(GpTexture* texture, REAL angle, GpMatrixOrder order) {
  cairo_matrix_t m;
  // Degrees become radians: 90 gives about 1.571.
  cairo_matrix_init_rotate(&m, double(angle) * std::numbers::pi / 180);
  return Transform(texture, m, order);
}

Status GdipSetTextureWrapMode(GpTexture* texture, GpWrapMode wrap) {
  if (!texture || !ValidWrap(wrap)) return InvalidParameter;
  if (wrap == texture->wrap) return Ok;
  // The tile holds the mirrored copies of the old mode: rebuild it from the
  // first quarter, which is always the part itself.
  int32_t w = cairo_image_surface_get_width(texture->tile), h = cairo_image_surface_get_height(texture->tile);
  // Undoes the doubling done by BuildTile: a flip x tile 20 wide holds a part 10 wide. It reads
  // the old mode, so texture->wrap may change only after the rebuild.
  if (texture->wrap == WrapModeTileFlipX) w /= 2;
  if (texture->wrap == WrapModeTileFlipY) h /= 2;
  cairo_surface_t* part = cairo_surface_create_for_rectangle(texture->tile, 0, 0, w, h);
  // BuildTile asks for the size of an image surface, which the rectangle view is not, so the
  // pixels are copied into a real one. It starts transparent, so Cairo's default operator leaves
  // them unchanged.
  cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(flat);
  cairo_set_source_surface(cr, part, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(part);
  cairo_surface_flush(flat);
  cairo_surface_destroy(texture->tile);
  texture->tile = BuildTile(flat, wrap);
  // Drops the local reference; if BuildTile returned the same surface, the texture's reference
  // keeps it alive.
  cairo_surface_destroy(flat);
  texture->wrap = wrap;
  return Ok;
}

Status GdipGetTextureWrapMode(GpTexture* texture, GpWrapMode* wrap) {
  if (!texture || !wrap) return InvalidParameter;
  *wrap = texture->wrap;
  return Ok;
}
