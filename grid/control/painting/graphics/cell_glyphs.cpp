#include "grid/control/painting/graphics/cell_glyphs.h"

#include <map>
#include <memory>

namespace {

// Each resource glyph is read once and kept for the program's run.
TBitmap* ResourceGlyph(const String& Name) {
  static std::map<String, std::unique_ptr<TBitmap>> glyphs;
  std::unique_ptr<TBitmap>& glyph = glyphs[Name];
  if (!glyph) {
    glyph = std::make_unique<TBitmap>();
    glyph->LoadFromResourceName(Name);
    // The program's glyphs leave out the colour of their top-left pixel.
    glyph->SetTransparentColor(glyph->Canvas()->Pixels(0, 0));
    glyph->SetTransparentMode(tmFixed);
    glyph->SetTransparent(true);
  }
  return glyph.get();
}

}  // namespace

void DrawResourceGlyph(TCanvas* Canvas, const String& Name, int32_t X, int32_t Y) {
  Canvas->Draw(X, Y, ResourceGlyph(Name));
}

void DrawGlyphTransparent(TCanvas* Canvas, TBitmap* Glyph, int32_t X, int32_t Y) {
  if (!Glyph || Glyph->Empty()) return;
  const bool wasTransparent = Glyph->Transparent();
  Glyph->SetTransparent(true);
  Canvas->Draw(X, Y, Glyph);
  Glyph->SetTransparent(wasTransparent);
}
