// The sort marker of a sorted column's header: the direction glyph (drawn
// lines or the look's bitmaps) or, with the sort index shown, the column's
// place in the sort order on a triangle.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/graphics/cell_glyphs.h"
#include "grid/model/sort_index_list.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/rtl/number_format.h"

namespace {

bool BothGlyphs(TBitmap* First, TBitmap* Second) { return First && !First->Empty() && Second && !Second->Empty(); }

void DrawIndexMarker(TCanvas* Canvas, const TSortSettings& Sort, int32_t Place, bool Ascending, int32_t X, int32_t Y) {
  Canvas->Brush()->SetColor(Sort.IndexColor());
  Canvas->Brush()->SetStyle(bsSolid);
  SetBkMode(Canvas->Handle(), TRANSPARENT);
  Canvas->Font()->SetColor(clBlack);
  Canvas->Font()->SetSize(6);
  const bool glyphs = BothGlyphs(Sort.IndexUpGlyph(), Sort.IndexDownGlyph());
  if (!Ascending) {
    if (glyphs)
      DrawGlyphTransparent(Canvas, Sort.IndexUpGlyph(), X - 7, Y - 7);
    else
      Canvas->Polygon({{X - 7, Y - 5}, {X + 7, Y - 5}, {X, Y + 8}});
  } else if (glyphs) {
    DrawGlyphTransparent(Canvas, Sort.IndexDownGlyph(), X - 7, Y - 7);
  } else {
    Canvas->Polygon({{X - 6, Y + 8}, {X + 6, Y + 8}, {X, Y - 4}});
  }
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->TextOut(X - 2, Ascending ? Y - 2 : Y - 4, IntToStr(Place + 1));
}

void DrawDirectionLines(TCanvas* Canvas, bool Ascending, int32_t X, int32_t Y) {
  if (Ascending) {
    Canvas->Pen()->SetColor(clWhite);
    Canvas->MoveTo(X - 4, Y + 4);
    Canvas->LineTo(X + 4, Y + 4);
    Canvas->LineTo(X, Y - 4);
    Canvas->Pen()->SetColor(0x808080);
    Canvas->LineTo(X - 4, Y + 4);
  } else {
    Canvas->Pen()->SetColor(clWhite);
    Canvas->MoveTo(X + 4, Y - 4);
    Canvas->LineTo(X, Y + 4);
    Canvas->Pen()->SetColor(0x808080);
    Canvas->LineTo(X - 4, Y - 4);
    Canvas->LineTo(X + 4, Y - 4);
  }
  Canvas->Pen()->SetColor(clBlack);
}

}  // namespace

void TRevUvarorEvur::DrawSortGlyph(TCanvas* Canvas, int32_t ACol, int32_t X, int32_t Y) {
  const TSortSettings& sort = *Priv->FSortSettings;
  // A mirrored grid draws the marker the right way round at the mirrored
  // place, left of the mirror point by the marker's room.
  if (Canvas->CanvasOrientation() == coRightToLeft) {
    TBitmap* glyph = sort.IndexShow() ? sort.IndexUpGlyph() : sort.UpGlyph();
    const bool glyphs = sort.IndexShow() ? BothGlyphs(sort.IndexUpGlyph(), sort.IndexDownGlyph())
                                         : BothGlyphs(sort.UpGlyph(), sort.DownGlyph());
    const int32_t room = 4 + 7 + (glyphs ? glyph->Width() : 0);
    DrawUnmirrored({X, Y, X, Y}, [&](const TRect& at) { DrawSortGlyph(Canvas, ACol, at.Left - room, Y); });
    return;
  }
  // The marker's font and brush are its own: the cell's return afterwards.
  TFont savedFont;
  savedFont.Assign(Canvas->Font());
  const TColor savedBrush = Canvas->Brush()->Color();
  const TBrushStyle savedStyle = Canvas->Brush()->Style();
  TColor brushAfter = savedBrush;
  if (sort.IndexShow()) {
    const int32_t place = Priv->FSortIndexList->FindIndex(ACol);
    if (place >= 0) DrawIndexMarker(Canvas, sort, place, Priv->FSortIndexList->SortDirections(place), X, Y);
  } else {
    const bool ascending = sort.Direction() == sdAscending;
    if (!BothGlyphs(sort.UpGlyph(), sort.DownGlyph())) {
      DrawDirectionLines(Canvas, ascending, X, Y);
    } else {
      DrawGlyphTransparent(Canvas, ascending ? sort.UpGlyph() : sort.DownGlyph(), X - 4, Y - 4);
      brushAfter = FixedColor();
    }
  }
  Canvas->Font()->Assign(&savedFont);
  Canvas->Brush()->SetColor(brushAfter);
  Canvas->Brush()->SetStyle(savedStyle);
}
