#include "platform/graphics/pen_stroke.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/graphics/vector_page.h"

namespace {

// A one-pixel geometric pen's own dashes grow by its caps: with round or
// square ends a dash of length 0 is a one-pixel dot and its gap one shorter.
std::vector<uint32_t> CappedUserStyle(const PenObject& pen) {
  std::vector<uint32_t> pattern = pen.UserStyle;
  if (!pen.IsGeometric() || (pen.Style & PS_ENDCAP_MASK) == PS_ENDCAP_FLAT) return pattern;
  for (size_t i = 0; i + 1 < pattern.size(); i += 2)
    if (pattern[i + 1] > 0) ++pattern[i], --pattern[i + 1];
  return pattern;
}

std::vector<uint32_t> CosmeticPattern(const PenObject& pen) {
  switch (pen.LineStyle()) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE: return {1, 1};
    case PS_USERSTYLE: return CappedUserStyle(pen);
    default: return {};
  }
}

TPoint RoundPoint(TPointF p) {
  return {int32_t(std::clamp(std::floor(p.x + 0.5), -1e9, 1e9)), int32_t(std::clamp(std::floor(p.y + 0.5), -1e9, 1e9))};
}

// Walks the dash pattern pixel by pixel.
class DashWalker {
 public:
  explicit DashWalker(std::vector<uint32_t> pattern) : FPattern(std::move(pattern)) {
    for (uint32_t& v : FPattern) v = std::min<uint32_t>(v, 1u << 16), FPeriod += v;
    if (FPeriod == 0) FPattern.clear();
  }
  // Passes over count pixels that are not drawn.
  void Skip(int64_t count) {
    if (FPattern.empty()) return;
    for (int64_t i = count % FPeriod; i > 0; --i) Next();
  }
  // True for a pixel of a dash, false for a gap; advances.
  bool Next() {
    if (FPattern.empty()) return true;
    while (FLeft == 0) {
      FIndex = (FIndex + 1) % FPattern.size();
      FLeft = FPattern[FIndex];
    }
    --FLeft;
    return FIndex % 2 == 0;
  }

 private:
  std::vector<uint32_t> FPattern;
  int64_t FPeriod = 0;
  size_t FIndex = size_t(-1);
  uint32_t FLeft = 0;
};

void StrokeCosmetic(DeviceContext& dc, PixelWriter& writer, const std::vector<TPointF>& points, bool closed) {
  const PenObject& pen = *dc.State.pen;
  COLORREF color = dc.PenColor();
  bool opaqueGaps = dc.State.bkMode == OPAQUE;
  DashWalker dashes(CosmeticPattern(pen));
  size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    TPoint a = RoundPoint(points[i]), b = RoundPoint(points[(i + 1) % points.size()]);
    int64_t walked = 0;  // pixels of this segment the dash pattern has passed
    ForEachLinePixel(a, b, writer.ClipBounds(), [&](int64_t step, TPoint p) {
      dashes.Skip(step - walked);
      walked = step + 1;
      if (dashes.Next())
        writer.Plot(p.x, p.y, color);
      else if (opaqueGaps)
        writer.Plot(p.x, p.y, dc.State.bkColor);
    });
    dashes.Skip(LineSteps(a, b) - walked);
  }
}

void AddPolyline(cairo_t* cr, const std::vector<TPointF>& points, bool closed) {
  for (size_t i = 0; i < points.size(); ++i)
    i == 0 ? cairo_move_to(cr, points[i].x, points[i].y) : cairo_line_to(cr, points[i].x, points[i].y);
  if (closed) cairo_close_path(cr);
}

double WidePenWidth(const DeviceContext& dc) { return std::max(1.0, std::round(dc.ScaleX(dc.State.pen->Width))); }

// The stroke of a wide pen through the centres of the pixels the points name:
// path, width, caps, joins and dashes.
void TraceWidePen(cairo_t* cr, const DeviceContext& dc, const std::vector<TPointF>& points, bool closed) {
  const PenObject& pen = *dc.State.pen;
  const double width = WidePenWidth(dc);
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  AddPolyline(cr, points, closed);
  cairo_restore(cr);
  cairo_set_line_width(cr, width);
  uint32_t cap = pen.Style & PS_ENDCAP_MASK, join = pen.Style & PS_JOIN_MASK;
  cairo_set_line_cap(cr, cap == PS_ENDCAP_FLAT ? CAIRO_LINE_CAP_BUTT
                         : cap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                   : CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, join == PS_JOIN_MITER ? CAIRO_LINE_JOIN_MITER
                          : join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                  : CAIRO_LINE_JOIN_ROUND);
  std::vector<double> dashes;
  if (pen.LineStyle() == PS_USERSTYLE) {
    for (uint32_t v : pen.UserStyle) dashes.push_back(dc.ScaleX(v));
  } else {
    for (uint32_t v : CosmeticPattern(pen)) dashes.push_back(v * width / 3);
  }
  if (!dashes.empty()) cairo_set_dash(cr, dashes.data(), int(dashes.size()), 0);
}

