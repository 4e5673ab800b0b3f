#pragma once
// Lines, shapes, pixels and flood fills with the GDI pixel rules: rectangles and
// fills leave out the right and bottom edge, LineTo leaves out its end pixel,
// and a rectangle without a pen is one pixel smaller. While a path is open the
// shapes go into the path instead.
#include "platform/graphics/device_context.h"

BOOL MoveToEx(HDC dc, int32_t x, int32_t y, TPoint* previous);
BOOL LineTo(HDC dc, int32_t x, int32_t y);
BOOL Polyline(HDC dc, const TPoint* points, int32_t count);
BOOL PolylineTo(HDC dc, const TPoint* points, int32_t count);
BOOL PolyPolyline(HDC dc, const TPoint* points, const uint32_t* counts, int32_t polylines);
BOOL Polygon(HDC dc, const TPoint* points, int32_t count);
BOOL PolyPolygon(HDC dc, const TPoint* points, const int32_t* counts, int32_t polygons);
BOOL Rectangle(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
BOOL RoundRect(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
BOOL Ellipse(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
BOOL Arc(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
         int32_t xEnd, int32_t yEnd);
// Like Arc, joined to the current position by a line; the arc's end becomes the position.
BOOL ArcTo(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
           int32_t xEnd, int32_t yEnd);
BOOL Pie(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
         int32_t xEnd, int32_t yEnd);
BOOL Chord(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
           int32_t xEnd, int32_t yEnd);
// 3n + 1 points: a start and three points per curve.
BOOL PolyBezier(HDC dc, const TPoint* points, int32_t count);
// 3n points continuing from the current position.
BOOL PolyBezierTo(HDC dc, const TPoint* points, int32_t count);

COLORREF SetPixel(HDC dc, int32_t x, int32_t y, COLORREF color);
BOOL SetPixelV(HDC dc, int32_t x, int32_t y, COLORREF color);
// CLR_INVALID outside the drawable area or the clip.
COLORREF GetPixel(HDC dc, int32_t x, int32_t y);

// A brush handle may also be a system colour index + 1.
int32_t FillRect(HDC dc, const TRect* rect, HBRUSH brush);
int32_t FrameRect(HDC dc, const TRect* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const TRect* rect);
HBRUSH GetSysColorBrush(int32_t index);

enum : uint32_t { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };
BOOL FloodFill(HDC dc, int32_t x, int32_t y, COLORREF border);
BOOL ExtFloodFill(HDC dc, int32_t x, int32_t y, COLORREF color, uint32_t type);
