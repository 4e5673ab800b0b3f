// Text extents kept by the font's settings and the canvas mapping, then by
// the text.
#include "grid/printing/print_text_measures.h"

#include "grid/printing/canvas_font_loan.h"
#include "platform/graphics/device_context.h"

namespace {

// Enough for the distinct texts of a large print; past it the measures
// start again rather than grow without end.
constexpr size_t kMaxKeptExtents = 1 << 16;

}  // namespace

TPrintTextMeasures::TFontExtents::TFontExtents(TPrintTextMeasures& Owner, TMeasuredFont Measured, TFont* Font)
    : FOwner(&Owner), FMeasured(std::move(Measured)) {
  // The entry holds its own font, so a caller that changes its font afterwards does not disturb
  // the extents kept here.
  FFont.Assign(Font);
}

TPrintTextMeasures::TFontExtents& TPrintTextMeasures::InFont(TCanvas* Canvas, TFont* Font) {
  HDC dc = Canvas->Handle();
  TSize windowExt, viewportExt;
  GetWindowExtEx(dc, &windowExt);
  GetViewportExtEx(dc, &viewportExt);
  int32_t styles = 0;
  // Each style shifts the earlier ones up one bit, bold ending highest: bold with underline gives
  // binary 1010, which is 10.
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    styles = styles * 2 + (Font->Style().Contains(style) ? 1 : 0);
  TMeasuredFont measured{{GetMapMode(dc), windowExt.cx, windowExt.cy, viewportExt.cx, viewportExt.cy,
                          GetTextCharacterExtra(dc), Font->Height(), Font->Orientation(), int32_t(Font->Charset()),
                          int32_t(Font->Pitch()), int32_t(Font->Quality()), styles},
                         Font->Name()};
  // Tries the entry used last before searching; the size test covers the first call, when there
  // are no entries.
  if (FLastFont < FFonts.size() && FFonts[FLastFont].FMeasured == measured) return FFonts[FLastFont];
  // The member itself is the counter. A hit leaves it on the found entry, and a miss leaves it at
  // the old size, which is the index of the entry added next.
  for (FLastFont = 0; FLastFont < FFonts.size(); ++FLastFont)
    if (FFonts[FLastFont].FMeasured == measured) return FFonts[FLastFont];
  FFonts.emplace_back(*this, std::move(measured), Font);
  return FFonts.back();
}

TSize TPrintTextMeasures::TFontExtents::Extent(TCanvas* Canvas, const String& Text) {
  if (const auto found = FExtents.find(Text); found != FExtents.end()) return found->second;
  TSize extent;
  {
    const TCanvasFontLoan loan(Canvas, &FFont);
    extent = Canvas->TextExtent(Text);
  }
  // The limit counts texts across all fonts. Only the text maps are emptied; the entries stay, so
  // references from InFont and line heights already measured remain usable.
  if (FOwner->FKept >= kMaxKeptExtents) {
    for (TFontExtents& kept : FOwner->FFonts) kept.FExtents.clear();
    FOwner->FKept = 0;
  }
  FExtents.emplace(Text, extent);
  ++FOwner->FKept;
  return extent;
}

int32_t TPrintTextMeasures::TFontExtents::LineHeight(TCanvas* Canvas) {
  if (FLineHeight < 0) FLineHeight = Extent(Canvas, u"gh").cy;
  return FLineHeight;
}
