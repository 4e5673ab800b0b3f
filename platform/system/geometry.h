#pragma once
// Points, sizes and rectangles in integer device or logical units. Rectangles
// are half-open: Right and Bottom lie outside.
#include <cstdint>

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  bool operator==(const TSize&) const = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

using POINT = TPoint;
using SIZE = TSize;
using RECT = TRect;

inline TPoint Point(int32_t x, int32_t y) { return {x, y}; }
inline TRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) { return {left, top, right, bottom}; }
inline TRect Bounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  return {left, top, left + width, top + height};
}

inline bool IsRectEmpty(const TRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }
inline bool PtInRect(const TRect& r, TPoint p) {
  return p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom;
}
inline void OffsetRect(TRect& r, int32_t dx, int32_t dy) {
  r.Left += dx, r.Right += dx, r.Top += dy, r.Bottom += dy;
}
inline void InflateRect(TRect& r, int32_t dx, int32_t dy) {
  r.Left -= dx, r.Right += dx, r.Top -= dy, r.Bottom += dy;
}
// Both answer false and an empty (0,0,0,0) result when nothing remains.
bool IntersectRect(TRect& result, const TRect& a, const TRect& b);
bool UnionRect(TRect& result, const TRect& a, const TRect& b);
// Left <= Right and Top <= Bottom.
TRect NormalizedRect(const TRect& r);
