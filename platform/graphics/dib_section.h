#pragma once
// The program's memory of a DIB section whose layout the bitmap's surface
// cannot share (rows bottom-up, 1, 4, 8, 16 or 24 bits per pixel, bit
// fields). The bitmap keeps the two in step: the program's writes reach the
// surface before GDI next uses it, and GDI's drawing reaches the memory when
// it is flushed (GdiFlush, or the bitmap leaving its device context).
#include <memory>
#include <vector>

#include "platform/graphics/dib_functions.h"

class DibSectionMemory {
 public:
  // nullptr for a layout a DIB section cannot have (compression, a palette
  // of indexes, bit counts other than 1, 4, 8, 16, 24 and 32).
  static std::unique_ptr<DibSectionMemory> Create(const BITMAPINFO& info, uint32_t usage);

  uint8_t* Bits() { return FMemory.data(); }
  int32_t Stride() const { return FStride; }
  uint16_t BitCount() const { return FBitCount; }
  // True when the program changed the memory since the last exchange with the surface.
  bool ProgramWrote() const { return FMemory != FExchanged; }
  // The program's pixels into the bitmap's rows.
  void CopyToRows(BitmapObject& bitmap);
  // The bitmap's rows into the program's memory, colours matched to the palette.
  void CopyFromRows(const BitmapObject& bitmap);

 private:
  DibSectionMemory() = default;
  std::vector<uint8_t> FHeader;  // the header, masks and palette as the program gave them
  std::vector<uint8_t> FMemory, FExchanged;
  std::vector<uint32_t> FPalette;
  uint32_t FMasks[3] = {0, 0, 0};
  int32_t FWidth = 0, FHeight = 0, FStride = 0;
  uint16_t FBitCount = 0;
  bool FTopDown = false;
};
