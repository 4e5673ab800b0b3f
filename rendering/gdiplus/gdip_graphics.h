#pragma once
// The drawing surface of the object layer, over a device context or an image,
// with text helpers over a class-library font.
#include "platform/graphics/font.h"
#include "platform/system/geometry.h"
#include "rendering/gdiplus/gdip_base.h"

class TGPBrush;
class TGPFont;
class TGPGraphicsPath;
class TGPImage;
class TGPImageAttributes;
class TGPMatrix;
class TGPPen;
class TGPRegion;
class TGPStringFormat;

class TGPGraphics : public TGdiplusBase {
 public:
  explicit TGPGraphics(HDC hdc);
  // Over an image; a nil image leaves the handle nil and the status Ok.
  explicit TGPGraphics(TGPImage* image);
  static TGPGraphics* FromImage(TGPImage* image);
  ~TGPGraphics() override;

  // Its status is not recorded.
  void Flush(FlushIntention intention = FlushIntentionFlush);
  Status Clear(ARGB color);
  HDC GetHDC();
  void ReleaseHDC(HDC hdc);

  Status SetSmoothingMode(SmoothingMode smoothingMode);
  SmoothingMode GetSmoothingMode();
  Status SetTextRenderingHint(TextRenderingHint newMode);
  TextRenderingHint GetTextRenderingHint();
  Status SetCompositingQuality(CompositingQuality compositingQuality);
  CompositingQuality GetCompositingQuality();
  Status SetTransform(const TGPMatrix* matrix);
  Status ResetTransform();

  Status DrawLine(const TGPPen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
  Status DrawRectangle(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawRectangle(const TGPPen* pen, const TGPRectF& rect);
  Status DrawEllipse(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height);
  Status DrawEllipse(const TGPPen* pen, const TGPRectF& rect);
  Status DrawEllipse(const TGPPen* pen, INT x, INT y, INT width, INT height);
  Status DrawEllipse(const TGPPen* pen, const TGPRect& rect);
  Status DrawArc(const TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
  Status DrawArc(const TGPPen* pen, const TGPRectF& rect, REAL startAngle, REAL sweepAngle);
  Status DrawPath(const TGPPen* pen, const TGPGraphicsPath* path);

  Status FillRectangle(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillRectangle(const TGPBrush* brush, const TGPRectF& rect);
  Status FillEllipse(const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height);
  Status FillEllipse(const TGPBrush* brush, const TGPRectF& rect);
  Status FillEllipse(const TGPBrush* brush, INT x, INT y, INT width, INT height);
  Status FillEllipse(const TGPBrush* brush, const TGPRect& rect);
  Status FillPolygon(const TGPBrush* brush, const TGPPointF* points, INT count,
                     GpFillMode fillMode = FillModeAlternate);
  Status FillPolygon(const TGPBrush* brush, const TGPPoint* points, INT count,
                     GpFillMode fillMode = FillModeAlternate);
  Status FillPath(const TGPBrush* brush, const TGPGraphicsPath* path);

  Status DrawImage(TGPImage* image, REAL x, REAL y, REAL width, REAL height);
  Status DrawImage(TGPImage* image, const TGPRectF& rect);
  Status DrawImage(TGPImage* image, INT x, INT y);
  // The source rectangle (in srcUnit) into destRect; nil attributes pass a nil handle.
  Status DrawImage(TGPImage* image, const TGPRectF& destRect, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                   GpUnit srcUnit, const TGPImageAttributes* imageAttributes = nullptr,
                   ImageAbort callback = nullptr, void* callbackData = nullptr);
  Status DrawImageRect(TGPImage* image, INT x, INT y, INT w, INT h);
  // Rounds the rectangle to whole pixels (halves to even).
  Status DrawImageRect(TGPImage* image, const TGPRectF& ARect);

  Status SetClip(const TGPRegion* region, CombineMode combineMode = CombineModeReplace);
  Status SetClip(const TGPGraphicsPath* path, CombineMode combineMode = CombineModeReplace);
  Status ResetClip();
  Status ExcludeClip(const TGPRectF& rect);
  Status ExcludeClip(const TGPRegion* region);

  // length is passed as given (-1: up to the end) but cut at the text's end;
  // nil font or format pass nil.
  Status MeasureString(const String& text, INT length, const TGPFont* font, const TGPRectF& layoutRect,
                       const TGPStringFormat* stringFormat, TGPRectF& boundingBox, INT* codepointsFitted = nullptr,
                       INT* linesFilled = nullptr);
  Status MeasureString(const String& text, INT length, const TGPFont* font, const TGPPointF& origin,
                       const TGPStringFormat* stringFormat, TGPRectF& boundingBox);
  Status MeasureString(const String& text, INT length, const TGPFont* font, const TGPRectF& layoutRect,
                       TGPRectF& boundingBox);
  // Draw the whole text: length is not used. An origin is a layout
  // rectangle of no size there.
  Status DrawString(const String& text, INT length, const TGPFont* font, const TGPPointF& origin,
                    const TGPStringFormat* stringFormat, const TGPBrush* brush);
  Status DrawString(const String& text, INT length, const TGPFont* font, const TGPPointF& origin,
                    const TGPBrush* brush);
  Status DrawString(const AnsiString& text, INT length, const TGPFont* font, const TGPRectF& layoutRect,
                    const TGPStringFormat* stringFormat, const TGPBrush* brush);
  Status DrawString(const String& text, INT length, const TGPFont* font, const TGPRectF& layoutRect,
                    const TGPStringFormat* stringFormat, const TGPBrush* brush);

  // A font of the class-library font's face (or "Arial" when the face is
  // unknown), size in points, bold, italic and underline; the caller owns it.
  TGPFont* MakeFont(const TFont* AFont);
  // The text measured without a format in a 10000 x 10000 box, rounded.
  int32_t TextWidth(const String& text, const TFont* font);
  int32_t TextHeight(const String& text, const TFont* font);
  // One line of text at rect's top-left in the font's colour. With
  // DT_CALCRECT or a background colour (not clNone) rect is set to the
  // measured box (a trailing blank measured as "i", the width corrected by
  // the size) and the background is filled one pixel to the right; with
  // DT_CALCRECT nothing is drawn. Answers rect's height.
  int32_t DrawText(const String& text, int32_t len, TRect& rect, const TFont* font, uint32_t style,
                   TColor bkColor);

  GpGraphics* NativeGraphics() const { return nativeGraphics; }

 private:
  Status DrawWholeString(const String& text, const TGPFont* font, const TGPRectF& layoutRect,
                         const TGPStringFormat* stringFormat, const TGPBrush* brush);
  GpGraphics* nativeGraphics = nullptr;
};
