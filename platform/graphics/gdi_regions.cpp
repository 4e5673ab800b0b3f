/*
 * Builds, combines and paints span regions, and maintains the clip a DC holds in State.clip.
 * Functions check a region handle through Region() and then work on the SpanRegion inside the
 * object; many answer the resulting type through RegionType. Clip changes other than OffsetClipRgn
 * go through CombineClip, which works in device units, so logical rectangles are mapped by
 * DeviceRect first. An absent clip stands for the whole device area, unlike a clip that is set but
 * empty.
 */
#include "platform/graphics/gdi_regions.h"

#include "platform/graphics/raster.h"

namespace {

// Serves as the handle check: callers test the result for null and then go on with the handle they
// were given.
HRGN Region(HGDIOBJ object) { return GdiCast<RegionObject>(object, GdiKind::Region); }

std::vector<TPointF> ToF(const TPoint* points, int32_t count) {
  std::vector<TPointF> out;
  for (int32_t i = 0; i < count; ++i) out.push_back({double(points[i].x), double(points[i].y)});
  return out;
}

// Mapping may flip an axis, so the corners are put in order again afterwards.
TRect DeviceRect(const DeviceContext& dc, int32_t l, int32_t t, int32_t r, int32_t b) {
  TPoint a = dc.ToDevice({l, t}), c = dc.ToDevice({r, b});
  return NormalizedRect({a.x, a.y, c.x, c.y});
}

}  // namespace

int32_t RegionType(const SpanRegion& region) {
  if (region.IsEmpty()) return NULLREGION;
  return region.RectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The caller owns the new object. The corners may come in either order: (10, 10, 0, 0) gives the
// same region as (0, 0, 10, 10).
HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return new RegionObject(SpanRegion(NormalizedRect({left, top, right, bottom})));
}

HRGN CreateRectRgnIndirect(const TRect* rect) {
  return rect ? CreateRectRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height) {
  return new RegionObject(ScanRoundRect(NormalizedRect({left, top, right, bottom}), width, height));
}

HRGN CreateEllipticRgn(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return new RegionObject(ScanEllipse(NormalizedRect({left, top, right, bottom})));
}

HRGN CreateEllipticRgnIndirect(const TRect* rect) {
  return rect ? CreateEllipticRgn(rect->Left, rect->Top, rect->Right, rect->Bottom) : nullptr;
}

// The counts split one shared point array: {3, 4} takes points 0 to 2, then 3 to 6. The polygons
// are scanned together, so the fill mode decides what happens where they overlap.
HRGN CreatePolyPolygonRgn(const TPoint* points, const int32_t* counts, int32_t polygons, int32_t fillMode) {
  if (!points || !counts || polygons < 1 || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
  std::vector<std::vector<TPointF>> all;
  for (int32_t i = 0; i < polygons; ++i) {
    if (counts[i] < 2) return nullptr;
    all.push_back(ToF(points, counts[i]));
    points += counts[i];
  }
  return new RegionObject(ScanPolygons(all, fillMode == WINDING ? FillRule::Winding : FillRule::Alternate));
}

HRGN CreatePolygonRgn(const TPoint* points, int32_t count, int32_t fillMode) {
  return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

BOOL SetRectRgn(HRGN region, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!Region(region)) return FALSE;
  region->Region = SpanRegion(NormalizedRect({left, top, right, bottom}));
  return TRUE;
}

// dest must already be a region. It may be the same object as a or b, because the result is
// complete before it is assigned.
int32_t CombineRgn(HRGN dest, HRGN a, HRGN b, int32_t mode) {
  if (!Region(dest) || !Region(a) || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  if (mode == RGN_COPY) {
    dest->Region = a->Region;
  } else {
    if (!Region(b)) return ERROR;
    // Ordered like the mode constants, so mode - RGN_AND is the index: RGN_DIFF is 4 and picks
    // entry 3, Diff.
    static constexpr RegionOp kOps[] = {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff};
    dest->Region = SpanRegion::Combine(a->Region, b->Region, kOps[mode - RGN_AND]);
  }
  return RegionType(dest->Region);
}

int32_t OffsetRgn(HRGN region, int32_t dx, int32_t dy) {
  if (!Region(region)) return ERROR;
  region->Region.Offset(dx, dy);
  return RegionType(region->Region);
}

BOOL PtInRegion(HRGN region, int32_t x, int32_t y) { return Region(region) && region->Region.Contains(x, y); }

BOOL RectInRegion(HRGN region, const TRect* rect) {
  return Region(region) && rect && region->Region.IntersectsRect(NormalizedRect(*rect));
}

int32_t GetRgnBox(HRGN region, TRect* box) {
  if (!Region(region) || !box) return ERROR;
  *box = region->Region.Bounds();
  return RegionType(region->Region);
}

BOOL EqualRgn(HRGN a, HRGN b) { return Region(a) && Region(b) && a->Region == b->Region; }

namespace {
// Paints a device region with a brush as a pattern copy.
BOOL PaintRegion(DeviceContext& dc, const SpanRegion& region, const BrushObject& brush) {
  // The mix mode changes before the writer exists and is put back after it is gone, so the
  // painting is a plain copy and the DC keeps its setting.
  int32_t rop = dc.State.rop2;
  dc.State.rop2 = R2_COPYPEN;
  {
    PixelWriter writer(dc);
    writer.FillRegion(region, brush);
  }
  dc.State.rop2 = rop;
  return TRUE;
}
}  // namespace

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  if (!IsDC(dc) || !Region(region) || !GdiCast<BrushObject>(brush, GdiKind::Brush)) return FALSE;
  return PaintRegion(*dc, region->Region, *brush);
}

BOOL PaintRgn(HDC dc, HRGN region) {
  if (!IsDC(dc) || !Region(region)) return FALSE;
  return PaintRegion(*dc, region->Region, *dc->State.brush);
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int32_t width, int32_t height) {
  if (!IsDC(dc) || !Region(region) || !GdiCast<BrushObject>(brush, GdiKind::Brush) || width < 1 || height < 1)
    return FALSE;
  // The frame is what remains when the region is eroded by width x height.
  SpanRegion eroded = region->Region;
  // A pixel survives if the pixels at this distance are in the original region too. For a row [0,
  // 10) and width 1, the shifts [1, 11) and [-1, 9) leave [1, 9), so the frame is pixels 0 and 9.
  auto erode = [&](int32_t dx, int32_t dy) {
    SpanRegion moved = region->Region;
    moved.Offset(dx, dy);
    eroded = eroded.Intersected(moved);
  };
  // Each distance up to the width is tested, not just the largest, so a hole narrower than the
  // frame still gets its full border.
  for (int32_t d = 1; d <= width; ++d) erode(d, 0), erode(-d, 0);
  for (int32_t d = 1; d <= height; ++d) erode(0, d), erode(0, -d);
  return PaintRegion(*dc, SpanRegion::Combine(region->Region, eroded, RegionOp::Diff), *brush);
}

BOOL InvertRgn(HDC dc, HRGN region) {
  if (!IsDC(dc) || !Region(region)) return FALSE;
  PixelWriter writer(*dc);
  // The pixels are written directly, so the region is first cut to the clip. The XOR flips the 24
  // color bits and leaves the top byte alone; doing it twice restores the pixels.
  writer.Clip().Intersected(region->Region).ForEachSpan([&](int32_t y, int32_t x0, int32_t x1) {
    for (int32_t x = x0; x < x1; ++x) writer.Pixel(x, y) ^= 0x00FFFFFFu;
  });
  return TRUE;
}

int32_t CombineClip(DeviceContext& dc, const SpanRegion* region, int32_t mode) {
  std::optional<SpanRegion>& clip = dc.State.clip;
  if (mode == RGN_COPY) {
    clip = region ? std::optional<SpanRegion>(*region) : std::nullopt;
  } else {
    // The other modes need a region to combine with; on ERROR the clip is unchanged.
    if (!region || mode < RGN_AND || mode > RGN_DIFF) return ERROR;
    // Without a clip the whole device area is visible.
    SpanRegion current = clip ? *clip : SpanRegion(dc.DeviceBounds());
    static constexpr RegionOp kOps[] = {RegionOp::And, RegionOp::Or, RegionOp::Xor, RegionOp::Diff};
    clip = SpanRegion::Combine(current, *region, kOps[mode - RGN_AND]);
  }
  return RegionType(dc.EffectiveClip());
}

int32_t SelectClipRgn(HDC dc, HRGN region) { return ExtSelectClipRgn(dc, region, RGN_COPY); }

int32_t ExtSelectClipRgn(HDC dc, HRGN region, int32_t mode) {
  if (!IsDC(dc) || (region && !Region(region))) return ERROR;
  return CombineClip(*dc, region ? &region->Region : nullptr, mode);
}

int32_t IntersectClipRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!IsDC(dc)) return ERROR;
  SpanRegion rect(DeviceRect(*dc, left, top, right, bottom));
  return CombineClip(*dc, &rect, RGN_AND);
}

