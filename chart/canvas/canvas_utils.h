#pragma once
// Plain routines of the chart canvases: rectangle and polygon bounds, percent
// lengths, the back-face test of projected triangles, bitmap size and
// resolution, the sort behind the convex hull, and the one clip-region
// history that every GDI chart canvas of the GUI thread shares as a stack.
#include <cstdint>
#include <vector>

#include "chart/canvas/canvas_types.h"
#include "platform/graphics/device_context.h"

class TBitmap;
class TCanvas;

TRect MakeRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
// R with Left/Right and Top/Bottom exchanged where they run backwards.
TRect OrderedRect(const TRect& R);
void OffsetPoint(TPoint& P, int32_t Amount);
// Percent of a length, rounded half to even.
int32_t PercentOf(int32_t Percent, int32_t Length);
// Sets the size only when it differs, so an unchanged bitmap keeps its pixels.
void ResizeBitmap(TBitmap* Bitmap, int32_t Width, int32_t Height);
// Stores DPI as the bitmap's pixels per metre (both directions).
void SetBitmapResolution(TBitmap* Bitmap, int32_t DPI);

// The inclusive bounding rectangle of Points[0..High]; (0, 0, 0, 0) when High < 0.
void PolygonExtent(const TPoint* Points, int32_t High, TRect& R);
// The bounding rectangle of the first Count points, right and bottom one past.
void PolygonRect(const TPoint* Points, int32_t Count, TRect& R);
void TriangleRect(const TTrianglePoints& P, TRect& R);
// The corners of R turned by Angle degrees about its centre (halves of the
// centre truncated), in the order left-top, right-top, right-bottom,
// left-bottom; y grows downwards, so a positive angle turns anticlockwise.
TPointArray RotatedRectCorners(const TRect& R, double Angle);
// Whether the triangle P0, P1, P2 faces away (its corners run the other way round).
bool IsBackFace(TPoint P0, TPoint P1, TPoint P2);
bool IsBackFaceArray(const TTrianglePoints& P);

// Saves dc's clip on the history (when it has one), then combines Region into
// the clip with Mode (RGN_AND, RGN_XOR or RGN_DIFF) and deletes Region.
void PushClipRegion(HDC DC, HRGN Region, int32_t Mode);
// Selects the last saved clip back (dropping it from the history), or removes
// the clip when the history is empty.
void PopClipRegion(TCanvas* Canvas);
// Narrows Canvas's clip to Rect (logical units).
void ClipToRect(TCanvas* Canvas, const TRect& Rect);
// Converts Count points to device units in place and answers their region
// (an empty one for fewer than two points).
HRGN DevicePolygonRegion(HDC DC, TPoint* Points, int32_t Count);
TPointArray CopyPointArray(const TPoint* Points, int32_t Count);
// Deletes every saved clip region.
void FreeClipRegions();
// Deletes the saved clip regions above the first Count.
void DropClipRegions(size_t Count);
// Number of saved clip regions.
size_t ClipRegionCount();

// The length of the vector (A, B).
double PointDistance(double A, double B);

// Sorts Points[Low..High] by the parallel Keys, ascending (quick sort).
void SortPointsByAngle(TPoint* Points, float* Keys, int32_t Low, int32_t High);
