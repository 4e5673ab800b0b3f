/*
 * Draws lines, closed shapes, curves, single pixels and flood fills on a DC. Shape calls map
 * logical coordinates to device points, then either record a figure through PathAddFigure while a
 * path is open or paint through a PixelWriter. Closed shapes are filled with the brush and
 * outlined with the pen, within a device box whose right and bottom edges are exclusive. The calls
 * that continue from State.position, which is kept in logical units, move it whether they draw or
 * record. FillRect, FrameRect and the flood fills paint as a plain copy and take no notice of an
 * open path.
 */
#include "platform/graphics/gdi_shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/graphics/gdi_paths.h"
#include "platform/graphics/pen_stroke.h"
#include "platform/graphics/raster.h"

namespace {

// ToDevice answers whole pixels, so these doubles hold integers; fractions come in later from arcs
// and curves.
TPointF Device(const DeviceContext& dc, int32_t x, int32_t y) {
  TPoint p = dc.ToDevice({x, y});
  return {double(p.x), double(p.y)};
}

std::vector<TPointF> DevicePoints(const DeviceContext& dc, const TPoint* points, int32_t count) {
  std::vector<TPointF> out;
  // A negative count would turn into a huge size_t, so it is clamped to zero and gives an empty
  // list.
  out.reserve(size_t(std::max(count, 0)));
  for (int32_t i = 0; i < count; ++i) out.push_back(Device(dc, points[i].x, points[i].y));
  return out;
}

// The device box of a shape given by two logical corners.
TRect DeviceBox(const DeviceContext& dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  TPoint a = dc.ToDevice({left, top}), b = dc.ToDevice({right, bottom});
  return NormalizedRect({a.x, a.y, b.x, b.y});
}

bool PenIsNull(const DeviceContext& dc) { return dc.State.pen->LineStyle() == PS_NULL; }

// A plain one-pixel pen whose outline is exactly the shape's border pixels.
bool PenIsPlain(const DeviceContext& dc) {
  uint32_t style = dc.State.pen->LineStyle();
  // Dashed pens must show their gaps, which a filled border could not do, so they are stroked
  // instead.
  return !PenIsWide(dc) && (style == PS_SOLID || style == PS_INSIDEFRAME);
}

// Shrinks a box so that an inside-frame pen stays within it.
TRect InsideFrame(const DeviceContext& dc, TRect box) {
  if (dc.State.pen->LineStyle() != PS_INSIDEFRAME || !PenIsWide(dc)) return box;
  int32_t w = PenDeviceWidth(dc);
  // The insets add up to w - 1. For w = 4 a box from 0 to 10 becomes 2 to 9, so the outline runs
  // from pixel 2 to pixel 8, with two pixels left over before it and one after it.
  return {box.Left + w / 2, box.Top + w / 2, box.Right - (w - 1) / 2, box.Bottom - (w - 1) / 2};
}

// Fills an area with the brush and outlines it with the pen. With a plain pen
// the outline is the area's border; otherwise the outline polyline is stroked.
void DrawClosedShape(DeviceContext& dc, const SpanRegion& area, const std::vector<TPointF>& outline) {
  PixelWriter writer(dc);
  // With no outline the brush takes the whole area; the callers have already cut the right column
  // and bottom row off the box.
  if (PenIsNull(dc)) {
    writer.FillRegion(area, *dc.State.brush);
    return;
  }
  if (PenIsPlain(dc)) {
    SpanRegion border = RegionBorder(area);
    // Brush and pen get separate pixels, because painting one twice would show under a mix mode
    // such as XOR.
    writer.FillRegion(SpanRegion::Combine(area, border, RegionOp::Diff), *dc.State.brush);
    writer.FillRegionColor(border, dc.PenColor());
    return;
  }
  // The brush goes first so that the pen lies on top where they overlap.
  writer.FillRegion(area, *dc.State.brush);
  StrokePolyline(dc, writer, outline, true);
}

// The one-pixel border of a non-empty box: its top and bottom rows, and its
// left and right columns between them, each pixel once.
void FillBoxBorder(PixelWriter& writer, const TRect& box, COLORREF color) {
  writer.FillRectColor({box.Left, box.Top, box.Right, box.Top + 1}, color);
  // A box one row high is finished here; the bottom edge would paint the same row again.
  if (box.Height() < 2) return;
  writer.FillRectColor({box.Left, box.Bottom - 1, box.Right, box.Bottom}, color);
  writer.FillRectColor({box.Left, box.Top + 1, box.Left + 1, box.Bottom - 1}, color);
  // In a box one column wide the left edge has painted it all. A 4 x 3 box takes 4 + 4 + 1 + 1 =
  // 10 pixels.
  if (box.Width() > 1) writer.FillRectColor({box.Right - 1, box.Top + 1, box.Right, box.Bottom - 1}, color);
}

std::vector<TPointF> BoxOutline(const TRect& box) {
  // The box edges are exclusive, so a box from 0 to 10 has its outline's right side at 9.
  double r = box.Right - 1, b = box.Bottom - 1;
  return {{double(box.Left), double(box.Top)}, {r, double(box.Top)}, {r, b}, {double(box.Left), b}};
}

std::vector<TPointF> EllipseOutline(const TRect& box) {
  // In doubles: boxes from outside input may span the whole integer range.
  TPointF centre{(double(box.Left) + box.Right - 1) / 2.0, (double(box.Top) + box.Bottom - 1) / 2.0};
  // Start and end ray are the same, which asks for the whole ellipse rather than a part.
  TPointF ray{centre.x + 1, centre.y};
  auto points = ArcPoints(centre, (double(box.Right) - box.Left - 1) / 2.0, (double(box.Bottom) - box.Top - 1) / 2.0,
                          ray, ray, false);
  // The callers treat the outline as closed, so a last point back at the start would be a
  // duplicate.
  if (!points.empty()) points.pop_back();
  return points;
}

// The arc of a box between two rays, in pixel-index space.
std::vector<TPointF> BoxArc(const DeviceContext& dc, const TRect& box, TPointF start, TPointF end) {
  // A box from 0 to 10 gets centre 4.5 and radius 4.5, so the arc reaches from pixel 0 to pixel 9.
  TPointF centre{(double(box.Left) + box.Right - 1) / 2.0, (double(box.Top) + box.Bottom - 1) / 2.0};
  return ArcPoints(centre, (double(box.Right) - box.Left - 1) / 2.0, (double(box.Bottom) - box.Top - 1) / 2.0, start, end,
                   dc.State.arcDirection == AD_CLOCKWISE);
}

enum class ArcShape { Open, Pie, Chord };

// Shared by Arc, Pie and Chord. The points (xs, ys) and (xe, ye) set the rays that bound the arc
// and need not lie on it.
BOOL ArcShapeImpl(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs, int32_t ys,
                  int32_t xe, int32_t ye, ArcShape shape) {
  if (!IsDC(dc)) return FALSE;
  TRect box = DeviceBox(*dc, left, top, right, bottom);
  // Without a pen a filled shape loses its right column and bottom row; an open arc has no fill
  // and keeps its box.
  if (shape != ArcShape::Open && PenIsNull(*dc)) --box.Right, --box.Bottom;
  // An empty box counts as success, with nothing drawn or recorded.
  if (box.Width() < 1 || box.Height() < 1) return TRUE;
  std::vector<TPointF> arc = BoxArc(*dc, box, Device(*dc, xs, ys), Device(*dc, xe, ye));
  // Closing the figure joins the arc's ends. A pie goes by way of the centre, while a chord runs
  // straight across and needs no extra point.
  if (shape == ArcShape::Pie) arc.push_back({(box.Left + box.Right - 1) / 2.0, (box.Top + box.Bottom - 1) / 2.0});
  if (dc->PathOpen) {
    PathAddFigure(*dc, arc, shape != ArcShape::Open, false);
    return TRUE;
  }
  if (shape == ArcShape::Open) {
    PixelWriter writer(*dc);
    StrokePolyline(*dc, writer, arc, false);
    return TRUE;
  }
  std::vector<TPointF> filled = arc;
  // Sampling at integer points leaves out the right and bottom border; the pen covers it.
  if (PenIsNull(*dc))
    for (TPointF& p : filled) p.x += 0.5, p.y += 0.5;
  PixelWriter writer(*dc);
  // The clip bounds limit the scan to the part that can be painted.
  writer.FillRegion(ScanPolygons({filled}, FillRule::Alternate, writer.ClipBounds()), *dc->State.brush);
  StrokePolyline(*dc, writer, arc, true);
  return TRUE;
}

void SetPosition(DeviceContext& dc, TPoint logical) { dc.State.position = logical; }

}  // namespace

