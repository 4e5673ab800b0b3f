// The faces of fixed cells in the gradient looks: the hover and pressed
// faces of a header under the mouse (with the fixed drop-down button's part),
// the header of the current cell, the sort column's header and the look's own
// face; and the header face of the list-view look.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/options/control_look.h"
#include "grid/options/sort_settings.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphics_objects.h"
#include "platform/ui/windowing/input.h"
#include "rendering/drawing/button_faces.h"
#include "rendering/drawing/gradients.h"
#include "rendering/drawing/markers.h"

namespace {

// A face: a vertical gradient, mirrored when a mirror colour is set, and a
// border colour (clNone: none).
struct TFixedFace {
  TColor From, To, MirrorFrom, MirrorTo, Border;
};

void FillFace(TCanvas* canvas, const TRect& rect, const TFixedFace& face, bool sideLinesOnly = false) {
  FillMirroredGradientRect(canvas, rect, face.From, face.To, face.MirrorFrom, face.MirrorTo, true, face.Border,
                           sideLinesOnly, true);
}

bool HasGradientHeaderLook(TGridLook look) {
  return look == glZUV || look == glXP || look == glVista || look == glWin7 || look == glOffice2007;
}

// The width of the fixed drop-down button at a header's right edge.
constexpr int32_t kFixedDropDownWidth = 16;

}  // namespace

void TRevUvarorEvurSteps::PaintFixedCellFace(CellPaintFrame& Frame) {
  if (!Frame.IsFixedCell || !HasGradientHeaderLook(Priv->FLook)) return;
  PaintFixedCellFaceOnly(Frame);
  // The layers above see the cell's own brush again, not the face's.
  Frame.Canvas->Brush()->SetColor(Frame.Color);
}

void TRevUvarorEvurSteps::PaintFixedCellFaceOnly(CellPaintFrame& Frame) {
  TCanvas* canvas = Frame.Canvas;
  TRect& r = Frame.R;
  const bool columnMoving = G.GridState() == gsColMoving;
  const bool underMouse = (!columnMoving && Priv->FHoverFixedCellAt == TPoint{Frame.DCol, Frame.ARow}) ||
                          (columnMoving && G.MoveIndex() == Frame.DCol);
  if (!G.IsDesigning() && G.IsHoverFixedCell(Frame.DCol, Frame.ARow) && underMouse) {
    ++r.Bottom;
    const TFixedFace hover{G.FixedGradientColor(fgcHoverFrom), G.FixedGradientColor(fgcHoverTo),
                           G.FixedGradientColor(fgcHoverMirrorFrom), G.FixedGradientColor(fgcHoverMirrorTo),
                           G.FixedGradientColor(fgcHoverBorder)};
    const TFixedFace down{G.FixedGradientColor(fgcDownFrom), G.FixedGradientColor(fgcDownTo),
                          G.FixedGradientColor(fgcDownMirrorFrom), G.FixedGradientColor(fgcDownMirrorTo),
                          G.FixedGradientColor(fgcDownBorder)};
    const bool dropDown = Priv->FControlLook->FixedDropDownButton() && G.DoCanShowFixedDropDown(Frame.RCol);
    if (!Priv->FMouseDownMove && !(columnMoving && G.MoveIndex() >= 0)) {
      FillFace(canvas, r, hover);
    } else if (dropDown) {
      const TRect left{r.Left, r.Top, r.Right - kFixedDropDownWidth, r.Bottom};
      const TRect right{r.Right - kFixedDropDownWidth, r.Top, r.Right, r.Bottom};
      FillFace(canvas, left, Priv->FFixedDropDownDown ? hover : down);
      FillFace(canvas, right, Priv->FFixedDropDownDown ? down : hover);
    } else {
      FillFace(canvas, r, down);
    }
    if (dropDown) {
      canvas->Pen()->SetColor(Priv->FMouseDownMove ? down.Border : hover.Border);
      canvas->MoveTo(r.Right - kFixedDropDownWidth, r.Top);
      canvas->LineTo(r.Right - kFixedDropDownWidth, r.Bottom);
      DrawDropMarker(canvas, r.Right - kFixedDropDownWidth / 2, r.Top + 8, clBlack);
      r.Right -= kFixedDropDownWidth;
    }
    return;
  }

  const bool headsCurrentCell = (Frame.ARow == G.Row() && G.FixedCols() > 0 && Frame.DCol == G.FixedCols() - 1) ||
                                (Frame.DCol == G.Col() && G.FixedRows() > 0 && Frame.ARow == G.FixedRows() - 1);
  if (Priv->FActiveCellShow && headsCurrentCell) {
    FillFace(canvas, r, {Priv->FActiveCellColor, Priv->FActiveCellColorTo, clNone, clNone, clNone});
    return;
  }
  const TSortSettings& sort = *Priv->FSortSettings;
  if (sort.Column() != -1 && sort.HeaderColor() != clNone && sort.Column() == Frame.RCol &&
      Frame.ARow == G.FixedRows() - 1 && (Frame.DCol >= G.FixedCols() || sort.FixedCols())) {
    FillFace(canvas, r,
             {sort.HeaderColor(), sort.HeaderColorTo(), sort.HeaderMirrorColor(), sort.HeaderMirrorColorTo(), clNone});
    return;
  }
  if (Priv->FFlat) return;
  if (Priv->FLook == glVista)
    FillFace(canvas, r, {Frame.Color, Frame.ColorTo, Frame.MirrorColor, Frame.MirrorColorTo, clWhite}, true);
  else
    FillFace(canvas, r, {Frame.Color, Frame.ColorTo, Frame.MirrorColor, Frame.MirrorColorTo, clNone});
}

void TRevUvarorEvurSteps::PaintListViewHeader(CellPaintFrame& Frame) {
  if (Priv->FLook != glListView || !Frame.IsFixedCell || Priv->FFlat) return;
  TCanvas* canvas = Frame.Canvas;
  TRect& r = Frame.R;
  if (Priv->FIsWinXP) {
    ++r.Bottom;
    // A grid without a window has no mouse over it.
    const bool inside = G.HandleAllocated() && PtInRect(r, G.ScreenToClient(GetCursorPosition()));
    int32_t part = 3, state = 1;
    if (inside && Priv->FMouseDownMove) {
      part = 1;
      state = 3;
    } else if (inside) {
      part = 1;
      state = 2;
    }
    DrawThemePart(canvas, G.HandleAllocated() ? G.Handle() : nullptr, u"header", part, state, r);
    canvas->Pen()->SetColor(clWhite);
    canvas->MoveTo(r.Left, r.Top);
    canvas->LineTo(r.Right, r.Top);
    return;
  }
  canvas->Brush()->SetColor(clBtnFace);
  canvas->Pen()->SetColor(clWhite);
  canvas->Rectangle(r);
}
