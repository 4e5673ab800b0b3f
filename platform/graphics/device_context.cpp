/*
 * Implements device contexts over Cairo surfaces and the GDI-style functions that read and change
 * their state. Every context enters itself in a live set, and the functions look a handle up there
 * before reading through it, so a deleted one gives an error result. Each state, current or saved,
 * holds a count on its selected objects; selecting, saving, restoring and destroying must keep
 * those counts in balance. Window and viewport origins and extents together form the mapping that
 * ToDeviceF applies and ToLogical reverses.
 */
#include "platform/graphics/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "platform/system/live_resources.h"

namespace {

std::unordered_set<const DeviceContext*>& LiveDCs() {
  // Never destroyed: windows that exit handlers destroy still reach it.
  static auto* const live = new std::unordered_set<const DeviceContext*>;
  return *live;
}

// Counts one more state holding the object. A bitmap also records its context, which SelectObject
// uses to refuse it elsewhere; stock bitmaps are shared between contexts and get no owner.
void Retain(GdiObject* object, DeviceContext* dc) {
  if (!object) return;
  ++object->SelectCount;
  if (object->Kind() == GdiKind::Bitmap && !object->IsStock()) static_cast<BitmapObject*>(object)->Owner = dc;
}

void Release(GdiObject* object) {
  if (!object) return;
  // Only the last release frees a bitmap from its context. If the current state and one saved
  // state both hold it, the count is 2, and deselecting it leaves 1 with Owner still set.
  if (--object->SelectCount == 0 && object->Kind() == GdiKind::Bitmap) {
    auto* bitmap = static_cast<BitmapObject*>(object);
    bitmap->Owner = nullptr;
    // A DIB section leaving its DC shows GDI's drawing in the program's memory.
    bitmap->FlushToDib();
  }
}

void RetainState(const DCState& s, DeviceContext* dc) {
  Retain(s.pen, dc), Retain(s.brush, dc), Retain(s.font, dc), Retain(s.bitmap, dc);
}

void ReleaseState(const DCState& s) { Release(s.pen), Release(s.brush), Release(s.font), Release(s.bitmap); }

// Logical units in one inch for the fixed-scale modes, such as 254 tenths of a millimetre; 0 means
// that the mode has no fixed scale.
int32_t UnitsPerInch(int32_t mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254;
    case MM_HIMETRIC: return 2540;
    case MM_LOENGLISH: return 100;
    case MM_HIENGLISH: return 1000;
    case MM_TWIPS: return 1440;
    default: return 0;
  }
}

// Only in these two modes may a program set the extents itself.
bool Scalable(const DeviceContext* dc) {
  return dc->State.mapMode == MM_ISOTROPIC || dc->State.mapMode == MM_ANISOTROPIC;
}

// Isotropic mapping keeps one unit the same size on both axes by shrinking the
// viewport extent of the larger scale.
void FixIsotropic(DCState& s) {
  // With a window of 100 x 100 and a viewport of 200 x 100 the scales are 2 and 1, so the viewport
  // becomes 100 x 100. Signs are kept, so a flipped axis stays flipped. The window extents must
  // not be zero, which the setters ensure.
  if (s.mapMode != MM_ISOTROPIC) return;
  double mx = std::abs(double(s.viewportExt.cx) / s.windowExt.cx);
  double my = std::abs(double(s.viewportExt.cy) / s.windowExt.cy);
  if (mx < my)
    s.viewportExt.cy = (s.viewportExt.cy < 0 ? -1 : 1) * int32_t(std::lround(std::abs(s.windowExt.cy) * mx));
  else if (my < mx)
    s.viewportExt.cx = (s.viewportExt.cx < 0 ? -1 : 1) * int32_t(std::lround(std::abs(s.windowExt.cx) * my));
}

// Halves round upwards on both sides of zero (2.5 to 3, -2.5 to -2), so shapes keep their spacing
// when they cross the origin.
int32_t RoundPixel(double v) {
  // Infinity and NaN have no integer value, and converting them would be undefined behaviour.
  if (!std::isfinite(v)) return 0;
  // Kept to +-2^30, so that shape arithmetic on two coordinates cannot overflow.
  return int32_t(std::clamp(std::floor(v + 0.5), -1073741824.0, 1073741823.0));
}

}  // namespace

size_t LiveDeviceContexts() { return LiveDCs().size(); }

DeviceContext::DeviceContext() {
  LiveDCs().insert(this);
  State.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  State.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  State.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  State.bitmap = StockBitmap();
  // Runs once all four slots are filled, so that the later ReleaseState finds a matching count for
  // each.
  RetainState(State, this);
}

