// Cell graphics that show a value: progress bars (plain, themed and
// levelled), percentage dials, balance bars, shapes, star ratings, and the
// comment marker in the cell's corner.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "grid/control/cellobjects/rating_stars.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_graphic_kinds.h"
#include "grid/control/painting/graphics/cell_graphic_values.h"
#include "grid/control/painting/mirrored_outlines.h"
#include "grid/options/control_look.h"
#include "grid/options/progress_appearance.h"
#include "platform/rtl/math.h"
#include "platform/ui/themes/visual_styles.h"
#include "rendering/drawing/button_faces.h"
#include "rendering/drawing/cell_shapes.h"
#include "rendering/drawing/progress_bars.h"
#include "rendering/drawing/value_indicators.h"

namespace {

constexpr int32_t kDialSize = 20;

TRect WithinMargins(const TRect& R, const TControlLook& Look) {
  return {R.Left + Look.ProgressMarginX(), R.Top + Look.ProgressMarginY(), R.Right - Look.ProgressMarginX(),
          R.Bottom - Look.ProgressMarginY()};
}

// Flips the three colour bytes and leaves the top byte alone: 0x0000FF becomes 0xFFFF00.
TColor InvertedRGB(TColor Color) { return TColor(uint32_t(Color) ^ 0xFFFFFF); }

}  // namespace

double Limit(double Value) { return std::clamp(Value, 0.0, 100.0); }

// Draws the themed bar when style, system and look all allow it, otherwise the two-coloured bar
// with its texts. A cell whose text is no number counts as 0 in both.
void DrawProgressGraphic(TCellGraphicContext& C) {
  TRevUvarorEvur& grid = C.Grid;
  const TControlLook& look = *grid.ControlLook();
  const gridlook::TControlStyle style = look.ControlStyle();
  const double value = GraphicCellFloat(grid, C.Frame.RCol, C.Frame.ARow).value_or(0);
  if ((style == gridlook::csWinXP || style == gridlook::csTheme) && grid.IsWinXP() && look.ProgressXP()) {
    TRect bar = WithinMargins(C.GR, look);
    HWND window = grid.HandleAllocated() ? grid.Handle() : nullptr;
    DrawThemePart(C.Canvas, window, u"Progress", PP_BAR, 1, bar);
    bar = {bar.Left + 2, bar.Top + 2, bar.Right - 2, bar.Bottom - 2};
    // The chunk's width is the value's share of the inner bar: with the bar from 2 to 102 a value
    // of 25 puts the right edge at 27, and 150 is limited to 100 and fills it. At 0 no width is
    // left, and the chunk is not drawn.
    bar.Right = bar.Left + static_cast<int32_t>(Round(Limit(value) * bar.Width() / 100));
    if (bar.Right > bar.Left) DrawThemePart(C.Canvas, window, u"Progress", PP_CHUNK, 1, bar);
    return;
  }
  const TRect bar{C.GR.Left + 2, C.GR.Top + 2, C.GR.Right - 2, C.GR.Bottom - 2};
  const TCellGraphic& g = C.Graphic;
  // The graphic's general fields carry the bar's setup: CellBitmapColor is the filled part,
  // CellIconColor the empty one. When CellBoolean is set, CellIndex and CellAngle hold the text
  // colours over these two parts.
  const TColor fill = g.CellBitmapColor(), empty = g.CellIconColor();
  // Without stored text colours the texts take the inverse of the fills.
  const TColor fillText = g.CellBoolean() ? TColor(g.CellIndex()) : InvertedRGB(fill);
  const TColor emptyText = g.CellBoolean() ? TColor(g.CellAngle()) : InvertedRGB(empty);
  DrawCellProgressBar(C.Canvas, bar, fill, fillText, empty, emptyText, value, look.ProgressMarginX(),
                      look.ProgressMarginY(), g.CellErrFrom(), g.CellErrLen(), g.CellText(), look.ProgressBorderColor(),
                      false);
}

void DrawXPProgressGraphic(TCellGraphicContext& C) {
  TRevUvarorEvur& grid = C.Grid;
  const TGridProgressAppearance& a = *grid.ProgressAppearance();
  TRect bar = WithinMargins(C.GR, *grid.ControlLook());
  bar.Right -= 1;
  bar.Bottom -= 1;
  // Despite its name CellErrLen is the upper end of the range here, not a length.
  const int32_t from = C.Graphic.CellErrFrom(), to = C.Graphic.CellErrLen();
  // An empty range has no percentage: the bar shows empty. A value beyond
  // the range fills the bar and never more. Reckoned in floating point: a
  // range from a damaged file may span more than the integers hold.
  int32_t percent = 0;
  const double value = GraphicCellInt(grid, C.Frame.RCol, C.Frame.ARow).value_or(0);
  // With a range from 50 to 250 a value of 100 gives 50 / 200 * 100 = 25 percent, while 400 gives
  // 175 and is limited to 100.
  if (to != from) percent = static_cast<int32_t>(Round(Limit(std::abs(value - from) / (double(to) - from) * 100)));
  TProgressLevels levels;
  levels.Level0Color = a.Level0Color();
  levels.Level0ColorTo = a.Level0ColorTo();
  levels.Level1Color = a.Level1Color();
  levels.Level1ColorTo = a.Level1ColorTo();
  levels.Level2Color = a.Level2Color();
  levels.Level2ColorTo = a.Level2ColorTo();
  levels.Level3Color = a.Level3Color();
  levels.Level3ColorTo = a.Level3ColorTo();
  levels.Level1Perc = a.Level1Perc();
  levels.Level2Perc = a.Level2Perc();
  levels.BorderColor = a.BorderColor();
  levels.ShowBorder = a.ShowBorder();
  levels.Stacked = a.Stacked();
  levels.ShowPercentage = a.ShowPercentage();
  levels.Font = grid.Font();
  levels.CompleteFontColor = a.CompleteFontColor();
  levels.CompletionSmooth = a.CompletionSmooth();
  levels.ShowGradient = a.ShowGradient();
  levels.Steps = a.Steps();
  // An unset colour falls back to the brush the canvas holds at this moment, so it must be read
  // before the bar is drawn.
  levels.UnCompleteColor = a.UnCompleteColor() == clNone ? C.Canvas->Brush()->Color() : a.UnCompleteColor();
  DrawLevelledProgress(C.Canvas, bar, percent, levels);
}

