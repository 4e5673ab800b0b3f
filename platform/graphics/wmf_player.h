#pragma once
// Placeable Windows metafiles: the 22-byte placeable header, then the
// metafile's own header and its records of 16-bit words. Playing scales the
// header's bounding box onto a rectangle and draws the records that hold
// pictures (StretchDIB and DIBStretchBlt); other records are skipped.
#include <span>

#include "platform/graphics/device_context.h"

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

struct PlaceableHeader {
  TRect Bounds;       // in metafile units, right and bottom outside
  uint16_t Inch = 0;  // metafile units per inch
};

// False when the bytes do not start with a placeable header of a non-zero unit.
bool ReadPlaceableHeader(std::span<const uint8_t> bytes, PlaceableHeader& header);
// Plays the records; false when the header is missing. Damaged records end the play.
bool PlayPlaceableMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect);
