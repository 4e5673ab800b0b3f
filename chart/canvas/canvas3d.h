#pragma once
// The chart drawing surface with depth: chart points (x, y in pixels, z a
// depth, 0 at the front) are projected to the screen by Calculate3DPosition.
// Adds the window set-up of a repaint and the 3D primitives. The virtual
// operations keep a fixed order after those of TZadCanvas.
#include <cstdint>

#include "chart/canvas/zad_canvas.h"

class TBitmap;
class TCustomZadGradient;
class TView3DOptions;
class TZadShadow;

class TCanvas3D : public TZadCanvas {
 public:
  using TZadCanvas::Arrow;
  using TZadCanvas::GetArrowPoints;
  using TZadCanvas::Polyline;
  using TZadCanvas::RoundRect;
  using TZadCanvas::StretchDraw;

  TCanvas3D() = default;

  // Opens a named group of drawing operations and answers Data.
  virtual TObject* BeginGroup(const String& Name, TObject* Data);
  virtual void EndGroup();
  // Lights a bevelled pie slice after it is drawn; nothing here.
  virtual void DrawBevelLighting(TEdgeStyle EdgeStyle, int32_t Depth, const TRect& BevelBox, const TRect& LoweredBox,
                                 const TRect& HoleBox, int32_t StartAngle, int32_t EndAngle, TPoint Centre,
                                 bool HasHole);
  virtual bool UseDCBrush();
  // Shapes fill with the canvas's own brush again after UseDCBrush.
  virtual void ReleaseDCBrush();
  virtual TColor GetPixel3D(int32_t X, int32_t Y, int32_t Z);
  virtual bool Supports3DText();
  virtual void SetPixel3D(int32_t X, int32_t Y, int32_t Z, TColor Value);
  // Fills a shadow's shape in its colour: the polygon Points when there are
  // any, otherwise Rect or the ellipse in it (a smooth one as a radial
  // gradient). RoundSize, DonutPercent and Z are for canvases that draw
  // smooth shadows themselves.
  virtual void PaintShadow(TZadShadow* Shadow, const TRect& Rect, bool IsEllipse, int32_t RoundSize,
                           const TPointArray& Points, int32_t DonutPercent, double Z);
  virtual String Description() const;
  virtual String EditorClass() const;
  // Screen point (x, y) back to chart x, y at depth z.
  virtual void Calculate2DPosition(int32_t& x, int32_t& y, int32_t z);
  virtual TPoint Calculate3DPosition(int32_t x, int32_t y, int32_t z);
  virtual TRect InitWindow(TCanvas* DestCanvas, TView3DOptions* A3DOptions, TColor ABackColor, bool Is3D,
                           const TRect& UserRect);
  // Copies the monochrome flag and the view options.
  virtual void Assign(TCanvas3D* Source);
  virtual void Projection(int32_t MaxDepth, const TRect& ABounds, const TRect& Rect);
  virtual void ShowImage(TCanvas* DestCanvas, TCanvas* DefaultCanvas, const TRect& UserRect);
  virtual bool ReDrawBitmap();
  virtual bool RenderToBitmap(TBitmap*& ABitmap, const TRect& R);
  virtual void Arrow(bool Filled, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth, int32_t ArrowHeight, int32_t Z0,
                     int32_t Z1, double ArrowPercent);
  virtual void ClipCube(const TRect& Rect, int32_t MinZ, int32_t MaxZ);
  virtual void Cone(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0, int32_t Z1,
                    bool Dark3D, int32_t ConePercent);
  virtual void Cube(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1, bool DarkSides,
                    int32_t RoundSize);
  virtual void Cube(int32_t Left, int32_t Right, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1, int32_t BevelSize,
                    bool DarkSides, int32_t RoundSize);
  virtual void Cylinder(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0, int32_t Z1,
                        bool Dark3D);
  // Polygon of the four edge midpoints at the middle depth.
  virtual void Diamond(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0, int32_t Z1);
  virtual void DisableRotation();
  virtual void EllipseWithZ(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Z);
  virtual void EnableRotation();
  virtual void HorizLine3D(int32_t Left, int32_t Right, int32_t Y, int32_t Z);
  // Rounded rectangle of R's corners projected at Z0; Z1 is not used.
  virtual void RoundRect(const TRect& R, int32_t X, int32_t Y, int32_t Z0, int32_t Z1);
  virtual void VertLine3D(int32_t X, int32_t Top, int32_t Bottom, int32_t Z);
  virtual void ZLine3D(int32_t X, int32_t Y, int32_t Z0, int32_t Z1);
  // Nested: only the outermost pair switches rotation off and on again.
  virtual void FrontPlaneBegin();
  virtual void FrontPlaneEnd();
  virtual void LineWithZ(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, int32_t Z);
  virtual void MoveTo3D(int32_t X, int32_t Y, int32_t Z);
  virtual void LineTo3D(int32_t X, int32_t Y, int32_t Z);
  virtual void Pie3D(int32_t XCenter, int32_t YCenter, int32_t XRadius, int32_t YRadius, int32_t Z0, int32_t Z1,
                     double StartAngle, double EndAngle, bool DarkSides, bool DrawSides, int32_t DonutPercent,
                     TCustomZadGradient* Gradient, int32_t BevelPercent, TEdgeStyle EdgeStyle,
                     TZadTransparency Transparency);
  virtual void Plane3D(TPoint A, TPoint B, int32_t Z0, int32_t Z1);
  virtual void PlaneWithZ(TPoint P1, TPoint P2, TPoint P3, TPoint P4, int32_t Z);
  virtual void PlaneFour3D(TFourPoints& Points, int32_t Z0, int32_t Z1);
  virtual void Polygon3D(const std::vector<TPoint3D>& Points);
  virtual void PolygonWithZ(const TPointArray& Points, int32_t Z);
  virtual void Polyline(const TPointArray& Points, int32_t Z);
  virtual void Pyramid(bool Vertical, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t z0, int32_t z1,
                       bool DarkSides);
  virtual void PyramidTrunc(const TRect& R, int32_t StartZ, int32_t EndZ, int32_t TruncX, int32_t TruncZ);
  virtual void RectangleWithZ(const TRect& Rect, int32_t Z);
  virtual void RectangleY(int32_t Left, int32_t Top, int32_t Right, int32_t Z0, int32_t Z1);
  virtual void RectangleZ(int32_t Left, int32_t Top, int32_t Bottom, int32_t Z0, int32_t Z1);
  virtual void RotateLabel3D(int32_t x, int32_t y, int32_t z, const String& St, double RotDegree);
  virtual void Sphere(int32_t x, int32_t y, int32_t z, double Radius);
  // Lays the image on a plane in space, one quadrilateral per pixel: at
  // x = Pos (cpX), y = Pos (cpY) or depth Pos (cpZ).
  virtual void StretchDraw(const TRect& Rect, TGraphic* Graphic, double Pos, TCanvas3DPlane Plane);
  virtual void Surface3D(TZadCanvasSurfaceStyle Style, bool SameBrush, int32_t NumXValues, int32_t NumZValues,
                         const TZadCanvasCalcPoints& CalcPoints);
  virtual void TextOut3D(int32_t x, int32_t y, int32_t z, const String& Text);
  virtual void TextOut3D(int32_t x, int32_t y, int32_t z, const String& Text, bool AllowHTML);
  virtual void Triangle3D(const TTrianglePoints3D& Points, const TTriangleColors3D& Colors);
  virtual void TriangleWithZ(TPoint P1, TPoint P2, TPoint P3, int32_t Z);
  // Draws triangles 1 to NumTriangles as CalcPoints describes them.
  virtual void TriSurface(int32_t NumTriangles, TZadTransparency Transparency, const TZadCanvasTriPoints& CalcPoints);

