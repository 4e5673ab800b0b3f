// The graphic layer of a cell's painting: places the cell's graphic by its
// alignment against the cell and the text drawn before, and draws it by
// kind. Check boxes and radio buttons take their place from the cell's text
// alignment; rotated text is drawn here as well.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/control/painting/graphics/cell_graphic_kinds.h"
#include "grid/control/painting/graphics/graphic_placement.h"
#include "grid/control/painting/graphics/rotated_text_geometry.h"
#include "grid/options/control_look.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/gdi_objects.h"
#include "platform/rtl/string_list.h"

namespace {

// Kinds drawn over the whole cell rather than inside its text offsets.
bool FillsCell(TCellType Kind) {
  return Kind == ctNode || Kind == ctProgress || Kind == ctRangeIndicator || Kind == ctXPProgress;
}

TCellVAlign CheckBoxVAlign(TVAlignment VA) {
  switch (VA) {
    case vtaCenter: return vaCenter;
    case vtaBottom: return vaBottom;
    case vtaTop: break;
  }
  return vaTop;
}

// The two overloads number the centre differently: left is 0, right 1 and centre 2 across, but top
// is 0, centre 1 and bottom 2 down. An index from one must not stand in for the other.
int32_t AlignmentIndex(TAlignment HA) { return HA == taRightJustify ? 1 : HA == taCenter ? 2 : 0; }
int32_t AlignmentIndex(TVAlignment VA) { return VA == vtaCenter ? 1 : VA == vtaBottom ? 2 : 0; }

// G is a copy, so the radio button's shift below stays in here and does not reach the rectangle
// the painter hands back to its caller.
void PaintCellCheckGraphic(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P, CellPaintFrame& Frame,
                           const TCellGraphic& Graphic, TRect G) {
  bool enabled = true;
  Grid.DoCanEditCell(Frame.RCol, Frame.ARow, enabled);
  const gridlook::TControlStyle style = P.FControlLook->ControlStyle();
  switch (Graphic.CellType()) {
    case ctCheckBox:
    case ctRowCheckBox:
      Grid.DrawCheckBox(Frame.Canvas, G, Graphic.CellBoolean(), enabled, Graphic.CellAngle() > 0, style, false, 0);
      break;
    case ctDataCheckBox:
    case ctVirtCheckBox: {
      String checkTrue = P.FCheckTrue;
      // Starts from the grid's own text for a checked box, which DoGetCheckTrue may replace for
      // this cell. The box is ticked when the cell's formatted text equals the result; any other
      // text draws it unticked.
      Grid.DoGetCheckTrue(Frame.RCol, Frame.ARow, checkTrue);
      Grid.DrawCheckBox(Frame.Canvas, G, Grid.GetFormattedCell(Frame.RCol, Frame.ARow) == checkTrue, enabled, false,
                        style, false, 0);
      break;
    }
    case ctTriStateCheckBox:
      Grid.DrawCheckBox(Frame.Canvas, G, Graphic.CellBoolean(), enabled, Graphic.CellAngle() > 0, style, true,
                        int32_t(Graphic.CellCheckBoxState()));
      break;
    case ctRadioButton: {
      const int32_t size = P.FControlLook->RadioSize();
      // The button becomes a square of the look's radio size, moved right by the cell's offset:
      // with G.Left 10, G.Top 5, offset 2 and size 13 it covers 12 to 25 across and 5 to 18 down.
      G.Left += P.FXYOffset.x;
      G.Right = G.Left + size;
      G.Bottom = G.Top + size;
      // Drawn as a radio group of one item without captions: index 0 picks that item, while -2 is
      // the index of none.
      Grid.DrawRadioItems(Frame.Canvas, G, 1, Graphic.CellBoolean() ? 0 : -2, false, !enabled, nullptr, false,
                          Frame.RCol, Frame.ARow, style, 1, false);
      break;
    }
    default: break;
  }
}

void PaintCellRotatedText(TRevUvarorEvur& Grid, CellPaintFrame& Frame, const TCellGraphic& Graphic, TRect GR,
                          int32_t GraphicRight, TVAlignment VA) {
  TCanvas* canvas = Frame.Canvas;
  const String text = Grid.GetFormattedCell(Frame.RCol, Frame.ARow);
  const int32_t angle = AngleWithinOneTurn(Graphic.CellAngle());
  const TPoint origin = CellRotatedTextOrigin(canvas, GR, text, angle, AlignmentIndex(Frame.HA), AlignmentIndex(VA));
  // Drawn through a mirrored canvas the turned text would run beside its
  // mirrored place: it is drawn unmirrored, from where the mirror image of
  // the run's place begins, so that it is the right way round there.
  const bool mirrored = canvas->CanvasOrientation() == coRightToLeft;
  const TSize run = canvas->TextExtent(text);
  const TRotatedReach reach = RotatedTextReach(run.cx, run.cy, angle);
  Grid.DrawUnmirrored(GR, [&](const TRect& shown) {
    // The run covers origin.x + Lo to origin.x + Hi, and its mirror image must start where the far
    // end Hi lands. With GR from 100 to 200, shown.Left 300, origin.x 110, Lo -10 and Hi 40 the
    // run covers 100 to 150; x becomes 360, and the text drawn from there covers 350 to 400, the
    // mirrored place.
    const int32_t x = mirrored ? shown.Left + GR.Right - origin.x - reach.Hi - reach.Lo : origin.x;
    TFont rotated;
    rotated.Assign(canvas->Font());
    // The font's orientation counts in tenths of a degree, so 90 degrees become 900. The canvas
    // font is put back below, or later text on this canvas would come out turned as well.
    rotated.SetOrientation(angle * 10);
    TFont saved;
    saved.Assign(canvas->Font());
    canvas->Font()->Assign(&rotated);
    const uint32_t oldAlign = SetTextAlign(canvas->Handle(), TA_LEFT | TA_TOP);
    canvas->Brush()->SetStyle(bsClear);
    canvas->TextRect({shown.Left + 2, shown.Top + 2, shown.Right - 2, shown.Bottom - 2}, x, origin.y, text);
    SetTextAlign(canvas->Handle(), oldAlign);
    canvas->Font()->Assign(&saved);
  });
  GR = {GR.Left + 2, GR.Top + 2, GR.Right - 2, GR.Bottom - 2};
  if (Grid.IsSortHeader(Frame.RCol, Frame.ARow)) Grid.DrawSortGlyph(canvas, Frame.RCol, GraphicRight - 10, GR.Top + 8);
}

}  // namespace

