/*
 * Forwards drawing, clipping, transform and text calls to one native GDI+ graphics object. Wrapper
 * arguments are first reduced to their native handles, then the flat function is called and its
 * status goes through SetStatus, so a series of drawing calls can be made and checked once at the
 * end with GetLastStatus. Overloads taking a rectangle or a point mostly unpack it and call a
 * sibling that does the native work. The text overloads meet in the full MeasureString and in
 * DrawWholeString.
 */
#include "rendering/gdiplus/gdip_graphics.h"

#include "platform/rtl/math.h"
#include "rendering/gdiplus/gdip_brushes.h"
#include "rendering/gdiplus/gdip_image.h"
#include "rendering/gdiplus/gdip_image_attributes.h"
#include "rendering/gdiplus/gdip_matrix.h"
#include "rendering/gdiplus/gdip_path.h"
#include "rendering/gdiplus/gdip_pen.h"
#include "rendering/gdiplus/gdip_text.h"

namespace {

// These helpers turn a missing wrapper into a null handle, so a null argument ends as a status
// from GDI+ rather than a crash here.
GpPen* PenOf(const TGPPen* pen) { return pen ? pen->NativePen() : nullptr; }
GpBrush* BrushOf(const TGPBrush* brush) { return brush ? brush->NativeBrush() : nullptr; }
GpPath* PathOf(const TGPGraphicsPath* path) { return path ? path->NativePath() : nullptr; }
GpImage* ImageOf(const TGPImage* image) { return image ? image->NativeImage() : nullptr; }
GpRegion* RegionOf(const TGPRegion* region) { return region ? region->NativeRegion() : nullptr; }
const GpFont* FontOf(const TGPFont* font) { return font ? font->NativeFont() : nullptr; }
const GpStringFormat* FormatOf(const TGPStringFormat* format) { return format ? format->NativeFormat() : nullptr; }

}  // namespace

// The status is assigned directly, as a new object has no earlier failure to keep. Check
// LastResult before drawing.
TGPGraphics::TGPGraphics(HDC hdc) { lastResult = GdipCreateFromHDC(hdc, &nativeGraphics); }

TGPGraphics::TGPGraphics(TGPImage* image) {
  if (image) lastResult = GdipGetImageGraphicsContext(image->NativeImage(), &nativeGraphics);
}

// The caller owns the object, which is returned even when its creation failed.
TGPGraphics* TGPGraphics::FromImage(TGPImage* image) { return new TGPGraphics(image); }

TGPGraphics::~TGPGraphics() { GdipDeleteGraphics(nativeGraphics); }

// FlushIntentionFlush only starts pending work, while FlushIntentionSync waits for it to finish.
// The status is not recorded.
void TGPGraphics::Flush(FlushIntention intention) { GdipFlush(nativeGraphics, intention); }

Status TGPGraphics::Clear(ARGB color) { return SetStatus(GdipGraphicsClear(nativeGraphics, color)); }

// Every successful call must be paired with ReleaseHDC. Until then GDI+ refuses other calls on
// this graphics with ObjectBusy, so only GDI may draw in between. The answer is null on failure.
HDC TGPGraphics::GetHDC() {
  HDC hdc = nullptr;
  SetStatus(GdipGetDC(nativeGraphics, &hdc));
  return hdc;
}

// Takes back the handle GetHDC gave out; a device context from elsewhere does not belong here.
void TGPGraphics::ReleaseHDC(HDC hdc) { SetStatus(GdipReleaseDC(nativeGraphics, hdc)); }

Status TGPGraphics::SetSmoothingMode(SmoothingMode smoothingMode) {
  return SetStatus(GdipSetSmoothingMode(nativeGraphics, smoothingMode));
}

// SmoothingModeInvalid comes back when the call fails, so failure is visible in the value itself.
SmoothingMode TGPGraphics::GetSmoothingMode() {
  SmoothingMode mode = SmoothingModeInvalid;
  SetStatus(GdipGetSmoothingMode(nativeGraphics, &mode));
  return mode;
}