// A one-pixel pen on the vector side: a line one pixel wide through the
// pixel centres, its dashes as long as the pixel pattern's, its gaps first
// filled in the background colour when the background is opaque.
void TraceCosmeticPen(cairo_t* cr, const DeviceContext& dc, const std::vector<TPointF>& points, bool closed) {
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  AddPolyline(cr, points, closed);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  std::vector<double> dashes;
  for (uint32_t v : CosmeticPattern(*dc.State.pen)) dashes.push_back(v);
  if (dashes.empty()) return;
  if (dc.State.bkMode == OPAQUE) {
    SetSourceColor(cr, ApplyRop2(dc.State.rop2, dc.State.bkColor & 0xFFFFFF, 0));
    cairo_stroke_preserve(cr);
  }
  cairo_set_dash(cr, dashes.data(), int(dashes.size()), 0);
}

void StrokeWide(DeviceContext& dc, PixelWriter& writer, const std::vector<TPointF>& points, bool closed) {
  double width = WidePenWidth(dc);
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (TPointF p : points)
    minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
  double margin = width * 2 + 2;
  TRect box{int32_t(std::floor(std::max(minX - margin, -1e6))), int32_t(std::floor(std::max(minY - margin, -1e6))),
            int32_t(std::ceil(std::min(maxX + margin, 1e6))), int32_t(std::ceil(std::min(maxY + margin, 1e6)))};
  // The mask reaches two pixels beyond the clip: cairo may set a pixel at the
  // mask's edge where the stroke only passes near it, and that must not show.
  TRect reach = writer.ClipBounds();
  InflateRect(reach, 2, 2);
  TRect area;
  if (!IntersectRect(area, box, reach)) return;

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, area.Width(), area.Height());
  cairo_t* cr = cairo_create(mask);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_translate(cr, -area.Left, -area.Top);
  TraceWidePen(cr, dc, points, closed);
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(mask);

  const uint8_t* data = cairo_image_surface_get_data(mask);
  int32_t stride = cairo_image_surface_get_stride(mask);
  std::vector<std::vector<SpanRegion::Span>> rows(size_t(area.Height()));
  for (int32_t y = 0; y < area.Height(); ++y) {
    const uint8_t* row = data + size_t(y) * size_t(stride);
    for (int32_t x = 0; x < area.Width(); ++x) {
      if (!row[x]) continue;
      int32_t start = x;
      while (x < area.Width() && row[x]) ++x;
      rows[size_t(y)].push_back({area.Left + start, area.Left + x});
    }
  }
  cairo_surface_destroy(mask);
  writer.FillRegionColor(SpanRegion::FromRows(area.Top, std::move(rows)), dc.PenColor());
}

}  // namespace

int32_t PenDeviceWidth(const DeviceContext& dc) {
  return std::max(1, int32_t(std::lround(dc.ScaleX(dc.State.pen->Width))));
}

bool PenIsWide(const DeviceContext& dc) {
  const PenObject& pen = *dc.State.pen;
  return pen.IsGeometric() && PenDeviceWidth(dc) > 1;
}

bool PenIsSolidHairline(const DeviceContext& dc) {
  const uint32_t style = dc.State.pen->LineStyle();
  return (style == PS_SOLID || style == PS_INSIDEFRAME) && !PenIsWide(dc) && dc.State.rop2 == R2_COPYPEN;
}

void StrokePolyline(DeviceContext& dc, PixelWriter& writer, const std::vector<TPointF>& points, bool closed) {
  if (points.size() < 2 || dc.State.pen->LineStyle() == PS_NULL) return;
  std::optional<PixelWriter::VectorDrawn> drawn;
  if (VectorPage* page = writer.Vector(); page && IgnoresDestination(dc.State.rop2)) {
    CairoContext cr = page->Begin(writer.Clip());
    PenIsWide(dc) ? TraceWidePen(cr.get(), dc, points, closed) : TraceCosmeticPen(cr.get(), dc, points, closed);
    SetSourceColor(cr.get(), ApplyRop2(dc.State.rop2, dc.PenColor() & 0xFFFFFF, 0));
    cairo_stroke(cr.get());
    drawn.emplace(writer);
  }
  if (PenIsWide(dc))
    StrokeWide(dc, writer, points, closed);
  else
    StrokeCosmetic(dc, writer, points, closed);
}