// Finds the graphic's room, then its place in that room, then draws it by kind. A null Graphic
// leaves Rect untouched; for the kinds drawn here Rect returns the place, even where the drawing
// covers the whole room, as ctRadio does.
void TRevUvarorEvur::PaintCellGraphic(CellPaintFrame& Frame, TRect& Rect, const TCellGraphic* Graphic, TVAlignment VA) {
  if (!Graphic) return;
  const TCellType kind = Graphic->CellType();
  // The caller has moved a fixed cell's rectangle one pixel down.
  TRect GR = Rect;
  if (!FillsCell(kind)) {
    // The room is the cell less its text offset, widened by one pixel on each side: a cell from 0
    // to 100 with an offset of 2 leaves 1 to 99.
    GR = {GR.Left + Priv->FXYOffset.x - 1, GR.Top + Priv->FXYOffset.y - 1, GR.Right - Priv->FXYOffset.x + 1,
          GR.Bottom - Priv->FXYOffset.y + 1};
  }
  // Keeps two pixels between text and graphic: 40 becomes 42, while 0 stays 0, so a cell without
  // text reserves no gap.
  const int32_t textExtent = Frame.TextExtentX > 0 ? Frame.TextExtentX + 2 : Frame.TextExtentX;
  const TGraphicPlacement placement{GR, Frame.GraphicWidth, Frame.GraphicHeight, Frame.HA, textExtent};
  TRect G = PlaceGraphicHorizontally(placement, Graphic->CellHAlign());
  TCellVAlign valign = Graphic->CellVAlign();
  if (IsCheckBoxKind(kind)) {
    // A vertical alignment that differs from the grid's own belongs to this cell and wins over the
    // graphic's; where the two agree, the graphic's alignment stands.
    if (VA != Priv->FVAlignment) valign = CheckBoxVAlign(VA);
    // Overrides the extent found above, so the graphic's own horizontal alignment has no effect on
    // these kinds.
    G.Left = CheckBoxLeft(placement, kind);
    G.Right = G.Left + Frame.GraphicWidth;
  }
  PlaceGraphicVertically(placement, valign, G);

  TCellGraphicContext context{*this, Frame, Frame.Canvas, *Graphic, GR, G};
  switch (kind) {
    case ctBitmap: DrawBitmapGraphic(context); break;
    case ctIcon: DrawIconGraphic(context); break;
    case ctImageList: DrawImageListGraphic(context, Graphic->CellIndex()); break;
    case ctDataImage: DrawDataImageGraphic(context); break;
    case ctImages: DrawImagesGraphic(context); break;
    case ctPicture: DrawPictureGraphic(context); break;
    case ctFilePicture: DrawFilePictureGraphic(context); break;
    case ctCheckBox:
    case ctDataCheckBox:
    case ctVirtCheckBox:
    case ctRowCheckBox:
    case ctTriStateCheckBox:
    case ctRadioButton: PaintCellCheckGraphic(*this, *Priv, Frame, *Graphic, G); break;
    case ctRadio: {
      bool enabled = true;
      DoCanEditCell(Frame.RCol, Frame.ARow, enabled);
      TStrings* items = GetRadioStrings(Frame.RCol, Frame.ARow);
      DrawRadioItems(Frame.Canvas, GR, items ? items->Count() : 0, Graphic->CellIndex(), Graphic->CellBoolean(),
                     !enabled, items, Frame.AState.Contains(gdSelected), Frame.RCol, Frame.ARow,
                     Priv->FControlLook->ControlStyle(), 1, false);
      break;
    }
    case ctRotated: PaintCellRotatedText(*this, Frame, *Graphic, GR, G.Right, VA); break;
    case ctNode: DrawNodeGraphic(context); break;
    case ctProgress: DrawProgressGraphic(context); break;
    case ctXPProgress: DrawXPProgressGraphic(context); break;
    case ctProgressPie: DrawProgressPieGraphic(context); break;
    case ctRangeIndicator: DrawRangeIndicatorGraphic(context); break;
    case ctInterface: DrawInterfaceGraphic(context); break;
    case ctShape: DrawShapeGraphic(context); break;
    case ctRating: DrawRatingGraphic(context); break;
    case ctComment: DrawCommentGraphic(context); break;
    case ctButton:
    case ctBitButton:
    case ctExpand: DrawButtonGraphic(context); break;
    default: return;  // kinds that draw nothing leave the rectangle as it was
  }
  Rect = context.G;
}
