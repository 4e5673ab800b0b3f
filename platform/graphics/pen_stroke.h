#pragma once
// Outlines with the selected pen: cosmetic pens pixel by pixel (one-pixel lines,
// GDI dash patterns, gaps in the background colour when opaque), wide and
// geometric pens through a non-antialiased Cairo stroke turned into spans.
#include <vector>

#include "platform/graphics/raster.h"

// Points in device units; closed joins the last point to the first. With a
// cosmetic pen the final pixel of an open line is left out.
void StrokePolyline(DeviceContext& dc, PixelWriter& writer, const std::vector<TPointF>& points, bool closed);
// Whether the selected pen draws with more than one device pixel.
bool PenIsWide(const DeviceContext& dc);
// A one-pixel pen without gaps drawing over the destination (R2_COPYPEN):
// every pixel it passes gets the pen colour, however often it is passed.
bool PenIsSolidHairline(const DeviceContext& dc);
// The pen width in device pixels (at least 1).
int32_t PenDeviceWidth(const DeviceContext& dc);
