#pragma once
// The two-dimensional chart drawing surface. It draws on a class-library
// canvas (the reference canvas) whose pen, brush and font it shares, and offers
// 2D primitives, text measuring and clipping. The virtual operations keep a
// fixed order; an implementation overrides the ones without a body here, which
// otherwise raise the abstract-call error.
#include <cstdint>
#include <memory>

#include "chart/canvas/canvas_types.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/rtl/object.h"
#include "platform/rtl/strings.h"

class TChartBrush;
class TChartPen;
class TFont;
class TGraphic;
class TZadBlend;
class TZadFont;
class TZadGradient;

class TZadCanvas : public TObject {
 public:
  TZadCanvas();
  ~TZadCanvas() override;

  virtual void QuickLineTo(int32_t X, int32_t Y);
  virtual TColor BackColor();
  virtual TCanvasBackMode BackMode();
  virtual HDC Handle();
  virtual bool IsNoBMPGrid();
  virtual bool Monochrome();
  virtual TColor GetPixel(int32_t x, int32_t y);
  virtual bool SupportsFullRotation();
  virtual bool SupportsXORMode();
  virtual int32_t TextAlign();
  virtual bool UseBuffer();
  virtual void SetBackColor(TColor Value);
  virtual void SetBackMode(TCanvasBackMode Value);
  virtual void SetQuickLines(bool Enable);
  // Sets the device context's extra inter-character spacing when it differs.
  virtual void SetCharSpacing(int32_t Spacing);
  virtual void SetMonochrome(bool Value);
  virtual void SetPixel(int32_t X, int32_t Y, TColor Value);
  virtual void SetTextAlign(int32_t Value);
  virtual void SetUseBuffer(bool Value);
  // Wide chart pens with other than round ends take the raster operation of
  // their mode as the device context's mix mode.
  virtual void ApplyPenMix(TChartPen* APen);
  // Makes the canvas fill like ABrush in AColor, hatches and monochrome
  // patterns on ABackColor (transparent for clNone); white when monochrome.
  virtual void AssignBrush(TChartBrush* ABrush, TColor AColor, TColor ABackColor);
  // Makes the canvas draw lines like APen in AColor (black when monochrome);
  // a hidden chart pen only clears the pen style.
  virtual void AssignVisiblePenColor(TPen* APen, TColor AColor);
  // Copies the pixels under R before a translucent drawing; Transparency
  // (low 7 bits) is kept for EndBlending.
  virtual TZadBlend* BeginBlending(const TRect& R, TZadTransparency Transparency);
  // Mixes Blend's copy back with the kept transparency and frees Blend.
  virtual void EndBlending(TZadBlend* Blend);
  virtual void Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t StartX, int32_t StartY,
                   int32_t EndX, int32_t EndY);
  // The arc of the box between two angles in degrees, counter-clockwise.
  virtual void Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, double StartAngle, double EndAngle);
  virtual void Donut(int32_t XCenter, int32_t YCenter, int32_t XRadius, int32_t YRadius, double StartAngle,
                     double EndAngle, double HolePercent);
  virtual void Draw(int32_t X, int32_t Y, TGraphic* Graphic);
  virtual void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  virtual void FillRect(const TRect& Rect);
  // Draws Width one-pixel bevel rings inside Rect (TopColor left and top,
  // BottomColor right and bottom) and leaves Rect as the inside of the bevel.
  virtual void Frame3D(TRect& Rect, TColor TopColor, TColor BottomColor, int32_t Width);
  virtual void LineTo(int32_t X, int32_t Y);
  virtual void MoveTo(int32_t X, int32_t Y);
  virtual void Pie(const TRect& R, double StartAngle, double EndAngle);
  virtual void Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4, int32_t Y4);
  virtual void Rectangle(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  virtual void RoundRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3);
  virtual void StretchDraw(const TRect& Rect, TGraphic* Graphic);
  virtual void TextOut(int32_t X, int32_t Y, const String& Text);
  // Extent of St on the reference canvas, widened by the applied chart
  // font's visible shadow and emboss.
  virtual int32_t TextWidth(const String& St);
  virtual int32_t TextHeight(const String& St);
  // Extent of St with the font currently selected into the device context.
  virtual int32_t WideTextWidth(const String& St);
  virtual int32_t WideTextHeight(const String& St);
  virtual void ClipRectangle(const TRect& Rect);
  // Narrows the clip to the rounded rectangle (device units, saving the
  // previous clip).
  virtual void ClipRectangle(const TRect& Rect, int32_t RoundX, int32_t RoundY);
  // Narrows the clip to the ellipse in Rect, or combines it by exclusive-or
  // when Inverted.
  virtual void ClipEllipse(const TRect& Rect, bool Inverted);
  // Narrows the clip to the polygon of the first NumPoints points, or removes
  // the polygon from it when Exclude.
  virtual void ClipPolygon(const TPointArray& Points, int32_t NumPoints, bool Exclude);
  virtual void DoHorizLine(int32_t X0, int32_t X1, int32_t Y);
  virtual void DoVertLine(int32_t X, int32_t Y0, int32_t Y1);
  virtual void EraseBackground(const TRect& Rect);
  virtual void GradientFill(const TRect& Rect, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                            int32_t Balance, int32_t RadialX, int32_t RadialY);
  virtual void Invalidate();
  virtual void Line(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  virtual void Polyline(const TPointArray& Points);
  virtual void Polygon(const TPointArray& Points);
  virtual void RotateLabel(int32_t x, int32_t y, const String& St, double RotDegree);
  virtual void UnClipRectangle();

  TBrush* Brush() const { return FBrush; }
  TFont* Font() const { return FFont; }
  TPen* Pen() const { return FPen; }
  TCanvas* ReferenceCanvas() const { return FCanvas; }
  // The brush fills with a copy of Pattern (nil: no pattern), so the picture
  // it came from may change or go while the brush still holds it.
  void SetBrushPattern(TBitmap* Pattern);
  // Drawing goes to C's own pen, brush and font from now on. C outlives this
  // canvas or is replaced first (the brush may hold this canvas's pattern).
  void SetReferenceCanvas(TCanvas* C);
  const TRect& Bounds() const { return FBounds; }
  bool Metafiling() const { return FMetafiling; }
  void SetMetafiling(bool Value) { FMetafiling = Value; }
  int32_t FontHeight() { return TextHeight(u"W"); }
  // The fill gradient of the next filled shape, created invisible on first read.
  TZadGradient* Gradient();
  // The chart font applied last (nil after ResetState).
  TZadFont* AppliedFont() const { return IFont; }

  // Puts pen, brush, font and device settings back to their defaults.
  void ResetState();
  // Color darkened by Amount becomes the fill: the background colour under
  // a hatched brush, otherwise the brush colour.
  void SetDarkFill(TColor Color, uint8_t Amount);
  void AssignVisiblePen(TPen* APen) { AssignVisiblePenColor(APen, APen->Color()); }
  // Text through the chart text mark-up when AllowHtml, otherwise plain.
  void TextOut(int32_t X, int32_t Y, const String& Text, bool AllowHtml);
  // Takes AFont's attributes (zoomed), spacing and gradient for the text
  // that follows, and remembers it for its effects.
  void AssignFont(TZadFont* AFont);
  void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }
  void DoRectangle(const TRect& R) { Rectangle(R); }
  void Ellipse(const TRect& R) { Ellipse(R.Left, R.Top, R.Right, R.Bottom); }
  void RoundRect(const TRect& R, int32_t X, int32_t Y) { RoundRect(R.Left, R.Top, R.Right, R.Bottom, X, Y); }
  void MoveTo(TPoint P) { MoveTo(P.x, P.y); }
  void LineTo(TPoint P) { LineTo(P.x, P.y); }
  void Line(TPoint FromPoint, TPoint ToPoint) { Line(FromPoint.x, FromPoint.y, ToPoint.x, ToPoint.y); }

  // The seven outline points of an arrow from FromPoint to ToPoint (empty when
  // they coincide): two tail corners, the shaft's corners at the head, the
  // head's two barbs around the tip. The head is at most as long as the arrow.
  static TPointArray GetArrowPoints(double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                                    int32_t ArrowHeight);
  void Arrow(bool Filled, double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
             int32_t ArrowHeight);
  // The convex hull of Points in place (the lowest point last); False for
  // fewer than three points.
  static bool ConvexHull(TPointArray& Points);

  // Text is scaled with the 3D zoom and FontZoom (per cent).
  bool IZoomText = false;
  double FontZoom = 100;

 protected:
  [[noreturn]] static void AbstractCall();

  TBrush* FBrush = nullptr;
  TCanvas* FCanvas = nullptr;
  TFont* FFont = nullptr;
  TPen* FPen = nullptr;
  bool FMetafiling = false;
  int32_t ITransp = 0;
  TRect FBounds;
  TZadFont* IFont = nullptr;
  std::unique_ptr<TZadGradient> FGradient;

 private:
  // The canvas brush's pattern (see SetBrushPattern).
  std::unique_ptr<TBitmap> FBrushPattern;
  // Takes the pattern off the canvas brush when it is ours.
  void ReleaseBrushPattern();
  // The extra width (horizontal) or height of the applied font's effects.
  int32_t EffectExtent(bool Horizontal) const;
};
