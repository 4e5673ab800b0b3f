#pragma once
// Drawing text with the DC's font, text colour, background mode and text
// alignment: glyphs are rendered into a coverage mask and written into the
// surface inside the clip. Rotated fonts turn about the reference point. While
// a path is open the glyph outlines go into the path instead.
#include "platform/graphics/fonts.h"

enum : uint32_t {
  ETO_OPAQUE = 0x2,
  ETO_CLIPPED = 0x4,
  ETO_GLYPH_INDEX = 0x10,
  ETO_RTLREADING = 0x80,
  ETO_IGNORELANGUAGE = 0x1000
};

BOOL TextOut(HDC dc, int32_t x, int32_t y, const char16_t* text, int32_t count);
BOOL TextOut(HDC dc, int32_t x, int32_t y, const String& text);
// rect (logical) is filled with the background colour with ETO_OPAQUE and clips
// with ETO_CLIPPED; dx, when given, holds each character's advance in logical units.
// With ETO_RTLREADING the line reads right to left: its characters are shown
// in the bidirectional display order (not for glyph indexes).
BOOL ExtTextOut(HDC dc, int32_t x, int32_t y, uint32_t options, const TRect* rect, const char16_t* text,
                uint32_t count, const int32_t* dx);
