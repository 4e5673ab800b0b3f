// Flat scroll bars: the scroll bar kinds of ScrollType, the bars' colour and
// width, and which flat bars show, through the grid's TFlatScrollBars.
#include "grid/companions/scroll_control.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/control/window/flat_scroll_bars.h"
#include "platform/ui/windowing/scroll_bars.h"

void TRevUvarorEvur::RefreshFlatScrollBars() {
  Priv->FFlatBars.ApplyStyle(Priv->FScrollType);
  SetScrollColor(Priv->FScrollColor);
  SetScrollWidth(Priv->FScrollWidth);
  const bool rowsFit = VisibleRowCount() + FixedRows() >= RowCount();
  const bool colsFit = VisibleColCount() + FixedCols() >= ColCount();
  Priv->FFlatBars.Show(SB_VERT, !rowsFit);
  if (!rowsFit) Priv->FFlatBars.CopyInfo(SB_VERT);
  Priv->FFlatBars.Show(SB_HORZ, !colsFit);
  if (!colsFit) Priv->FFlatBars.CopyInfo(SB_HORZ);
  // A bar kept shown while all fits stays.
  UpdateScrollBarVisibility(false);
}

void TRevUvarorEvur::CopyFlatScrollInfo() {
  if (!Priv->FFlatBars.Active()) return;
  Priv->FFlatBars.CopyInfo(SB_VERT);
  Priv->FFlatBars.CopyInfo(SB_HORZ);
  UpdateScrollBarVisibility(false);
}

void TRevUvarorEvur::SetScrollType(TScrollType value) {
  if (value != Priv->FScrollType) {
    Priv->FScrollType = value;
    if (value == ssFlat || value == ssEncarta) {
      if (Priv->FFlatBars.Initialise()) RefreshFlatScrollBars();
    } else {
      Priv->FFlatBars.Uninitialise();
    }
    if (value == ssMetro) {
      // The system bars go first, also before the window, so that the thin
      // controls align to the whole client area.
      SetScrollBars(ssNone);
      if (HandleAllocated()) CreateScrollControls();
    }
    for (TScrollControl* control : {Priv->FVertScrollControl, Priv->FHorzScrollControl})
      if (control) control->SetVisible(value == ssMetro);
  }
  Priv->FFlatBars.ApplyStyle(Priv->FScrollType);
}

void TRevUvarorEvur::SetScrollColor(TColor value) {
  Priv->FScrollColor = value;
  if (value == clNone) return;
  Priv->FFlatBars.SetProp(WSB_PROP_VBKGCOLOR, value);
  Priv->FFlatBars.SetProp(WSB_PROP_HBKGCOLOR, value);
}

void TRevUvarorEvur::SetScrollWidth(int32_t value) {
  Priv->FScrollWidth = value;
  Priv->FFlatBars.SetProp(WSB_PROP_CXVSCROLL, value);
  Priv->FFlatBars.SetProp(WSB_PROP_CYHSCROLL, value);
}
