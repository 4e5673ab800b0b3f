#pragma once
// Device contexts: a drawing surface (a memory bitmap or an outside surface such
// as a window's) with the GDI state, SaveDC/RestoreDC and the mapping modes.
#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/gdi_objects.h"
#include "platform/system/geometry.h"
#include "platform/graphics/scan_convert.h"
#include "platform/graphics/span_region.h"

class VectorPage;

enum : int32_t {
  R2_BLACK = 1, R2_NOTMERGEPEN, R2_MASKNOTPEN, R2_NOTCOPYPEN, R2_MASKPENNOT, R2_NOT, R2_XORPEN,
  R2_NOTMASKPEN, R2_MASKPEN, R2_NOTXORPEN, R2_NOP, R2_MERGENOTPEN, R2_COPYPEN, R2_MERGEPENNOT,
  R2_MERGEPEN, R2_WHITE
};
enum : int32_t { TRANSPARENT = 1, OPAQUE = 2 };
enum : int32_t { ALTERNATE = 1, WINDING = 2 };
enum : int32_t { BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4 };
enum : int32_t {
  MM_TEXT = 1, MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS, MM_ISOTROPIC, MM_ANISOTROPIC
};
enum : int32_t { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };
enum : uint32_t { TA_LEFT = 0, TA_TOP = 0, TA_UPDATECP = 1, TA_RIGHT = 2, TA_CENTER = 6, TA_BOTTOM = 8, TA_BASELINE = 24 };
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
enum : int32_t { HORZSIZE = 4, VERTSIZE = 6, HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14,
                 LOGPIXELSX = 88, LOGPIXELSY = 90 };

struct PathFigure {
  std::vector<TPointF> points;  // device units
  bool closed = false;
};

// Everything SaveDC keeps.
struct DCState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int32_t bkMode = OPAQUE;
  int32_t rop2 = R2_COPYPEN;
  int32_t stretchMode = BLACKONWHITE;
  int32_t polyFillMode = ALTERNATE;
  int32_t arcDirection = AD_COUNTERCLOCKWISE;
  uint32_t textAlign = TA_LEFT | TA_TOP;
  int32_t charExtra = 0;
  int32_t mapMode = MM_TEXT;
  TPoint windowOrg, viewportOrg;
  TSize windowExt{1, 1}, viewportExt{1, 1};
  TPoint position;  // logical
  TPoint brushOrg;  // device
  COLORREF dcBrushColor = 0xFFFFFF;
  COLORREF dcPenColor = 0;
  std::optional<SpanRegion> clip;  // device units; none = no clip
};

class DeviceContext {
 public:
  // A memory DC (the stock 1 x 1 bitmap selected).
  DeviceContext();
  // A DC over an outside surface: the DC's (0, 0) is area's top-left corner and
  // drawing stays inside area. The surface is referenced, not owned.
  DeviceContext(cairo_surface_t* surface, const TRect& area);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  DCState State;
  std::vector<DCState> Saved;
  // Path under construction or finished.
  bool PathOpen = false;
  bool PathValid = false;
  std::vector<PathFigure> Path;
  int32_t Dpi = 96;
  // A printed page's document side, which drawing also goes to (not owned).
  VectorPage* Vector = nullptr;

  bool IsMemoryDC() const { return FOutside == nullptr; }
  cairo_surface_t* Surface() const;
  // The drawable area in DC device units, (0, 0, width, height).
  TRect DeviceBounds() const;
  // Surface pixel of DC device (0, 0).
  TPoint SurfaceOrigin() const { return {FArea.Left, FArea.Top}; }
  // The clip in device units with the drawable area applied.
  SpanRegion EffectiveClip() const;
  // Pen and brush colours with the DC colours of the stock DC pen and brush.
  COLORREF PenColor() const;
  COLORREF BrushColor() const;

  // Logical to device, rounded to the nearest pixel, and exact.
  TPoint ToDevice(TPoint p) const;
  TPointF ToDeviceF(TPointF p) const;
  TPoint ToLogical(TPoint p) const;
  // A logical length along x in device units (pen widths).
  double ScaleX(double length) const;

 private:
  cairo_surface_t* FOutside = nullptr;
  TRect FArea;
};

using HDC = DeviceContext*;

bool IsDC(HDC dc);

HDC CreateCompatibleDC(HDC dc);
// A DC over a window or other surface (see DeviceContext).
HDC CreateSurfaceDC(cairo_surface_t* surface, const TRect& area);
BOOL DeleteDC(HDC dc);
// Selects a pen, brush, font or bitmap and answers the previous one; for a region,
// it selects a copy as the clip and answers the region type. nullptr on error.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, GdiKind kind);
HBITMAP CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height);

int32_t SaveDC(HDC dc);
// A positive level restores that level; a negative one counts back from the latest.
BOOL RestoreDC(HDC dc, int32_t level);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int32_t SetBkMode(HDC dc, int32_t mode);
int32_t GetBkMode(HDC dc);
int32_t SetROP2(HDC dc, int32_t rop);
int32_t GetROP2(HDC dc);
int32_t SetStretchBltMode(HDC dc, int32_t mode);
int32_t GetStretchBltMode(HDC dc);
int32_t SetPolyFillMode(HDC dc, int32_t mode);
int32_t GetPolyFillMode(HDC dc);
int32_t SetArcDirection(HDC dc, int32_t direction);
int32_t GetArcDirection(HDC dc);
uint32_t SetTextAlign(HDC dc, uint32_t align);
uint32_t GetTextAlign(HDC dc);
int32_t SetTextCharacterExtra(HDC dc, int32_t extra);
int32_t GetTextCharacterExtra(HDC dc);
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF GetDCBrushColor(HDC dc);
COLORREF SetDCPenColor(HDC dc, COLORREF color);
COLORREF GetDCPenColor(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int32_t x, int32_t y, TPoint* previous);
int32_t GetDeviceCaps(HDC dc, int32_t index);

int32_t SetMapMode(HDC dc, int32_t mode);
int32_t GetMapMode(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int32_t x, int32_t y, TPoint* previous);
BOOL GetWindowOrgEx(HDC dc, TPoint* origin);
BOOL SetViewportOrgEx(HDC dc, int32_t x, int32_t y, TPoint* previous);
BOOL GetViewportOrgEx(HDC dc, TPoint* origin);
BOOL OffsetWindowOrgEx(HDC dc, int32_t dx, int32_t dy, TPoint* previous);
BOOL OffsetViewportOrgEx(HDC dc, int32_t dx, int32_t dy, TPoint* previous);
BOOL SetWindowExtEx(HDC dc, int32_t x, int32_t y, TSize* previous);
BOOL GetWindowExtEx(HDC dc, TSize* extent);
BOOL SetViewportExtEx(HDC dc, int32_t x, int32_t y, TSize* previous);
BOOL GetViewportExtEx(HDC dc, TSize* extent);
BOOL LPtoDP(HDC dc, TPoint* points, int32_t count);
BOOL DPtoLP(HDC dc, TPoint* points, int32_t count);
BOOL GetCurrentPositionEx(HDC dc, TPoint* position);
