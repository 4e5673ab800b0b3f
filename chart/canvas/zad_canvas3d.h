#pragma once
// The GDI chart canvas: draws with GDI on a class-library canvas, by default
// on an off-screen bitmap of the chart's size that it keeps between repaints
// and copies to the control in one block. Its projection maps chart points to
// screen pixels: orthogonal (oblique), rotated with optional tilt and
// perspective, or flat.
#include <array>
#include <cstdint>
#include <memory>

#include "chart/canvas/canvas3d.h"

class TBitmap;
class TZadShadow;
struct TGradientSteps;

class TZadCanvas3D : public TCanvas3D {
 public:
  using TCanvas3D::Calculate3DPosition;
  using TCanvas3D::ClipRectangle;
  using TCanvas3D::Ellipse;
  using TCanvas3D::LineTo;
  using TCanvas3D::MoveTo;
  using TCanvas3D::Polyline;
  using TCanvas3D::Rectangle;
  using TCanvas3D::RoundRect;
  using TCanvas3D::StretchDraw;
  using TCanvas3D::TextOut;
  using TCanvas3D::TextOut3D;

  TZadCanvas3D();
  ~TZadCanvas3D() override;

  String Description() const override { return u"GDI"; }
  void Calculate2DPosition(int32_t& x, int32_t& y, int32_t z) override;
  TPoint Calculate3DPosition(int32_t x, int32_t y, int32_t z) override;
  // Starts a repaint: the projection, then (buffered) the bitmap of UserRect's
  // size as the reference canvas, answering (0, 0, w, h); unbuffered
  // DestCanvas, answering UserRect.
  TRect InitWindow(TCanvas* DestCanvas, TView3DOptions* A3DOptions, TColor ABackColor, bool Is3D,
                   const TRect& UserRect) override;
  // Copies the finished bitmap to DestCanvas; DefaultCanvas becomes the
  // reference canvas for measuring between repaints.
  void ShowImage(TCanvas* DestCanvas, TCanvas* DefaultCanvas, const TRect& UserRect) override;
  // Copies a clean image to the reference canvas; False when it is dirty.
  bool ReDrawBitmap() override;
  // Copies the bitmap into ABitmap when R is exactly the bitmap's rectangle.
  bool RenderToBitmap(TBitmap*& ABitmap, const TRect& R) override;

  // Device-context state.
  TColor BackColor() override;
  void SetBackColor(TColor Value) override;
  TCanvasBackMode BackMode() override;
  void SetBackMode(TCanvasBackMode Value) override;
  HDC Handle() override;
  int32_t TextAlign() override;
  void SetTextAlign(int32_t Value) override;
  TColor GetPixel(int32_t x, int32_t y) override;
  void SetPixel(int32_t X, int32_t Y, TColor Value) override;
  void MoveTo(int32_t X, int32_t Y) override;
  void LineTo(int32_t X, int32_t Y) override;
  void SetQuickLines(bool Enable) override;
  void QuickLineTo(int32_t X, int32_t Y) override;
  bool Monochrome() override { return FMonochrome; }
  void SetMonochrome(bool Value) override;
  bool UseBuffer() override { return FBufferedDisplay; }
  void SetUseBuffer(bool Value) override;
  bool IsNoBMPGrid() override { return false; }
  bool SupportsFullRotation() override { return false; }
  bool Supports3DText() override { return false; }
  bool SupportsXORMode() override { return true; }
  // Selects the stock DC brush, whose colour is set per call, when the
  // system offers SetDCBrushColor.
  bool UseDCBrush() override;
  void ReleaseDCBrush() override { IDCBrushActive = false; }
  void Invalidate() override { FDirty = true; }
  void Draw(int32_t X, int32_t Y, TGraphic* Graphic) override;
  void StretchDraw(const TRect& Rect, TGraphic* Graphic) override;
  TColor GetPixel3D(int32_t X, int32_t Y, int32_t Z) override;
  void SetPixel3D(int32_t X, int32_t Y, int32_t Z, TColor Value) override;
  // A smooth shadow drawn into the bitmap (not while metafiling) is blurred;
  // any other is filled plainly.
  void PaintShadow(TZadShadow* Shadow, const TRect& Rect, bool IsEllipse, int32_t RoundSize, const TPointArray& Points,
                   int32_t DonutPercent, double Z) override;