// The percentage comes from the graphic's CellAngle, not from the cell's text. The dial has a
// fixed size and starts at the top-left corner of the graphic's place.
void DrawProgressPieGraphic(TCellGraphicContext& C) {
  DrawPercentDial(C.Canvas, {C.G.Left, C.G.Top, C.G.Left + kDialSize, C.G.Top + kDialSize}, C.Graphic.CellBitmapColor(),
                  C.Graphic.CellAngle(), false);
}

// The value is the cell's integer, 0 where the text is none; the remaining settings of the bar
// come from the graphic's fields.
void DrawRangeIndicatorGraphic(TCellGraphicContext& C) {
  const TRect bar = WithinMargins(C.GR, *C.Grid.ControlLook());
  DrawBalanceBar(C.Canvas, bar, GraphicCellInt(C.Grid, C.Frame.RCol, C.Frame.ARow).value_or(0), C.Graphic.CellIndex(),
                 C.Graphic.CellBoolean(), C.Graphic.CellBitmapColor(), C.Graphic.CellIconColor());
}

// CellAngle carries the TCellShape number and CellIndex one of the colours, so code that stores a
// shape has to fill the fields in this way.
void DrawShapeGraphic(TCellGraphicContext& C) {
  PaintCellShape(C.Canvas, C.G.Left, C.G.Top, C.G.Width() - 1, C.G.Height() - 1,
                 static_cast<TCellShape>(C.Graphic.CellAngle()), TColor(C.Graphic.CellIndex()),
                 C.Graphic.CellBitmapColor());
}

void DrawRatingGraphic(TCellGraphicContext& C) {
  // Cuts the rating down to half stars: 3.7 becomes 7.4, then 7, then 3.5, and 3.2 becomes 3.
  // CellAngle below is the number of stars to show.
  const double rating = std::trunc(GraphicCellFloat(C.Grid, C.Frame.RCol, C.Frame.ARow).value_or(0) * 2) / 2;
  const TColor full = TColor(C.Graphic.CellIndex()), empty = C.Graphic.CellBitmapColor();
  // Read right to left the stars, cut by the cell's edge alike, are the
  // mirror image of the stars read left to right.
  const TMirroredOutlines outlines(C.Canvas);
  // The stars that start inside the cell's room: a count from a damaged
  // file may ask for billions.
  for (int32_t i = 1, x = C.G.Left; i <= C.Graphic.CellAngle() && x < C.GR.Right; ++i, x += kRatingStarPitch) {
    PaintCellShape(C.Canvas, x, C.G.Top, kRatingStarSize, kRatingStarSize, csStar, i <= rating ? full : empty,
                   i <= rating ? full : empty);
    // A half star goes over the empty one just drawn. At a rating of 3.5 stars 1 to 3 are full,
    // star 4 meets 3 < 3.5 < 4 and gets its half, and star 5 stays empty; a whole rating meets
    // this test for no star.
    if (i - 1 < rating && rating < i)
      PaintCellShape(C.Canvas, x, C.G.Top, kRatingStarSize, kRatingStarSize, csHalfStar, full, full);
  }
}

void DrawCommentGraphic(TCellGraphicContext& C) {
  const TColor commentColor = C.Grid.ControlLook()->CommentColor();
  // An unset comment colour in the look turns the markers off, even for a cell that carries a
  // colour of its own.
  if (commentColor == clNone) return;
  const TColor color = TColor(C.Graphic.CellAngle()) != clNone ? TColor(C.Graphic.CellIndex()) : commentColor;
  const TRect& r = C.Frame.R;
  C.Canvas->Brush()->SetColor(color);
  C.Canvas->Brush()->SetStyle(bsSolid);
  C.Canvas->Pen()->SetColor(color);
  // Taken from the whole cell's rectangle rather than the graphic's place, so alignment does not
  // move the marker. With Right 100 and Top 0 the corners are (93, 0), (98, 0) and (98, 5).
  C.Canvas->Polygon({{r.Right - 7, r.Top}, {r.Right - 2, r.Top}, {r.Right - 2, r.Top + 5}});
  // Leaves the brush in the grid's colour, so that what is painted next does not pick up the
  // marker's.
  C.Canvas->Brush()->SetColor(C.Grid.Color());
}
