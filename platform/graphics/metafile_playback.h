#pragma once
// What playing a metafile's records into a DC keeps, for enhanced and Windows
// metafiles alike: the table of the objects the records create (pens,
// brushes, fonts; the records select and delete them by index), the DC
// levels the metafile saved itself, and coordinates kept near the picture's
// bounds, so that a damaged record cannot ask for shapes of billions of pixels.
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "platform/graphics/device_context.h"

// One record's bytes with checked little-endian reads; a read past the end answers 0.
class MetafileRecord {
 public:
  explicit MetafileRecord(std::span<const uint8_t> bytes) : FBytes(bytes) {}
  bool Has(size_t at, size_t n) const { return at <= FBytes.size() && n <= FBytes.size() - at; }
  uint32_t U32(size_t at) const {
    if (!Has(at, 4)) return 0;
    uint32_t v;
    std::memcpy(&v, FBytes.data() + at, 4);
    return v;
  }
  int32_t I32(size_t at) const { return int32_t(U32(at)); }
  uint16_t U16(size_t at) const { return Has(at, 2) ? uint16_t(FBytes[at] | FBytes[at + 1] << 8) : 0; }
  int16_t I16(size_t at) const { return int16_t(U16(at)); }
  std::span<const uint8_t> Bytes() const { return FBytes; }

 private:
  std::span<const uint8_t> FBytes;
};

// Maps the picture's window (origin and extent in metafile units) onto a
// rectangle of the DC's logical units: the DC is anisotropic afterwards.
void MapPictureOnto(HDC dc, TPoint windowOrigin, TSize windowExtent, const TRect& rect);

// A brush of a record: solid, hollow and hatched ones; other styles, whose
// hatch field would be a handle, become solid.
HBRUSH CreateRecordBrush(uint32_t style, COLORREF color, uint32_t hatch);

class MetafilePlayback {
 public:
  // handles bounds the object indexes; bounds is the picture's in metafile units.
  MetafilePlayback(HDC dc, uint32_t handles, const TRect& bounds);
  // Runs after the DC is restored, when nothing of the metafile is selected.
  ~MetafilePlayback();
  MetafilePlayback(const MetafilePlayback&) = delete;
  MetafilePlayback& operator=(const MetafilePlayback&) = delete;

  HDC DC() const { return FDC; }
  // A coordinate kept near the bounds (four times their size around them).
  int32_t X(int64_t v) const;
  int32_t Y(int64_t v) const;
  // A length kept within the size of that area.
  int32_t Length(int64_t v) const;

  // Puts an object at an index, deleting what was there; an object of a kind
  // the player does not make is stored as nullptr, so that it takes its index.
  // An index beyond the handle count deletes the object instead.
  void Store(uint32_t index, HGDIOBJ object);
  // The lowest index no object holds (Windows metafiles number their objects so).
  uint32_t FreeIndex() const;
  // Selects the object at an index; a stock object when stock is set.
  void Select(uint32_t index);
  void SelectStock(int32_t stock);
  void Delete(uint32_t index);

  void SaveDC();
  // Restores a level the metafile saved itself, counted back from the latest.
  void RestoreDC(int32_t level);

 private:
  HDC FDC;
  uint32_t FHandles;
  // Only the objects the records create are held, so a header declaring many
  // handles costs nothing.
  std::map<uint32_t, HGDIOBJ> FObjects;
  std::vector<HGDIOBJ> FRetired;
  int32_t FSaved = 0;
  TPoint FLow, FHigh;
};
