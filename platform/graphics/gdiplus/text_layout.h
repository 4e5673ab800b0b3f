#pragma once
// Lays text out in a layout rectangle for measuring, drawing and outlines.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/graphics/font_faces.h"
#include "platform/graphics/gdiplus/text.h"

struct TextLine {
  std::vector<cairo_glyph_t> glyphs;  // x from the line's start, y 0
  double x = 0, top = 0, width = 0;
  std::vector<std::pair<double, double>> hotkeys;  // underlined spans, from the line's start
};

class TextLayout {
 public:
  // emPixels: the em size in the units the text is drawn in.
  TextLayout(const WCHAR* text, INT length, const String& family, INT style, double emPixels,
             const GpRectF& layout, const GpStringFormat& format);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  const std::vector<TextLine>& Lines() const { return FLines; }
  GpRectF Bounds() const { return FBounds; }
  INT Fitted() const { return FFitted; }
  // Whether drawing is clipped to the layout rectangle.
  bool Clipped() const { return FClipped; }
  const GpRectF& Layout() const { return FLayout; }
  double Ascent() const { return FAscent; }
  // Underline and strike-out lines (offset below the baseline, thickness) for the style.
  void AddDecorations(cairo_t* cr) const;
  void SelectFont(cairo_t* cr) const;

 private:
  double Advance(uint32_t glyph);

  std::shared_ptr<FontFace> FFace;
  cairo_scaled_font_t* FScaled = nullptr;
  double FEm, FAscent = 0, FLineHeight = 0;
  INT FStyle;
  GpRectF FLayout, FBounds;
  std::vector<TextLine> FLines;
  INT FFitted = 0;
  bool FClipped = false;
  std::vector<double> FAdvanceCache;
};

// The em size of a font in pixels.
double FontEmPixels(const GpFont& font);
