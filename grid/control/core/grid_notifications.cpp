// The class library's notifications the grid follows with a repaint.
#include "grid/companions/footer_panel.h"
#include "grid/control/core/grid_control.h"
#include "grid/control/core/grid_control_p.h"
#include "grid/options/floating_footer.h"

void TRevUvarorEvur::HandleEnabledChanged(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  Repaint();
}

void TRevUvarorEvur::HandleColorChanged(TMessage& Message) {
  TBaseGrid::Dispatch(Message);
  if (Priv->FFloatingFooter->Visible() && Priv->FFooterPanel) Priv->FFooterPanel->Invalidate();
}
