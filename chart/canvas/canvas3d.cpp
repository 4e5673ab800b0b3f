/*
 * Supplies the parts of a 3D canvas that do not depend on how a scene is rendered, and leaves the
 * other primitives as abstract calls for derived canvases. The shared shapes turn points with a
 * depth into screen points through Calculate3DPosition and then draw them with the flat MoveTo,
 * LineTo, Polygon and Polyline. A derived canvas therefore has to provide the projection before
 * lines, outlines, rectangles or images work. The pen, brush and gradient are shared state, and
 * some methods leave them changed for the caller. FrontPlaneBegin and FrontPlaneEnd have to be
 * called in pairs.
 */
#include "chart/canvas/canvas3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/system_entry_points.h"
#include "chart/canvas/zad_blend.h"
#include "chart/settings/zad_gradient.h"
#include "chart/settings/zad_shadow.h"
#include "platform/graphics/bitmap.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"

namespace {
int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }
}  // namespace

// Grouping is optional for a canvas: by default Data is handed straight back and EndGroup has
// nothing to close.
TObject* TCanvas3D::BeginGroup(const String&, TObject* Data) { return Data; }
void TCanvas3D::EndGroup() {}
void TCanvas3D::DrawBevelLighting(TEdgeStyle, int32_t, const TRect&, const TRect&, const TRect&, int32_t, int32_t,
                                  TPoint, bool) {}
// With this default, StretchDraw colours its cells through FBrush; a canvas that returns true has
// to undo its setup in ReleaseDCBrush.
bool TCanvas3D::UseDCBrush() { return false; }
void TCanvas3D::ReleaseDCBrush() {}
TColor TCanvas3D::GetPixel3D(int32_t, int32_t, int32_t) { AbstractCall(); }
bool TCanvas3D::Supports3DText() { AbstractCall(); }
void TCanvas3D::SetPixel3D(int32_t, int32_t, int32_t, TColor) { AbstractCall(); }

// The shape is chosen in order: a point list wins over IsEllipse, and the plain rectangle comes
// last. The brush, and the pen unless it is clear, keep the shadow's colour afterwards.
void TCanvas3D::PaintShadow(TZadShadow* Shadow, const TRect& Rect, bool IsEllipse, int32_t, const TPointArray& Points,
                            int32_t, double) {
  FBrush->SetColor(Shadow->Color());
  FBrush->SetStyle(bsSolid);
  if (FPen->Style() != psClear) {
    FPen->SetStyle(psSolid);
    FPen->SetColor(Shadow->Color());
  }
  if (!Points.empty()) {
    Polygon(Points);
  } else if (!IsEllipse) {
    FillRect(Rect);
  } else if (Shadow->Smooth()) {
    // A soft round shadow: dark in the middle, fading outwards.
    TZadGradient saved;
    // The canvas has a single gradient object, so its settings are copied here and put back when
    // the scope ends, even if the drawing throws.
    saved.Assign(Gradient());
    const TColor colour = Shadow->Color();
    Gradient()->SetDirection(gdRadial);
    Gradient()->SetStartColor(DarkerColor(colour, 128));
    Gradient()->SetEndColor(ColorToRGB(colour) == clBlack ? TColor(0xC0C0C0) : BrighterColor(colour, 32));
    Gradient()->SetVisible(true);
    const TPenStyle penStyle = FPen->Style();
    // A visible pen would draw a hard outline around the fading edge.
    FPen->SetStyle(psClear);
    const TScopeExit restore([&] {
      FPen->SetStyle(penStyle);
      Gradient()->Assign(&saved);
    });
    Ellipse(Rect);
  } else {
    Ellipse(Rect);
  }
}
String TCanvas3D::Description() const { return {}; }
String TCanvas3D::EditorClass() const { return {}; }
void TCanvas3D::Calculate2DPosition(int32_t&, int32_t&, int32_t) { AbstractCall(); }
TPoint TCanvas3D::Calculate3DPosition(int32_t, int32_t, int32_t) { AbstractCall(); }
TRect TCanvas3D::InitWindow(TCanvas*, TView3DOptions*, TColor, bool, const TRect&) { AbstractCall(); }