  // 2D primitives; filled shapes take the canvas gradient when it is visible.
  void Arc(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t StartX, int32_t StartY, int32_t EndX,
           int32_t EndY) override;
  using TCanvas3D::Arc;
  void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
  void FillRect(const TRect& Rect) override;
  void EraseBackground(const TRect& Rect) override { FillRect(Rect); }
  void Rectangle(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) override;
  void RoundRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3) override;
  void Polyline(const TPointArray& Points) override;
  void Polygon(const TPointArray& Points) override;
  // Two-colour gradient over Rect: linear bands (at most 256), rings from the
  // centre, a corner staircase, a diagonal sweep, or the radial fill.
  void GradientFill(const TRect& Rect, TColor StartColor, TColor EndColor, TGradientDirection Direction,
                    int32_t Balance, int32_t RadialX, int32_t RadialY) override;
  // Fills Rect with a gradient setting's colours (greys when monochrome),
  // direction and balance; a middle colour meets at the rectangle's middle.
  void GradientFill(TCustomZadGradient* Gradient, const TRect& Rect);

  // Text with the chart font's effects.
  void TextOut(int32_t X, int32_t Y, const String& Text) override;
  using TZadCanvas::TextOut;
  void RotateLabel(int32_t x, int32_t y, const String& St, double RotDegree) override;
  void RotateLabel3D(int32_t x, int32_t y, int32_t z, const String& St, double RotDegree) override;
  void TextOut3D(int32_t x, int32_t y, int32_t z, const String& Text) override;
  void TextOut3D(int32_t x, int32_t y, int32_t z, const String& Text, bool AllowHTML) override;

  // Clipping: every narrowing saves the previous clip; UnClipRectangle puts
  // it back (or removes the clip when nothing was saved).
  void ClipRectangle(const TRect& Rect) override;
  void ClipCube(const TRect& Rect, int32_t MinZ, int32_t MaxZ) override;
  void UnClipRectangle() override;

  // Solids and pies in space.
  void Plane3D(TPoint A, TPoint B, int32_t Z0, int32_t Z1) override;
  void PlaneWithZ(TPoint P1, TPoint P2, TPoint P3, TPoint P4, int32_t Z) override;
  using TCanvas3D::PlaneWithZ;
  // The first two points at Z0, the last two at Z1, through the real
  // projection; Points receives the projected corners.
  void PlaneFour3D(TFourPoints& Points, int32_t Z0, int32_t Z1) override;
  void RectangleWithZ(const TRect& Rect, int32_t Z) override;
  void RectangleY(int32_t Left, int32_t Top, int32_t Right, int32_t Z0, int32_t Z1) override;
  void RectangleZ(int32_t Left, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1) override;
  void TriangleWithZ(TPoint P1, TPoint P2, TPoint P3, int32_t Z) override;
  void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors) override;
  void Polygon3D(const std::vector<TPoint3D>& Points) override;
  void Sphere(int32_t x, int32_t y, int32_t z, double Radius) override;
  void Surface3D(TZadCanvasSurfaceStyle Style, bool SameBrush, int32_t NumXValues, int32_t NumZValues,
                 const TZadCanvasCalcPoints& CalcPoints) override;
  // The faces the viewer sees (all with a clear brush but the back), the
  // sides darkened by 128 and the top and bottom by 64 when DarkSides;
  // RoundSize and BevelSize are not used.
  void Cube(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1, bool DarkSides,
            int32_t RoundSize) override;
  void Cube(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1, int32_t BevelSize,
            bool DarkSides, int32_t RoundSize) override;
  using TCanvas3D::Cube;
  void Cylinder(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0, int32_t Z1,
                bool Dark3D) override;
  // Sixteen side faces between the base ring (at Bottom, or Left when
  // horizontal) and the ring at the other end narrowed to ConePercent, then
  // the cap.
  void Cone(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0, int32_t Z1,
            bool Dark3D, int32_t ConePercent) override;
  void Pyramid(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t z0, int32_t z1,
               bool DarkSides) override;
  void PyramidTrunc(const TRect& R, int32_t StartZ, int32_t EndZ, int32_t TruncX, int32_t TruncZ) override;
  // A GDI ellipse in 2D (one pixel wider and higher) and in the oblique
  // view; a 64-point outline in the rotated view.
  void EllipseWithZ(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Z) override;
  using TCanvas3D::EllipseWithZ;
  // The 64 outline points of the ellipse through the real projection at Z.
  void GetCirclePoints(TCirclePoints& P, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Z);
  // Angles in radians: rays from the centre to the box's size times the
  // angle's cosine and sine.
  void Pie(const TRect& R, double StartAngle, double EndAngle) override;
  void Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4, int32_t Y4) override;
  void Donut(int32_t XCenter, int32_t YCenter, int32_t XRadius, int32_t YRadius, double StartAngle, double EndAngle,
             double HolePercent) override;
  void Pie3D(int32_t XCenter, int32_t YCenter, int32_t XRadius, int32_t YRadius, int32_t Z0, int32_t Z1,
             double StartAngle, double EndAngle, bool DarkSides, bool DrawSides, int32_t DonutPercent,
             TCustomZadGradient* Gradient, int32_t BevelPercent, TEdgeStyle EdgeStyle,
             TZadTransparency Transparency) override;

  // Polygon of the four IPoints.
  virtual void DrawFourPoints();
  // Replaces the bitmap reference without freeing the previous bitmap.
  virtual void SetBitmap(TBitmap* Value);
  virtual void FreeBitmap();
  // Copies the whole bitmap to Canvas at (X, Y).
  virtual bool CopyBitmapTo(int32_t X, int32_t Y, TCanvas* Canvas);
  TBitmap* Bitmap() const { return FBitmap; }
  // The off-screen bitmap while the drawing goes into it; nil while the
  // canvas draws elsewhere: unbuffered, or into an export while the panel
  // keeps the screen's image.
  TBitmap* DrawingBitmap() const;

  // Keeps the bitmap when buffering is switched off (the panel's own use).
  bool IKeepBitmap = false;
  TFourPoints IPoints{};
  double CharacterAngle = 0;
  bool Pie3DUsingArcs = false;
  TObject* Tag = nullptr;
  // Fixes the centre, the offsets, the zoom and the perspective for the chart
  // rectangle Rect and depth MaxDepth.
  void Projection(int32_t MaxDepth, const TRect& ABounds, const TRect& Rect) override;
  // Arrow at the middle depth; unfilled, its shaft starts at the projected FromPoint.
  void Arrow(bool Filled, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth, int32_t ArrowHeight, int32_t Z0,
             int32_t Z1, double ArrowPercent) override;
  using TCanvas3D::Arrow;
  void DisableRotation() override;
  void EnableRotation() override;

  // Projection of real chart coordinates.
  TPoint Calculate3DPosition(double X, double Y, double Z);

  bool Is3D() const { return FIs3D; }
  double ZoomFactor() const { return IZoomFactor; }
  bool Dirty() const { return FDirty; }

 protected:
  // The handle with the canvas's pen and brush selected, the background
  // settings left alone (hatch backgrounds are the chart brush's).
  HDC ShapeDC();
  // Whether filled shapes take the canvas gradient.
  bool HasGradientFill();
  // Paints the canvas gradient over Rect.
  void FillGradient(const TRect& Rect);
  // Draws the outline of a gradient-filled shape with a clear brush.
  template <typename DrawOutline>
  void WithClearBrush(DrawOutline drawOutline);
  // A device font for the reference canvas's font at Size points, turned by
  // Escapement tenths of a degree.
  virtual HFONT CreateTextFont(int32_t Size, int32_t Escapement, bool TrueTypeOnly);
  // Draws Text at (X, Y) with the applied chart font's effects.
  void DrawChartText(int32_t X, int32_t Y, const String& Text);
  // Draws a shadow (Sign +1) or emboss (Sign -1) of Text; may move (X, Y).
  // A smooth one drawn into the canvas's bitmap is blurred.
  void DrawTextEffect(TZadShadow* Effect, int32_t Sign, int32_t& X, int32_t& Y, const String& Text);
  // Blurs the bitmap under Text at (X, Y) Steps times, a column to the left
  // included.
  void BlurText(int32_t Steps, int32_t X, int32_t Y, const String& Text);
  // The text's rectangle at (X, Y) moved for the horizontal alignment, and
  // above Y for text aligned to its bottom; for turned text the box around
  // the rectangle turned with it.
  TRect TextRectangle(int32_t X, int32_t Y, const String& Text);
  // The turn of the text being drawn in tenths of a degree, whole turns
  // taken off (0: level).
  int32_t TurnedEscapement() const;
  // Lines from a corner sweeping to the opposite one in the step colours.
  void DiagonalSweep(const TRect& Rect, const TGradientSteps& Steps, bool Up);
  // Whether the text's zoom applies (text zoom on and a zoom other than 1).
  bool ZoomsText() const;
  // Projects the corners into IPoints and draws them.
  void DrawProjected(const std::array<TPoint3D, 4>& Corners);
  // The colour solids shade from: the brush colour, or the background
  // colour under a hatched or clear brush.
  TColor SolidBaseColor();
  // Narrows the clip to the path just ended (the clip history keeps the
  // previous clip).
  void ClipToPath(HDC dc);

  TBitmap* FBitmap = nullptr;
  bool FDirty = true;
  bool FMonochrome = false;
  HDC IFastLine = nullptr;
  // UseDCBrush selected the DC brush: shapes fill with it.
  bool IDCBrushActive = false;
  // The device font of the text being drawn.
  HFONT ITextFont = nullptr;
  bool FBufferedDisplay = true;
  // A repaint is under way (InitWindow without its ShowImage yet), and the
  // depth of the clip history when it started.
  bool IRepainting = false;
  size_t IClipHistoryDepth = 0;

  int32_t XCenterOffset = 0;
  int32_t YCenterOffset = 0;
  double IZoomFactor = 1;
  bool FIs3D = false;
  bool FWas3D = false;
  int32_t IOrthoX = 1;
  double IOrthoY = 1;
  bool IHasPerspec = false;
  double IZoomPerspec = 0;
  bool IHasTilt = false;
  double s1 = 0, c1 = 1, s2 = 0, c2 = 1, s3 = 0, c3 = 1;
  double c2s3 = 0, c2c3 = 1, tempXX = 1, tempYX = 0, tempXZ = 0, tempYZ = 0;

 private:
  // The projection factors of a repaint from A3DOptions and Is3D.
  void PrepareProjection(TView3DOptions* A3DOptions, bool Is3D);
  // Rotated (not orthogonal) projection of a point relative to the centre.
  TPoint RotatedPosition(double x1, double y1, double z1, bool withTilt);
};

template <typename DrawOutline>
void TZadCanvas3D::WithClearBrush(DrawOutline drawOutline) {
  const TBrushStyle previous = FBrush->Style();
  FBrush->SetStyle(bsClear);
  drawOutline();
  FBrush->SetStyle(previous);
}
