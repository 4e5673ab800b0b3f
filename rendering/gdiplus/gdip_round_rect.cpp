/*
 * Builds closed rectangle and rounded-rectangle paths and hands them to a graphics object for
 * outlining or filling. Both drawing functions make a fresh path per call and free it afterwards.
 */
#include "rendering/gdiplus/gdip_round_rect.h"

#include <algorithm>

#include "rendering/gdiplus/gdip_graphics.h"

std::unique_ptr<TGPGraphicsPath> CreateRoundRectPath(REAL x, REAL y, REAL width, REAL height, REAL r) {
  // For width 10, height 40 and r 8 the radius becomes min(8, 5, 20) = 5, so neighbouring arcs
  // meet without overlapping.
  r = std::min({r, width / 2, height / 2});
  if (r <= 0) return CreateRectPath(x, y, width, height);
  auto path = std::make_unique<TGPGraphicsPath>();
  const REAL d = 2 * r;
  // The clockwise order matters: GDI+ links each arc's end to the next one's start, which draws
  // the straight edges, and CloseFigure adds the left one.
  path->AddArc(x, y, d, d, 180, 90);
  path->AddArc(x + width - d, y, d, d, 270, 90);
  path->AddArc(x + width - d, y + height - d, d, d, 0, 90);
  path->AddArc(x, y + height - d, d, d, 90, 90);
  path->CloseFigure();
  return path;
}

std::unique_ptr<TGPGraphicsPath> CreateRectPath(REAL x, REAL y, REAL width, REAL height) {
  auto path = std::make_unique<TGPGraphicsPath>();
  const TGPPointF corners[4] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
  path->AddPolygon(corners, 4);
  return path;
}

void DrawRoundRectPath(TGPGraphics* graphics, const TGPPen* pen, REAL x, REAL y, REAL width, REAL height, REAL r) {
  if (!graphics || !pen) return;
  // The temporary path lives until the end of this statement, so the raw pointer is valid
  // throughout DrawPath.
  graphics->DrawPath(pen, CreateRoundRectPath(x, y, width, height, r).get());
}

void FillRoundRectPath(TGPGraphics* graphics, const TGPBrush* brush, REAL x, REAL y, REAL width, REAL height, REAL r) {
  if (!graphics || !brush) return;
  graphics->FillPath(brush, CreateRoundRectPath(x, y, width, height, r).get());
}
