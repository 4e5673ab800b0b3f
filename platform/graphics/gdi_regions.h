#pragma once
// Regions as integer span sets (device units) and the DC clip.
#include "platform/graphics/device_context.h"

enum : int32_t { ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };
enum : int32_t { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

HRGN CreateRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateRectRgnIndirect(const TRect* rect);
HRGN CreateRoundRectRgn(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
HRGN CreateEllipticRgn(int32_t left, int32_t top, int32_t right, int32_t bottom);
HRGN CreateEllipticRgnIndirect(const TRect* rect);
HRGN CreatePolygonRgn(const TPoint* points, int32_t count, int32_t fillMode);
HRGN CreatePolyPolygonRgn(const TPoint* points, const int32_t* counts, int32_t polygons, int32_t fillMode);
BOOL SetRectRgn(HRGN region, int32_t left, int32_t top, int32_t right, int32_t bottom);
// dest := a op b (b unused for RGN_COPY); answers the region type or ERROR.
int32_t CombineRgn(HRGN dest, HRGN a, HRGN b, int32_t mode);
int32_t OffsetRgn(HRGN region, int32_t dx, int32_t dy);
BOOL PtInRegion(HRGN region, int32_t x, int32_t y);
BOOL RectInRegion(HRGN region, const TRect* rect);
int32_t GetRgnBox(HRGN region, TRect* box);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int32_t width, int32_t height);
BOOL InvertRgn(HDC dc, HRGN region);
BOOL PaintRgn(HDC dc, HRGN region);

// A null region removes the clip (with RGN_COPY).
int32_t SelectClipRgn(HDC dc, HRGN region);
int32_t ExtSelectClipRgn(HDC dc, HRGN region, int32_t mode);
int32_t IntersectClipRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
int32_t ExcludeClipRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
int32_t OffsetClipRgn(HDC dc, int32_t dx, int32_t dy);
// The smallest rectangle around the visible area, in logical units.
int32_t GetClipBox(HDC dc, TRect* box);
// 1 and a copy in region when a clip is set, 0 without clip, -1 on error.
int32_t GetClipRgn(HDC dc, HRGN region);
BOOL PtVisible(HDC dc, int32_t x, int32_t y);
BOOL RectVisible(HDC dc, const TRect* rect);

// Region type of a span set.
int32_t RegionType(const SpanRegion& region);
// Applies a combine mode to the DC's clip (device units).
int32_t CombineClip(DeviceContext& dc, const SpanRegion* region, int32_t mode);
