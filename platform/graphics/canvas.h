#pragma once
// The class library's canvas: a pen, a brush and drawing methods over a device
// context. The DC belongs to whoever gives it (a bitmap, a window); the canvas
// selects its objects into it and takes them out again.
#include <memory>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_blits.h"
#include "platform/graphics/graphics_objects.h"

using TCopyMode = uint32_t;
inline constexpr TCopyMode cmSrcCopy = SRCCOPY, cmSrcAnd = SRCAND, cmSrcInvert = SRCINVERT,
                           cmSrcPaint = SRCPAINT, cmPatCopy = PATCOPY, cmDstInvert = DSTINVERT,
                           cmBlackness = BLACKNESS, cmWhiteness = WHITENESS, cmNotSrcCopy = NOTSRCCOPY,
                           cmMergeCopy = MERGECOPY, cmMergePaint = MERGEPAINT, cmPatInvert = PATINVERT,
                           cmPatPaint = PATPAINT, cmSrcErase = SRCERASE, cmNotSrcErase = NOTSRCERASE;

enum TFillStyle { fsSurface, fsBorder };
enum TCanvasOrientation { coLeftToRight, coRightToLeft };

class TBitmap;
class TGraphic;

class TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;

  // The DC, made on demand by canvases that own one (a bitmap's).
  HDC Handle() {
    if (!FHandle) CreateHandle();
    if (FHandle) Prepare();
    return FHandle;
  }
  // Gives the canvas a DC (or none); objects selected into the old one come out.
  void SetHandle(HDC value);
  bool HandleAllocated() const { return FHandle != nullptr; }
  // The DC with the pen, brush and font selected and applied (text colour,
  // background colour and mode as for TextOut), for calls made on it directly
  // such as DrawText; nil when there is no DC.
  HDC RealizedHandle();
  // The DC with the pen and brush selected and the pen's mix mode applied,
  // the background colour and mode left as they are; for shape calls made on
  // it directly with background settings of their own. Nil without a DC.
  HDC PenAndBrushHandle();

  TPen* Pen() const { return FPen.get(); }
  void SetPen(TPen* value) { FPen->Assign(value); }
  TBrush* Brush() const { return FBrush.get(); }
  void SetBrush(TBrush* value) { FBrush->Assign(value); }
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  // ExtTextOut options added to every TextOut and TextRect.
  uint32_t TextFlags() const { return FTextFlags; }
  void SetTextFlags(uint32_t value) { FTextFlags = value; }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode value) { FCopyMode = value; }
  TPoint PenPos();
  void SetPenPos(TPoint value) { MoveTo(value.x, value.y); }
  TColor Pixels(int32_t x, int32_t y);
  void SetPixels(int32_t x, int32_t y, TColor value);
  // The visible area in logical units.
  TRect ClipRect();
  // Right to left while the DC's mapping mirrors x (a right-to-left grid
  // paints its cells so); left to right without a DC.
  TCanvasOrientation CanvasOrientation() const;

  void MoveTo(int32_t x, int32_t y);
  void LineTo(int32_t x, int32_t y);
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3);
  void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
  void Chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4);
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  void PolyBezier(const std::vector<TPoint>& points);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void DrawFocusRect(const TRect& r);
  void FloodFill(int32_t x, int32_t y, TColor color, TFillStyle style);
  // Draws a graphic at (x, y) in its own size, or stretched into r.
  void Draw(int32_t x, int32_t y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  // Copies source's rectangle into dest with CopyMode, stretching as needed.
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
  // Copies bitmap's source rectangle into dest, stretching as needed, with
  // every pixel of color replaced by the brush (left out under a clear brush).
  void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& source, TColor color);

  // Text with the font at (x, y) by the DC's text alignment; the pen moves to its end.
  void TextOut(int32_t x, int32_t y, const String& text);
  // Text clipped to r, the rectangle filled first unless the brush is clear.
  void TextRect(const TRect& r, int32_t x, int32_t y, const String& text);
  TSize TextExtent(const String& text);
  int32_t TextWidth(const String& text) { return TextExtent(text).cx; }
  int32_t TextHeight(const String& text) { return TextExtent(text).cy; }

  // Lock/Unlock bracket drawing from another thread; counted.
  void Lock() { ++FLockCount; }
  void Unlock() {
    if (FLockCount > 0) --FLockCount;
  }
  int32_t LockCount() const { return FLockCount; }

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  // Lets a descendant make the DC on demand (a bitmap's or a window's canvas).
  virtual void CreateHandle() {}
  // Called before every use of the DC (a bitmap brings its pixel rows up to date).
  virtual void Prepare() {}
  void Changing();
  void Changed();

 private:
  // Makes sure a DC exists and the pen and/or brush are selected and applied.
  bool RequirePenAndBrush(bool pen, bool brush, bool applyBackground = true);
  bool RequireFont();
  // Selects the font and its colour, nothing else.
  bool SelectFont();
  void DeselectHandles();
  void ObjectChanged();

  HDC FHandle = nullptr;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TFont> FFont;
  uint32_t FTextFlags = 0;
  TCopyMode FCopyMode = cmSrcCopy;
  int32_t FLockCount = 0;
  HGDIOBJ FOldPen = nullptr, FOldBrush = nullptr, FOldFont = nullptr;
};
