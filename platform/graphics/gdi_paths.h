#pragma once
// Paths: shapes recorded between BeginPath and EndPath in device units, then
// stroked, filled, widened, turned into a region or a clip.
#include "platform/graphics/device_context.h"

class RegionObject;

BOOL BeginPath(HDC dc);
BOOL EndPath(HDC dc);
BOOL AbortPath(HDC dc);
BOOL CloseFigure(HDC dc);
BOOL StrokePath(HDC dc);
BOOL FillPath(HDC dc);
BOOL StrokeAndFillPath(HDC dc);
// Replaces the path by the area its stroke with the current pen covers.
BOOL WidenPath(HDC dc);
// Combines the path's area with the clip (RGN_AND, RGN_OR, ...) and discards the path.
BOOL SelectClipPath(HDC dc, int32_t mode);
RegionObject* PathToRegion(HDC dc);

// For the shape functions: adds a figure while the path is open. A figure that
// continues the current one (LineTo, PolylineTo) appends to it.
void PathAddFigure(DeviceContext& dc, const std::vector<TPointF>& points, bool closed, bool continues);
// The area of the path's figures with the DC's fill mode.
SpanRegion PathArea(const DeviceContext& dc);
