#pragma once
// Shaping a line of text with a sized font: the bidirectional runs of one
// script each are shaped by the font's own rules (joining forms, ligatures,
// marks placed over their bases), with the font's whole-pixel advances.
// Drawing and measuring both take their glyphs and widths from here.
#include <cstdint>
#include <vector>

#include "platform/graphics/fonts.h"

// One shaped glyph, drawn at the start of its cluster plus the advances of
// the glyphs before it in the cluster, moved by its offset.
struct TShapedGlyph {
  uint32_t Glyph;
  int32_t Advance;          // device pixels
  double OffsetX, OffsetY;  // device pixels, y down
  uint32_t FirstUnit;       // the cluster: the UTF-16 units FirstUnit..FirstUnit+UnitCount-1
  uint32_t UnitCount;
};

enum class TGlyphOrder {
  Logical,     // clusters in the order of their characters
  RightToLeft  // the display order of a line read right to left
};

struct TShapedLine {
  std::vector<TShapedGlyph> Glyphs;   // a cluster's glyphs stand together
  std::vector<int32_t> UnitAdvances;  // per UTF-16 unit: its share of its cluster's advance
};

TShapedLine ShapeLine(const SizedFont& font, const char16_t* text, uint32_t count, TGlyphOrder order);
// Whether the unit at index begins a character (is not the second unit of a
// surrogate pair).
bool StartsCharacter(const char16_t* text, uint32_t index);
