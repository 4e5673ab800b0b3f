// The controls painted into a cell: its in-cell scroll bar at the right edge
// and the combo and spin buttons that stay visible without an editor.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/painting/cell_paint_frame.h"
#include "grid/options/control_look.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/controls/ranges/scroll_bar.h"
#include "rendering/drawing/button_faces.h"

namespace {

// The width a permanent combo or spin button takes from the cell.
constexpr int32_t kCellButtonWidth = 16;

}  // namespace

void TRevUvarorEvurSteps::PaintCellScrollBar(CellPaintFrame& Frame) {
  TScrollBar* bar = Priv->FPaintScrollBar;
  if (!bar) return;
  // Standing at a cell's right edge; a grid without a window has not set it up yet.
  if (bar->Kind() != sbVertical) bar->SetKind(sbVertical);
  Frame.HasScrollBar = true;
  Frame.ScrollPosition = G.GetScrollPosition(Frame.RCol, Frame.ARow);
  bar->SetPosition(Frame.ScrollPosition);
  const TScrollProp prop = G.GetScrollProp(Frame.RCol, Frame.ARow);
  if (prop.PageSize >= prop.Range) return;
  bar->SetPageSize(prop.PageSize);
  bar->SetMin(0);
  bar->SetMax(prop.Range);
  TRect& r = Frame.R;
  bar->SetHeight(r.Height());
  r.Right -= bar->Width();
  // The bar is a window of the grid's: a grid without a window keeps the room only.
  if (bar->Parent()) bar->PaintTo(Frame.Canvas->Handle(), r.Right, r.Top);
}

void TRevUvarorEvurSteps::PaintAlwaysVisibleButtons(CellPaintFrame& Frame) {
  const bool combos = Priv->FControlLook->DropDownAlwaysVisible();
  const bool spins = Priv->FControlLook->SpinButtonsAlwaysVisible();
  if ((!combos && !spins) || G.IsFixed(Frame.DCol, Frame.ARow)) return;
  uint8_t kind = Priv->FControlLook->FlatButton() ? bfkFlat : (Priv->FIsWinXP ? bfkVisualStyle : bfkClassic);
  if (Priv->FFlat && Priv->FColorTones.Background.BrushColor != clNone) kind = bfkTones;
  bool canEdit = true;
  G.DoCanEditCell(Frame.RCol, Frame.ARow, canEdit);
  const uint8_t state = canEdit ? bfsNormal : bfsDisabled;
  HWND window = G.HandleAllocated() ? G.Handle() : nullptr;
  TRect& r = Frame.R;
  if (combos && G.DoHasComboBox(Frame.RCol, Frame.ARow)) {
    DrawComboArrowButton(Frame.Canvas, window, TRect{r.Left - 2, r.Top - 1, r.Right + 1, r.Bottom}, kind, state,
                         Priv->FColorTones);
    r.Right -= kCellButtonWidth;
  }
  if (spins && G.DoHasSpinEdit(Frame.RCol, Frame.ARow)) {
    DrawUpDownButtons(Frame.Canvas, window, r, kind, state, Priv->FColorTones);
    r.Right -= kCellButtonWidth;
  }
}