DeviceContext::DeviceContext(cairo_surface_t* surface, const TRect& area) : FOutside(surface), FArea(area) {
  LiveDCs().insert(this);
  // The context takes its own reference, given back in the destructor, so the caller may drop its
  // own earlier. State.bitmap stays null here, which Retain and Release skip.
  cairo_surface_reference(surface);
  State.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  State.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  State.font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  RetainState(State, this);
}

DeviceContext::~DeviceContext() {
  // Every saved state holds counts of its own, so levels never restored must be released too.
  for (const DCState& s : Saved) ReleaseState(s);
  ReleaseState(State);
  if (FOutside) cairo_surface_destroy(FOutside);
  LiveDCs().erase(this);
}

// The bitmap is read only when there is no outside surface, since such a context has none.
cairo_surface_t* DeviceContext::Surface() const { return FOutside ? FOutside : State.bitmap->Surface(); }

TRect DeviceContext::DeviceBounds() const {
  if (FOutside) return {0, 0, FArea.Width(), FArea.Height()};
  return {0, 0, State.bitmap->Width(), State.bitmap->Height()};
}

// Take an area 100 wide starting at x = -10 on a surface 80 wide: the surface covers device x 10
// to 90, so the outer ten columns on each side are cut off.
SpanRegion DeviceContext::EffectiveClip() const {
  TRect bounds = DeviceBounds();
  // Over an outside surface, only the part of the area the surface holds.
  if (FOutside)
    IntersectRect(bounds, bounds,
                  Bounds(-FArea.Left, -FArea.Top, cairo_image_surface_get_width(FOutside),
                         cairo_image_surface_get_height(FOutside)));
  // No clip means the whole drawable area, unlike an empty clip, which lets nothing through.
  if (!State.clip) return SpanRegion(bounds);
  // A clip inside the drawable area is already its own intersection with it.
  const TRect clip = State.clip->Bounds();
  if (State.clip->IsEmpty() ||
      (clip.Left >= bounds.Left && clip.Top >= bounds.Top && clip.Right <= bounds.Right && clip.Bottom <= bounds.Bottom))
    return *State.clip;
  return SpanRegion(bounds).Intersected(*State.clip);
}

COLORREF DeviceContext::PenColor() const {
  return State.pen->FollowsDCPenColor ? State.dcPenColor : State.pen->Color;
}

COLORREF DeviceContext::BrushColor() const {
  return State.brush->FollowsDCBrushColor ? State.dcBrushColor : State.brush->Color;
}

// Works in doubles and multiplies before dividing, so no fraction is lost. In MM_LOMETRIC at 96
// dpi, with both origins at 0, the point (254, 254) maps to (96, -96), one inch right and one inch
// up.
TPointF DeviceContext::ToDeviceF(TPointF p) const {
  const DCState& s = State;
  return {(p.x - s.windowOrg.x) * s.viewportExt.cx / s.windowExt.cx + s.viewportOrg.x,
          (p.y - s.windowOrg.y) * s.viewportExt.cy / s.windowExt.cy + s.viewportOrg.y};
}

TPoint DeviceContext::ToDevice(TPoint p) const {
  TPointF d = ToDeviceF({double(p.x), double(p.y)});
  return {RoundPixel(d.x), RoundPixel(d.y)};
}

// The inverse of ToDevice, but rounding loses detail: in MM_LOMETRIC at 96 dpi logical 1 falls on
// pixel 0 (0.38), which comes back as 0.
TPoint DeviceContext::ToLogical(TPoint p) const {
  const DCState& s = State;
  // In doubles from the start: a point far out minus the origin does not fit an int.
  double x = (double(p.x) - s.viewportOrg.x) * s.windowExt.cx / s.viewportExt.cx + s.windowOrg.x;
  double y = (double(p.y) - s.viewportOrg.y) * s.windowExt.cy / s.viewportExt.cy + s.windowOrg.y;
  return {RoundPixel(x), RoundPixel(y)};
}

// Origins play no part in a length, and a mirrored axis must not make it negative.
double DeviceContext::ScaleX(double length) const {
  return std::abs(length * State.viewportExt.cx / State.windowExt.cx);
}

// Compares the pointer value without reading through it, so a handle that was already deleted can
// be passed.
bool IsDC(HDC dc) { return dc && LiveDCs().count(dc) != 0; }

// Only the resolution is taken over; all other state starts at its defaults. With a null or
// unknown dc the resolution stays 96.
HDC CreateCompatibleDC(HDC dc) {
  auto* memory = new DeviceContext;
  if (IsDC(dc)) memory->Dpi = dc->Dpi;
  return memory;
}

