/*
 * Keeps the path of a device context. Figures of device-unit points gather in dc.Path while
 * PathOpen is set, and EndPath makes them a finished path by setting PathValid. The stroke, fill,
 * clip and region calls accept a finished path alone and empty it on success, so it serves one of
 * them. WidenPath instead swaps the figures for new ones and leaves the path finished.
 */
#include "platform/graphics/gdi_paths.h"

#include "platform/graphics/gdi_regions.h"
#include "platform/graphics/pen_stroke.h"
#include "platform/graphics/raster.h"

namespace {

bool Finished(HDC dc) { return IsDC(dc) && !dc->PathOpen && dc->PathValid; }

void Discard(DeviceContext& dc) {
  dc.Path.clear();
  dc.PathValid = false;
}

FillRule Rule(const DeviceContext& dc) {
  return dc.State.polyFillMode == WINDING ? FillRule::Winding : FillRule::Alternate;
}

}  // namespace

void PathAddFigure(DeviceContext& dc, const std::vector<TPointF>& points, bool closed, bool continues) {
  if (points.empty()) return;
  // The first point of a continuing figure repeats the end of the open one, so it is skipped:
  // {(1,1)} from a MoveTo plus {(1,1), (5,1)} from a LineTo gives two points, not three. After a
  // closed figure the points start a new one whole.
  if (continues && !dc.Path.empty() && !dc.Path.back().closed && !dc.Path.back().points.empty()) {
    auto& figure = dc.Path.back().points;
    figure.insert(figure.end(), points.begin() + 1, points.end());
    return;
  }
  // A lone MoveTo starts a figure that the next line continues.
  if (!dc.Path.empty() && dc.Path.back().points.size() == 1 && !dc.Path.back().closed) dc.Path.pop_back();
  dc.Path.push_back({points, closed});
}

SpanRegion PathArea(const DeviceContext& dc) {
  std::vector<std::vector<TPointF>> polygons;
  // The closed flag is not looked at, so open figures count as areas too; one or two points
  // enclose nothing.
  for (const PathFigure& figure : dc.Path)
    if (figure.points.size() > 2) polygons.push_back(figure.points);
  return ScanPolygons(polygons, Rule(dc));
}

BOOL BeginPath(HDC dc) {
  if (!IsDC(dc)) return FALSE;
  // A second BeginPath drops what was recorded and starts again.
  Discard(*dc);
  dc->PathOpen = true;
  return TRUE;
}

BOOL EndPath(HDC dc) {
  if (!IsDC(dc) || !dc->PathOpen) return FALSE;
  dc->PathOpen = false;
  dc->PathValid = true;
  return TRUE;
}

BOOL AbortPath(HDC dc) {
  if (!IsDC(dc)) return FALSE;
  dc->PathOpen = false;
  Discard(*dc);
  return TRUE;
}

BOOL CloseFigure(HDC dc) {
  if (!IsDC(dc) || !dc->PathOpen || dc->Path.empty()) return FALSE;
  dc->Path.back().closed = true;
  return TRUE;
}

BOOL StrokePath(HDC dc) {
  if (!Finished(dc)) return FALSE;
  {
    PixelWriter writer(*dc);
    for (const PathFigure& figure : dc->Path) StrokePolyline(*dc, writer, figure.points, figure.closed);
  }
  Discard(*dc);
  return TRUE;
}

BOOL FillPath(HDC dc) {
  if (!Finished(dc)) return FALSE;
  {
    PixelWriter writer(*dc);
    writer.FillRegion(PathArea(*dc), *dc->State.brush);
  }
  Discard(*dc);
  return TRUE;
}

BOOL StrokeAndFillPath(HDC dc) {
  if (!Finished(dc)) return FALSE;
  {
    PixelWriter writer(*dc);
    writer.FillRegion(PathArea(*dc), *dc->State.brush);
    for (const PathFigure& figure : dc->Path) StrokePolyline(*dc, writer, figure.points, figure.closed);
  }
  Discard(*dc);
  return TRUE;
}

BOOL WidenPath(HDC dc) {
  if (!Finished(dc)) return FALSE;
  // Stroke into a scratch bitmap of the DC's size, then keep the covered spans
  // as rectangles, which fill, clip and convert exactly as the stroke covered.
  TRect bounds = dc->DeviceBounds();
  // An empty device area still gets a bitmap of one pixel. If creation fails, the path stays as it
  // was.
  HBITMAP scratch = CreateBitmap(std::max(bounds.Width(), 1), std::max(bounds.Height(), 1), 1, 32, nullptr);
  if (!scratch) return FALSE;
  // The same pen in white marks the covered pixels on black.
  auto* marker = new PenObject;
  marker->Style = dc->State.pen->Style, marker->Width = dc->State.pen->Width;
  marker->UserStyle = dc->State.pen->UserStyle, marker->Color = 0xFFFFFF;
  HDC memory = CreateCompatibleDC(dc);
  SelectObject(memory, scratch);
  SelectObject(memory, marker);
  // The path is in device units already, so the extents matter for scaling the pen, not the
  // points.
  memory->State.viewportExt = dc->State.viewportExt;
  memory->State.windowExt = dc->State.windowExt;
  // Gaps of a dashed pen stay black and so drop out of the widened path.
  memory->State.bkMode = TRANSPARENT;
  std::vector<std::vector<SpanRegion::Span>> rows(size_t(bounds.Height()));
  {
    PixelWriter writer(*memory);
    for (const PathFigure& figure : dc->Path) StrokePolyline(*memory, writer, figure.points, figure.closed);
    for (int32_t y = 0; y < bounds.Height(); ++y)
      for (int32_t x = 0; x < bounds.Width(); ++x) {
        if ((writer.PixelAt(x, y) & 0xFFFFFF) == 0) continue;
        // White pixels 3 and 4 give the span {3, 5}, end exclusive, which becomes a rectangle from
        // x 3 to 5.
        int32_t start = x;
        while (x < bounds.Width() && (writer.PixelAt(x, y) & 0xFFFFFF) != 0) ++x;
        rows[size_t(y)].push_back({start, x});
      }
  }
  // The DC goes first, since GDI objects must not be deleted while selected into one.
  DeleteDC(memory);
  DeleteObject(scratch);
  DeleteObject(marker);
  SpanRegion area = SpanRegion::FromRows(0, std::move(rows));
  dc->Path.clear();
  area.ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    dc->Path.push_back({{{double(x0), double(y)}, {double(x1), double(y)}, {double(x1), double(y + 1)},
                         {double(x0), double(y + 1)}},
                        true});
  });
  return TRUE;
}

BOOL SelectClipPath(HDC dc, int32_t mode) {
  if (!Finished(dc) || mode < RGN_AND || mode > RGN_COPY) return FALSE;
  // The area must be taken before Discard clears the figures.
  SpanRegion area = PathArea(*dc);
  Discard(*dc);
  return CombineClip(*dc, &area, mode) != ERROR;
}

RegionObject* PathToRegion(HDC dc) {
  if (!Finished(dc)) return nullptr;
  auto* region = new RegionObject(PathArea(*dc));
  Discard(*dc);
  return region;
}
