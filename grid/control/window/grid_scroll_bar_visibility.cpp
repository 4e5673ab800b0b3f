// Scroll bars that stay shown, disabled, while the whole grid fits.
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "platform/ui/windowing/scroll_bars.h"

void TRevUvarorEvur::SetScrollBarAlways(TScrollBarAlways value) {
  Priv->FScrollBarAlways = value;
  // Forced, so that a change to saNone also hides the bars that were kept until now.
  UpdateScrollBarVisibility(true);
}

// Without Force, saNone leaves both bars alone, which lets the size and flat bar code call this
// after its own changes.
void TRevUvarorEvur::UpdateScrollBarVisibility(bool Force) {
  if (!HandleAllocated()) return;
  // Both tests are taken before a bar changes, as showing one can shrink the client area. With 1
  // fixed and 9 visible rows, 10 rows fit and 11 do not.
  const bool rowsFit = VisibleRowCount() + FixedRows() >= RowCount();
  const bool colsFit = VisibleColCount() + FixedCols() >= ColCount();
  if (Priv->FScrollBarAlways != saNone) {
    // Only a bar the grid has is kept: the thin scroll controls leave it none.
    const TScrollStyle bars = ScrollBars();
    const bool keepVert = (bars == ssVertical || bars == ssBoth) &&
                          (Priv->FScrollBarAlways == saVert || Priv->FScrollBarAlways == saBoth);
    const bool keepHorz = (bars == ssHorizontal || bars == ssBoth) &&
                          (Priv->FScrollBarAlways == saHorz || Priv->FScrollBarAlways == saBoth);
    // Only a direction that fits is shown or hidden here; one that needs scrolling keeps its bar
    // and is enabled below.
    if (rowsFit) ShowScrollBar(Handle(), SB_VERT, keepVert ? TRUE : FALSE);
    if (colsFit) ShowScrollBar(Handle(), SB_HORZ, keepHorz ? TRUE : FALSE);
    EnableScrollBar(Handle(), SB_VERT, rowsFit ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
    EnableScrollBar(Handle(), SB_HORZ, colsFit ? ESB_DISABLE_BOTH : ESB_ENABLE_BOTH);
  } else if (Force) {
    if (rowsFit) ShowScrollBar(Handle(), SB_VERT, FALSE);
    if (colsFit) ShowScrollBar(Handle(), SB_HORZ, FALSE);
  }
}