BOOL MoveToEx(HDC dc, int32_t x, int32_t y, TPoint* previous) {
  if (!IsDC(dc)) return FALSE;
  if (previous) *previous = dc->State.position;
  SetPosition(*dc, {x, y});
  // Starts a figure of one point, which a following line extends or another MoveToEx replaces.
  if (dc->PathOpen) PathAddFigure(*dc, {Device(*dc, x, y)}, false, false);
  return TRUE;
}

BOOL LineTo(HDC dc, int32_t x, int32_t y) {
  if (!IsDC(dc)) return FALSE;
  // The start must be read before SetPosition overwrites it.
  TPoint from = dc->State.position;
  std::vector<TPointF> line{Device(*dc, from.x, from.y), Device(*dc, x, y)};
  SetPosition(*dc, {x, y});
  if (dc->PathOpen) {
    PathAddFigure(*dc, line, false, true);
    return TRUE;
  }
  PixelWriter writer(*dc);
  StrokePolyline(*dc, writer, line, false);
  return TRUE;
}

// Unlike PolylineTo, this neither uses nor moves the current position, and in a path it starts a
// figure of its own.
BOOL Polyline(HDC dc, const TPoint* points, int32_t count) {
  if (!IsDC(dc) || count < 2 || !points) return FALSE;
  std::vector<TPointF> device = DevicePoints(*dc, points, count);
  if (dc->PathOpen) {
    PathAddFigure(*dc, device, false, false);
    return TRUE;
  }
  PixelWriter writer(*dc);
  StrokePolyline(*dc, writer, device, false);
  return TRUE;
}