// Takes over only the monochrome setting and the 3D options; the pen, the brush and the rotation
// count of this canvas stay as they are.
void TCanvas3D::Assign(TCanvas3D* Source) {
  SetMonochrome(Source->Monochrome());
  F3DOptions = Source->F3DOptions;
}

void TCanvas3D::Projection(int32_t, const TRect&, const TRect&) { AbstractCall(); }
void TCanvas3D::ShowImage(TCanvas*, TCanvas*, const TRect&) { AbstractCall(); }
bool TCanvas3D::ReDrawBitmap() { AbstractCall(); }
bool TCanvas3D::RenderToBitmap(TBitmap*&, const TRect&) { return false; }
void TCanvas3D::Arrow(bool, TPoint, TPoint, int32_t, int32_t, int32_t, int32_t, double) { AbstractCall(); }
void TCanvas3D::ClipCube(const TRect&, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::Cone(bool, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool, int32_t) { AbstractCall(); }
void TCanvas3D::Cube(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool, int32_t) { AbstractCall(); }
void TCanvas3D::Cube(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool, int32_t) { AbstractCall(); }
void TCanvas3D::Cylinder(bool, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool) { AbstractCall(); }

// The diamond is flat and stands halfway between the two depths: Z0 = 0 and Z1 = 10 draw it at 5.
// Its corners are the midpoints of the rectangle's sides, with odd sums cut to whole pixels.
void TCanvas3D::Diamond(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z0, int32_t Z1) {
  const int32_t midX = (Left + Right) / 2;
  const int32_t midY = (Top + Bottom) / 2;
  PolygonWithZ({{midX, Top}, {Right, midY}, {midX, Bottom}, {Left, midY}}, (Z0 + Z1) / 2);
}

void TCanvas3D::DisableRotation() {}
void TCanvas3D::EllipseWithZ(int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::EnableRotation() {}

void TCanvas3D::HorizLine3D(int32_t Left, int32_t Right, int32_t Y, int32_t Z) {
  MoveTo3D(Left, Y, Z);
  LineTo3D(Right, Y, Z);
}

// Only the first depth is used: the rectangle is projected at Z0 and then rounded on the flat
// canvas, so the corner sizes X and Y are not projected.
void TCanvas3D::RoundRect(const TRect& R, int32_t X, int32_t Y, int32_t Z0, int32_t) {
  RoundRect(CalcRect3D(R, Z0), X, Y);
}

void TCanvas3D::VertLine3D(int32_t X, int32_t Top, int32_t Bottom, int32_t Z) {
  MoveTo3D(X, Top, Z);
  LineTo3D(X, Bottom, Z);
}

void TCanvas3D::ZLine3D(int32_t X, int32_t Y, int32_t Z0, int32_t Z1) {
  MoveTo3D(X, Y, Z0);
  LineTo3D(X, Y, Z1);
}

// Calls may be nested. The counter makes the outermost pair alone switch rotation off and on, so
// an inner pair cannot turn it on too early.
void TCanvas3D::FrontPlaneBegin() {
  if (IDisabledRotation == 0) DisableRotation();
  ++IDisabledRotation;
}

// Needs an earlier FrontPlaneBegin. An extra call would take the count to -1, and the next Begin
// would then not disable rotation.
void TCanvas3D::FrontPlaneEnd() {
  --IDisabledRotation;
  if (IDisabledRotation == 0) EnableRotation();
}

void TCanvas3D::LineWithZ(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, int32_t Z) {
  MoveTo3D(X0, Y0, Z);
  LineTo3D(X1, Y1, Z);
}

// The point is projected at once and the flat canvas remembers the pixel, so a view change before
// LineTo3D affects only the far end of the line.
void TCanvas3D::MoveTo3D(int32_t X, int32_t Y, int32_t Z) { MoveTo(Calculate3DPosition(X, Y, Z)); }
void TCanvas3D::LineTo3D(int32_t X, int32_t Y, int32_t Z) { LineTo(Calculate3DPosition(X, Y, Z)); }

void TCanvas3D::Pie3D(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, double, double, bool, bool, int32_t,
                      TCustomZadGradient*, int32_t, TEdgeStyle, TZadTransparency) {
  AbstractCall();
}
void TCanvas3D::Plane3D(TPoint, TPoint, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::PlaneWithZ(TPoint, TPoint, TPoint, TPoint, int32_t) { AbstractCall(); }
void TCanvas3D::PlaneFour3D(TFourPoints&, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::Polygon3D(const std::vector<TPoint3D>&) { AbstractCall(); }
// All points share one depth, so the outline is projected point by point and filled as a flat
// polygon.
void TCanvas3D::PolygonWithZ(const TPointArray& Points, int32_t Z) { Polygon(Calc3DPoints(Points, Z)); }
void TCanvas3D::Polyline(const TPointArray& Points, int32_t Z) { Polyline(Calc3DPoints(Points, Z)); }
void TCanvas3D::Pyramid(bool, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool) { AbstractCall(); }
void TCanvas3D::PyramidTrunc(const TRect&, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::RectangleWithZ(const TRect&, int32_t) { AbstractCall(); }
void TCanvas3D::RectangleY(int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::RectangleZ(int32_t, int32_t, int32_t, int32_t, int32_t) { AbstractCall(); }
void TCanvas3D::RotateLabel3D(int32_t, int32_t, int32_t, const String&, double) { AbstractCall(); }
void TCanvas3D::Sphere(int32_t, int32_t, int32_t, double) { AbstractCall(); }

// Draws the image as one small projected polygon per pixel, which lets it follow any rotation. The
// cost grows with the pixel count of the image, not with the size of Rect.
void TCanvas3D::StretchDraw(const TRect& Rect, TGraphic* Graphic, double Pos, TCanvas3DPlane Plane) {
  // Without a clear pen each cell would get its own outline. The pen stays clear afterwards, also
  // when Graphic is null.
  FPen->SetStyle(psClear);
  if (!Graphic) return;
  // Any other graphic is copied into a bitmap first.
  std::unique_ptr<TBitmap> copy;
  auto* bitmap = dynamic_cast<TBitmap*>(Graphic);
  if (!bitmap) {
    copy = std::make_unique<TBitmap>();
    copy->SetPixelFormat(pf24bit);
    copy->Assign(Graphic);
    bitmap = copy.get();
  }
  // The loop below reads three bytes per pixel, so the format must be 24 bits. A bitmap passed in
  // directly is converted itself, not a copy of it.
  bitmap->SetPixelFormat(pf24bit);
  const int32_t w = bitmap->Width(), h = bitmap->Height();
  // An empty image would make the scales below divide by zero.
  if (w == 0 || h == 0 || bitmap->Empty()) return;
  const double xScale = static_cast<double>(Rect.Right - Rect.Left) / w;
  const double yScale = static_cast<double>(Rect.Bottom - Rect.Top) / h;
  const auto p = static_cast<int32_t>(Round(Pos));
  const TSetDCBrushColor setDCBrushColor = UseDCBrush() ? SetDCBrushColorEntry() : nullptr;
  // Pos fixes the axis named by Plane. For cpX the rectangle's horizontal direction runs along the
  // depth, for cpY its vertical direction does.
  auto corner = [&](int32_t x, int32_t y) {
    switch (Plane) {
      case cpX: return Calculate3DPosition(p, y, x);
      case cpY: return Calculate3DPosition(x, p, y);
      default: return Calculate3DPosition(x, y, p);
    }
  };
  {
    const TScopeExit release([this, setDCBrushColor] {
      if (setDCBrushColor) ReleaseDCBrush();
    });
    for (int32_t row = 0; row < h; ++row) {
      // Each edge is computed from its index rather than by adding up rounded heights, so a row
      // ends exactly where the next begins. Three rows over 10 pixels have edges at 0, 3, 7 and
      // 10.
      const int32_t top = Rect.Top + RoundInt(row * yScale), bottom = Rect.Top + RoundInt((row + 1) * yScale);
      const auto* pixels = static_cast<const uint8_t*>(bitmap->ScanLine(row));
      for (int32_t column = 0; column < w; ++column) {
        const int32_t left = Rect.Left + RoundInt(column * xScale), right = Rect.Left + RoundInt((column + 1) * xScale);
        const uint8_t* pixel = pixels + column * 3;
        // A 24-bit scan line stores blue, green, red, so the bytes are taken in reverse.
        const TColor colour = RGB(pixel[2], pixel[1], pixel[0]);
        if (setDCBrushColor)
          setDCBrushColor(Handle(), static_cast<COLORREF>(colour));
        else
          FBrush->SetColor(colour);
        Polygon({corner(left, top), corner(right, top), corner(right, bottom), corner(left, bottom)});
      }
    }
  }
  // Selects FBrush's own handle into the device context again, since the cells were coloured
  // without going through FBrush.
  if (setDCBrushColor) SelectObject(Handle(), FBrush->Handle());
}
void TCanvas3D::Surface3D(TZadCanvasSurfaceStyle, bool, int32_t, int32_t, const TZadCanvasCalcPoints&) {
  AbstractCall();
}
void TCanvas3D::TextOut3D(int32_t, int32_t, int32_t, const String&) { AbstractCall(); }
void TCanvas3D::TextOut3D(int32_t, int32_t, int32_t, const String&, bool) { AbstractCall(); }
void TCanvas3D::Triangle3D(const TTrianglePoints3D&, const TTriangleColors3D&) { AbstractCall(); }
void TCanvas3D::TriangleWithZ(TPoint, TPoint, TPoint, int32_t) { AbstractCall(); }

void TCanvas3D::TriSurface(int32_t NumTriangles, TZadTransparency Transparency, const TZadCanvasTriPoints& CalcPoints) {
  // One blend serves every triangle; it is freed once, also on failure, and
  // the pending transparency is forgotten with it.
  std::unique_ptr<TZadBlend> blend(Transparency > 0 ? BeginBlending({}, Transparency) : nullptr);
  struct TForgetTransparency {
    int32_t& Pending;
    ~TForgetTransparency() { Pending = 0; }
  };
  int32_t noBlend = 0;
  // Without a blend the guard is bound to a dummy, so a pending transparency set by someone else
  // is left alone.
  TForgetTransparency forget{blend ? ITransp : noBlend};
  // The callback is given indexes from 1 to NumTriangles, not from 0.
  for (int32_t index = 1; index <= NumTriangles; ++index) {
    TTrianglePoints3D points{};
    TTriangleColors3D colors{};
    TTriangleIndexes indexes{};
    CalcPoints(index, points, colors, indexes);
    // The blend works on the screen area of the current triangle, so the corners are projected
    // first. The rectangle has to be set before the triangle is drawn, and DoBlend follows the
    // drawing.
    if (blend) {
      TTrianglePoints projected;
      TrianglePointsTo2D(points, projected);
      TRect bounds;
      TriangleRect(projected, bounds);
      blend->SetRectangle(bounds);
    }
    Triangle3D(points, colors);
    if (blend) blend->DoBlend(Transparency);
  }
}

// Projects just the top left and bottom right corners and does not sort them, so in a turned view
// Left may exceed Right. RectFromRectZ gives the enclosing box instead.
TRect TCanvas3D::CalcRect3D(const TRect& R, int32_t Z) {
  const TPoint topLeft = Calculate3DPosition(R.Left, R.Top, Z);
  const TPoint bottomRight = Calculate3DPosition(R.Right, R.Bottom, Z);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

TPointArray TCanvas3D::Calc3DPoints(const TPointArray& Points, int32_t Z) {
  TPointArray result;
  result.reserve(Points.size());
  for (const TPoint& p : Points) result.push_back(Calculate3DPosition(p, Z));
  return result;
}

// The corners go around the rectangle from the top left, so they can be used as a polygon without
// crossing sides.
void TCanvas3D::FourPointsFromRect(const TRect& R, int32_t Z, TFourPoints& P) {
  P[0] = Calculate3DPosition(R.Left, R.Top, Z);
  P[1] = Calculate3DPosition(R.Right, R.Top, Z);
  P[2] = Calculate3DPosition(R.Right, R.Bottom, Z);
  P[3] = Calculate3DPosition(R.Left, R.Bottom, Z);
}

TRect TCanvas3D::RectFromRectZ(const TRect& R, int32_t Z) {
  TFourPoints corners;
  FourPointsFromRect(R, Z, corners);
  // Starting from a real corner rather than from zeros keeps the box from stretching to the
  // origin.
  TRect result{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const TPoint& p : corners) {
    result.Left = std::min(result.Left, p.x);
    result.Top = std::min(result.Top, p.y);
    result.Right = std::max(result.Right, p.x);
    result.Bottom = std::max(result.Bottom, p.y);
  }
  // Right and Bottom lie one past the last pixel: corners from 10 to 20 give 10 to 21.
  ++result.Right;
  ++result.Bottom;
  return result;
}

// The arrow is shaped on the flat canvas first and projected afterwards, so its head is sized
// before the view distorts it.
TPointArray TCanvas3D::GetArrowPoints(double ArrowPercent, TPoint FromPoint, TPoint ToPoint, int32_t ArrowWidth,
                                      int32_t ArrowHeight, int32_t Z) {
  return Calc3DPoints(TZadCanvas::GetArrowPoints(ArrowPercent, FromPoint, ToPoint, ArrowWidth, ArrowHeight), Z);
}

// Degrees start at the right and run counterclockwise on the screen unless clockWise is set. In a
// rectangle of 100 by 60 at the origin, 90 degrees gives (50, 0), or (50, 60) clockwise.
TPoint TCanvas3D::PointFromCircle(const TRect& Rect, double Degrees, int32_t zPos, bool clockWise) {
  const int32_t cx = (Rect.Left + Rect.Right) / 2;
  const int32_t cy = (Rect.Top + Rect.Bottom) / 2;
  const double hx = (Rect.Right - Rect.Left) * 0.5;
  const double hy = (Rect.Bottom - Rect.Top) * 0.5;
  const double a = Degrees * std::numbers::pi / 180;
  const int32_t dy = RoundInt(hy * std::sin(a));
  const TPoint p{cx + RoundInt(hx * std::cos(a)), clockWise ? cy + dy : cy - dy};
  // At depth 0 the flat point is returned without any projection.
  return zPos != 0 ? Calculate3DPosition(p, zPos) : p;
}

TPoint TCanvas3D::PointFromSpiral(const TRect& Rect, double Degrees, double Twist) {
  const int32_t cx = (Rect.Left + Rect.Right) / 2;
  const int32_t cy = (Rect.Top + Rect.Bottom) / 2;
  const double a = Degrees * std::numbers::pi / 180;
  // The radius starts at the smaller half side and grows by a factor of e for each 1 / Twist
  // radians. With a half side of 50 and a Twist of 0.1, a full turn gives 50 * 1.874, about 94
  // pixels; a Twist of 0 gives a circle.
  const double r = std::exp(a * Twist) * std::min((Rect.Right - Rect.Left) * 0.5, (Rect.Bottom - Rect.Top) * 0.5);
  return {cx + RoundInt(r * std::cos(a)), cy + RoundInt(r * std::sin(a))};
}

void TCanvas3D::RotatedEllipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Z, double Angle) {
  const double cx = (Left + Right) * 0.5, cy = (Top + Bottom) * 0.5;
  const double a = cx - Left, b = cy - Top;
  const double turn = Angle * std::numbers::pi / 180;
  const double sinTurn = std::sin(turn), cosTurn = std::cos(turn);
  TPointArray outline(kEllipsePoints);
  for (int32_t i = 0; i < kEllipsePoints; ++i) {
    // Dividing by one less than the count brings the last point back to the first. That closes the
    // outline, which matters when DrawOutline3D draws it as a polyline.
    const double t = i * 2 * std::numbers::pi / (kEllipsePoints - 1);
    const double u = a * std::sin(t), v = b * std::cos(t);
    // A positive Angle turns the ellipse counterclockwise on the screen, because pixel rows grow
    // downwards.
    outline[i] = {RoundInt(u * cosTurn + v * sinTurn + cx), RoundInt(-u * sinTurn + v * cosTurn + cy)};
  }
  DrawOutline3D(outline, Z);
}

// A clear brush with a visible pen needs only the line. A polyline does not close itself, so the
// caller's outline must end where it began.
void TCanvas3D::DrawOutline3D(const TPointArray& Outline, int32_t Z) {
  if (FBrush->Style() == bsClear && FPen->Style() != psClear)
    Polyline(Outline, Z);
  else
    PolygonWithZ(Outline, Z);
}

void TCanvas3D::TrianglePointsTo2D(const TTrianglePoints3D& P, TTrianglePoints& Result) {
  for (size_t i = 0; i < P.size(); ++i) Result[i] = Calculate3DPosition(P[i]);
}
