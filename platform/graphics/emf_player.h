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

// False when the bytes do not start with an enhanced metafile header.
bool ReadEmfHeader(std::span<const uint8_t> bytes, EmfHeader& header);
// Plays the records; false when the header is missing. Damaged records end the play.
bool PlayEnhMetaFile(HDC dc, std::span<const uint8_t> bytes, const TRect& rect);