BOOL PolylineTo(HDC dc, const TPoint* points, int32_t count) {
  if (!IsDC(dc) || count < 1 || !points) return FALSE;
  TPoint from = dc->State.position;
  // The current position becomes the first point, so one given point is enough for a line.
  std::vector<TPointF> device{Device(*dc, from.x, from.y)};
  for (TPointF p : DevicePoints(*dc, points, count)) device.push_back(p);
  SetPosition(*dc, points[count - 1]);
  if (dc->PathOpen) {
    PathAddFigure(*dc, device, false, true);
    return TRUE;
  }
  PixelWriter writer(*dc);
  StrokePolyline(*dc, writer, device, false);
  return TRUE;
}

BOOL PolyPolyline(HDC dc, const TPoint* points, const uint32_t* counts, int32_t polylines) {
  if (!IsDC(dc) || !points || !counts || polylines < 1) return FALSE;
  for (int32_t i = 0; i < polylines; ++i) {
    // A count below 2 ends the loop with FALSE; the polylines before it are already drawn or
    // recorded.
    if (!Polyline(dc, points, int32_t(counts[i]))) return FALSE;
    points += counts[i];
  }
  return TRUE;
}

BOOL PolyPolygon(HDC dc, const TPoint* points, const int32_t* counts, int32_t polygons) {
  if (!IsDC(dc) || !points || !counts || polygons < 1) return FALSE;
  std::vector<std::vector<TPointF>> device;
  for (int32_t i = 0; i < polygons; ++i) {
    // The counts are checked before painting or recording starts, so a bad one leaves the DC
    // unchanged.
    if (counts[i] < 2) return FALSE;
    device.push_back(DevicePoints(*dc, points, counts[i]));
    points += counts[i];
  }
  if (dc->PathOpen) {
    for (const auto& polygon : device) PathAddFigure(*dc, polygon, true, false);
    return TRUE;
  }
  PixelWriter writer(*dc);
  FillRule rule = dc->State.polyFillMode == WINDING ? FillRule::Winding : FillRule::Alternate;
  // The polygons are scanned as one set, so a square inside another becomes a hole under the
  // alternate rule. Filled one by one, the hole would be painted over.
  writer.FillRegion(ScanPolygons(device, rule, writer.ClipBounds()), *dc->State.brush);
  for (const auto& polygon : device) StrokePolyline(*dc, writer, polygon, true);
  return TRUE;
}