// The area may reach past the surface's edges: what falls outside is not
// drawn (a child window partly outside its top-level window).
HDC CreateSurfaceDC(cairo_surface_t* surface, const TRect& area) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
    return nullptr;
  return new DeviceContext(surface, area);
}

BOOL DeleteDC(HDC dc) {
  // The destructor removes the context from the live set, so a second delete of the same handle
  // ends here with FALSE.
  if (!IsDC(dc)) return FALSE;
  delete dc;
  return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!IsDC(dc) || !IsGdiObject(object)) return nullptr;
  // Retains the new object before releasing the old one. Selecting the bitmap that is already in
  // place would otherwise bring its count to 0, clear its owner and flush it.
  auto swap = [&](auto*& slot) -> HGDIOBJ {
    auto* previous = slot;
    Retain(object, dc);
    slot = static_cast<std::remove_reference_t<decltype(slot)>>(object);
    Release(previous);
    return previous;
  };
  switch (object->Kind()) {
    case GdiKind::Pen: return swap(dc->State.pen);
    case GdiKind::Brush: return swap(dc->State.brush);
    case GdiKind::Font: return swap(dc->State.font);
    case GdiKind::Bitmap: {
      auto* bitmap = static_cast<HBITMAP>(object);
      // Bitmaps go only into memory contexts, and one that is not stock into a single context at a
      // time; selecting it again into its owner is allowed.
      if (!dc->IsMemoryDC() || (!bitmap->IsStock() && bitmap->Owner && bitmap->Owner != dc)) return nullptr;
      return swap(dc->State.bitmap);
    }
    case GdiKind::Region:
      // Replaces the clip rather than intersecting with it. The result is 3 for more than one
      // rectangle and 2 otherwise, so it must not be selected back as if it were the previous
      // object.
      dc->State.clip = static_cast<HRGN>(object)->Region;
      // The answer of a region selection is the region type, as a handle value.
      return reinterpret_cast<HGDIOBJ>(uintptr_t(dc->State.clip->RectCount() > 1 ? 3 : 2));
  }
  return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, GdiKind kind) {
  if (!IsDC(dc)) return nullptr;
  switch (kind) {
    case GdiKind::Pen: return dc->State.pen;
    case GdiKind::Brush: return dc->State.brush;
    case GdiKind::Font: return dc->State.font;
    case GdiKind::Bitmap: return dc->State.bitmap;
    default: return nullptr;
  }
}

// The depth follows the bitmap now selected in a memory context: 1 bit if that is monochrome, 32
// in all other cases. Sizes below 1 are raised to 1.
HBITMAP CreateCompatibleBitmap(HDC dc, int32_t width, int32_t height) {
  if (!IsDC(dc)) return nullptr;
  bool mono = dc->IsMemoryDC() && dc->State.bitmap->Monochrome();
  return CreateBitmap(std::max(width, 1), std::max(height, 1), 1, mono ? 1 : 32, nullptr);
}

int32_t SaveDC(HDC dc) {
  if (!IsDC(dc)) return 0;
  dc->Saved.push_back(dc->State);
  // The saved copy names the same objects as the current state, so each gets a second count.
  RetainState(dc->State, dc);
  // The level is the stack depth after the push, so the first save answers 1 and 0 can mean
  // failure.
  return int32_t(dc->Saved.size());
}

BOOL RestoreDC(HDC dc, int32_t level) {
  if (!IsDC(dc)) return FALSE;
  int32_t count = int32_t(dc->Saved.size());
  // With three saved levels, -1 gives 3 and -3 gives 1. Level 0 gives 0 and is refused below.
  int32_t target = level < 0 ? count + 1 + level : level;
  if (target < 1 || target > count) return FALSE;
  // Levels above the target are discarded: restoring 1 of 3 drops 3 and 2, and level 1 itself is
  // then used up.
  while (int32_t(dc->Saved.size()) > target) {
    ReleaseState(dc->Saved.back());
    dc->Saved.pop_back();
  }
  ReleaseState(dc->State);
  // The saved state's counts move along with it, so nothing is retained here; the current state
  // had to be released first.
  dc->State = std::move(dc->Saved.back());
  dc->Saved.pop_back();
  return TRUE;
}

