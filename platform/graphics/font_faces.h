#pragma once
// Font faces: a face name as an application gives it, mapped to a font file
// found through fontconfig, or to a private font registered from memory.
// The common Windows face names map to fixed metric-compatible families:
// Arial -> Liberation Sans, Times New Roman -> Liberation Serif, Courier New ->
// Liberation Mono; Tahoma, Verdana, MS Sans Serif, Segoe UI, the Japanese UI
// face "ＭＳ Ｐゴシック" and every name that
// is neither mapped nor installed -> DejaVu Sans.
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <vector>

#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/strings.h"

struct hb_font_t;

// One face of a font file, open in FreeType, with its Cairo font face and the
// shaping font that measures in font units.
class FontFace {
 public:
  FontFace(FT_Face face, std::shared_ptr<const std::vector<unsigned char>> memory, bool synthBold,
           bool synthItalic);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  FT_Face Face() const { return FFace; }
  cairo_font_face_t* CairoFace() const { return FCairo; }
  hb_font_t* ShapingFont() const { return FShaping; }
  String Family() const;
  // Glyph index of a code point; 0 (the missing glyph) when the face has none.
  uint32_t GlyphIndex(char32_t code) const;

 private:
  FT_Face FFace;
  std::shared_ptr<const std::vector<unsigned char>> FMemory;  // keeps a memory font's bytes
  cairo_font_face_t* FCairo;
  hb_font_t* FShaping;
};

// The family a face name maps to ("Arial" gives "Liberation Sans"). Private
// memory fonts come first, then the fixed table, then installed families.
String MappedFontFamily(const String& faceName);
// Whether the name stands for a font: a private memory font, a mapped face
// name or an installed family.
bool FontFamilyAvailable(const String& faceName);
// The face of the mapped family closest to weight (100..900) and italic; bold
// and italic are synthesized when the family lacks them. Never null.
std::shared_ptr<FontFace> ResolveFontFace(const String& faceName, int32_t weight, bool italic);

using HANDLE = void*;
// Registers the fonts in the bytes (a TrueType/OpenType file or collection) for
// this process and answers a handle and their number; nullptr when the bytes
// hold no font.
HANDLE AddFontMemResourceEx(const void* data, uint32_t size, void* reserved, uint32_t* fontCount);
BOOL RemoveFontMemResourceEx(HANDLE handle);
