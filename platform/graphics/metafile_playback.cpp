/*
 * Holds the state shared by record players while they draw into a DC. MapPictureOnto sets up the
 * coordinate mapping; MetafilePlayback then clamps coordinates, tracks created objects by index
 * and counts saved DC levels. Objects that cannot be deleted yet move to a retired list, which the
 * destructor empties.
 */
#include "platform/graphics/metafile_playback.h"

#include <algorithm>
#include <climits>

namespace {

// A quarter of the int range on either side leaves room for the difference of two limits to fit in
// 32 bits.
int32_t Limit(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN / 4, INT32_MAX / 4)); }

}  // namespace

void MapPictureOnto(HDC dc, TPoint windowOrigin, TSize windowExtent, const TRect& rect) {
  // Both corners are converted under the caller's mapping, before the calls below replace it.
  TPoint origin = dc->ToDevice({rect.Left, rect.Top}), corner = dc->ToDevice({rect.Right, rect.Bottom});
  // Must come before the extents, which the fixed mapping modes ignore. Zero extents are replaced
  // by 1, as GDI refuses them.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowOrgEx(dc, windowOrigin.x, windowOrigin.y, nullptr);
  SetWindowExtEx(dc, windowExtent.cx ? windowExtent.cx : 1, windowExtent.cy ? windowExtent.cy : 1, nullptr);
  SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
  SetViewportExtEx(dc, corner.x - origin.x ? corner.x - origin.x : 1, corner.y - origin.y ? corner.y - origin.y : 1,
                   nullptr);
}

HBRUSH CreateRecordBrush(uint32_t style, COLORREF color, uint32_t hatch) {
  if (style != BS_NULL && style != BS_HATCHED) style = BS_SOLID;
  return CreateBrushIndirect(LOGBRUSH{style, color, uintptr_t(hatch)});
}

MetafilePlayback::MetafilePlayback(HDC dc, uint32_t handles, const TRect& bounds) : FDC(dc), FHandles(handles) {
  int64_t w = int64_t(bounds.Right) - bounds.Left, h = int64_t(bounds.Bottom) - bounds.Top;
  // Bounds of 0..100 allow coordinates from -416 to 516, so Length permits up to 932 in either
  // direction.
  FLow = {Limit(bounds.Left - 4 * std::abs(w) - 16), Limit(bounds.Top - 4 * std::abs(h) - 16)};
  FHigh = {Limit(bounds.Right + 4 * std::abs(w) + 16), Limit(bounds.Bottom + 4 * std::abs(h) + 16)};
}

MetafilePlayback::~MetafilePlayback() {
  for (const auto& [index, object] : FObjects)
    if (object) DeleteObject(object);
  for (HGDIOBJ object : FRetired) DeleteObject(object);
}

int32_t MetafilePlayback::X(int64_t v) const { return int32_t(std::clamp<int64_t>(v, FLow.x, FHigh.x)); }

int32_t MetafilePlayback::Y(int64_t v) const { return int32_t(std::clamp<int64_t>(v, FLow.y, FHigh.y)); }

int32_t MetafilePlayback::Length(int64_t v) const {
  return int32_t(std::clamp<int64_t>(v, -(int64_t(FHigh.x) - FLow.x), int64_t(FHigh.x) - FLow.x));
}

void MetafilePlayback::Store(uint32_t index, HGDIOBJ object) {
  if (index >= FHandles) {
    if (object) DeleteObject(object);
    return;
  }
  // A replaced object that is still selected is deleted at the end.
  const auto stored = FObjects.find(index);
  if (stored != FObjects.end() && stored->second && !DeleteObject(stored->second)) FRetired.push_back(stored->second);
  FObjects[index] = object;
}

// The map iterates in ascending order, so the first gap is the answer: with 0, 1 and 3 taken it is
// 2. A null entry still takes its index.
uint32_t MetafilePlayback::FreeIndex() const {
  uint32_t index = 0;
  for (const auto& [taken, object] : FObjects) {
    if (taken != index) break;
    ++index;
  }
  return index;
}

// An unknown index or a null entry leaves the current selection unchanged.
void MetafilePlayback::Select(uint32_t index) {
  const auto stored = FObjects.find(index);
  if (stored != FObjects.end() && stored->second) SelectObject(FDC, stored->second);
}

void MetafilePlayback::SelectStock(int32_t stock) {
  if (HGDIOBJ object = GetStockObject(stock)) SelectObject(FDC, object);
}

void MetafilePlayback::Delete(uint32_t index) {
  const auto stored = FObjects.find(index);
  if (stored == FObjects.end()) return;
  // A selected object stays until it is deselected; its index is free again.
  if (stored->second && !DeleteObject(stored->second)) FRetired.push_back(stored->second);
  FObjects.erase(stored);
}

void MetafilePlayback::SaveDC() {
  if (::SaveDC(FDC)) ++FSaved;
}

void MetafilePlayback::RestoreDC(int32_t level) {
  // Only relative levels within the metafile's own saves are accepted, so the caller's levels stay
  // untouched. With 3 saved, -2 leaves 1, while -4 is ignored. Widening to 64 bits keeps negating
  // INT32_MIN from overflowing.
  if (level < 0 && -int64_t(level) <= FSaved && ::RestoreDC(FDC, level)) FSaved += level;
}
