#pragma once
// DrawText: formatted text in a rectangle — lines, word breaks, tabs, the "&"
// prefix, ellipses, alignment and measuring.
#include "platform/graphics/text_out.h"

enum : uint32_t {
  DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_TABSTOP = 0x80, DT_NOCLIP = 0x100,
  DT_EXTERNALLEADING = 0x200, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800, DT_INTERNAL = 0x1000,
  DT_EDITCONTROL = 0x2000, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_MODIFYSTRING = 0x10000,
  DT_RTLREADING = 0x20000, DT_WORD_ELLIPSIS = 0x40000, DT_NOFULLWIDTHCHARBREAK = 0x80000,
  DT_HIDEPREFIX = 0x100000, DT_PREFIXONLY = 0x200000
};

// Draws (or with DT_CALCRECT measures, widening or narrowing rect to the text)
// and answers the text height in logical units; with DT_VCENTER or DT_BOTTOM
// the distance from rect's top to the text's bottom. count -1: up to a zero.
// Without DT_NOPREFIX "&" underlines the next character and "&&" gives "&".
// Vertical alignment applies to single lines only. Words longer than a line
// stay whole; DT_EDITCONTROL leaves out a last line that is not fully visible.
int32_t DrawText(HDC dc, const char16_t* text, int32_t count, TRect* rect, uint32_t format);
// The text as DrawText shows it without DT_NOPREFIX: "&x" gives x and marks it
// (underline: its index, -1 for none), "&&" gives one "&", a last lone "&" goes.
String StripPrefixes(const String& text, int32_t& underline);
int32_t DrawText(HDC dc, const String& text, TRect* rect, uint32_t format);
// Flags for right-to-left text: right-to-left alignment turns DT_RIGHT off
// when set and on otherwise (unless DT_CENTER); right-to-left reading adds
// DT_RTLREADING.
uint32_t BiDiTextFlags(uint32_t format, bool rightToLeftAlignment, bool rightToLeftReading);
inline int32_t DrawTextW(HDC dc, const char16_t* text, int32_t count, TRect* rect, uint32_t format) {
  return DrawText(dc, text, count, rect, format);
}
