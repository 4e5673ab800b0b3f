// The GDI chart canvas's pies: 2D pies and donuts through GDI and paths,
// and 3D pie slices with walls, bevel and transparency, painted back to
// front.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/color_helpers.h"
#include "chart/canvas/zad_blend.h"
#include "chart/canvas/zad_canvas3d.h"
#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/gdi_shapes.h"
#include "platform/rtl/math.h"
#include "platform/rtl/scope_exit.h"

namespace {

// Draws pie slices and donuts, flat or with depth. Flat ones are GDI pies or recorded paths; with
// a gradient the path becomes a clip for the fill, and the outline is drawn afterwards. Pie3D
// instead builds polygons from points taken degree by degree along ellipses. It darkens the fill
// for the walls, paints them in an order chosen from where the slice's two ends lie on screen,
// then puts the colours back and adds the top face and the bevel. A translucent slice is drawn
// between the begin and end of a blend.
int32_t RoundInt(double value) { return static_cast<int32_t>(Round(value)); }

TRect Lowered(TRect r, int32_t by) {
  r.Top += by;
  r.Bottom += by;
  return r;
}

// An angle in whole degrees brought into 0..360.
int32_t Normalised(int32_t degrees) {
  while (degrees > 360) degrees -= 360;
  while (degrees < -360) degrees += 360;
  // An exact 360 stays 360 and does not become 0, so a slice from 0 to 360 keeps its span. 450
  // becomes 90 and -90 becomes 270.
  if (degrees < 0) degrees += 360;
  return degrees;
}

}  // namespace

void TZadCanvas3D::ClipToPath(HDC dc) {
  // PathToRegion needs a finished path and removes it from the context, so a caller that wants to
  // stroke the same outline has to record it again.
  PushClipRegion(dc, PathToRegion(dc), RGN_AND);
}

void TZadCanvas3D::Pie(const TRect& R, double StartAngle, double EndAngle) {
  const int32_t cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  auto ray = [&](double a) {
    // GDI uses these points only for the direction of the rays from the centre, so they may lie
    // outside the ellipse: for a box of 0 to 100, angle 0 gives (150, 50). The sine is subtracted
    // because screen y grows downwards.
    return TPoint{cx + RoundInt((R.Right - R.Left) * std::cos(a)), cy - RoundInt((R.Bottom - R.Top) * std::sin(a))};
  };
  const TPoint start = ray(StartAngle), end = ray(EndAngle);
  Pie(R.Left, R.Top, R.Right, R.Bottom, start.x, start.y, end.x, end.y);
}

