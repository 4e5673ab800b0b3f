// The GDI chart canvas's rectangle and cube clips and the unclip.
#include "chart/canvas/canvas_utils.h"
#include "chart/canvas/zad_canvas3d.h"

// Narrows later drawing to a rectangle or to the screen outline of a 3D box, and UnClipRectangle
// takes the latest narrowing off again, so clips and unclips must be paired, innermost first.
void TZadCanvas3D::ClipRectangle(const TRect& Rect) { ClipToRect(FCanvas, Rect); }

void TZadCanvas3D::ClipCube(const TRect& Rect, int32_t MinZ, int32_t MaxZ) {
  if (!FIs3D) {
    ClipRectangle({Rect.Left + 1, Rect.Top + 1, Rect.Right, Rect.Bottom - 1});
    return;
  }
  TPointArray corners = {
      Calculate3DPosition(Rect.Left, Rect.Bottom, MinZ), Calculate3DPosition(Rect.Left, Rect.Bottom, MaxZ),
      Calculate3DPosition(Rect.Left, Rect.Top, MaxZ),    Calculate3DPosition(Rect.Right, Rect.Top, MaxZ),
      Calculate3DPosition(Rect.Right, Rect.Top, MinZ),   Calculate3DPosition(Rect.Right, Rect.Bottom, MinZ),
      Calculate3DPosition(Rect.Left, Rect.Top, MinZ),    Calculate3DPosition(Rect.Right, Rect.Bottom, MaxZ)};
  // The hull reduces the projected corners to their outline in place, so the count is read only
  // afterwards.
  ConvexHull(corners);
  ClipPolygon(corners, static_cast<int32_t>(corners.size()), false);
}

void TZadCanvas3D::UnClipRectangle() { PopClipRegion(FCanvas); }