BOOL Polygon(HDC dc, const TPoint* points, int32_t count) { return PolyPolygon(dc, points, &count, 1); }

BOOL Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!IsDC(dc)) return FALSE;
  TRect box = DeviceBox(*dc, left, top, right, bottom);
  if (dc->PathOpen) {
    PathAddFigure(*dc, BoxOutline(box), true, false);
    return TRUE;
  }
  // Without a pen the right column and bottom row stay unpainted: a box from 0 to 10 fills pixels
  // 0 to 8.
  if (PenIsNull(*dc)) --box.Right, --box.Bottom;
  if (IsRectEmpty(box)) return TRUE;
  box = InsideFrame(*dc, box);
  PixelWriter writer(*dc);
  if (PenIsNull(*dc)) {
    writer.FillRect(box, *dc->State.brush);
    return TRUE;
  }
  // The outermost pixels belong to the outline, so the brush stays one pixel inside and a hairline
  // border does not paint over it.
  writer.FillRect({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, *dc->State.brush);
  if (PenIsSolidHairline(*dc)) {
    // The same pixels as stroking the outline, a span at a time.
    FillBoxBorder(writer, box, dc->PenColor());
    return TRUE;
  }
  StrokePolyline(*dc, writer, BoxOutline(box), true);
  return TRUE;
}

BOOL RoundRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height) {
  if (!IsDC(dc)) return FALSE;
  TRect box = DeviceBox(*dc, left, top, right, bottom);
  if (PenIsNull(*dc)) --box.Right, --box.Bottom;
  if (IsRectEmpty(box)) return TRUE;
  box = InsideFrame(*dc, box);
  int32_t cw = int32_t(std::lround(dc->ScaleX(width)));
  // The ratio of the extents turns the logical height into pixels, and abs allows for a flipped
  // axis: height 10 with extents -2 over 1 gives 20.
  int32_t ch = int32_t(std::lround(std::abs(double(height) * dc->State.viewportExt.cy / dc->State.windowExt.cy)));
  SpanRegion area = ScanRoundRect(box, cw, ch);
  // The outline polyline follows the area's boundary row by row.
  std::vector<TPointF> left_side, right_side;
  for (const auto& band : area.Bands())
    for (int32_t y = band.top; y < band.bottom; ++y) {
      left_side.push_back({double(band.spans.front().x0), double(y)});
      // x1 is exclusive, so a span from 3 to 8 gives 3 on the left side and 7 on the right.
      right_side.push_back({double(band.spans.back().x1 - 1), double(y)});
    }
  // Going down the right side and back up the left makes one loop that does not cross itself.
  std::vector<TPointF> outline(right_side.begin(), right_side.end());
  outline.insert(outline.end(), left_side.rbegin(), left_side.rend());
  if (dc->PathOpen) {
    PathAddFigure(*dc, outline, true, false);
    return TRUE;
  }
  DrawClosedShape(*dc, area, outline);
  return TRUE;
}