Status TGPGraphics::SetTextRenderingHint(TextRenderingHint newMode) {
  return SetStatus(GdipSetTextRenderingHint(nativeGraphics, newMode));
}

// Unlike the smoothing mode, the fallback here is also a real setting; only the kept status shows
// a failure.
TextRenderingHint TGPGraphics::GetTextRenderingHint() {
  TextRenderingHint hint = TextRenderingHintSystemDefault;
  SetStatus(GdipGetTextRenderingHint(nativeGraphics, &hint));
  return hint;
}

Status TGPGraphics::SetCompositingQuality(CompositingQuality compositingQuality) {
  return SetStatus(GdipSetCompositingQuality(nativeGraphics, compositingQuality));
}

CompositingQuality TGPGraphics::GetCompositingQuality() {
  CompositingQuality quality = CompositingQualityInvalid;
  SetStatus(GdipGetCompositingQuality(nativeGraphics, &quality));
  return quality;
}

// Replaces the current world transform rather than combining with it. Use ResetTransform to return
// to the identity; a null matrix is simply passed on as a null handle.
Status TGPGraphics::SetTransform(const TGPMatrix* matrix) {
  return SetStatus(GdipSetWorldTransform(nativeGraphics, matrix ? matrix->NativeMatrix() : nullptr));
}

Status TGPGraphics::ResetTransform() { return SetStatus(GdipResetWorldTransform(nativeGraphics)); }

Status TGPGraphics::DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
  return SetStatus(GdipDrawLine(nativeGraphics, PenOf(pen), x1, y1, x2, y2));
}

Status TGPGraphics::DrawRectangle(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height) {
  return SetStatus(GdipDrawRectangle(nativeGraphics, PenOf(pen), x, y, width, height));
}

