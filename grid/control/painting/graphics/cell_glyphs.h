#pragma once
// The glyphs cells draw: bitmaps of the program's resources, drawn without
// the colour of their top-left pixel, and glyphs of the look, drawn without
// their automatic transparent colour (the bottom-left pixel's).
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

// Draws a resource bitmap at (X, Y) in its own size, transparently.
void DrawResourceGlyph(TCanvas* Canvas, const String& Name, int32_t X, int32_t Y);
// Draws a bitmap at (X, Y) transparently; nothing for an empty one.
void DrawGlyphTransparent(TCanvas* Canvas, TBitmap* Glyph, int32_t X, int32_t Y);