BOOL Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!IsDC(dc)) return FALSE;
  TRect box = DeviceBox(*dc, left, top, right, bottom);
  if (dc->PathOpen) {
    PathAddFigure(*dc, EllipseOutline(box), true, false);
    return TRUE;
  }
  if (PenIsNull(*dc)) --box.Right, --box.Bottom;
  if (IsRectEmpty(box)) return TRUE;
  box = InsideFrame(*dc, box);
  // Scanned one pixel beyond the clip so that a pixel at the clip's edge is a
  // border pixel only where the ellipse itself ends, never where the clip cuts it.
  TRect scanned = dc->EffectiveClip().Bounds();
  InflateRect(scanned, 1, 1);
  DrawClosedShape(*dc, ScanEllipse(box, scanned), EllipseOutline(box));
  return TRUE;
}

BOOL Arc(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  return ArcShapeImpl(dc, l, t, r, b, xs, ys, xe, ye, ArcShape::Open);
}

BOOL ArcTo(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  if (!IsDC(dc)) return FALSE;
  TRect box = DeviceBox(*dc, l, t, r, b);
  TPoint from = dc->State.position;
  // With the old position in front, a straight line leads to the start of the arc. It also keeps
  // the list from being empty, so back() is valid even if the arc has no points.
  std::vector<TPointF> points{Device(*dc, from.x, from.y)};
  for (TPointF p : BoxArc(*dc, box, Device(*dc, xs, ys), Device(*dc, xe, ye))) points.push_back(p);
  // The position moves to the arc's end, rounded to a pixel and mapped back to logical units.
  TPoint end = dc->ToLogical({int32_t(std::lround(points.back().x)), int32_t(std::lround(points.back().y))});
  SetPosition(*dc, end);
  if (dc->PathOpen) {
    PathAddFigure(*dc, points, false, true);
    return TRUE;
  }
  PixelWriter writer(*dc);
  StrokePolyline(*dc, writer, points, false);
  return TRUE;
}

BOOL Pie(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  return ArcShapeImpl(dc, l, t, r, b, xs, ys, xe, ye, ArcShape::Pie);
}

BOOL Chord(HDC dc, int32_t l, int32_t t, int32_t r, int32_t b, int32_t xs, int32_t ys, int32_t xe, int32_t ye) {
  return ArcShapeImpl(dc, l, t, r, b, xs, ys, xe, ye, ArcShape::Chord);
}

namespace {
std::vector<TPointF> FlattenCurves(const std::vector<TPointF>& p) {
  std::vector<TPointF> out{p[0]};
  // Neighbouring curves share a point: seven points give one curve over points 0 to 3 and one over
  // 3 to 6. p must not be empty, which the count checks in PolyBezier and PolyBezierTo ensure.
  for (size_t i = 1; i + 2 < p.size(); i += 3) FlattenBezier(p[i - 1], p[i], p[i + 1], p[i + 2], out);
  return out;
}
// Expects 3n + 1 device points. The flag continues matters for an open path; when painting, the
// points already include the start.
BOOL DrawBeziers(HDC dc, std::vector<TPointF> device, bool continues) {
  std::vector<TPointF> flat = FlattenCurves(device);
  if (dc->PathOpen) {
    PathAddFigure(*dc, flat, false, continues);
    return TRUE;
  }
  PixelWriter writer(*dc);
  StrokePolyline(*dc, writer, flat, false);
  return TRUE;
}
}  // namespace

BOOL PolyBezier(HDC dc, const TPoint* points, int32_t count) {
  // One start point and three more for each curve: 4, 7, 10 and so on.
  if (!IsDC(dc) || !points || count < 4 || (count - 1) % 3 != 0) return FALSE;
  return DrawBeziers(dc, DevicePoints(*dc, points, count), false);
}