// Generates a setter that answers the previous value and its getter. Values are stored without a
// range check.
#define VLM_DC_PROPERTY(Setter, Getter, Type, field, invalid) \
  Type Setter(HDC dc, Type value) {                           \
    if (!IsDC(dc)) return invalid;                            \
    Type previous = dc->State.field;                          \
    dc->State.field = value;                                  \
    return previous;                                          \
  }                                                           \
  Type Getter(HDC dc) { return IsDC(dc) ? dc->State.field : invalid; }

// Each last argument is the answer for a bad handle. It lies apart from ordinary values because 0
// is a valid colour, alignment and spacing.
VLM_DC_PROPERTY(SetTextColor, GetTextColor, COLORREF, textColor, CLR_INVALID)
VLM_DC_PROPERTY(SetBkColor, GetBkColor, COLORREF, bkColor, CLR_INVALID)
VLM_DC_PROPERTY(SetDCBrushColor, GetDCBrushColor, COLORREF, dcBrushColor, CLR_INVALID)
VLM_DC_PROPERTY(SetDCPenColor, GetDCPenColor, COLORREF, dcPenColor, CLR_INVALID)
VLM_DC_PROPERTY(SetTextAlign, GetTextAlign, uint32_t, textAlign, 0xFFFFFFFFu)
VLM_DC_PROPERTY(SetTextCharacterExtra, GetTextCharacterExtra, int32_t, charExtra, 0x80000000)
#undef VLM_DC_PROPERTY

namespace {
// An out-of-range value changes nothing and answers 0. That is distinct from a previous value
// because the ranges passed in below all start at 1.
int32_t SetRanged(HDC dc, int32_t DCState::*field, int32_t value, int32_t low, int32_t high) {
  if (!IsDC(dc) || value < low || value > high) return 0;
  int32_t previous = dc->State.*field;
  dc->State.*field = value;
  return previous;
}
int32_t GetField(HDC dc, int32_t DCState::*field) { return IsDC(dc) ? dc->State.*field : 0; }
}  // namespace

int32_t SetBkMode(HDC dc, int32_t mode) { return SetRanged(dc, &DCState::bkMode, mode, TRANSPARENT, OPAQUE); }
int32_t GetBkMode(HDC dc) { return GetField(dc, &DCState::bkMode); }
int32_t SetROP2(HDC dc, int32_t rop) { return SetRanged(dc, &DCState::rop2, rop, R2_BLACK, R2_WHITE); }
int32_t GetROP2(HDC dc) { return GetField(dc, &DCState::rop2); }
int32_t SetStretchBltMode(HDC dc, int32_t mode) {
  return SetRanged(dc, &DCState::stretchMode, mode, BLACKONWHITE, HALFTONE);
}
int32_t GetStretchBltMode(HDC dc) { return GetField(dc, &DCState::stretchMode); }
int32_t SetPolyFillMode(HDC dc, int32_t mode) { return SetRanged(dc, &DCState::polyFillMode, mode, ALTERNATE, WINDING); }
int32_t GetPolyFillMode(HDC dc) { return GetField(dc, &DCState::polyFillMode); }
int32_t SetArcDirection(HDC dc, int32_t direction) {
  return SetRanged(dc, &DCState::arcDirection, direction, AD_COUNTERCLOCKWISE, AD_CLOCKWISE);
}
int32_t GetArcDirection(HDC dc) { return GetField(dc, &DCState::arcDirection); }

BOOL SetBrushOrgEx(HDC dc, int32_t x, int32_t y, TPoint* previous) {
  if (!IsDC(dc)) return FALSE;
  if (previous) *previous = dc->State.brushOrg;
  dc->State.brushOrg = {x, y};
  return TRUE;
}

int32_t GetDeviceCaps(HDC dc, int32_t index) {
  if (!IsDC(dc)) return 0;
  TRect b = dc->DeviceBounds();
  switch (index) {
    case HORZRES: return b.Width();
    case VERTRES: return b.Height();
    // Millimetres from pixels: 96 pixels at 96 dpi are 25.4, reported as 25.
    case HORZSIZE: return int32_t(std::lround(b.Width() * 25.4 / dc->Dpi));
    case VERTSIZE: return int32_t(std::lround(b.Height() * 25.4 / dc->Dpi));
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return dc->Dpi;
    default: return 0;
  }
}

