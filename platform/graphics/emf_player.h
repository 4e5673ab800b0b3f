#pragma once
// Enhanced metafiles: reading the header and playing the records into a DC,
// scaled from the metafile's bounds onto a rectangle. Played: DC state
// (save/restore, colours, background mode, text alignment), pens, brushes and
// fonts with selection and deletion (stock objects too), MoveTo/LineTo,
// rectangles, ellipses, 16-bit polygons and polylines, ExtTextOutW and
// StretchDIBits. Other records, and the metafile's own mapping-mode records,
// are skipped.
#include <span>

#include "platform/graphics/device_context.h"

struct EmfHeader {
  TRect Bounds;  // device units, inclusive
  TRect Frame;   // 0.01 mm, inclusive
  uint32_t Records = 0;
  uint16_t Handles = 0;
};

inline constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"

// Draws a DIB held in a metafile record (header and palette, then the rows)
// after checking the rows against the header; false when they fall short.
// Both rectangles are given as left, top, width and height.
bool StretchRecordDib(HDC dc, const TRect& dest, const TRect& source, std::span<const uint8_t> info,
                      std::span<const uint8_t> bits, uint32_t usage, uint32_t rop);

// False when the bytes do not start with an enhanced metafile header.
bool ReadEmfHeader(std::span<const uint8_t> bytes, EmfHeader& header);
// Plays the records; false when the header is missing. Damaged records end the play.
bool PlayEnhMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect);
