// Clipping of the chart canvas: every narrowing builds a region in device
// units and goes through the shared clip history (PushClipRegion), so that
// UnClipRectangle restores the clip saved by the last narrowing.
#include <algorithm>
#include <cmath>

#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_canvas.h"
#include "platform/graphics/gdi_regions.h"

namespace {

// Rect's two corners converted from logical to device units.
TRect DeviceRect(HDC dc, const TRect& Rect) {
  TPoint corners[2] = {{Rect.Left, Rect.Top}, {Rect.Right, Rect.Bottom}};
  LPtoDP(dc, corners, 2);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

}  // namespace

void TZadCanvas::ClipRectangle(const TRect& Rect, int32_t RoundX, int32_t RoundY) {
  HDC dc = Handle();
  const TRect r = DeviceRect(dc, Rect);
  // The corners are converted too: under a scaling mapping (printing) they
  // would otherwise stay at their logical size while the rectangle grows,
  // and the clip would no longer fit the rounded outline it goes with.
  const TRect corner = DeviceRect(dc, {0, 0, RoundX, RoundY});
  PushClipRegion(dc,
                 CreateRoundRectRgn(r.Left, r.Top, r.Right, r.Bottom, std::abs(corner.Right - corner.Left),
                                    std::abs(corner.Bottom - corner.Top)),
                 RGN_AND);
}

void TZadCanvas::ClipEllipse(const TRect& Rect, bool Inverted) {
  // Both forms convert to device units, so the ellipse lands where it is
  // drawn under any mapping mode (printing uses metric ones).
  HDC dc = Handle();
  const TRect r = DeviceRect(dc, Rect);
  PushClipRegion(dc, CreateEllipticRgn(r.Left, r.Top, r.Right, r.Bottom), Inverted ? RGN_XOR : RGN_AND);
}

void TZadCanvas::ClipPolygon(const TPointArray& Points, int32_t NumPoints, bool Exclude) {
  HDC dc = Handle();
  // Only the points there are, and none for a negative count.
  const int32_t count = std::clamp(NumPoints, 0, static_cast<int32_t>(Points.size()));
  // Converted under the pixel mapping too: a device context whose origin is
  // moved (a control drawn into its parent's) would otherwise clip beside
  // the drawing, while rectangles and ellipses land right.
  TPointArray copy = CopyPointArray(Points.data(), count);
  PushClipRegion(dc, DevicePolygonRegion(dc, copy.data(), count), Exclude ? RGN_DIFF : RGN_AND);
}

bool TZadCanvas::ConvexHull(TPointArray& Points) {
  if (Points.size() < 3) return false;
  if (Points.size() == 3) return true;
  // The pivot: the smallest y, of those the largest x. The search starts
  // from the first point, not from a far corner: projected points may lie
  // beyond any such corner, which would then become the pivot itself.
  size_t pivotIndex = 0;
  TPoint pivot = Points[0];
  for (size_t i = 1; i < Points.size(); ++i) {
    const TPoint p = Points[i];
    if (p.y < pivot.y || (p.y == pivot.y && p.x > pivot.x)) {
      pivot = p;
      pivotIndex = i;
    }
  }
  Points[pivotIndex] = Points.back();
  Points.pop_back();
  std::vector<float> keys(Points.size());
  for (size_t i = 0; i < Points.size(); ++i) {
    const double dx = pivot.x - Points[i].x;
    const double dy = pivot.y - Points[i].y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    keys[i] = distance == 0 ? 0.0f : static_cast<float>(dx / distance);
  }
  SortPointsByAngle(Points.data(), keys.data(), 0, static_cast<int32_t>(Points.size()) - 1);
  // Drops every point that does not turn the hull's way.
  size_t i = 1;
  while (i < Points.size()) {
    const TPoint previous = Points[i - 1];
    const TPoint current = Points[i];
    const TPoint next = i + 1 < Points.size() ? Points[i + 1] : pivot;
    const int64_t turn = int64_t(previous.x - current.x) * (next.y - current.y) -
                         int64_t(next.x - current.x) * (previous.y - current.y);
    if (turn >= 0) {
      Points.erase(Points.begin() + static_cast<std::ptrdiff_t>(i));
      if (i > 1) --i;
    } else {
      ++i;
    }
  }
  Points.push_back(pivot);
  return true;
}