int32_t ExcludeClipRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (!IsDC(dc)) return ERROR;
  SpanRegion rect(DeviceRect(*dc, left, top, right, bottom));
  return CombineClip(*dc, &rect, RGN_DIFF);
}

int32_t OffsetClipRgn(HDC dc, int32_t dx, int32_t dy) {
  if (!IsDC(dc)) return ERROR;
  if (dc->State.clip) {
    // Subtracting the mapped origin leaves the distance alone: if x maps to 2x + 10, dx = 5 gives
    // 20 - 10 = 10 pixels.
    TPoint d0 = dc->ToDevice({0, 0}), d1 = dc->ToDevice({dx, dy});
    dc->State.clip->Offset(d1.x - d0.x, d1.y - d0.y);
  }
  return RegionType(dc->EffectiveClip());
}

int32_t GetClipBox(HDC dc, TRect* box) {
  if (!IsDC(dc) || !box) return ERROR;
  SpanRegion visible = dc->EffectiveClip();
  TRect b = visible.Bounds();
  TPoint a = dc->ToLogical({b.Left, b.Top}), c = dc->ToLogical({b.Right, b.Bottom});
  *box = NormalizedRect({a.x, a.y, c.x, c.y});
  return RegionType(visible);
}

int32_t GetClipRgn(HDC dc, HRGN region) {
  if (!IsDC(dc) || !Region(region)) return -1;
  // The device bounds are not reported as a clip; without one, region stays untouched.
  if (!dc->State.clip) return 0;
  region->Region = *dc->State.clip;
  return 1;
}

BOOL PtVisible(HDC dc, int32_t x, int32_t y) {
  if (!IsDC(dc)) return FALSE;
  TPoint p = dc->ToDevice({x, y});
  return dc->EffectiveClip().Contains(p.x, p.y);
}

BOOL RectVisible(HDC dc, const TRect* rect) {
  if (!IsDC(dc) || !rect) return FALSE;
  // The clip meets the part of the rectangle inside the drawable area (without building their intersection).
  TRect inside;
  if (!IntersectRect(inside, DeviceRect(*dc, rect->Left, rect->Top, rect->Right, rect->Bottom), dc->DeviceBounds()))
    return FALSE;
  // With no clip, the overlap with the device bounds is already enough.
  return !dc->State.clip || dc->State.clip->IntersectsRect(inside);
}