BOOL PolyBezierTo(HDC dc, const TPoint* points, int32_t count) {
  // The current position supplies the start point, so the count is a plain multiple of three here.
  if (!IsDC(dc) || !points || count < 3 || count % 3 != 0) return FALSE;
  TPoint from = dc->State.position;
  std::vector<TPointF> device{Device(*dc, from.x, from.y)};
  for (TPointF p : DevicePoints(*dc, points, count)) device.push_back(p);
  SetPosition(*dc, points[count - 1]);
  return DrawBeziers(dc, std::move(device), true);
}

// A point outside the clip answers CLR_INVALID. Masking to 24 bits keeps valid answers apart from
// that value, which SetPixelV relies on.
COLORREF SetPixel(HDC dc, int32_t x, int32_t y, COLORREF color) {
  if (!IsDC(dc)) return CLR_INVALID;
  TPoint p = dc->ToDevice({x, y});
  PixelWriter writer(*dc);
  if (!writer.Visible(p.x, p.y)) return CLR_INVALID;
  writer.Plot(p.x, p.y, color & 0xFFFFFF, R2_COPYPEN);
  return color & 0xFFFFFF;
}

BOOL SetPixelV(HDC dc, int32_t x, int32_t y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }

COLORREF GetPixel(HDC dc, int32_t x, int32_t y) {
  if (!IsDC(dc)) return CLR_INVALID;
  TPoint p = dc->ToDevice({x, y});
  PixelWriter writer(*dc);
  if (!writer.Visible(p.x, p.y)) return CLR_INVALID;
  return PixelToColorRef(writer.PixelAt(p.x, p.y));
}

HBRUSH GetSysColorBrush(int32_t index) {
  static auto& brushes = *new std::map<int32_t, HBRUSH>;  // process lifetime, like stock objects
  if (index < 0 || index >= COLOR_COUNT) return nullptr;
  HBRUSH& brush = brushes[index];
  if (!brush) {
    brush = CreateSolidBrush(0);
    brush->MarkStock();
  }
  // Set on each call, so the one shared brush per index follows a changed system color; whoever
  // still holds the brush sees the change too.
  brush->Color = GetSysColor(index);
  return brush;
}

namespace {

// Win32 lets a color index plus one stand in for a brush handle: the value 6 means index 5. The
// range is tested first so that such a number is not taken for a pointer.
HBRUSH ResolveBrush(HBRUSH brush) {
  auto value = reinterpret_cast<uintptr_t>(brush);
  if (value >= 1 && value <= uintptr_t(COLOR_COUNT)) return GetSysColorBrush(int32_t(value) - 1);
  return GdiCast<BrushObject>(brush, GdiKind::Brush);
}

// Paints a device region with a brush, unaffected by the DC's ROP2.
void PatCopy(DeviceContext& dc, const SpanRegion& region, const BrushObject& brush) {
  // Set before the writer exists and restored after it is gone, so the fill runs wholly in copy
  // mode.
  int32_t rop = dc.State.rop2;
  dc.State.rop2 = R2_COPYPEN;
  {
    PixelWriter writer(dc);
    writer.FillRegion(region, brush);
  }
  dc.State.rop2 = rop;
}

}  // namespace

int32_t FillRect(HDC dc, const TRect* rect, HBRUSH brush) {
  HBRUSH b = ResolveBrush(brush);
  if (!IsDC(dc) || !rect || !b) return 0;
  PatCopy(*dc, SpanRegion(DeviceBox(*dc, rect->Left, rect->Top, rect->Right, rect->Bottom)), *b);
  return 1;
}

int32_t FrameRect(HDC dc, const TRect* rect, HBRUSH brush) {
  HBRUSH b = ResolveBrush(brush);
  if (!IsDC(dc) || !rect || !b) return 0;
  TRect box = DeviceBox(*dc, rect->Left, rect->Top, rect->Right, rect->Bottom);
  if (IsRectEmpty(box)) return 1;
  // Taking out the inner box leaves a border one pixel wide: in a middle row, 0 to 10 without 1 to
  // 9 leaves pixels 0 and 9.
  SpanRegion frame = SpanRegion::Combine(SpanRegion(box), SpanRegion({box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}),
                                         RegionOp::Diff);
  PatCopy(*dc, frame, *b);
  return 1;
}

