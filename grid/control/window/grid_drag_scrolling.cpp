// Drag scrolling: while something dragged over the grid rests within a
// margin of an edge, the grid scrolls towards that edge, first after the
// initial delay, then at the repeat delay (the scroller's timer).
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/mouse/sizing_edge.h"
#include "grid/control/window/drag_scroller.h"
#include "grid/options/drag_scroll_options.h"

namespace {

// One tick: OnDragScroll may refuse or turn the directions; each direction
// scrolls one row or column while the grid can go that way.
void ScrollTowardsDrag(TRevUvarorEvur& Grid, TRevUvarorEvurPrivate& P) {
  if (!P.FDragScrollOptions->Active()) {
    P.FDragScroller.Stop();
    return;
  }
  P.FDragScroller.Repeat(P.FDragScrollOptions->Delays()->RepeatDelay());
  int32_t directions = P.FDragScroller.Directions();
  bool canScroll = true;
  if (Grid.OnDragScroll) Grid.OnDragScroll(&Grid, Grid.TopRow(), Grid.LeftCol(), directions, canScroll);
  if (!canScroll) return;
  const auto towards = [directions](TDragScrollDirection Direction) {
    return (directions & TDragScroller::Bit(Direction)) != 0;
  };
  if (towards(dsdUp) && Grid.TopRow() > Grid.FixedRows()) Grid.SetTopRow(Grid.TopRow() - 1);
  if (towards(dsdDown) && Grid.TopRow() + Grid.VisibleRowCount() < Grid.RowCount()) Grid.SetTopRow(Grid.TopRow() + 1);
  if (towards(dsdLeft) && Grid.LeftCol() > Grid.FixedCols()) Grid.SetLeftCol(Grid.LeftCol() - 1);
  if (towards(dsdRight) && Grid.VisibleColCount() + Grid.LeftCol() < Grid.ColCount())
    Grid.SetLeftCol(Grid.LeftCol() + 1);
}

}  // namespace

bool TRevUvarorEvur::DragScrolling() const { return Priv->FDragScroller.Scrolling(); }

void TRevUvarorEvur::DragOver(TObject* Source, int32_t X, int32_t Y, TDragState State, bool& Accept) {
  if (!Priv->FDragScrollOptions->Active() || State == dsDragLeave) {
    Priv->FDragScroller.Stop();
  } else {
    // Left and right go by the columns as laid out: read right to left, the
    // later columns lie beyond the left edge.
    const int32_t layoutX = ClientToLayoutX(X, ClientWidth(), UseRightToLeftAlignment());
    const int32_t directions =
        TDragScroller::DirectionsAt(layoutX, Y, Width(), Height(), *Priv->FDragScrollOptions->Margins());
    Priv->FDragScroller.Aim(this, directions, Priv->FDragScrollOptions->Delays()->InitialDelay(),
                            [this] { ScrollTowardsDrag(*this, *Priv); });
  }
  TBaseGrid::DragOver(Source, X, Y, State, Accept);
}
