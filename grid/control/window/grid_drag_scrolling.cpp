// Drag scrolling: while something dragged over the grid rests within a
// margin of an edge, the grid scrolls towards that edge, first after the
// initial delay, then at the repeat delay. The timer is made on the first
// need and stays with the grid, disabled while nothing scrolls.
#include <cassert>

#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/drag_scroll_options.h"
#include "platform/ui/components/timer_component.h"

namespace {

constexpr int32_t Bit(TDragScrollDirection Direction) { return 1 << Direction; }

}  // namespace

bool TRevUvarorEvur::DragScrolling() const { return Priv->FDragScrollTimer && Priv->FDragScrollTimer->Enabled(); }

void TRevUvarorEvur::StopDragScroll() {
  if (Priv->FDragScrollTimer) Priv->FDragScrollTimer->SetEnabled(false);
  Priv->FDragScrollDirections = 0;
}

void TRevUvarorEvur::DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) {
  if (!Priv->FDragScrollOptions->Active() || State == dsDragLeave) {
    StopDragScroll();
  } else {
    const TDragScrollMargins* margins = Priv->FDragScrollOptions->Margins();
    const bool wasScrolling = Priv->FDragScrollDirections != 0;
    int32_t directions = 0;
    if (Y < margins->TopMargin()) directions |= Bit(dsdUp);
    if (Y > Height() - margins->BottomMargin()) directions |= Bit(dsdDown);
    if (X < margins->LeftMargin()) directions |= Bit(dsdLeft);
    if (X > Width() - margins->RightMargin()) directions |= Bit(dsdRight);
    Priv->FDragScrollDirections = directions;
    if (directions == 0) {
      StopDragScroll();
    } else if (!Priv->FDragScrollTimer || !Priv->FDragScrollTimer->Enabled()) {
      if (!Priv->FDragScrollTimer) {
        Priv->FDragScrollTimer = new TTimer(this);
        Priv->FDragScrollTimer->SetEnabled(false);
        Priv->FDragScrollTimer->OnTimer = [this](TObject* Sender) { DragScrollTick(Sender); };
      }
      Priv->FDragScrollTimer->SetInterval(Priv->FDragScrollOptions->Delays()->InitialDelay());
      Priv->FDragScrollTimer->SetEnabled(true);
    } else if (wasScrolling) {
      Priv->FDragScrollTimer->SetInterval(Priv->FDragScrollOptions->Delays()->InitialDelay());
    }
  }
  TBaseGrid::DragOver(Source, X, Y, State, Accept);
}

void TRevUvarorEvur::DragScrollTick(TObject* /*Sender*/) {
  if (!Priv->FDragScrollOptions->Active()) {
    StopDragScroll();
    return;
  }
  // The timer runs only while the drag rests near an edge.
  assert(Priv->FDragScrollDirections != 0);
  Priv->FDragScrollTimer->SetInterval(Priv->FDragScrollOptions->Delays()->RepeatDelay());
  int32_t directions = Priv->FDragScrollDirections;
  bool canScroll = true;
  if (OnDragScroll) OnDragScroll(this, TopRow(), LeftCol(), directions, canScroll);
  if (!canScroll) return;
  if ((directions & Bit(dsdUp)) && TopRow() > FixedRows()) SetTopRow(TopRow() - 1);
  if ((directions & Bit(dsdDown)) && TopRow() + VisibleRowCount() < RowCount()) SetTopRow(TopRow() + 1);
  if ((directions & Bit(dsdLeft)) && LeftCol() > FixedCols()) SetLeftCol(LeftCol() - 1);
  if ((directions & Bit(dsdRight)) && VisibleColCount() + LeftCol() < ColCount()) SetLeftCol(LeftCol() + 1);
}