// Sets the extents that belong to the mode and leaves both origins alone. MM_ANISOTROPIC keeps the
// extents in force, so a program can start from the previous mode's scale.
int32_t SetMapMode(HDC dc, int32_t mode) {
  if (!IsDC(dc) || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  DCState& s = dc->State;
  int32_t previous = s.mapMode;
  s.mapMode = mode;
  if (mode == MM_TEXT) {
    s.windowExt = s.viewportExt = {1, 1};
  } else if (int32_t units = UnitsPerInch(mode == MM_ISOTROPIC ? MM_LOMETRIC : mode);
             units && (mode != MM_ISOTROPIC || previous != MM_ISOTROPIC) && mode != MM_ANISOTROPIC) {
    // MM_ISOTROPIC starts from the MM_LOMETRIC scale, but only when entered from another mode;
    // setting it again keeps the extents the program chose.
    s.windowExt = {units, units};
    // The negative height makes logical y grow upwards.
    s.viewportExt = {dc->Dpi, -dc->Dpi};
  }
  return previous;
}

int32_t GetMapMode(HDC dc) { return GetField(dc, &DCState::mapMode); }

namespace {
template <typename T>
BOOL SetPair(HDC dc, T DCState::*field, T value, T* previous, bool needsScalable) {
  if (!IsDC(dc)) return FALSE;
  if (previous) *previous = dc->State.*field;
  // In a fixed-scale mode the call succeeds without changing the extents; previous has been filled
  // in by then.
  if (needsScalable && !Scalable(dc)) return TRUE;
  dc->State.*field = value;
  // A new extent can upset the equal scales of MM_ISOTROPIC, so they are evened out after the
  // change.
  FixIsotropic(dc->State);
  return TRUE;
}
template <typename T>
BOOL GetPair(HDC dc, T DCState::*field, T* out) {
  if (!IsDC(dc) || !out) return FALSE;
  *out = dc->State.*field;
  return TRUE;
}
}  // namespace

BOOL SetWindowOrgEx(HDC dc, int32_t x, int32_t y, TPoint* previous) {
  return SetPair(dc, &DCState::windowOrg, TPoint{x, y}, previous, false);
}
BOOL GetWindowOrgEx(HDC dc, TPoint* origin) { return GetPair(dc, &DCState::windowOrg, origin); }
BOOL SetViewportOrgEx(HDC dc, int32_t x, int32_t y, TPoint* previous) {
  return SetPair(dc, &DCState::viewportOrg, TPoint{x, y}, previous, false);
}
BOOL GetViewportOrgEx(HDC dc, TPoint* origin) { return GetPair(dc, &DCState::viewportOrg, origin); }
BOOL OffsetWindowOrgEx(HDC dc, int32_t dx, int32_t dy, TPoint* previous) {
  // Checked here as well as in the setter, because the origin is read before the setter runs.
  if (!IsDC(dc)) return FALSE;
  TPoint o = dc->State.windowOrg;
  return SetWindowOrgEx(dc, o.x + dx, o.y + dy, previous);
}
BOOL OffsetViewportOrgEx(HDC dc, int32_t dx, int32_t dy, TPoint* previous) {
  if (!IsDC(dc)) return FALSE;
  TPoint o = dc->State.viewportOrg;
  return SetViewportOrgEx(dc, o.x + dx, o.y + dy, previous);
}
BOOL SetWindowExtEx(HDC dc, int32_t x, int32_t y, TSize* previous) {
  // ToDeviceF and FixIsotropic divide by the window extent, so zero is refused in every mode.
  if (x == 0 || y == 0) return FALSE;
  return SetPair(dc, &DCState::windowExt, TSize{x, y}, previous, true);
}
BOOL GetWindowExtEx(HDC dc, TSize* extent) { return GetPair(dc, &DCState::windowExt, extent); }
BOOL SetViewportExtEx(HDC dc, int32_t x, int32_t y, TSize* previous) {
  // ToLogical divides by the viewport extent. A negative value is allowed and mirrors the axis.
  if (x == 0 || y == 0) return FALSE;
  return SetPair(dc, &DCState::viewportExt, TSize{x, y}, previous, true);
}
BOOL GetViewportExtEx(HDC dc, TSize* extent) { return GetPair(dc, &DCState::viewportExt, extent); }

BOOL LPtoDP(HDC dc, TPoint* points, int32_t count) {
  // A null array is accepted when count is 0 or less; the points are converted in place.
  if (!IsDC(dc) || (count > 0 && !points)) return FALSE;
  for (int32_t i = 0; i < count; ++i) points[i] = dc->ToDevice(points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, TPoint* points, int32_t count) {
  if (!IsDC(dc) || (count > 0 && !points)) return FALSE;
  for (int32_t i = 0; i < count; ++i) points[i] = dc->ToLogical(points[i]);
  return TRUE;
}

// The position is in logical units, so a later mapping change moves the pixel it stands for.
BOOL GetCurrentPositionEx(HDC dc, TPoint* position) { return GetPair(dc, &DCState::position, position); }
