#pragma once
// Windows metafiles: records of 16-bit words after the metafile's own header,
// with or without the 22-byte placeable header before it. Playing maps the
// picture's window onto a rectangle and draws the records through the
// drawing layer: DC state (save/restore, colours, background and fill
// modes, raster operation, text alignment), the window's origin and extent,
// clip rectangles, pens, brushes and fonts with selection and deletion,
// lines, polylines, polygons, rectangles, rounded rectangles, ellipses, arcs,
// pies, chords, pixels, pattern blits, text and device-independent bitmaps.
// Other records (the viewport's and the mapping mode's too: the rectangle
// decides where the picture goes) are skipped, objects of kinds not made
// (palettes, regions, pattern brushes) keeping their index.
#include <span>

#include "platform/graphics/device_context.h"

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

struct PlaceableHeader {
  TRect Bounds;       // in metafile units, right and bottom outside
  uint16_t Inch = 0;  // metafile units per inch
};

// False when the bytes do not start with a placeable header of a non-zero unit.
bool ReadPlaceableHeader(std::span<const uint8_t> bytes, PlaceableHeader& header);

// A Windows metafile's picture: the placeable header's bounds and unit, or
// for a metafile without one, the window its first origin and extent records
// set, at 96 units to the inch.
struct WindowsMetafile {
  PlaceableHeader Picture;
  size_t HeaderAt = 0;  // where the metafile's own header starts
  uint16_t Objects = 0;
};

// False when the bytes are no Windows metafile, or one without a placeable
// header that sets no window extent.
bool ReadWindowsMetafile(std::span<const uint8_t> bytes, WindowsMetafile& metafile);
// Plays the records; false when the headers are missing. Damaged records end the play.
bool PlayWindowsMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect);