void TZadCanvas3D::Pie(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3, int32_t X4,
                       int32_t Y4) {
  if (!HasGradientFill()) {
    ::Pie(ShapeDC(), X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    return;
  }
  HDC dc = ShapeDC();
  // Between BeginPath and EndPath the pie is only recorded and nothing appears on the canvas.
  BeginPath(dc);
  ::Pie(dc, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
  EndPath(dc);
  ClipToPath(dc);
  FillGradient({X1, Y1, X2, Y2});
  UnClipRectangle();
  WithClearBrush([&] { ::Pie(ShapeDC(), X1, Y1, X2, Y2, X3, Y3, X4, Y4); });
}

void TZadCanvas3D::Donut(int32_t XCenter, int32_t YCenter, int32_t XRadius, int32_t YRadius, double StartAngle,
                         double EndAngle, double HolePercent) {
  const double innerX = HolePercent * XRadius * 0.01, innerY = HolePercent * YRadius * 0.01;
  auto point = [&](double rx, double ry, double a) {
    return TPoint{XCenter + RoundInt(rx * std::cos(a)), YCenter - RoundInt(ry * std::sin(a))};
  };
  const TPoint outerStart = point(XRadius, YRadius, StartAngle), outerEnd = point(XRadius, YRadius, EndAngle);
  const TPoint innerStart = point(innerX, innerY, StartAngle), innerEnd = point(innerX, innerY, EndAngle);
  const int32_t holeX = RoundInt(innerX), holeY = RoundInt(innerY);
  HDC dc = ShapeDC();
  auto buildOutline = [&] {
    // ArcTo first draws a line from the current position to the start of its arc, so the position
    // is set to that start to avoid a stray line.
    MoveToEx(dc, outerStart.x, outerStart.y, nullptr);
    BeginPath(dc);
    const int32_t direction = SetArcDirection(dc, AD_COUNTERCLOCKWISE);
    ArcTo(dc, XCenter - XRadius, YCenter - YRadius, XCenter + XRadius, YCenter + YRadius, outerStart.x, outerStart.y,
          outerEnd.x, outerEnd.y);
    if (innerEnd != innerStart) {
      ::LineTo(dc, innerEnd.x, innerEnd.y);
      // The hole is traced back against the outer arc's direction, which makes the outline a
      // single ring segment that does not cross itself. The context's earlier direction is
      // restored below.
      SetArcDirection(dc, AD_CLOCKWISE);
      ArcTo(dc, XCenter - holeX, YCenter - holeY, XCenter + holeX, YCenter + holeY, innerEnd.x, innerEnd.y,
            innerStart.x, innerStart.y);
    }
    SetArcDirection(dc, direction);
    EndPath(dc);
  };
  buildOutline();
  if (!HasGradientFill()) {
    // Filling closes the figure back to the outer start.
    StrokeAndFillPath(dc);
    return;
  }
  ClipToPath(dc);
  FillGradient({XCenter - XRadius, YCenter - YRadius, XCenter + XRadius, YCenter + YRadius});
  UnClipRectangle();
  // Making the clip used up the path, so the outline is recorded a second time. The lambda holds
  // dc by reference and therefore uses the context fetched here. StrokePath leaves the inside
  // alone, so the gradient stays.
  dc = ShapeDC();
  buildOutline();
  StrokePath(dc);
}

void TZadCanvas3D::Pie3D(int32_t XCenter, int32_t YCenter, int32_t XRadius, int32_t YRadius, int32_t Z0, int32_t Z1,
                         double StartAngle, double EndAngle, bool DarkSides, bool DrawSides, int32_t DonutPercent,
                         TCustomZadGradient*, int32_t BevelPercent, TEdgeStyle EdgeStyle,
                         TZadTransparency Transparency) {
  const int32_t depth = Z1 - Z0;
  int32_t endAngle = RoundInt(EndAngle * 180 / std::numbers::pi);
  const int32_t startAngle = RoundInt(StartAngle * 180 / std::numbers::pi);
  // The end must not lie before the start. A slice from 300 to 60 degrees becomes 300 to 420, with
  // an extent of 120.
  if (startAngle > endAngle) endAngle += 360;
  const int32_t extent = endAngle - startAngle;
  const bool full = extent >= 360;
  const bool hasHole = DonutPercent > 0;
  const bool hasBevel = BevelPercent > 0;
  const bool translucent = Transparency > 0;

  const TRect top{XCenter - XRadius, YCenter - YRadius, XCenter + XRadius, YCenter + YRadius};
  const TRect bottom = Lowered(top, depth);
  const int32_t holeX = RoundInt(XRadius * DonutPercent * 0.01), holeY = RoundInt(YRadius * DonutPercent * 0.01);
  const TRect holeTop{XCenter - holeX, YCenter - holeY, XCenter + holeX, YCenter + holeY};
  const TRect holeBottom = Lowered(holeTop, depth);
  // The bevel's size in pixels comes from the depth: 20 percent of a depth of 50 gives 10. The top
  // face then shrinks by 10 on each side and the outer rim drops by 10, which leaves a slope
  // between them.
  const double m = BevelPercent * depth * 0.01;
  const TRect bevelBox{RoundInt(XCenter - (XRadius - m)), RoundInt(YCenter - (YRadius - m)), RoundInt(XCenter + XRadius - m),
                       RoundInt(YCenter + YRadius - m)};
  const TRect loweredOuter = Lowered(top, RoundInt(m));
  const TRect& outerTop = hasBevel ? loweredOuter : top;

  auto at = [&](const TRect& box, int32_t degrees) { return PointFromCircle(box, degrees, depth, false); };
  auto centre = [&](int32_t y) { return depth != 0 ? Calculate3DPosition(XCenter, y, depth) : TPoint{XCenter, y}; };
  const TPoint topCentre = centre(YCenter), bottomCentre = centre(YCenter + depth);
  // Points along box from one angle to another, one per degree.
  auto rim = [&](TPointArray& points, const TRect& box, int32_t from, int32_t to) {
    // Both ends are included, and the walk runs backwards when from is the larger. The strips and
    // the donut's hole rely on that to return along their second edge.
    const int32_t step = from <= to ? 1 : -1;
    for (int32_t a = from;; a += step) {
      points.push_back(at(box, a));
      if (a == to) break;
    }
  };
  // The face of a slice on the given boxes: centre, rim and back, the rim
  // alone for a whole disc, the rim and the hole's rim back for a donut.
  auto face = [&](const TRect& box, const TRect& hole, TPoint middle) {
    TPointArray points;
    if (!full && !hasHole) points.push_back(middle);
    rim(points, box, startAngle, endAngle);
    if (hasHole)
      rim(points, hole, endAngle, startAngle);
    else if (!full)
      points.push_back(middle);
    Polygon(points);
  };
  auto strip = [&](const TRect& upper, const TRect& lower, int32_t from, int32_t to) {
    TPointArray points;
    rim(points, upper, from, to);
    // The lower edge is followed in reverse, so the polygon goes round the wall without crossing
    // itself.
    rim(points, lower, to, from);
    Polygon(points);
  };
  auto radialWall = [&](int32_t angle) {
    // A whole disc has no cut faces. Otherwise they are painted on request, or when the slice is
    // translucent and they would show through.
    if (full || !(DrawSides || translucent)) return;
    TPointArray points{hasHole ? at(holeTop, angle) : topCentre};
    if (hasBevel) {
      points.push_back(at(bevelBox, angle));
      points.push_back(at(loweredOuter, angle));
    } else {
      points.push_back(at(top, angle));
    }
    points.push_back(at(bottom, angle));
    points.push_back(hasHole ? at(holeBottom, angle) : bottomCentre);
    Polygon(points);
  };

  const TPoint startPoint = at(top, startAngle), endPoint = at(top, endAngle);
  auto outerWall = [&] {
    // Angles from 180 to 360 are the front half, below the centre on screen. A slice from 300 to
    // 420 has e = 60: it starts in front and ends behind, so the wall is painted from 300 to 360,
    // and from 0 to 60 only if translucent.
    const int32_t s = Normalised(startAngle), e = Normalised(endAngle);
    const int32_t sY = startPoint.y, eY = endPoint.y, cY = topCentre.y;
    bool threeStrips = false;
    if (!translucent && sY < cY && eY < cY && extent < 180) {
      // The slice lies wholly behind the centre: no outer wall shows.
    } else if (cY < sY && eY < cY) {
      if (translucent) strip(outerTop, bottom, 0, e);
      if (s > 0) strip(outerTop, bottom, s, 360);
    } else if (sY < cY && cY < eY) {
      if (translucent) strip(outerTop, bottom, s, 180);
      strip(outerTop, bottom, 180, e);
    } else if (sY >= cY && cY < eY && extent > 180) {
      // Both ends lie in front and the slice goes round the back. From 300 to 240 the back half is
      // painted first, then 180 to 240 and 300 to 360, leaving the gap in front open.
      strip(outerTop, bottom, 0, 180);
      strip(outerTop, bottom, 180, e);
      if (s > 0) strip(outerTop, bottom, s, 360);
      threeStrips = true;
    } else {
      // An end below the start is taken a turn further, so that the strip runs forwards: 120 to 60
      // becomes 120 to 420.
      strip(outerTop, bottom, s, e < s ? e + 360 : e);
    }
    if (hasBevel && !threeStrips) strip(bevelBox, loweredOuter, s, e < s ? e + 360 : e);
  };
  auto innerWall = [&] {
    if (!hasHole) return;
    // The hole's wall faces the viewer at its far side, so a short slice lying wholly in front
    // hides it.
    if (!translucent && topCentre.y < startPoint.y && topCentre.y < endPoint.y && extent < 180) return;
    strip(holeTop, holeBottom, startAngle, endAngle);
  };

  const TColor base = SolidBaseColor();
  const TColor penColor = FPen->Color();
  TZadBlend* blend = nullptr;
  if (translucent) {
    // The blend covers the box as projected at the slice's depth, where its
    // points are drawn: the unprojected box missed the slice's top and right
    // edge in a 3D view, which then stayed opaque.
    auto project = [&](int32_t x, int32_t y) { return depth != 0 ? Calculate3DPosition(x, y, depth) : TPoint{x, y}; };
    const TPoint topLeft = project(top.Left, top.Top), bottomRight = project(top.Right, bottom.Bottom);
    blend = BeginBlending({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, Transparency);
  }
  // The blend ends when the function is left, after all the drawing below and also if an exception
  // cuts it short.
  const TScopeExit endBlending([this, blend] {
    if (blend) EndBlending(blend);
  });
  // The underside shows only through a translucent slice, and it goes first because the walls lie
  // over it.
  if (translucent) face(bottom, holeBottom, bottomCentre);
  if (DarkSides) {
    SetDarkFill(base, 32);
    // An outline in the fill's own colour is darkened with it, so that it does not stand out on
    // the walls.
    if (penColor == base) FPen->SetColor(DarkerColor(base, 32));
  }
  const int32_t cX = topCentre.x, sX = startPoint.x, eX = endPoint.x;
  auto start = [&] { radialWall(startAngle); };
  auto end = [&] { radialWall(endAngle); };
  if (cX < eX) {
    if (cX > sX || extent > 180) {
      innerWall(), start(), end(), outerWall();
    } else {
      // Later walls cover earlier ones. From 300 to 60 degrees both ends lie to the right of the
      // centre: the end wall is at the back and goes first, the start wall is in front and goes
      // last.
      end(), innerWall(), outerWall(), start();
    }
  } else if (cX > sX) {
    if (extent > 180)
      innerWall(), end(), start(), outerWall();
    else
      start(), innerWall(), outerWall(), end();
  } else if (extent > 180) {
    innerWall(), end(), outerWall(), start();
  } else {
    innerWall(), outerWall(), start(), end();
  }
  if (DarkSides) {
    if (FBrush->Style() == bsSolid)
      FBrush->SetColor(base);
    else
      SetBackColor(base);
    // penColor still holds the colour from before the darkening, so this test matches exactly the
    // case in which the pen was changed.
    if (penColor == base) FPen->SetColor(base);
  }
  if (!translucent) face(hasBevel ? bevelBox : top, holeTop, topCentre);
  if (hasBevel)
    DrawBevelLighting(EdgeStyle, depth, bevelBox, loweredOuter, holeTop, startAngle, endAngle, topCentre, hasHole);
}