// The status is recorded once, by the overload called here.
Status TGPGraphics::DrawRectangle(const TGPPen* pen, const TGPRectF& rect) {
  return DrawRectangle(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height) {
  return SetStatus(GdipDrawEllipse(nativeGraphics, PenOf(pen), x, y, width, height));
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRectF& rect) {
  return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::DrawEllipse(const TGPPen* pen, INT x, INT y, INT width, INT height) {
  return SetStatus(GdipDrawEllipseI(nativeGraphics, PenOf(pen), x, y, width, height));
}

// The integer members lead to the INT overload and so to GdipDrawEllipseI, while a TGPRectF ends
// in the REAL version.
Status TGPGraphics::DrawEllipse(const TGPPen* pen, const TGPRect& rect) {
  return DrawEllipse(pen, rect.X, rect.Y, rect.Width, rect.Height);
}

// Angles are in degrees, clockwise from the x axis, on the ellipse that fits the rectangle: start
// 0 and sweep 90 run from its rightmost point to its lowest.
Status TGPGraphics::DrawArc(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                            REAL sweepAngle) {
  return SetStatus(GdipDrawArc(nativeGraphics, PenOf(pen), x, y, width, height, startAngle, sweepAngle));
}

Status TGPGraphics::DrawArc(const TGPPen* pen, const TGPRectF& rect, REAL startAngle, REAL sweepAngle) {
  return DrawArc(pen, rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path) {
  return SetStatus(GdipDrawPath(nativeGraphics, PenOf(pen), PathOf(path)));
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height) {
  return SetStatus(GdipFillRectangle(nativeGraphics, BrushOf(brush), x, y, width, height));
}

Status TGPGraphics::FillRectangle(const TGPBrush* brush, const TGPRectF& rect) {
  return FillRectangle(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height) {
  return SetStatus(GdipFillEllipse(nativeGraphics, BrushOf(brush), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRectF& rect) {
  return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, INT x, INT y, INT width, INT height) {
  return SetStatus(GdipFillEllipseI(nativeGraphics, BrushOf(brush), x, y, width, height));
}

Status TGPGraphics::FillEllipse(const TGPBrush* brush, const TGPRect& rect) {
  return FillEllipse(brush, rect.X, rect.Y, rect.Width, rect.Height);
}

// points must hold count entries. GDI+ closes the polygon itself, so the first point need not be
// repeated; fillMode decides which areas count as inside where edges cross.
Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPointF* points, INT count, GpFillMode fillMode) {
  return SetStatus(GdipFillPolygon(nativeGraphics, BrushOf(brush), points, count, fillMode));
}

Status TGPGraphics::FillPolygon(const TGPBrush* brush, const TGPPoint* points, INT count, GpFillMode fillMode) {
  return SetStatus(GdipFillPolygonI(nativeGraphics, BrushOf(brush), points, count, fillMode));
}

// Open figures in the path are filled as if closed by a straight line.
Status TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path) {
  return SetStatus(GdipFillPath(nativeGraphics, BrushOf(brush), PathOf(path)));
}

// The image is stretched or shrunk to the given size, without keeping its proportions.
Status TGPGraphics::DrawImage(TGPImage* image, REAL x, REAL y, REAL width, REAL height) {
  return SetStatus(GdipDrawImageRect(nativeGraphics, ImageOf(image), x, y, width, height));
}

Status TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& rect) {
  return DrawImage(image, rect.X, rect.Y, rect.Width, rect.Height);
}

// Without a size, GDI+ uses the image's physical size: 96 pixels stored at 96 dpi cover 192 pixels
// on a 192 dpi target.
Status TGPGraphics::DrawImage(TGPImage* image, INT x, INT y) {
  return SetStatus(GdipDrawImageI(nativeGraphics, ImageOf(image), x, y));
}

// The source part, measured in srcUnit, is scaled to fill destRect. The callback can stop the
// drawing early, and callbackData is handed to it.
Status TGPGraphics::DrawImage(TGPImage* image, const TGPRectF& destRect, REAL srcx, REAL srcy, REAL srcwidth,
                              REAL srcheight, GpUnit srcUnit, const TGPImageAttributes* imageAttributes,
                              ImageAbort callback, void* callbackData) {
  return SetStatus(GdipDrawImageRectRect(nativeGraphics, ImageOf(image), destRect.X, destRect.Y, destRect.Width,
                                         destRect.Height, srcx, srcy, srcwidth, srcheight, srcUnit,
                                         imageAttributes ? imageAttributes->NativeImageAttr() : nullptr, callback,
                                         callbackData));
}

// Whole numbers come in, but the REAL function is called, so this gives the same result as
// DrawImage with whole values.
Status TGPGraphics::DrawImageRect(TGPImage* image, INT x, INT y, INT w, INT h) {
  return SetStatus(GdipDrawImageRect(nativeGraphics, ImageOf(image), REAL(x), REAL(y), REAL(w), REAL(h)));
}

// Rounding puts the image on whole units. Position and size are rounded separately, so the far
// edge can shift: X 10.4 and Width 5.4 become 10 and 5, ending at 15 instead of 15.8.
Status TGPGraphics::DrawImageRect(TGPImage* image, const TGPRectF& ARect) {
  return DrawImageRect(image, INT(Round(ARect.X)), INT(Round(ARect.Y)), INT(Round(ARect.Width)),
                       INT(Round(ARect.Height)));
}

// combineMode says how the region joins the present clip: replacing it, intersecting with it and
// so on.
Status TGPGraphics::SetClip(const TGPRegion* region, CombineMode combineMode) {
  return SetStatus(GdipSetClipRegion(nativeGraphics, RegionOf(region), combineMode));
}

Status TGPGraphics::SetClip(const TGPGraphicsPath* path, CombineMode combineMode) {
  return SetStatus(GdipSetClipPath(nativeGraphics, PathOf(path), combineMode));
}

// Makes the clip unbounded again, which also undoes earlier ExcludeClip calls.
Status TGPGraphics::ResetClip() { return SetStatus(GdipResetClip(nativeGraphics)); }

// Takes the rectangle out of the present clip and keeps the rest, so several calls add up.
Status TGPGraphics::ExcludeClip(const TGPRectF& rect) {
  return SetStatus(GdipSetClipRect(nativeGraphics, rect.X, rect.Y, rect.Width, rect.Height, CombineModeExclude));
}

Status TGPGraphics::ExcludeClip(const TGPRegion* region) {
  return SetStatus(GdipSetClipRegion(nativeGraphics, RegionOf(region), CombineModeExclude));
}

// LengthWithin caps the length: 9 for a text of 5 becomes 5, while -1 passes through and means up
// to the terminator. The last two arguments may be null when those counts are not wanted.
Status TGPGraphics::MeasureString(const String& text, INT length, const TGPFont* font, const TGPRectF& layoutRect,
                                  const TGPStringFormat* stringFormat, TGPRectF& boundingBox,
                                  INT* codepointsFitted, INT* linesFilled) {
  return SetStatus(GdipMeasureString(nativeGraphics, text.c_str(), LengthWithin(text, length), FontOf(font),
                                     &layoutRect, FormatOf(stringFormat), &boundingBox, codepointsFitted, linesFilled));
}

// A layout rectangle of zero width and height sets no limits, so the text is measured without
// wrapping.
Status TGPGraphics::MeasureString(const String& text, INT length, const TGPFont* font, const TGPPointF& origin,
                                  const TGPStringFormat* stringFormat, TGPRectF& boundingBox) {
  return MeasureString(text, length, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, boundingBox);
}

// A null format means the default GDI+ text layout.
Status TGPGraphics::MeasureString(const String& text, INT length, const TGPFont* font, const TGPRectF& layoutRect,
                                  TGPRectF& boundingBox) {
  return MeasureString(text, length, font, layoutRect, nullptr, boundingBox);
}

Status TGPGraphics::DrawWholeString(const String& text, const TGPFont* font, const TGPRectF& layoutRect,
                                    const TGPStringFormat* stringFormat, const TGPBrush* brush) {
  // The text is copied into a zero-terminated buffer and passed with its own
  // length, whatever length the caller gave.
  String buffer = text;
  return SetStatus(GdipDrawString(nativeGraphics, buffer.c_str(), INT(buffer.size()), FontOf(font), &layoutRect,
                                  FormatOf(stringFormat), BrushOf(brush)));
}

// The length is ignored here and in the other DrawString overloads, whereas MeasureString uses its
// own. To measure what will be drawn, measure the whole text.
Status TGPGraphics::DrawString(const String& text, INT, const TGPFont* font, const TGPPointF& origin,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush) {
  return DrawWholeString(text, font, TGPRectF{origin.X, origin.Y, 0, 0}, stringFormat, brush);
}

Status TGPGraphics::DrawString(const String& text, INT, const TGPFont* font, const TGPPointF& origin,
                               const TGPBrush* brush) {
  return DrawWholeString(text, font, TGPRectF{origin.X, origin.Y, 0, 0}, nullptr, brush);
}

// The text is converted to a String first, as GDI+ takes UTF-16. Its length is then counted after
// conversion, when it may differ from the number of bytes.
Status TGPGraphics::DrawString(const AnsiString& text, INT, const TGPFont* font, const TGPRectF& layoutRect,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush) {
  return DrawWholeString(AnsiToString(text), font, layoutRect, stringFormat, brush);
}

// With a real layout rectangle, GDI+ wraps lines at its width and applies the format's alignment
// inside it.
Status TGPGraphics::DrawString(const String& text, INT, const TGPFont* font, const TGPRectF& layoutRect,
                               const TGPStringFormat* stringFormat, const TGPBrush* brush) {
  return DrawWholeString(text, font, layoutRect, stringFormat, brush);
}