  // The canvas is not reference counted: its owner decides its lifetime.
  int32_t _AddRef() { return -1; }
  int32_t _Release() { return -1; }

  TView3DOptions* View3DOptions() const { return F3DOptions; }
  void SetView3DOptions(TView3DOptions* Value) { F3DOptions = Value; }
  int32_t XCenter() const { return FXCenter; }
  int32_t YCenter() const { return FYCenter; }
  int32_t ZCenter() const { return FZCenter; }

  TPoint Calculate3DPosition(const TPoint3D& P) { return Calculate3DPosition(P.x, P.y, P.z); }
  TPoint Calculate3DPosition(TPoint P, int32_t z) { return Calculate3DPosition(P.x, P.y, z); }
  TRect CalcRect3D(const TRect& R, int32_t Z);
  TPointArray Calc3DPoints(const TPointArray& Points, int32_t Z);
  void FourPointsFromRect(const TRect& R, int32_t Z, TFourPoints& P);
  // Bounding box of R's corners projected at Z, right and bottom one past.
  TRect RectFromRectZ(const TRect& R, int32_t Z);
  void Cube(const TRect& R, int32_t Z0, int32_t Z1, bool DarkSides, int32_t RoundSize) {
    Cube(R.Left, R.Right, R.Top, R.Bottom, Z0, Z1, DarkSides, RoundSize);
  }
  void EllipseWithZ(const TRect& Rect, int32_t Z) { EllipseWithZ(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom, Z); }
  void Rectangle(const TRect& R, int32_t Z) { RectangleWithZ(R, Z); }
  void Rectangle(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, int32_t Z) { RectangleWithZ({X0, Y0, X1, Y1}, Z); }
  using TZadCanvas::Rectangle;
  void PlaneWithZ(const TFourPoints& P, int32_t Z) { PlaneWithZ(P[0], P[1], P[2], P[3], Z); }
  void MoveTo3D(const TPoint3D& P) { MoveTo3D(P.x, P.y, P.z); }
  void LineTo3D(const TPoint3D& P) { LineTo3D(P.x, P.y, P.z); }
  void LineWithZ(TPoint FromPoint, TPoint ToPoint, int32_t Z) {
    LineWithZ(FromPoint.x, FromPoint.y, ToPoint.x, ToPoint.y, Z);
  }
  void Arrow(bool Filled, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth, int32_t ArrowHeight, int32_t Z) {
    Arrow(Filled, FromPoint, ToPoint, ArrowWidth, ArrowHeight, Z, Z, 50);
  }
  // The arrow outline of TZadCanvas::GetArrowPoints projected at depth Z.
  TPointArray GetArrowPoints(double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                             int32_t ArrowHeight, int32_t Z);
  // Point at Degrees on the ellipse inscribed in Rect, projected at zPos
  // unless zPos is 0.
  TPoint PointFromCircle(const TRect& Rect, double Degrees, int32_t zPos, bool clockWise);
  // Point at Degrees of a logarithmic spiral centred in Rect.
  TPoint PointFromSpiral(const TRect& Rect, double Degrees, double Twist);
  void TrianglePointsTo2D(const TTrianglePoints3D& P, TTrianglePoints& Result);
  // The ellipse in (Left, Top, Right, Bottom) turned by Angle degrees about
  // its centre, at depth Z.
  void RotatedEllipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z, double Angle);

  // Offset added to the centre of rotation.
  TPoint3DFloat RotationCenter;
  int32_t GradientZ = 0;
  bool SupportsID = false;
  // The side faces of cylinders and cones: 16 normally, at least 3.
  int32_t CylinderSides() const { return FCylinderSides; }
  void SetCylinderSides(int32_t Value) { FCylinderSides = Value < kMinCylinderSides ? kMinCylinderSides : Value; }
  static constexpr int32_t kDefaultCylinderSides = 16;
  static constexpr int32_t kMinCylinderSides = 3;

 protected:
  // An ellipse outline at depth Z: filled, or only its line under a clear
  // brush with a visible pen.
  void DrawOutline3D(const TPointArray& Outline, int32_t Z);

  int32_t IDisabledRotation = 0;
  TView3DOptions* F3DOptions = nullptr;
  bool FIsNoBMPGrid = false;
  bool FIsOrthogonal = false;
  int32_t FXCenter = 0;
  int32_t FYCenter = 0;
  int32_t FZCenter = 0;
  int32_t FCylinderSides = kDefaultCylinderSides;
};