BOOL InvertRect(HDC dc, const TRect* rect) {
  if (!IsDC(dc) || !rect) return FALSE;
  TRect box = DeviceBox(*dc, rect->Left, rect->Top, rect->Right, rect->Bottom);
  PixelWriter writer(*dc);
  // Pixels are changed in place, so the box is cut to the clip first. Inverting the same box twice
  // restores it, as the XOR undoes itself.
  writer.Clip().Intersected(SpanRegion(box)).ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) writer.Pixel(x, y) ^= 0x00FFFFFFu;
  });
  return TRUE;
}

BOOL FloodFill(HDC dc, int32_t x, int32_t y, COLORREF border) { return ExtFloodFill(dc, x, y, border, FLOODFILLBORDER); }

// Collects the area from a stack of seed points and paints it at the end. A seed grows into a full
// horizontal run, which then seeds the rows above and below.
BOOL ExtFloodFill(HDC dc, int32_t x, int32_t y, COLORREF color, uint32_t type) {
  if (!IsDC(dc)) return FALSE;
  TPoint start = dc->ToDevice({x, y});
  SpanRegion filled;
  {
    PixelWriter writer(*dc);
    if (!writer.Visible(start.x, start.y)) return FALSE;
    TRect bounds = writer.ClipBounds();
    uint32_t key = ColorRefToPixel(color) & 0xFFFFFF;
    auto fillable = [&](int32_t px, int32_t py) {
      if (!writer.Visible(px, py)) return false;
      bool same = (writer.PixelAt(px, py) & 0xFFFFFF) == key;
      // FLOODFILLSURFACE spreads across the given color; other types spread until they meet it.
      return type == FLOODFILLSURFACE ? same : !same;
    };
    if (!fillable(start.x, start.y)) return FALSE;
    int32_t w = bounds.Width();
    std::vector<bool> seen(size_t(w) * size_t(bounds.Height()));
    std::vector<std::vector<SpanRegion::Span>> rows(size_t(bounds.Height()));
    std::vector<TPoint> stack{start};
    while (!stack.empty()) {
      TPoint p = stack.back();
      stack.pop_back();
      // seen is one flat array over the clip bounds: with bounds 10 wide starting at (5, 5), pixel
      // (7, 6) has index 1 * 10 + 2 = 12.
      size_t index = size_t(p.y - bounds.Top) * size_t(w) + size_t(p.x - bounds.Left);
      // A run pushes every open pixel next to it, so many seeds fall in a run already taken.
      // Skipping them avoids repeated spans and lets the loop end.
      if (seen[index] || !fillable(p.x, p.y)) continue;
      int32_t x0 = p.x, x1 = p.x + 1;
      while (x0 - 1 >= bounds.Left && fillable(x0 - 1, p.y)) --x0;
      while (x1 < bounds.Right && fillable(x1, p.y)) ++x1;
      for (int32_t i = x0; i < x1; ++i) seen[size_t(p.y - bounds.Top) * size_t(w) + size_t(i - bounds.Left)] = true;
      rows[size_t(p.y - bounds.Top)].push_back({x0, x1});
      for (int32_t ny : {p.y - 1, p.y + 1}) {
        // Keeps the indexes into seen and rows within the clip bounds.
        if (ny < bounds.Top || ny >= bounds.Bottom) continue;
        for (int32_t i = x0; i < x1; ++i)
          if (!seen[size_t(ny - bounds.Top) * size_t(w) + size_t(i - bounds.Left)] && fillable(i, ny))
            stack.push_back({i, ny});
      }
    }
    filled = SpanRegion::FromRows(bounds.Top, std::move(rows));
  }
  // Painting waits until the search is over, since new brush pixels would change the color tests
  // midway.
  PatCopy(*dc, filled, *dc->State.brush);
  return TRUE;
}
