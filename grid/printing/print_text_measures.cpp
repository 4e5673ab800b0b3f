// Text extents kept by the canvas font's settings and the canvas mapping,
// then by the text.
#include "grid/printing/print_text_measures.h"

#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"

namespace {

// Enough for the distinct texts of a large print; past it the measures
// start again rather than grow without end.
constexpr size_t kMaxKeptExtents = 1 << 16;

}  // namespace

TPrintTextMeasures::TFontExtents& TPrintTextMeasures::InCanvasFont(TCanvas* Canvas) {
  TFont* font = Canvas->Font();
  HDC dc = Canvas->Handle();
  TSize windowExt, viewportExt;
  GetWindowExtEx(dc, &windowExt);
  GetViewportExtEx(dc, &viewportExt);
  int32_t styles = 0;
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    styles = styles * 2 + (font->Style().Contains(style) ? 1 : 0);
  const TMeasuredFont measured{{GetMapMode(dc), windowExt.cx, windowExt.cy, viewportExt.cx, viewportExt.cy,
                                GetTextCharacterExtra(dc), font->Height(), font->Orientation(),
                                int32_t(font->Charset()), int32_t(font->Pitch()), int32_t(font->Quality()), styles},
                               font->Name()};
  if (FLastFont < FFonts.size() && FFonts[FLastFont].FFont == measured) return FFonts[FLastFont];
  for (FLastFont = 0; FLastFont < FFonts.size(); ++FLastFont)
    if (FFonts[FLastFont].FFont == measured) return FFonts[FLastFont];
  FFonts.emplace_back(*this, measured);
  return FFonts.back();
}

TSize TPrintTextMeasures::TFontExtents::Extent(TCanvas* Canvas, const String& Text) {
  if (const auto found = FExtents.find(Text); found != FExtents.end()) return found->second;
  const TSize extent = Canvas->TextExtent(Text);
  if (FOwner->FKept >= kMaxKeptExtents) {
    for (TFontExtents& kept : FOwner->FFonts) kept.FExtents.clear();
    FOwner->FKept = 0;
  }
  FExtents.emplace(Text, extent);
  ++FOwner->FKept;
  return extent;
}
